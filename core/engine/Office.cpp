#include "core/engine/Office.h"

#include "base/Failure.h"
#include "base/OutputRedirect.h"
#include "base/PrivateFolder.h"
#include "core/engine/OfficeDocument.h"

#include <LibreOfficeKit/LibreOfficeKit.hxx>
#include <LibreOfficeKit/LibreOfficeKitInit.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrl>

#include <csignal>
#include <iterator>
#include <utility>
#include <pthread.h>

namespace {

// A second initialisation in one process hangs: the office is loaded once, whoever asks.
bool loadTried = false;

// Text-boundary corner marks would show in every rendering of the page.
const char* const ProfileSettings = R"(<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Office.UI/ColorScheme/ColorSchemes/org.openoffice.Office.UI:ColorScheme['LibreOffice']/DocBoundaries"><prop oor:name="IsVisible" oor:op="fuse"><value>false</value></prop></item>
<item oor:path="/org.openoffice.Office.Writer/Content/NonprintingCharacter"><prop oor:name="HiddenParagraph" oor:op="fuse"><value>false</value></prop></item>
<item oor:path="/org.openoffice.Office.Common/Misc"><prop oor:name="FirstRun" oor:op="fuse"><value>false</value></prop></item>
</oor:items>
)";

// The office ends the whole process when it cannot create its profile, so the profile is
// made and tried here first. Throws a Failure that says why it cannot be used.
void prepareProfile(const QString& folder)
{
    const QString user = folder + "/user";
    QString whyNot;
    try {
        whyNot = PrivateFolder::make(user, folder);
    } catch (const Failure& failure) {
        throw Failure("The office engine cannot keep its profile: " + failure.description());
    }
    if (!whyNot.isEmpty())
        throw Failure("The office engine cannot keep its profile: " + whyNot + ".");
    QTemporaryFile probe(user + "/probe-XXXXXX");
    if (!probe.open())
        throw Failure(QString("The office engine cannot keep its profile: the folder %1 cannot be written: %2")
                          .arg(QDir::toNativeSeparators(user), probe.errorString()));
    QFile settings(user + "/registrymodifications.xcu");
    if (!settings.exists() && settings.open(QIODevice::WriteOnly))
        settings.write(ProfileSettings);
}

// While it loads, the office puts handlers of its own on the signals that end a program
// (they end the process at once and leave the work folder behind) and on SIGXFSZ (an abort).
// The signals that end a program wait while it loads; then the handling that was there
// before is put back, and a signal that came meanwhile reaches it.
class SignalsKept {
public:
    SignalsKept()
    {
        for (std::size_t i = 0; i < std::size(Kept); ++i)
            sigaction(Kept[i], nullptr, &mBefore[i]);
        sigset_t held;
        sigemptyset(&held);
        for (int signal : Held)
            sigaddset(&held, signal);
        pthread_sigmask(SIG_BLOCK, &held, &mMask);
    }
    ~SignalsKept()
    {
        for (std::size_t i = 0; i < std::size(Kept); ++i)
            sigaction(Kept[i], &mBefore[i], nullptr);
        pthread_sigmask(SIG_SETMASK, &mMask, nullptr);
    }
    SignalsKept(const SignalsKept&) = delete;
    SignalsKept& operator=(const SignalsKept&) = delete;

private:
    static constexpr int Kept[] = {SIGINT, SIGTERM, SIGHUP, SIGXFSZ};
    static constexpr int Held[] = {SIGINT, SIGTERM, SIGHUP};
    struct sigaction mBefore[std::size(Kept)];
    sigset_t mMask;
};

}  // namespace

Office::Office(lok::Office* office, QString log) : mOffice(office), mLog(std::move(log)) {}

Office::~Office() = default;

QString Office::installFolder()
{
    // Set but empty counts as not set.
    const QString chosen = qEnvironmentVariable("ZOZAVEVED_OFFICE_DIR");
    if (!chosen.isEmpty())
        return chosen;
    const QStringList usual = {"/usr/lib/libreoffice/program", "/usr/lib64/libreoffice/program",
                               "/opt/libreoffice/program", "/usr/local/lib/libreoffice/program"};
    for (const QString& folder : usual)
        if (QFileInfo::exists(folder + "/soffice.bin") || QFileInfo::exists(folder + "/libmergedlo.so"))
            return folder;
    return usual.front();
}

