#pragma once

#include "core/invitation/CardStyle.h"
#include "core/invitation/Wording.h"
#include "core/stationery/Envelope.h"
#include "core/stationery/Guest.h"
#include "core/stationery/ReplyDetails.h"

#include <QList>
#include <QString>

// What the couple asks for besides the invitation: envelopes and reply cards in the
// invitation's design, for the guests of their list.
struct StationeryOrder {
    enum class ReturnPlace {
        Front,  // top left of each envelope's front
        Flap,   // on the back flap: a page of its own, printed once for every envelope
    };

    QList<Guest> guests;  // in the list's order; none: blank reply cards and no envelopes
    QString guestList;    // the guest list's file, as messages name it
    CardStyle style;
    QString wording = Wording::English;  // a Wording code: the reply cards' language
    ReplyDetails reply;
    Envelope envelope = Envelope::A7;
    ReturnPlace returnPlace = ReturnPlace::Front;
};

// Where the stationery goes; an empty path is a file not wanted.
struct StationeryFiles {
    QString envelopes;      // PDF, one page a guest, in the list's order
    QString flap;           // PDF, one page: the back flap with the return address
    QString replyCards;     // Word 97-2003 document, four cards a sheet
    QString replyCardsPdf;  // PDF of the same sheets
};
