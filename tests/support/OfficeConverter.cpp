/*
 * Runs one headless soffice process for a whole batch of documents and predicts the output paths
 * rather than reading them from the process. The converter profile lives under
 * TestEnvironment::root(), so TestEnvironment::setUp must have run first.
 */
#include "support/OfficeConverter.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace OfficeConverter {

QStringList convert(const QStringList& documents, const QString& format, const QString& folder)
{
    if (documents.isEmpty())
        return {};
    QDir().mkpath(folder);
    const QString profile = TestEnvironment::root() + "/converter-profile";
    QProcess soffice;
    // The profile is passed as a file URL, which is the form UserInstallation takes.
    soffice.start("soffice", QStringList{"-env:UserInstallation=" + QUrl::fromLocalFile(profile).toString(),
                                         "--headless", "--convert-to", format, "--outdir", folder}
                                 + documents);
    // A run still going would take the next call's documents and drop them as it ends.
    if (!soffice.waitForFinished(600000)) {
        // After ten minutes the run is killed and waited for, so it cannot outlive this call.
        soffice.kill();
        soffice.waitForFinished();
    }
    QStringList converted;
    for (const QString& document : documents)
        converted.append(folder + "/" + QFileInfo(document).completeBaseName() + "." + format);
    return converted;
}

}  // namespace OfficeConverter