QString Office::profileFolder()
{
    // Each worker process of a zozaveved-make batch is given one of its own.
    const QString chosen = qEnvironmentVariable("ZOZAVEVED_OFFICE_PROFILE");
    if (!chosen.isEmpty())
        return chosen;
    return profileOwnFrom() + "/office-profile";
}

QString Office::profileOwnFrom()
{
    // A worker's profile folder was checked with its parents by the command that named it.
    const QString chosen = qEnvironmentVariable("ZOZAVEVED_OFFICE_PROFILE");
    if (!chosen.isEmpty())
        return chosen;
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/Zozaveved";
}

QString Office::claimProfile(const QString& scratchFolder)
{
    // Held to the end of the process: its lock names this process, so no other office takes
    // the profile while this one may still use it.
    static QLockFile* held = nullptr;
    const QString usual = profileFolder();
    QString whyNot;
    try {
        whyNot = PrivateFolder::make(usual + "/user", profileOwnFrom());
    } catch (const Failure& failure) {
        throw Failure("The office engine cannot keep its profile: " + failure.description());
    }
    if (whyNot.isEmpty()) {
        auto lock = std::make_unique<QLockFile>(usual + ".lock");
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            held = lock.release();
            return usual;
        }
        whyNot = QString("another process uses %1").arg(QDir::toNativeSeparators(usual));
    }
    // Another user's profile, or one others could change, is never used: a fresh one in the
    // private work folder instead, which goes when the program ends.
    if (scratchFolder.isEmpty())
        throw Failure("The office engine cannot keep its profile: " + whyNot + ".");
    return scratchFolder + "/office-profile";
}

std::unique_ptr<Office> Office::load(QString* whyNot, const QString& scratchFolder)
{
    const auto refuse = [&](const QString& reason) {
        if (whyNot)
            *whyNot = reason;
        return std::unique_ptr<Office>();
    };
    if (std::exchange(loadTried, true))
        return refuse("The office engine was loaded once in this process already and cannot be loaded again.");
    if (!scratchFolder.isEmpty())
        for (const char* variable : {"TEMP", "TMP", "TMPDIR"})
            qputenv(variable, QFile::encodeName(scratchFolder));
    const QString folder = installFolder();
    // What the office prints goes to a log in the scratch folder: the terminal that the program
    // was started from is no place for it. None without a scratch folder.
    const QString log = scratchFolder.isEmpty() ? QString() : scratchFolder + "/office.log";
    const OutputRedirect quiet(log);
    try {
        const QString profile = claimProfile(scratchFolder);
        prepareProfile(profile);
        const QByteArray folderBytes = QFile::encodeName(folder);
        const QByteArray profileUrl = QUrl::fromLocalFile(profile).toEncoded();
        LibreOfficeKit* kit = nullptr;
        {
            const SignalsKept kept;
            kit = lok_init_2(folderBytes.constData(), profileUrl.constData());
        }
        if (!kit)
            return refuse(QString("The office engine could not be loaded from %1. Set ZOZAVEVED_OFFICE_DIR to "
                                  "the office's program folder.")
                              .arg(QDir::toNativeSeparators(folder)));
        return std::unique_ptr<Office>(new Office(new lok::Office(kit), log));
    } catch (const Failure& failure) {
        return refuse(failure.description());
    }
}

std::unique_ptr<OfficeDocument> Office::open(const QString& path)
{
    if (path.isEmpty())
        throw Failure("The office engine was given no document to open: the invitation was not made.");
    const QByteArray url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded();
    lok::Document* document = nullptr;
    {
        // The office says "No language allowlisted, ..." at the first document it loads.
        const OutputRedirect quiet(mLog);
        document = mOffice->documentLoad(url.constData(), "Language=en-US");
    }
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
