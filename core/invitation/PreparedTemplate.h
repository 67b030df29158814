#pragma once

#include "core/invitation/CardStyle.h"

#include <QString>
#include <memory>

class Office;
class OfficeDocument;

// The office's work that need not keep a user waiting, done while the user reads: the
// template opened ahead of time (opening it is the largest single step of a generation), so
// that the next generation takes it ready, and documents closed that are done with. Only an
// untouched copy of the template is ever kept.
namespace PreparedTemplate {

// Closes the documents handed over, then opens a copy of the template of `style` to keep,
// unless one is kept already. Errors are not reported: without a kept copy, take() opens the
// template as before.
void prepare(Office& office, const CardStyle& style = CardStyle());

// Closes `document` at the next prepare() (closing one takes about as long as filling it).
void closeLater(std::unique_ptr<OfficeDocument> document);

// The kept copy when it is of `style`, or else the template written out at `templatePath`,
// opened now. Throws a Failure when that cannot be opened.
std::unique_ptr<OfficeDocument> take(Office& office, const QString& templatePath,
                                     const CardStyle& style = CardStyle());

// True while a copy is kept.
bool ready();

// Closes the kept copy and the documents handed over (before the office goes).
void discard();

}  // namespace PreparedTemplate
