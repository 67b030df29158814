#pragma once

#include "core/engine/OfficeOwner.h"
#include "support/DocumentText.h"

// The test program's one owner of the office, as a program's `main` makes it; the office is
// loaded once for the whole test program (it cannot be loaded twice in one process) by the
// first call of sharedOffice(), or by the program's own start-up check.
OfficeOwner& officeOwner();
// The owner with the real office engine loaded.
OfficeOwner& sharedOffice();

// Shuts the office down when this test program loaded it, the program's own way or through
// sharedOffice(). The office writes its profile, which lies in the test program's folder,
// when it goes: left loaded, it would write it at the end of the process, after the folder
// was removed, and so leave the folder behind. No office may be used afterwards.
void shutDownTheOffice();
