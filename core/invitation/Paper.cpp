#include "core/invitation/Paper.h"

#include "core/invitation/TemplateResource.h"

namespace Papers {

QString name(Paper paper)
{
    return paper == Paper::A4 ? "A4" : "Letter";
}

QString fileStem(Paper paper)
{
    return name(paper).toLower();
}

std::optional<Paper> named(const QString& text)
{
    for (Paper paper : {Paper::Letter, Paper::A4})
        if (text.trimmed().compare(name(paper), Qt::CaseInsensitive) == 0)
            return paper;
    return std::nullopt;
}

Paper forLocale(const QLocale& locale)
{
    // The C locale is no place at all; it keeps the paper the program has always used.
    if (locale.language() == QLocale::C)
        return Paper::Letter;
    return locale.measurementSystem() == QLocale::ImperialUSSystem ? Paper::Letter : Paper::A4;
}

QSizeF pageSize(Paper paper)
{
    // Whole twips, as the templates have them: A4 is 16838 x 11906 twips.
    return QSizeF(TemplateResource::size("papers", fileStem(paper))) / 20.0;
}

}  // namespace Papers
