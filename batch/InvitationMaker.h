#pragma once

#include "batch/InvitationDetails.h"

#include <QString>

class Office;

// Fills the invitation template with details through the office engine. The template is
// written once into the run's private work folder; every invitation opens it afresh.
class InvitationMaker {
public:
    // Throws a Failure when the template cannot be written.
    explicit InvitationMaker(Office& office);

    // Replaces the eight phrases of the template in the order of the placeholder table and
    // saves the result as a Word 97-2003 document under `documentPath`. With a `picturePath`
    // (.png, or .bmp for a bitmap) page 1 of the saved document is rendered into it too.
    // A file is replaced only once its new version is complete, and the document last, so
    // when filling, saving or rendering fails, neither file changes. Throws a Failure that
    // says what went wrong.
    void make(const InvitationDetails& details, const QString& documentPath,
              const QString& picturePath = QString());

    QString templatePath() const { return mTemplatePath; }

private:
    Office& mOffice;
    QString mTemplatePath;
};
