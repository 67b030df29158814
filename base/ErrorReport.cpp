/*
 * Builds the one error text from the description, the failing location and the statement number,
 * and shows it in a warning box with a single OK button.
 */
#include "base/ErrorReport.h"

#include "base/Contact.h"
#include "base/MessageBoxes.h"

QString ErrorReportText(const QString& description, const QString& location, int line)
{
    // The location follows a fixed prefix, and the text closes by asking for a screenshot sent to
    // the support contact.
    return description + "\n" + "in Ravudadizo2021/08/31." + location + " " + "at line "
           + QString::number(line) + "\n\n" + "Please email screenshot of this message to "
           + Contact::SupportAddress;
}

void ShowErrorReport(const QString& description, const QString& location, int line)
{
    MessageBoxes::show(ErrorReportText(description, location, line), "Application Error",
                       MessageBoxes::Icon::Warning, MessageBoxes::Buttons::Ok);
}
