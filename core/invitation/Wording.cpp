#include "core/invitation/Wording.h"

#include "base/Failure.h"
#include "base/Settings.h"

#include <QRegularExpression>

namespace {

using Place = Wording::Phrase::Place;

// The template's fixed phrases, each with what follows it when it starts a paragraph: the
// form of address before the parents differs in some languages for the bride's and the
// groom's side.
struct Fixed {
    const char* english;
    Place place;
    const char* followedBy;  // the start of the detail's phrase after a paragraph's start
};

const Fixed Phrases[] = {
    {"Cut along dotted line (US Size  5x7 inches)", Place::Paragraph, ""},
    {"Cut along dotted line (US Size  5x7 inches, 12.7 x 17.8 cm)", Place::Paragraph, ""},
    {"Mr. & Mrs. ", Place::ParagraphStart, "Bride"},
    {"Request the honor of Your Presence", Place::Paragraph, ""},
    {"At the marriage of their daughter", Place::Paragraph, ""},
    {"To", Place::Paragraph, ""},
    {"Son of", Place::Paragraph, ""},
    {"Mr. & Mrs. ", Place::ParagraphStart, "Groom"},
    {"At ", Place::ParagraphStart, "Location"},
    {"Reception to Follow", Place::Paragraph, ""},
};
constexpr int PhraseCount = int(std::size(Phrases));

// The reply card's words, as that language's stationers print them.
struct Reply {
    const char* requestBy;  // %1: the date
    const char* request;
    const char* accepts;
    const char* declines;
    const char* attending;  // %1: the party, %2: the blank
};

// One language, one row: a language is added with a row here (English stays the first).
struct Language {
    const char* code;
    const char* nativeName;
    // The card's, in the order of Phrases; the cut instruction once, for both of its forms.
    // Written as a formal invitation is written in the language, not word for word: the
    // parents' form of address, how the hosts invite, the joining word, "son of" with the
    // groom's parents in the case it asks for, the place, the reception, the card's size in
    // centimetres. None for English, the template's own.
    const char* phrases[PhraseCount - 1];
    Reply reply;
};

const Language Languages[] = {
    {"en", "English", {},
     {"The favour of a reply is requested by %1", "The favour of a reply is requested",
      "accepts with pleasure", "declines with regret", "Number attending %2 of %1"}},
    {"es", "Español",
     {"Cortar por la línea de puntos (12,7 × 17,8 cm)", "Sr. y Sra. ", "tienen el honor de invitarle",
      "al enlace de su hija", "con", "hijo", "del Sr. y la Sra. ", "en ",
      "A continuación se ofrecerá una recepción"},
     {"Se ruega confirmar asistencia antes del %1", "Se ruega confirmar asistencia",
      "asistirá con mucho gusto", "lamenta no poder asistir", "Número de asistentes %2 de %1"}},
    {"fr", "Français",
     {"Découper suivant les pointillés (12,7 × 17,8 cm)", "Monsieur et Madame ",
      "ont l’honneur de vous convier", "au mariage de leur fille", "et", "fils de", "Monsieur et Madame ",
      "à ", "La cérémonie sera suivie d’une réception"},
     {"Merci de bien vouloir répondre avant le %1", "Merci de bien vouloir répondre",
      "accepte avec plaisir", "regrette de ne pouvoir venir", "Nombre de personnes %2 sur %1"}},
    {"de", "Deutsch",
     {"Entlang der Punktlinie schneiden (12,7 × 17,8 cm)", "Herr und Frau ",
      "geben sich die Ehre, Sie einzuladen", "zur Vermählung ihrer Tochter", "mit", "Sohn von",
      "Herrn und Frau ", "in ", "Im Anschluss findet ein Empfang statt"},
     {"Um Antwort wird gebeten bis zum %1", "Um Antwort wird gebeten",
      "nimmt mit Freude teil", "muss leider absagen", "Anzahl der Personen %2 von %1"}},
    {"it", "Italiano",
     {"Tagliare lungo il tratteggio (12,7 × 17,8 cm)", "Il Sig. e la Sig.ra ",
      "hanno l’onore di invitarLa", "al matrimonio della figlia", "con", "figlio", "del Sig. e della Sig.ra ",
      "presso ", "Seguirà il ricevimento"},
     {"Si prega di rispondere entro il %1", "Si prega di rispondere",
      "parteciperà con piacere", "è spiacente di non poter partecipare", "Numero di partecipanti %2 su %1"}},
    {"pt", "Português",
     {"Cortar pela linha pontilhada (12,7 × 17,8 cm)", "Sr. e Sra. ", "têm a honra de vos convidar",
      "para o casamento da sua filha", "com", "filho", "do Sr. e da Sra. ", "em ",
      "Seguir-se-á uma receção"},
     {"Agradecemos a confirmação até %1", "Agradecemos a confirmação",
      "aceita com prazer", "lamenta não poder comparecer", "Número de pessoas %2 de %1"}},
    {"ru", "Русский",
     {"Вырезать по пунктирной линии (12,7 × 17,8 см)", "Господин и госпожа ",
      "имеют честь пригласить Вас", "на свадьбу своей дочери", "и", "сына", "господина и госпожи ",
      "по адресу: ", "После церемонии состоится банкет"},
     {"Просим ответить до %1", "Просим ответить",
      "с радостью придёт", "к сожалению, не сможет прийти", "Количество гостей %2 из %1"}},
};

const Language* find(const QString& code)
{
    for (const Language& language : Languages)
        if (code == QLatin1String(language.code))
            return &language;
    return nullptr;
}

// The office's replacement text treats "&", "$" and "\" as references to the match.
QString literalReplacement(QString text)
{
    text.replace('\\', "\\\\");
    text.replace('&', "\\&");
    text.replace('$', "\\$");
    return text;
}

}  // namespace

