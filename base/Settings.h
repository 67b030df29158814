#pragma once

#include <QString>

// The per-user settings store: application "Vodarevov", section "Zozaveved".
namespace Settings {

QString ReadSetting(const QString& key, const QString& defaultValue);
// Written and flushed to disk at once; throws a Failure when the store cannot be written.
void WriteSetting(const QString& key, const QString& value);

}  // namespace Settings
