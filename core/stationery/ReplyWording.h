#pragma once

#include "core/invitation/Wording.h"

#include <QString>

// The reply card's words in the invitation's language (a Wording code; English for an unknown
// one), from the table of languages that the card's wording has too. The blanks are the
// guest's to fill in by hand.
class ReplyWording {
public:
    static ReplyWording named(const QString& code);

    // "The favour of a reply is requested by the First of August"; without a date, the
    // request alone.
    QString request(const QString& replyBy) const;
    QString accepts() const;    // "____ accepts with pleasure"
    QString declines() const;   // "____ declines with regret"
    QString attending(int party) const;  // "Number attending ____ of 2"

private:
    explicit ReplyWording(const Wording::ReplyPhrases& phrases) : mPhrases(phrases) {}
    Wording::ReplyPhrases mPhrases;
};
