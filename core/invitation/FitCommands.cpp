#include "core/invitation/FitCommands.h"

#include "base/Failure.h"
#include "core/engine/Find.h"
#include "core/engine/OfficeDocument.h"

FitCommands::FitCommands(OfficeDocument& document) : mDocument(document)
{
}

QPoint FitCommands::pageOrigin()
{
    // Search rectangles count from the document's corner; the page lies a margin in from it.
    if (!mOriginKnown) {
        const QList<QRect> pages = mDocument.pageRectangles();
        if (pages.isEmpty())
            throw Failure("The office engine gave no page to measure.");
        mOrigin = pages.front().topLeft();
        mOriginKnown = true;
    }
    return mOrigin;
}

CommandResult FitCommands::run(const Find& find)
{
    ++mCount;
    const CommandResult result = mDocument.search(find);
    if (!result.finished)
        throw Failure("The office engine did not finish measuring the invitation.");
    return result;
}

QList<QList<QRect>> FitCommands::findAll(const QString& text, Kind kind)
{
    const QPoint origin = pageOrigin();
    Find find;
    find.text = text;
    find.action = Find::Action::FindAll;
    find.match = kind == Kind::RegularExpression ? Find::Match::RegularExpression
                 : kind == Kind::ParagraphStyle  ? Find::Match::ParagraphStyle
                                                 : Find::Match::PlainText;
    find.matchCase = true;
    QList<QList<QRect>> matches = run(find).matches();
    for (QList<QRect>& match : matches)
        for (QRect& line : match)
            line.translate(-origin);
    return matches;
}

void FitCommands::replaceAll(const QString& pattern, const QString& replacement)
{
    Find find;
    find.text = pattern;
    find.replacement = replacement;
    find.action = Find::Action::ReplaceAll;
    find.match = Find::Match::RegularExpression;
    find.matchCase = true;
    run(find);
}

void FitCommands::setHeight(const QString& paragraphStyle, double points)
{
    // Finding all paragraphs of a style selects them in both cards at once; the height then
    // goes on every selected range as direct formatting, which the .doc keeps.
    Find find;
    find.text = paragraphStyle;
    find.action = Find::Action::FindAll;
    find.match = Find::Match::ParagraphStyle;
    find.matchCase = true;
    if (!run(find).success)
        throw Failure(QString("The office engine found no paragraph of the style \"%1\" in the invitation.")
                          .arg(paragraphStyle));
    ++mCount;
    // The measure that follows tells whether the height was set.
    if (!mDocument.setFontHeight(points).finished)
        throw Failure("The office engine did not finish setting the type size of the invitation.");
}
