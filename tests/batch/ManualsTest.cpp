// The manual page of zozaveved-make and its --help say what the command takes: every option
// the parser knows is in both synopses and is described, no option that it does not know is
// named, and --help fits a terminal of 80 columns in every language.
#include "base/Translations.h"
#include "batch/MakeOptions.h"
#include "core/invitation/DetailTable.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

QString manualPage(const QString& name)
{
    QFile page(QString(ZOZAVEVED_MANUALS) + "/" + name);
    if (!page.open(QIODevice::ReadOnly))
        return {};
    // "\-" is how a manual page writes the hyphen of an option; "\fB" and the like its fonts.
    static const QRegularExpression font("\\\\f[BIRP]");
    return QString::fromUtf8(page.readAll()).replace("\\-", "-").remove(font);
}

// The text from the line that starts with `heading` to the next section of the page.
QString section(const QString& page, const QString& heading)
{
    const qsizetype start = page.indexOf("\n" + heading + "\n");
    if (start < 0)
        return {};
    const qsizetype end = page.indexOf("\n.SH ", start + 1);
    return page.mid(start, end < 0 ? -1 : end - start);
}

// The options a text names, "-o" or "--output" without their values.
QSet<QString> optionsNamedIn(const QString& text)
{
    QSet<QString> named;
    static const QRegularExpression option("(?<![\\w-])(--[a-z][a-z0-9-]*|-[a-z])(?![\\w-])");
    for (const QRegularExpressionMatch& match : option.globalMatch(text))
        named.insert(match.captured(1));
    return named;
}

// What the parser takes, read from Qt's own list in --help ("  -o, --output <OUT.doc>  ..."):
// each option with its names.
QList<QStringList> optionsTaken(const QString& usage)
{
    QList<QStringList> taken;
    static const QRegularExpression entry("^  ((?:-\\w, )?--[a-z][a-z0-9-]*)", QRegularExpression::MultilineOption);
    const QString list = usage.mid(usage.indexOf("\nOptions:\n"));
    for (const QRegularExpressionMatch& match : entry.globalMatch(list))
        taken.append(match.captured(1).split(", "));
    return taken;
}

QString missingFrom(const QString& text, const QList<QStringList>& options)
{
    const QSet<QString> named = optionsNamedIn(text);
    QStringList missing;
    for (const QStringList& names : options)
        if (!std::any_of(names.begin(), names.end(), [&](const QString& name) { return named.contains(name); }))
            missing.append(names.join(", "));
    return missing.join(' ');
}

QString unknownIn(const QString& text, const QList<QStringList>& options)
{
    QSet<QString> known;
    for (const QStringList& names : options)
        known.unite(QSet<QString>(names.begin(), names.end()));
    QStringList unknown;
    for (const QString& name : optionsNamedIn(text))
        if (!known.contains(name))
            unknown.append(name);
    unknown.sort();
    return unknown.join(' ');
}

}  // namespace

TEST(Manuals, EveryOptionTheCommandTakesIsInTheManualPageAndInTheUsageAndNoOther)
{
    const QString usage = MakeOptions::usage();
    const QList<QStringList> taken = optionsTaken(usage);
    ASSERT_TRUE(taken.contains(QStringList({"-o", "--output"})) && taken.contains(QStringList({"--design"})))
        << usage.toStdString();
    // The eight details stand as DETAILS in a synopsis; Qt's own options are in its list.
    QList<QStringList> inSynopsis;
    QList<QStringList> inUsageSynopsis;
    for (const QStringList& names : taken) {
        const bool detail = std::any_of(DetailTable::inWindowOrder().begin(), DetailTable::inWindowOrder().end(),
                                        [&](const Detail& d) { return names.contains("--" + QString(d.option)); });
        const bool qts = names.contains("--help") || names.contains("--help-all") || names.contains("--version");
        if (!detail && names != QStringList({"--help-all"}))
            inSynopsis.append(names);
        if (!detail && !qts)
            inUsageSynopsis.append(names);
    }

    const QString page = manualPage("zozaveved-make.1");
    ASSERT_FALSE(page.isEmpty());
    const QString synopsis = section(page, ".SH SYNOPSIS");
    const QString usageSynopsis = usage.left(usage.indexOf("\nOptions:\n"));
    struct Part {
        const char* what;
        QString text;
        QList<QStringList> needed;
    };
    const Part parts[] = {
        {"the manual page's synopsis", synopsis, inSynopsis},
        {"the manual page's options", section(page, ".SH OPTIONS"), taken},
        {"the synopsis of --help", usageSynopsis, inUsageSynopsis},
    };
    for (const Part& part : parts) {
        SCOPED_TRACE(part.what);
        EXPECT_EQ(missingFrom(part.text, part.needed).toStdString(), "") << "missing";
    }
    static const QRegularExpression details("DETAILS ?\\.\\.\\.");
    for (const QString& text : {synopsis, usageSynopsis})
        EXPECT_TRUE(text.contains(details)) << text.toStdString();
    // No option that the command does not take, anywhere on the page or in the usage.
    EXPECT_EQ(unknownIn(page, taken).toStdString(), "");
    EXPECT_EQ(unknownIn(usage, taken).toStdString(), "");
}

TEST(Manuals, TheUsageFitsEightyColumnsInEveryLanguage)
{
    for (const char* locale : {"en_US", "de_DE", "es_ES", "fr_FR", "it_IT", "pt_PT", "ru_RU"}) {
        SCOPED_TRACE(locale);
        Translations::install(QLocale(locale));
        const QString usage = MakeOptions::usage();
        for (const QString& line : usage.split('\n'))
            EXPECT_LE(line.size(), 80) << line.toStdString();
    }
    Translations::install(QLocale("en_US"));
}
