#pragma once

#include <QString>

class Office;
class WeddingDetails;

// Makes invitations as files: the template is written once into the run's private work
// folder, and every invitation opens it afresh, is filled, fitted to its cards, saved and,
// when asked for, rendered.
class InvitationMaker {
public:
    // Throws a Failure when the template cannot be written.
    explicit InvitationMaker(Office& office);

    // Saves the filled invitation as a Word 97-2003 document under `documentPath`. With a
    // `picturePath` (.png, or .bmp for a bitmap) page 1 of the saved document is rendered
    // into it too. A file is replaced only once its new version is complete, and the
    // document last, so when filling, saving or rendering fails, neither file changes.
    // Throws a Failure that says what went wrong, DetailsTooLong when the details do not fit
    // the cards; details far too long are refused before the office opens anything.
    void make(const WeddingDetails& details, const QString& documentPath,
              const QString& picturePath = QString());

private:
    Office& mOffice;
    QString mTemplatePath;
};
