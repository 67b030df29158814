/*
 * Builds the awkward invitations once, on the first call, as a function-local static, and hands
 * every caller the same list by reference. The two long details are made by repeating a phrase and
 * trimming the trailing blank, so neither starts or ends with a space: "Grand Hall 12, " is 15
 * characters, and 40 of them less the last space give 599.
 */
#include "support/AwkwardValues.h"

const QList<QStringList>& awkwardInvitations()
{
    // Each inner list holds eight details in the details window's order. The second set ends with
    // the empty detail, the one value that is not expected twice.
    static const QList<QStringList> invitations = {
        {"Anna & Bob $1 $0 $& \\1",
         R"(Back\slash \n \t \\ end\)",
         "[Year] [Bride] (open *star +plus ?q ^caret .dot |pipe {brace}",
         "\"double\" 'single' ’curly’ “smart”",
         "Суббота, двадцать седьмое сентября",
         "Δύο χιλιάδες είκοσι έξι",
         "下午三点 • 午後三時",
         "Café ♥ ♪ Zoë"},
        {"<b>not bold</b> &amp; %s %1 %%",
         "C:\\Users\\Ann\\file.doc",
         "Mr. & Mrs. O'Brien-Smith",
         QString("Grand Hall 12, ").repeated(40).trimmed(),
         "Line one\nLine two",
         "Tab\there",
         "=1+1 @SUM(A1) -minus",
         ""},
        {"Zoë Ångström-Łukasiewicz",
         "a\\nb\\tc \\ [end] (x) *y* ? ^p",
         "“Quoted” 'single' \"double\"",
         "Mr. & Mrs. Nuñez-Ørsted",
         "Samedi, le vingt-sept septembre",
         "Zweitausendfünfzehn",
         "À onze heures et demie",
         QString("Grand Ballroom of the Old Harbour Hotel ").repeated(6).trimmed()},
    };
    return invitations;
}
