#include "core/invitation/GlyphCoverage.h"

#include "core/invitation/DetailTable.h"
#include "core/invitation/DetailsTooLong.h"
#include "core/invitation/WeddingDetails.h"

#include <fontconfig/fontconfig.h>
#include <mutex>

namespace {

// Every character of every installed face, read once: about 50 ms with the Noto families.
const FcCharSet* installedCharacters()
{
    static FcCharSet* all = nullptr;
    static std::once_flag read;
    std::call_once(read, [] {
        all = FcCharSetCreate();
        FcPattern* any = FcPatternCreate();
        FcObjectSet* wanted = FcObjectSetBuild(FC_CHARSET, nullptr);
        if (FcFontSet* faces = FcFontList(nullptr, any, wanted)) {
            for (int i = 0; i < faces->nfont; ++i) {
                FcCharSet* characters = nullptr;
                if (FcPatternGetCharSet(faces->fonts[i], FC_CHARSET, 0, &characters) == FcResultMatch)
                    FcCharSetMerge(all, characters, nullptr);
            }
            FcFontSetDestroy(faces);
        }
        FcObjectSetDestroy(wanted);
        FcPatternDestroy(any);
    });
    return all;
}

QString codePoint(char32_t character)
{
    return QString("U+%1").arg(uint(character), 4, 16, QChar('0')).toUpper();
}

// Characters that are no glyph of their own, which faces need not have: spaces and line
// breaks, joiners, direction marks and variation selectors, which shape their neighbours.
bool isShapingOnly(char32_t character)
{
    const QChar::Category category = QChar::category(character);
    return category == QChar::Other_Format || QChar::isSpace(character)
           || (character >= 0xFE00 && character <= 0xFE0F) || (character >= 0xE0100 && character <= 0xE01EF);
}

bool isCombining(char32_t character)
{
    const QChar::Category category = QChar::category(character);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing;
}

// The scripts that Debian's fonts-noto-core has no face for (checked with fc-query against
// its version 20201225), besides those of fonts-noto-cjk and those whose characters are
// shared by many scripts or are Latin, Greek and Cyrillic, which the designs' own faces print.
bool noCoreFace(QChar::Script script)
{
    switch (script) {
    case QChar::Script_Unknown:
    case QChar::Script_Inherited:
    case QChar::Script_Common:
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
    case QChar::Script_Makasar:
    case QChar::Script_Nandinagari:
    case QChar::Script_Chorasmian:
    case QChar::Script_DivesAkuru:
    case QChar::Script_KhitanSmallScript:
    case QChar::Script_CyproMinoan:
    case QChar::Script_OldUyghur:
    case QChar::Script_Tangsa:
    case QChar::Script_Toto:
    case QChar::Script_Vithkuqi:
        return true;
    default:
        return false;
    }
}

}  // namespace

QString GlyphCoverage::packageFor(char32_t character)
{
    const QChar::Script script = QChar::script(character);
    switch (script) {
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
    case QChar::Script_Bopomofo:
        return "fonts-noto-cjk";
    case QChar::Script_Han:
        // Beyond the basic plane lie rare ideographs that its faces mostly lack.
        return character <= 0xFFFF ? "fonts-noto-cjk" : QString();
    default:
        return noCoreFace(script) ? QString() : "fonts-noto-core";
    }
}

bool GlyphCoverage::isPrintable(char32_t character)
{
    return FcCharSetHasChar(installedCharacters(), character) != FcFalse;
}

QString GlyphCoverage::whyUnprintable(const QString& name, const QString& value)
{
    int marks = 0;
    for (const char32_t character : value.toUcs4()) {
        marks = isCombining(character) ? marks + 1 : 0;
        if (marks > MostMarksOnALetter)
            return QString("%1 holds more than %2 combining marks on one letter (%3 is one of them); no script "
                           "writes so many, and they would be drawn off the card.")
                .arg(name, QString::number(MostMarksOnALetter), codePoint(character));
        if (QChar::isNonCharacter(character))
            return QString("%1 holds %2, which is not a character.").arg(name, codePoint(character));
        if (!isShapingOnly(character) && !isPrintable(character)) {
            const QString package = packageFor(character);
            if (package.isEmpty())
                return QString("%1 holds %2, which no installed face can print.").arg(name, codePoint(character));
            return QString("%1 holds %2, which no installed face can print; the Debian package %3 has a face for it.")
                .arg(name, codePoint(character), package);
        }
    }
    return {};
}

void GlyphCoverage::refuseUnprintable(const WeddingDetails& details)
{
    for (const QString& key : DetailTable::keys()) {
        const QString why = whyUnprintable(key, details.value(key));
        if (!why.isEmpty())
            throw DetailsTooLong({key}, why);
    }
}
