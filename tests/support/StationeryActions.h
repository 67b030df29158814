#pragma once

#include "windows/preview/InvitationActions.h"

class OfficeOwner;

// What the application hands the stationery dialog, on the test program's office.
InvitationActions stationeryActions(OfficeOwner& office);
