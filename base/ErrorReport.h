#pragma once

#include <QString>

// The one message every guarded procedure shows when one of its statements fails:
// the error's description, where it happened, and whom to tell.
QString ErrorReportText(const QString& description, const QString& location, int line);
void ShowErrorReport(const QString& description, const QString& location, int line);
