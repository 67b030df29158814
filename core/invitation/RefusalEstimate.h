#pragma once

#include "core/invitation/NameLines.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class WeddingDetails;
struct CardLayout;
struct FitGeometry;

// When the cards cannot hold the details even in the smallest type: which details to shorten,
// and about how many of each one's characters would fit. Works from what was measured alone.
class RefusalEstimate {
public:
    struct Refusal {
        QStringList tooLong;  // keys of the details to shorten
        // For a key of tooLong: about how many of its characters would fit, when known.
        QMap<QString, int> charactersThatFit;
    };

    // A detail other than the names, with the lines that the left card shows of it.
    struct Shown {
        QString key;
        int length;
        int lines;  // 0: none
    };

    explicit RefusalEstimate(const FitGeometry& cards);

    // The names that do not fit two lines in the smallest type (every one of `names` when
    // `all`); for each, about as much as would, or as much as a line holds when one word is
    // wider than that.
    Refusal names(const WeddingDetails& details, const QList<NameLines>& names, bool all) const;
    // The details that still take more than a line in the smallest type, or that the card of
    // `layout` has no room left for at all, and the names set on two lines, which would give
    // the card a line back; `nameSize` is theirs, in half points. `shown`: every other detail
    // that is not empty, in the order of the details window.
    Refusal body(const WeddingDetails& details, const QList<Shown>& shown, const CardLayout& layout,
                 const QList<NameLines>& twoLineNames, int nameSize) const;

private:
    const FitGeometry& mCards;
};
