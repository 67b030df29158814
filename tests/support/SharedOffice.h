#pragma once

#include "core/engine/Office.h"
#include "support/DocumentText.h"

// The real office engine, loaded once for the whole test program (it cannot be loaded twice
// in one process).
Office& sharedOffice();

// Shuts the office down when this test program loaded it, the program's own way or through
// sharedOffice(). The office writes its profile, which lies in the test program's folder,
// when it goes: left loaded, it would write it at the end of the process, after the folder
// was removed, and so leave the folder behind. No office may be used afterwards.
void shutDownTheOffice();
