#pragma once

#include "core/invitation/CardFitPolicy.h"
#include "core/invitation/CardLayout.h"
#include "core/invitation/CardLayoutReader.h"
#include "core/invitation/CardStyle.h"
#include "core/invitation/FitCommands.h"
#include "core/invitation/FitGeometry.h"
#include "core/invitation/NameBreaker.h"
#include "core/invitation/RefusalEstimate.h"

#include <QMap>
#include <QString>
#include <QStringList>

class OfficeDocument;
class WeddingDetails;

// Makes the filled text fit its two cards by shrinking the type, as little as needed and the
// same on both cards, and by setting a long name on two lines. Every decision comes from the
// office's own layout of the document, so it agrees with what the saved .doc shows when it is
// opened again. A card that fits as designed is not touched at all.
//
// Sizes are set in half points, the only sizes that a Word 97-2003 document keeps, and never
// below FitPolicy's floor. The names come first: one size for both, on one line, or on two
// where one line would set them small (see CardFitPolicy); then the rest of the card, all
// together. Each size is worked out from the measured overflow and then checked by measuring
// again, so that a fit takes a few measures instead of a search.
//
// The fit runs the office (FitCommands) through its parts: CardLayoutReader reads the layout,
// NameBreaker measures and breaks the names, CardFitPolicy decides and RefusalEstimate says
// what would fit when nothing does.
class CardFit {
public:
    struct Outcome {
        bool changed = false;   // sizes were set on the document, or a name broken
        double nameSize = 28;   // points
        int nameLines = 1;      // lines taken by the longer name
        double bodyScale = 1;   // of the designed sizes of the rest of the card
        QStringList tooLong;    // keys of the details to shorten; empty when the cards fit
        // For a key of tooLong: about how many of its characters would fit, when known.
        QMap<QString, int> charactersThatFit;
        int commands = 0;       // office commands run
    };

    // The layout of both cards as the office has it, in twips from the page's corner.
    using Layout = CardLayout;

    // The cards of `geometry` (a design on a paper); by default Classic on US Letter's.
    explicit CardFit(OfficeDocument& document, const Design::Geometry& geometry = CardStyle().geometry());

    // Call once the details are filled in. Throws a Failure when the office does not answer
    // as expected; details that cannot fit are reported in the outcome, not thrown.
    Outcome fit(const WeddingDetails& details);

    Layout measure();
    static bool fits(const Layout& layout);

    // Sets the rest of the card one half-point step smaller than `outcome` left it; false
    // when it is at its smallest already.
    bool shrinkBodyFurther(Outcome& outcome);

private:
    void setBodyStep(int step);
    void setNameSize(int halfPoints);
    // Every detail other than the names that is not empty, with the lines the card shows of it.
    QList<RefusalEstimate::Shown> shownDetails(const WeddingDetails& details);
    static void refuse(const RefusalEstimate::Refusal& refusal, Outcome& outcome);

    FitCommands mCommands;
    const FitGeometry mCards;
    CardLayoutReader mReader;
    NameBreaker mNames;
    const CardFitPolicy mPolicy;
    const RefusalEstimate mEstimate;
};
