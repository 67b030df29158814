/*
 * Reads saved documents back in two ways, through catdoc and through the office's converter as
 * flat ODF, and checks that each invitation value appears exactly twice. eachValueTwice asks
 * catdoc about every value it can show, and runs the slower converter only when some value holds
 * letters beyond the Basic Multilingual Plane. The converter path goes through flatOdfs, which
 * converts with OfficeConverter into a fresh folder, and then through bodyText, which flattens the
 * ODF body into plain lines.
 */
#include "support/DocumentText.h"

#include "support/OfficeConverter.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QProcess>
#include <QXmlStreamReader>

QString catdocText(const QString& path)
{
    QProcess catdoc;
    catdoc.start("catdoc", {"-w", "-d", "utf-8", path});
    // Waits at most 30 seconds; whatever standard output has arrived by then is what is returned,
    // possibly nothing.
    catdoc.waitForFinished(30000);
    return QString::fromUtf8(catdoc.readAllStandardOutput());
}

QStringList flatOdfs(const QStringList& documents)
{
    QStringList odfs;
    // Each call converts into a fresh numbered folder, so files from an earlier call are never
    // read as this call's result. A document whose converted file cannot be opened becomes an
    // empty string in its place, which keeps the order of `documents`.
    for (const QString& path : OfficeConverter::convert(documents, "fodt", TestEnvironment::newFolder("convert"))) {
        QFile converted(path);
        odfs.append(converted.open(QIODevice::ReadOnly) ? QString::fromUtf8(converted.readAll()) : QString());
    }
    return odfs;
}

QString flatOdf(const QString& document)
{
    // first() relies on convert returning one path for each document, which it does for a list
    // that is not empty.
    return flatOdfs({document}).first();
}

namespace {

// Only what follows the first office:body start tag counts, so styles and metadata earlier in the
// file add nothing; inBody is never turned off again.
QString bodyText(const QString& odf)
{
    QString text;
    QXmlStreamReader xml(odf);
    bool inBody = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.qualifiedName() == u"office:body")
            inBody = true;
        if (!inBody)
            continue;
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.qualifiedName() == u"text:s")
            text += QString(qMax(1, xml.attributes().value("text:c").toInt()), ' ');
        else if (xml.isStartElement() && xml.qualifiedName() == u"text:tab")
            text += '\t';
        else if (xml.isStartElement() && xml.qualifiedName() == u"text:line-break")
            text += '\n';
        else if (xml.isEndElement() && (xml.qualifiedName() == u"text:p" || xml.qualifiedName() == u"text:h"))
            text += '\n';
    }
    return text;
}

}  // namespace

QStringList officeTexts(const QStringList& documents)
{
    QStringList texts;
    for (const QString& odf : flatOdfs(documents))
        texts.append(bodyText(odf));
    return texts;
}

QString officeText(const QString& document)
{
    return officeTexts({document}).first();
}

namespace {

// Surrogate halves appear only in letters beyond the Basic Multilingual Plane, such as most emoji,
// and catdoc does not show those letters.
bool catdocShows(const QString& value)
{
    for (QChar c : value)
        if (c.isSurrogate())
            return false;
    return true;
}

// The values that `text` does not hold exactly twice, each with how often it does.
QStringList notTwice(const QString& text, const QStringList& values)
{
    QStringList wrong;
    for (const QString& value : values)
        if (!value.isEmpty() && text.count(value) != 2)
            wrong << QString("\"%1\" %2 times").arg(value).arg(text.count(value));
    return wrong;
}

}  // namespace

testing::AssertionResult eachValueTwice(const QString& document, const QStringList& values)
{
    QStringList shown;
    bool needsTheOffice = false;
    // Values that catdoc can show go to the catdoc check; any other value makes the office check
    // necessary as well.
    for (const QString& value : values) {
        if (catdocShows(value))
            shown << value;
        else
            needsTheOffice = true;
    }
    const QString text = catdocText(document);
    // A failure in catdoc's reading returns at once, before the slower converter runs.
    QStringList wrong = notTwice(text, shown);
    if (!wrong.isEmpty())
        return testing::AssertionFailure() << "read by catdoc from " << document.toStdString() << ": "
                                           << wrong.join(", ").toStdString() << "\nin:\n" << text.toStdString();
    if (needsTheOffice) {
        const QString read = officeText(document);
        // The office's reading is checked for every value, including the ones that already passed
        // in catdoc's reading.
        wrong = notTwice(read, values);
        if (!wrong.isEmpty())
            return testing::AssertionFailure() << "read by the office from " << document.toStdString() << ": "
                                               << wrong.join(", ").toStdString() << "\nin:\n" << read.toStdString();
    }
    return testing::AssertionSuccess();
}
