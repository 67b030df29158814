/*
 * Makes the settings folder private when it can. When it cannot, it points the per-user settings
 * of this run at the work folder and returns the reason.
 */
#include "base/SettingsFolder.h"

#include "base/Failure.h"
#include "base/PrivateFolder.h"
#include "base/WorkFolder.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>

QString SettingsFolder::keepPrivate()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/"
                           + QCoreApplication::organizationName();
    QString whyNot;
    try {
        // The folder is its own top, so only it must be the user's own, and the folders above need
        // only be safe parents. A failure to create it becomes the reason.
        whyNot = PrivateFolder::make(folder, folder);
    } catch (const Failure& failure) {
        whyNot = failure.description();
    }
    if (whyNot.isEmpty())
        return {};
    try {
        // Settings stores made after this call read and write in the work folder, not in the
        // unsafe folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, WorkFolder::path());
    } catch (const Failure&) {
        // Without a work folder the program cannot make an invitation either, and says so then.
    }
    return whyNot;
}
