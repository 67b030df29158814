#pragma once

#include <QString>

// The reply card's words in the invitation's language (a Wording code; English for an unknown
// one). The blanks are the guest's to fill in by hand.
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
    struct Words {
        const char* code;
        const char* requestBy;  // %1: the date
        const char* request;
        const char* accepts;
        const char* declines;
        const char* attending;  // %1: the party
    };
    static const Words Languages[];

    explicit ReplyWording(const Words& words) : mWords(words) {}
    const Words& mWords;
};
