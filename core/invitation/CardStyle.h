#pragma once

#include "core/invitation/Design.h"
#include "core/invitation/Paper.h"

#include <QLocale>
#include <QSizeF>

// How an invitation looks: the design of its cards and the sheet they are printed on. The
// default is the card the program has always made: Classic on US Letter.
class CardStyle {
public:
    CardStyle() = default;
    CardStyle(const Design& design, Paper paper) : mDesign(&design), mPaper(paper) {}

    // As the settings keys `Design` and `Paper` keep it: a stored name that no longer exists
    // is Classic, without a word; no stored paper is the locale's.
    static CardStyle stored(const QLocale& locale = QLocale());
    // Written to the settings store; throws a Failure when it cannot be written.
    void store() const;

    const Design& design() const { return *mDesign; }
    Paper paper() const { return mPaper; }
    Design::Geometry geometry() const { return mDesign->geometry(mPaper); }
    QByteArray templateBytes() const { return mDesign->templateBytes(mPaper); }
    // The sheet in points, landscape.
    QSizeF page() const { return Papers::pageSize(mPaper); }

    bool operator==(const CardStyle& other) const { return *mDesign == *other.mDesign && mPaper == other.mPaper; }

private:
    const Design* mDesign = &Design::classic();
    Paper mPaper = Paper::Letter;
};
