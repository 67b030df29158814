#pragma once

#include "core/engine/CommandResult.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

class OfficeDocument;
struct Find;

// The office commands that a fit runs on its document, counted: finding every occurrence of
// text, of a regular expression or of a paragraph style with the rectangles of its lines, a
// replacement, and a type size set on what was found. Each throws a Failure when the office
// does not finish it.
class FitCommands {
public:
    enum class Kind { Text, RegularExpression, ParagraphStyle };

    explicit FitCommands(OfficeDocument& document);

    // Every match, each with the rectangles of its lines in twips from the page's corner; a
    // match that the office has not laid out has none.
    QList<QList<QRect>> findAll(const QString& text, Kind kind);
    // Every match of the regular expression `pattern` replaced by `replacement`.
    void replaceAll(const QString& pattern, const QString& replacement);
    // Every paragraph of the style set in type of `points`.
    void setHeight(const QString& paragraphStyle, double points);

    // Office commands run since the last reset.
    int count() const { return mCount; }
    void resetCount() { mCount = 0; }

private:
    CommandResult run(const Find& find);
    QPoint pageOrigin();

    OfficeDocument& mDocument;
    QPoint mOrigin;
    bool mOriginKnown = false;
    int mCount = 0;
};
