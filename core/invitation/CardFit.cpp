/*
 * Fits the filled cards by reading the office's layout, letting CardFitPolicy choose each change,
 * applying it through FitCommands and reading again. The members are built in declaration order,
 * so the reader, name breaker, policy and estimate share one FitCommands and one FitGeometry. fit
 * settles the names' size and lines first, then shrinks names on two lines or the body in steps
 * until the cards fit, a refusal is given, or mostSteps tries pass.
 */
#include "core/invitation/CardFit.h"

#include "base/Failure.h"
#include "core/fit/FitPolicy.h"
#include "core/invitation/DetailTable.h"
#include "core/invitation/WeddingDetails.h"

CardFit::CardFit(OfficeDocument& document, const Design::Geometry& geometry)
    : mCommands(document),
      mCards(geometry),
      mReader(mCommands, mCards),
      mNames(mCommands, mCards),
      mPolicy(mCards),
      mEstimate(mCards)
{
}

CardFit::Layout CardFit::measure()
{
    return mReader.read();
}

bool CardFit::fits(const Layout& layout)
{
    return layout.fits();
}

bool CardFit::shrinkBodyFurther(Outcome& outcome)
{
    // stepAfter turns the scale back into its step plus one: scale 1 gives step 1; 0.625 gives
    // round(0.375 * 24) + 1 = 10, past BodySteps, so 0 and nothing shrinks.
    const int step = CardFitPolicy::stepAfter(outcome.bodyScale);
    if (step == 0)
        return false;
    setBodyStep(step);
    outcome.bodyScale = FitPolicy::bodyScale(step);
    outcome.changed = true;
    return true;
}

void CardFit::setBodyStep(int step)
{
    // Every body style gets the same step; bodySize keeps each at or above its own 60 % floor.
    for (auto style = mCards.bodySizes.begin(); style != mCards.bodySizes.end(); ++style)
        mCommands.setHeight(style.key(), FitPolicy::bodySize(style.value(), step));
}

void CardFit::setNameSize(int halfPoints)
{
    mCommands.setHeight(CardLayoutReader::NameStyle, halfPoints / 2.0);
}

QList<RefusalEstimate::Shown> CardFit::shownDetails(const WeddingDetails& details)
{
    QList<RefusalEstimate::Shown> shown;
    for (const Detail& detail : DetailTable::inWindowOrder()) {
        const QString key = detail.key;
        const QString value = details.value(key);
        if (DetailTable::nameKeys().contains(key) || value.trimmed().isEmpty())
            continue;
        // Each entry holds the key, its length in characters and the lines the card shows of it,
        // for RefusalEstimate.
        shown.append({key, int(value.size()), mReader.linesOf(value)});
    }
    return shown;
}

void CardFit::refuse(const RefusalEstimate::Refusal& refusal, Outcome& outcome)
{
    outcome.tooLong = refusal.tooLong;
    outcome.charactersThatFit = refusal.charactersThatFit;
}

CardFit::Outcome CardFit::fit(const WeddingDetails& details)
{
    using Action = CardFitPolicy::Step::Action;
    // Reset so that outcome.commands counts only this fit's commands.
    mCommands.resetCount();
    Outcome outcome;
    Layout layout = mReader.read();
    if (layout.cards == 0)
        throw Failure("The office engine shows no text in the cards of the invitation.");
    // A fit as designed returns with changed false and default sizes; nothing is set on the
    // document.
    if (layout.fits()) {
        outcome.commands = mCommands.count();
        return outcome;
    }
    outcome.changed = true;

    int nameSize = mCards.designedNameHalfPoints;
    int step = 0;
    QList<NameLines> names;
    QList<NameLines> twoLines;  // the names set on two lines

    // First the names: one size for both, each on one line or on two.
    if (!layout.namesFit) {
        bool estimated = false;
        names = mNames.measure(details, layout, nameSize, &estimated);
        CardFitPolicy::NameSizes sizes = mPolicy.nameSizes(names);
        if (mPolicy.namesTooLong(sizes)) {
            refuse(mEstimate.names(details, names, false), outcome);
            outcome.nameSize = mCards.smallestNameHalfPoints / 2.0;
            outcome.commands = mCommands.count();
            return outcome;
        }
        // When the first layout hid text, the names are first set at the size showing everything
        // and the layout read again, so chooseNames judges what the card really shows.
        const bool seen = layout.showsEverything();
        if (!seen) {
            nameSize = mPolicy.sizeShowingEverything(sizes);
            setNameSize(nameSize);
            layout = mReader.read();
            // Smaller, the words that wrapped before lie on one line and show their widths.
            if (estimated) {
                names = mNames.measure(details, layout, nameSize, &estimated);
                sizes = mPolicy.nameSizes(names);
            }
        }
        const CardFitPolicy::NameChoice choice = mPolicy.chooseNames(layout, names, sizes, nameSize, seen);
        if (choice.twoLines)
            for (const NameLines& name : mPolicy.namesToBreak(names, choice.size)) {
                mNames.breakName(name);
                twoLines.append(name);
            }
        // nameSize still holds the size in force, so both checks compare against it before it
        // takes the chosen size.
        if (choice.size != nameSize)
            setNameSize(choice.size);
        if (choice.twoLines || choice.size != nameSize)
            layout = mReader.read();
        nameSize = choice.size;
    }

    // Then what is left over: the names on two lines shrink first, then the rest of the card.
    for (int tries = 0; !layout.fits() && tries < mPolicy.mostSteps(); ++tries) {
        const CardFitPolicy::Step next = mPolicy.next(layout, nameSize, step, !twoLines.isEmpty());
        if (next.action == Action::RefuseNames) {
            refuse(mEstimate.names(details, names, true), outcome);
            break;
        }
        if (next.action == Action::RefuseBody) {
            refuse(mEstimate.body(details, shownDetails(details), layout, twoLines, nameSize), outcome);
            break;
        }
        if (next.action == Action::ShrinkNames) {
            nameSize = next.nameSize;
            setNameSize(nameSize);
            layout = mReader.read();
        } else {
            step = next.bodyStep;
            // Only the body changed, so the names' measures are taken over from the previous
            // layout.
            setBodyStep(step);
            // The names stay as they are.
            layout = mReader.readWithNamesAsIn(layout);
        }
    }

    outcome.nameSize = nameSize / 2.0;
    outcome.nameLines = twoLines.isEmpty() ? 1 : 2;
    outcome.bodyScale = FitPolicy::bodyScale(step);
    // A loop that ran out of tries without a refusal and still overflows throws rather than
    // reporting a fit.
    if (outcome.tooLong.isEmpty() && !layout.fits())
        throw Failure("The office engine still shows the invitation's cards overflowing after shrinking the type.");
    outcome.commands = mCommands.count();
    return outcome;
}
