#pragma once

#include <QString>
#include <functional>

class QWidget;
class SaveDialog;

// The save of "Save Results To Word File" and of "Save as PDF...": the Save dialog, the
// overwrite question, the copy of the generated document or its PDF, then "Done.". Its steps
// are numbered for the error report of the procedure it runs in (`location`).
namespace ResultsSaving {

struct Request {
    QString location;    // the error report's location, e.g. "Form2.PushButton6_Click"
    bool pdfFirst = false;  // the dialog offers PDF first
    QString wordFile;    // the generated document, in the work folder
    // Writes the invitation's PDF to the chosen path; throws a Failure.
    std::function<void(const QString& target)> writePdf;
};

void save(SaveDialog& dialog, QWidget* parent, const Request& request);

// A plain byte copy of the generated document that replaces `target` only once the whole copy
// is written; throws a Failure that names the file and the cause.
void copyDocument(const QString& source, const QString& target);

}  // namespace ResultsSaving
