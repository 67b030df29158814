#include "core/engine/Office.h"

#include "base/Failure.h"
#include "core/engine/OfficeDocument.h"

#include <LibreOfficeKit/LibreOfficeKit.hxx>
#include <LibreOfficeKit/LibreOfficeKitInit.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace {

Office* theOffice = nullptr;
bool loadTried = false;
QString loadError;

// Text-boundary corner marks would show in every rendering of the page.
const char* const ProfileSettings = R"(<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Office.UI/ColorScheme/ColorSchemes/org.openoffice.Office.UI:ColorScheme['LibreOffice']/DocBoundaries"><prop oor:name="IsVisible" oor:op="fuse"><value>false</value></prop></item>
<item oor:path="/org.openoffice.Office.Writer/Content/NonprintingCharacter"><prop oor:name="HiddenParagraph" oor:op="fuse"><value>false</value></prop></item>
<item oor:path="/org.openoffice.Office.Common/Misc"><prop oor:name="FirstRun" oor:op="fuse"><value>false</value></prop></item>
</oor:items>
)";

void prepareProfile(const QString& folder)
{
    QDir().mkpath(folder + "/user");
    QFile settings(folder + "/user/registrymodifications.xcu");
    if (!settings.exists() && settings.open(QIODevice::WriteOnly))
        settings.write(ProfileSettings);
}

}  // namespace

Office::Office(lok::Office* office) : mOffice(office) {}

Office::~Office() = default;

QString Office::installFolder()
{
    if (qEnvironmentVariableIsSet("ZOZAVEVED_OFFICE_DIR"))
        return qEnvironmentVariable("ZOZAVEVED_OFFICE_DIR");
    const QStringList usual = {"/usr/lib/libreoffice/program", "/usr/lib64/libreoffice/program",
                               "/opt/libreoffice/program", "/usr/local/lib/libreoffice/program"};
    for (const QString& folder : usual)
        if (QFileInfo::exists(folder + "/soffice.bin") || QFileInfo::exists(folder + "/libmergedlo.so"))
            return folder;
    return usual.front();
}

QString Office::profileFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
           + "/Zozaveved/office-profile";
}

Office* Office::load(QString* whyNot, const QString& scratchFolder)
{
    if (!loadTried) {
        loadTried = true;
        if (!scratchFolder.isEmpty())
            for (const char* variable : {"TEMP", "TMP", "TMPDIR"})
                qputenv(variable, QFile::encodeName(scratchFolder));
        const QString folder = installFolder();
        const QString profile = profileFolder();
        prepareProfile(profile);
        const QByteArray folderBytes = QFile::encodeName(folder);
        const QByteArray profileUrl = QUrl::fromLocalFile(profile).toEncoded();
        if (LibreOfficeKit* kit = lok_init_2(folderBytes.constData(), profileUrl.constData()))
            theOffice = new Office(new lok::Office(kit));
        else
            loadError = QString("The office engine could not be loaded from %1.")
                            .arg(QDir::toNativeSeparators(folder));
    }
    if (!theOffice && whyNot)
        *whyNot = loadError;
    return theOffice;
}

Office& Office::running()
{
    if (!theOffice)
        throw Failure(loadError.isEmpty() ? QString("The office engine is not loaded.") : loadError);
    return *theOffice;
}

std::unique_ptr<OfficeDocument> Office::open(const QString& path)
{
    const QByteArray url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded();
    lok::Document* document = mOffice->documentLoad(url.constData(), "Language=en-US");
    if (!document) {
        QString reason;
        if (char* error = mOffice->getError()) {
            reason = QString::fromUtf8(error).trimmed();
            mOffice->freeError(error);
        }
        throw Failure(QString("The office engine cannot open %1%2")
                          .arg(QDir::toNativeSeparators(path),
                               reason.isEmpty() ? QString(".") : ": " + reason));
    }
    return std::make_unique<OfficeDocument>(document);
}
