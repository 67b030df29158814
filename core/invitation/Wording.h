#pragma once

#include "core/engine/Find.h"

#include <QList>
#include <QString>
#include <QStringList>

// The fixed words of the card and of its reply card in one language: English, as the template
// is written, or one of the languages that a formal invitation is written in besides it. A
// language other than English is carried by searches that replace the template's English
// phrases before the details are filled in, so that a typed value is never translated; any
// template that carries the same phrases takes them. The reply card's words are set as they
// are (ReplyWording).
class Wording {
public:
    // One fixed phrase of the template and what stands there in this language.
    struct Phrase {
        enum class Place {
            Paragraph,       // the whole paragraph
            ParagraphStart,  // the paragraph's first words, before a detail
        };
        QString english;
        QString translated;
        Place place = Place::Paragraph;
    };
    // The reply card's words.
    struct ReplyPhrases {
        QString requestBy;  // "The favour of a reply is requested by %1": %1 the date
        QString request;    // the same without a date
        QString accepts;    // "accepts with pleasure"
        QString declines;
        QString attending;  // "Number attending %2 of %1": %1 the party, %2 the blank
    };

    // The code of the template's own wording, and the default.
    static constexpr const char* English = "en";

    // The languages' codes, English first: en, es, fr, de, it, pt, ru.
    static QStringList codes();
    // Throws a Failure for an unknown code that lists the known ones.
    static Wording named(const QString& code);
    // English for an empty or unknown code (a stored choice from another version, say).
    static Wording namedOrEnglish(const QString& code);
    // As the settings key `Wording` keeps it: English when none, or an unknown one, is stored.
    static Wording stored();
    // Written to the settings store; throws a Failure when it cannot be written.
    void store() const;
    // "Known wordings: en (English), es (Español), ..." for messages.
    static QString knownList();

    QString code() const { return mCode; }
    // The language's name in that language: "English", "Español", ..., "Русский".
    QString nativeName() const { return mNativeName; }
    // Empty for English.
    const QList<Phrase>& phrases() const { return mPhrases; }
    // The searches that put this wording in place of the template's English phrases, in the
    // order in which they must run.
    QList<Find> searches() const;
    const ReplyPhrases& reply() const { return mReply; }

private:
    Wording(const QString& code, const QString& nativeName, const QList<Phrase>& phrases,
            const ReplyPhrases& reply);

    QString mCode;
    QString mNativeName;
    QList<Phrase> mPhrases;
    ReplyPhrases mReply;
};
