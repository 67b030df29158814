/*
 * Keeps at most one program translator and one Qt translator installed. install() removes both
 * before it loads new ones, so repeated calls replace the translations instead of adding to them.
 */
#include "base/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace Translations {

namespace {

std::unique_ptr<QTranslator> ours;
std::unique_ptr<QTranslator> qts;

void remove(std::unique_ptr<QTranslator>& translator)
{
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

}  // namespace

QString install(const QLocale& locale)
{
    remove(ours);
    remove(qts);
    auto program = std::make_unique<QTranslator>();
    // Qt's own only with ours: a language the program does not have stays wholly English.
    if (!program->load(locale, "zozaveved", "_", ":/i18n"))
        return {};
    auto qt = std::make_unique<QTranslator>();
    // Qt's texts come from the Qt installation's translations folder; when none matches, only the
    // program's translation is installed.
    if (qt->load(locale, "qt", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        qts = std::move(qt);
    }
    // Installed after Qt's: Qt searches translators from the most recently installed, so the
    // program's texts win.
    QCoreApplication::installTranslator(program.get());
    ours = std::move(program);
    return ours->language();
}

}  // namespace Translations
