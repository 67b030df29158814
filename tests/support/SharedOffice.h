#pragma once

#include "core/engine/Office.h"

// The real office engine, loaded once for the whole test program (it cannot be loaded twice
// in one process).
Office& sharedOffice();

// Text of a Word 97-2003 document as an independent reader (catdoc) sees it.
QString catdocText(const QString& path);
