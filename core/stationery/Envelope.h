#pragma once

#include "core/invitation/Paper.h"

#include <QSizeF>
#include <QString>
#include <optional>

// The envelope the invitation is mailed in, printed on a home printer's envelope feed.
enum class Envelope {
    A7,  // US A7, 7 1/4 x 5 1/4 in, for the 5 x 7 in card
    C5,  // 229 x 162 mm
};

namespace Envelopes {

// "a7" or "c5", as zozaveved-make --envelope and the templates name them.
QString name(Envelope envelope);
// "A7 (7¼ × 5¼ in)" or "C5 (229 × 162 mm)", for the user to choose from.
QString displayName(Envelope envelope);
// Letter case and surrounding blanks ignored; nothing for an unknown name.
std::optional<Envelope> named(const QString& name);
// A7 with US Letter sheets, C5 with A4.
Envelope forPaper(Paper paper);
// In points, landscape, from the table of sizes that the templates are made with: 522 x 378
// for A7, 649.15 x 459.2 (229 x 162 mm) for C5.
QSizeF pageSize(Envelope envelope);

}  // namespace Envelopes
