#pragma once

#include <QLocale>
#include <QSizeF>
#include <QString>
#include <optional>

// The sheet that the two 5 x 7 in cards are printed on, landscape.
enum class Paper { Letter, A4 };

namespace Papers {

// "Letter" or "A4": the value of the settings key `Paper`.
QString name(Paper paper);
// "letter" or "a4": how the templates of a paper are named.
QString fileStem(Paper paper);
// The paper of a name, letter case ignored; nothing for a name of no paper.
std::optional<Paper> named(const QString& name);
// Until the user chooses: US Letter where the locale measures in US units (and in the C
// locale, which names no country), A4 everywhere else (a British locale measures in
// imperial units but prints on A4).
Paper forLocale(const QLocale& locale = QLocale());
// In points, landscape, from the table of sizes that the templates are made with: 792 x 612
// for US Letter, 841.9 x 595.3 (297 x 210 mm) for A4.
QSizeF pageSize(Paper paper);

}  // namespace Papers
