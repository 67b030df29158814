/*
 * Reads and writes string settings in the per-user native store, and writes are flushed at once.
 */
#include "base/Settings.h"

#include "base/Failure.h"

#include <QDir>
#include <QSettings>

namespace Settings {

namespace {
// Each call makes a fresh store object, so every read and write goes to the store's current
// location.
QSettings store()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Vodarevov", "Zozaveved");
}
}  // namespace

QString ReadSetting(const QString& key, const QString& defaultValue)
{
    return store().value(key, defaultValue).toString();
}

void WriteSetting(const QString& key, const QString& value)
{
    QSettings settings = store();
    settings.setValue(key, value);
    // sync writes the change now, and the status after it tells whether it reached the disk.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw Failure(QString("Cannot save the setting \"%1\" in %2")
                          .arg(key, QDir::toNativeSeparators(settings.fileName())));
}

}  // namespace Settings
