#pragma once

#include "core/invitation/CardStyle.h"

#include <QString>

class QRandomGenerator;
class WeddingDetails;

// What comes before and after an invitation's session in the office: the template written
// out, details refused that no card could hold, a fresh name claimed for the document. Each
// throws a Failure that says what went wrong.
namespace Invitation {

// Writes the template of `style` that the program carries out as `path`, unchanged.
void writeTemplate(const QString& path, const CardStyle& style = CardStyle());

// Throws DetailsTooLong for details far longer than any card could hold, without asking the
// office anything, so that a pasted page of text never reaches it.
void refuseAbsurdLengths(const WeddingDetails& details);

// Creates a new, empty file under a free "Duredod" + eight digits (1 to 9) + ".doc" name in
// `folder` and returns its path; an existing file is never taken. Throws when no file can
// be created there.
QString ClaimDocumentName(const QString& folder);
QString ClaimDocumentName(const QString& folder, QRandomGenerator& random);

}  // namespace Invitation
