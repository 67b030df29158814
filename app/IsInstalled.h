#pragma once

#include <QString>

class OfficeOwner;

// The start-up check that the office engine, which stands in for the word processor, can be
// started. When it cannot, the user is told why and how to mend it, and the program ends
// before any window was shown. The loaded engine is kept by `office` for the generations.
namespace IsInstalled {
void CheckWordAvailable(OfficeOwner& office);
QString WordUnavailableMessage();
}  // namespace IsInstalled
