/*
 * Keeps the style in two settings: the design by its short name, which Design::named reads back,
 * and the paper by Papers::name, which Papers::named reads back, so stored() returns what store()
 * wrote.
 */
#include "core/invitation/CardStyle.h"

#include "base/Settings.h"

namespace {
const char* const DesignKey = "Design";
const char* const PaperKey = "Paper";
}  // namespace

CardStyle CardStyle::stored(const QLocale& locale)
{
    const Design* design = Design::named(Settings::ReadSetting(DesignKey, QString()));
    const std::optional<Paper> paper = Papers::named(Settings::ReadSetting(PaperKey, QString()));
    return CardStyle(design ? *design : Design::classic(), paper.value_or(Papers::forLocale(locale)));
}

void CardStyle::store() const
{
    Settings::WriteSetting(DesignKey, mDesign->name());
    Settings::WriteSetting(PaperKey, Papers::name(mPaper));
}
