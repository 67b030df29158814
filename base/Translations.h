#pragma once

#include <QLocale>
#include <QString>

// The program's texts in the user's language, through Qt's translations: the program's own
// (built from translations/*.ts into the executable) and Qt's for its standard dialogs and
// the command line's standard options. Under English, or a language the program has no
// translation for, every text stays as written in the code.
namespace Translations {

// Installs the translations for `locale` on the application, replacing those installed
// before. Returns the language code of the program's translation that was installed, or an
// empty string when its texts stay English.
QString install(const QLocale& locale = QLocale::system());

}  // namespace Translations
