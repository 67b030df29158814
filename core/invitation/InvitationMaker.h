#pragma once

#include "core/invitation/CardStyle.h"

#include <QString>

class OfficeOwner;
class WeddingDetails;

// Makes invitations as files: each style's template is written once into the run's private
// work folder, and every invitation opens it afresh, is filled, fitted to its cards, saved
// and, when asked for, rendered and exported as PDF.
class InvitationMaker {
public:
    // Where one invitation goes; an empty path is not written.
    struct Files {
        QString document;  // Word 97-2003
        QString picture;   // .png, or .bmp for a bitmap
        QString pdf;
    };

    // Whether the caller checked the details already, before the office loaded.
    enum class Checked { No, Already };

    // Throws a Failure when the template of the default card cannot be written.
    explicit InvitationMaker(OfficeOwner& owner);

    // The picture and the PDF show the document as saved. The files appear together once
    // every one is complete, so when filling, fitting, saving, rendering or writing fails,
    // none of them changes. Throws a Failure that says what went wrong, DetailsTooLong when
    // the details do not fit the cards. Details far too long, or that no face prints, are
    // refused before the office opens anything (Invitation::refuseAbsurdLengths), unless the
    // caller checked them already. The card's fixed phrases are in the language of `wording` (a Wording
    // code); an unknown code is a Failure.
    void make(const WeddingDetails& details, const Files& files, const CardStyle& style = CardStyle(),
              const QString& wording = "en", Checked checked = Checked::No);

private:
    OfficeOwner& mOwner;
};