Wording::Wording(const QString& code, const QString& nativeName, const QList<Phrase>& phrases,
                 const ReplyPhrases& reply)
    : mCode(code), mNativeName(nativeName), mPhrases(phrases), mReply(reply)
{
}

QStringList Wording::codes()
{
    QStringList all;
    for (const Language& language : Languages)
        all.append(QString::fromLatin1(language.code));
    return all;
}

QString Wording::knownList()
{
    QStringList known;
    for (const Language& language : Languages)
        known.append(QString("%1 (%2)").arg(QLatin1String(language.code), QString::fromUtf8(language.nativeName)));
    return "Known wordings: " + known.join(", ") + ".";
}

Wording Wording::named(const QString& code)
{
    const Language* language = find(code);
    if (!language)
        throw Failure(QString("Unknown wording \"%1\". %2").arg(code, knownList()));
    QList<Phrase> phrases;
    if (code != QLatin1String(English)) {
        for (int i = 0; i < PhraseCount; ++i) {
            // Both forms of the cut instruction take the one translation.
            const int translation = std::max(0, i - 1);
            phrases.append({QString::fromUtf8(Phrases[i].english),
                            QString::fromUtf8(language->phrases[translation]), Phrases[i].place});
        }
    }
    const Reply& reply = language->reply;
    const ReplyPhrases replyPhrases{QString::fromUtf8(reply.requestBy), QString::fromUtf8(reply.request),
                                    QString::fromUtf8(reply.accepts), QString::fromUtf8(reply.declines),
                                    QString::fromUtf8(reply.attending)};
    return Wording(code, QString::fromUtf8(language->nativeName), phrases, replyPhrases);
}

Wording Wording::namedOrEnglish(const QString& code)
{
    return named(find(code) ? code : QString::fromLatin1(English));
}

QList<Find> Wording::searches() const
{
    QList<Find> all;
    for (int i = 0; i < mPhrases.size(); ++i) {
        const Phrase& phrase = mPhrases[i];
        // A regular expression anchored to the paragraph, with the letter case kept: "To" is
        // also inside "Reception to Follow" and "At" inside "Location".
        Find search;
        search.match = Find::Match::RegularExpression;
        search.matchCase = true;
        search.text = '^' + QRegularExpression::escape(phrase.english);
        if (phrase.place == Phrase::Place::Paragraph)
            search.text += '$';
        else
            search.text += "(?=" + QRegularExpression::escape(QString::fromUtf8(Phrases[i].followedBy)) + ')';
        search.replacement = literalReplacement(phrase.translated);
        all.append(search);
    }
    return all;
}

namespace {
const char* const WordingKey = "Wording";
}  // namespace

Wording Wording::stored()
{
    return namedOrEnglish(Settings::ReadSetting(WordingKey, English));
}

void Wording::store() const
{
    Settings::WriteSetting(WordingKey, mCode);
}
