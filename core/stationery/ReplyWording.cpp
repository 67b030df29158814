#include "core/stationery/ReplyWording.h"

namespace {

// Where the guest writes: a line as long as a short word.
const QString Blank = "____";

}  // namespace

// Each language's formal reply card, as that language's stationers print it.
const ReplyWording::Words ReplyWording::Languages[] = {
    {"en", "The favour of a reply is requested by %1", "The favour of a reply is requested",
     "accepts with pleasure", "declines with regret", "Number attending %2 of %1"},
    {"es", "Se ruega confirmar asistencia antes del %1", "Se ruega confirmar asistencia",
     "asistirá con mucho gusto", "lamenta no poder asistir", "Número de asistentes %2 de %1"},
    {"fr", "Merci de bien vouloir répondre avant le %1", "Merci de bien vouloir répondre",
     "accepte avec plaisir", "regrette de ne pouvoir venir", "Nombre de personnes %2 sur %1"},
    {"de", "Um Antwort wird gebeten bis zum %1", "Um Antwort wird gebeten",
     "nimmt mit Freude teil", "muss leider absagen", "Anzahl der Personen %2 von %1"},
    {"it", "Si prega di rispondere entro il %1", "Si prega di rispondere",
     "parteciperà con piacere", "è spiacente di non poter partecipare", "Numero di partecipanti %2 su %1"},
    {"pt", "Agradecemos a confirmação até %1", "Agradecemos a confirmação",
     "aceita com prazer", "lamenta não poder comparecer", "Número de pessoas %2 de %1"},
    {"ru", "Просим ответить до %1", "Просим ответить",
     "с радостью придёт", "к сожалению, не сможет прийти", "Количество гостей %2 из %1"},
};

ReplyWording ReplyWording::named(const QString& code)
{
    for (const Words& words : Languages)
        if (code == words.code)
            return ReplyWording(words);
    return ReplyWording(Languages[0]);
}

QString ReplyWording::request(const QString& replyBy) const
{
    return replyBy.trimmed().isEmpty() ? QString::fromUtf8(mWords.request)
                                       : QString::fromUtf8(mWords.requestBy).arg(replyBy.simplified());
}

QString ReplyWording::accepts() const
{
    return Blank + ' ' + QString::fromUtf8(mWords.accepts);
}

QString ReplyWording::declines() const
{
    return Blank + ' ' + QString::fromUtf8(mWords.declines);
}

QString ReplyWording::attending(int party) const
{
    return QString::fromUtf8(mWords.attending).arg(QString::number(party), Blank);
}
