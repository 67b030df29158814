#pragma once

#include <QString>
#include <memory>

class Office;
class OfficeDocument;

// The template opened ahead of time. Opening it is the largest single step of a generation,
// so one is opened while the user is reading (after start-up, after each generation) and the
// next generation takes it ready. Only an untouched copy is ever kept.
namespace PreparedTemplate {

// Opens a copy of the template to keep, unless one is kept already. Errors are not
// reported: without a kept copy, take() opens the template as before.
void prepare(Office& office);

// The kept copy, or, when none is kept, the template written out at `templatePath`, opened
// now. Throws a Failure when that cannot be opened.
std::unique_ptr<OfficeDocument> take(Office& office, const QString& templatePath);

// Closes the kept copy (before the office goes).
void discard();

}  // namespace PreparedTemplate
