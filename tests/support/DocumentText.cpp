#include "support/DocumentText.h"

#include "support/TestEnvironment.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <QXmlStreamReader>

QString catdocText(const QString& path)
{
    QProcess catdoc;
    catdoc.start("catdoc", {"-w", "-d", "utf-8", path});
    catdoc.waitForFinished(30000);
    return QString::fromUtf8(catdoc.readAllStandardOutput());
}

QString flatOdf(const QString& document)
{
    const QString folder = TestEnvironment::newFolder("convert");
    QProcess soffice;
    soffice.start("soffice", {"-env:UserInstallation=" + QUrl::fromLocalFile(folder + "/profile").toString(),
                              "--headless", "--convert-to", "fodt", "--outdir", folder, document});
    soffice.waitForFinished(120000);
    QFile converted(folder + "/" + QFileInfo(document).completeBaseName() + ".fodt");
    return converted.open(QIODevice::ReadOnly) ? QString::fromUtf8(converted.readAll()) : QString();
}

QString officeText(const QString& document)
{
    QString text;
    QXmlStreamReader xml(flatOdf(document));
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

namespace {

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
    for (const QString& value : values) {
        if (catdocShows(value))
            shown << value;
        else
            needsTheOffice = true;
    }
    const QString text = catdocText(document);
    QStringList wrong = notTwice(text, shown);
    if (!wrong.isEmpty())
        return testing::AssertionFailure() << "read by catdoc from " << document.toStdString() << ": "
                                           << wrong.join(", ").toStdString() << "\nin:\n" << text.toStdString();
    if (needsTheOffice) {
        const QString read = officeText(document);
        wrong = notTwice(read, values);
        if (!wrong.isEmpty())
            return testing::AssertionFailure() << "read by the office from " << document.toStdString() << ": "
                                               << wrong.join(", ").toStdString() << "\nin:\n" << read.toStdString();
    }
    return testing::AssertionSuccess();
}
