/*
 * Builds the reply card's lines from the Wording table's reply phrases, adding the handwriting
 * blank where the guest fills in a name or a number.
 */
#include "core/stationery/ReplyWording.h"

namespace {

// Where the guest writes: a line as long as a short word.
const QString Blank = "____";

}  // namespace

ReplyWording ReplyWording::named(const QString& code)
{
    return ReplyWording(Wording::namedOrEnglish(code).reply());
}

QString ReplyWording::request(const QString& replyBy) const
{
    // A date made only of spaces counts as none; a real one has its inner runs of spaces collapsed
    // before it fills the phrase's %1.
    return replyBy.trimmed().isEmpty() ? mPhrases.request : mPhrases.requestBy.arg(replyBy.simplified());
}

QString ReplyWording::accepts() const
{
    return Blank + ' ' + mPhrases.accepts;
}

QString ReplyWording::declines() const
{
    return Blank + ' ' + mPhrases.declines;
}

QString ReplyWording::attending(int party) const
{
    // The party count fills the phrase's %1 and the blank fills %2, so each language's phrase puts
    // them in its own order.
    return mPhrases.attending.arg(QString::number(party), Blank);
}
