// The fit's decisions from measured numbers alone, without the office: the floor and the
// steps that both fits share, the refusal's wording, what the card fit does next from a
// layout, and how much of a refused detail would fit.
#include "core/fit/FitPolicy.h"
#include "core/invitation/CardFitPolicy.h"
#include "core/invitation/CardLayout.h"
#include "core/invitation/DetailTable.h"
#include "core/invitation/FitGeometry.h"
#include "core/invitation/NameLines.h"
#include "core/invitation/RefusalEstimate.h"
#include "core/invitation/WeddingDetails.h"

#include <gtest/gtest.h>

namespace {

// Classic on US Letter: a name line 4869 twips wide (the card's 4989 less the clearance on
// both sides), names designed at 28pt (56 half points), at least 17pt (34).
Design::Geometry classic()
{
    Design::Geometry geometry;
    geometry.page = QSize(15840, 12240);
    geometry.leftCard = QRect(1714, 2722, 4989, 7248);
    geometry.rightCard = QRect(9157, 2722, 4989, 7248);
    geometry.ornamentTop = 9907;
    geometry.nameSize = 28;
    geometry.bodySizes = {{"Text Body", 12}, {"Default Paragraph Style", 11}};
    return geometry;
}

// A card of Classic whose text reaches `lowestLine` and whose empty last paragraph ends at
// `trailingBottom`; its two names on a line each, 600 twips high.
CardLayout layout(int lowestLine, int trailingBottom)
{
    CardLayout layout;
    layout.cards = 2;
    layout.cardBottom = 2722 + 7248;
    layout.ornamentTop = 9907;
    layout.lowestLine = lowestLine;
    layout.trailingBottom = trailingBottom;
    layout.names = {{QRect(2000, 3000, 4000, 600)}, {QRect(2000, 4000, 4000, 600)}};
    layout.nameLineHeight = 600;
    layout.bodyLinesHeight = 4800;
    layout.bodyLineHeight = 240;
    return layout;
}

QString actionName(CardFitPolicy::Step::Action action)
{
    switch (action) {
    case CardFitPolicy::Step::Action::ShrinkNames:
        return "shrink names";
    case CardFitPolicy::Step::Action::ShrinkBody:
        return "shrink body";
    case CardFitPolicy::Step::Action::RefuseNames:
        return "refuse names";
    case CardFitPolicy::Step::Action::RefuseBody:
        return "refuse body";
    }
    return {};
}

}  // namespace

TEST(FitPolicy, NoTypeGoesBelowSixtyPerCentOfItsDesignedSize)
{
    struct Case {
        double points;
        int smallestHalfPoints;
    };
    // 10pt and 25pt are exactly 12 and 30 half points at 60 %: not a half point more.
    const Case cases[] = {{28, 34}, {12, 15}, {11, 14}, {8.5, 11}, {10, 12}, {25, 30}, {22, 27}, {30, 36}};
    for (const Case& c : cases)
        EXPECT_EQ(FitPolicy::smallestHalfPoints(c.points), c.smallestHalfPoints) << c.points;
}

TEST(FitPolicy, TheCardsOtherTextGoesDownInHalfPointsToTheFloor)
{
    struct Case {
        double designed;
        int step;
        double points;
    };
    const Case cases[] = {
        {12, 0, 12},  {12, 1, 11.5}, {12, 9, 7.5},
        // 11pt goes down by the same share, rounded to half points, and stops at 7pt (60 %).
        {11, 1, 10.5}, {11, 4, 9},   {11, 9, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitPolicy::bodySize(c.designed, c.step), c.points) << c.designed << " at step " << c.step;
    EXPECT_EQ(FitPolicy::bodyScale(FitPolicy::BodySteps), 0.625);

    // Every size of every design's styles, at every step: whole half points, never larger at a
    // later step, never below the floor.
    for (const double designed : {8.5, 9.0, 11.0, 12.0, 12.5, 22.0, 27.0, 28.0, 30.0})
        for (int step = 0; step <= FitPolicy::BodySteps; ++step) {
            const double size = FitPolicy::bodySize(designed, step);
            EXPECT_EQ(size * 2, std::round(size * 2)) << designed << " at step " << step;
            EXPECT_GE(size, designed * FitPolicy::SmallestPercent / 100.0) << designed << " at step " << step;
            if (step > 0)
                EXPECT_LE(size, FitPolicy::bodySize(designed, step - 1)) << designed << " at step " << step;
        }
}

TEST(FitPolicy, TheStationeryGoesDownInFivePerCentStepsToTheFloor)
{
    EXPECT_EQ(FitPolicy::scales(), QList<int>({100, 95, 90, 85, 80, 75, 70, 65, 60}));
}

TEST(FitPolicy, ARefusalSaysAboutHowManyCharactersFit)
{
    struct Case {
        QString what;
        int characters;
        QString shape;  // empty: the English one
        QString said;
    };
    const Case cases[] = {
        {"Bride's Name", 60, {}, "Bride's Name (about 60 characters fit)"},
        {"Bride's Name", 0, {}, "Bride's Name"},
        // A translation may put the count first.
        {"Name der Braut", 33, "%2 Zeichen passen: %1", "33 Zeichen passen: Name der Braut"},
        // What is named is taken as it is, whatever it holds.
        {"Hall %2", 12, {}, "Hall %2 (about 12 characters fit)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.shape.isEmpty() ? FitPolicy::withCharactersThatFit(c.what, c.characters)
                                    : FitPolicy::withCharactersThatFit(c.what, c.characters, c.shape),
                  c.said);
    EXPECT_EQ(FitPolicy::charactersFit(52), "about 52 characters fit");
}

TEST(CardFitPolicy, EachStepShrinksWhatRunsOverOrRefuses)
{
    using Action = CardFitPolicy::Step::Action;
    const FitGeometry cards(classic());
    const CardFitPolicy policy(cards);
    // 230 twips over the card's bottom: 2 steps of a body 4800 twips high (200 a step at
    // first), or 5 half points of names on 4 lines 600 twips high at 45 half points.
    const CardLayout over = layout(10100, 10200);
    CardLayout namesOnTwoLines = over;
    namesOnTwoLines.names = {{QRect(2000, 3000, 3000, 600), QRect(2000, 3600, 3000, 600)},
                             {QRect(2000, 4400, 3000, 600), QRect(2000, 5000, 3000, 600)}};
    CardLayout namesTooWide = layout(9000, 9100);
    namesTooWide.namesFit = false;
    namesTooWide.names = {{QRect(1800, 3000, 5500, 600)}, {QRect(1800, 4000, 4000, 600)}};
    CardLayout namesFarTooWide = namesTooWide;
    namesFarTooWide.names[0][0].setWidth(20000);
    CardLayout nameWrapped = namesTooWide;
    nameWrapped.names[0].append(QRect(1800, 3600, 2000, 600));
    CardLayout noBody = over;
    noBody.bodyLinesHeight = 0;
    // Text that fell off the frame: two paragraphs of each card, a line each.
    CardLayout hidden = over;
    hidden.unlaid = 4;
    hidden.complete = false;
    // The same, the lowest line cut by the frame: to a sliver, which tells nothing of a line's
    // height (taken for one, it made the fit take a second round of steps), or to more than
    // half a line, which does.
    CardLayout sliver = hidden;
    sliver.bodyLineHeight = 27;
    sliver.wholeLineHeight = 250;
    CardLayout halfCut = sliver;
    halfCut.bodyLineHeight = 141;

    struct Case {
        const char* name;
        CardLayout layout;
        int nameSize;
        int bodyStep;
        bool namesOnTwoLines;
        Action action;
        int newNameSize;
        int newBodyStep;
    };
    const Case cases[] = {
        {"names one line each, too wide", namesTooWide, 56, 0, false, Action::ShrinkNames, 56 * 4869 / 5500, 0},
        {"names far too wide", namesFarTooWide, 56, 0, false, Action::ShrinkNames, 34, 0},
        {"a name wrapped", nameWrapped, 56, 0, false, Action::ShrinkNames, 55, 0},
        {"names too wide in the smallest type", namesTooWide, 34, 0, false, Action::RefuseNames, 34, 0},
        {"names on two lines first", namesOnTwoLines, 45, 0, true, Action::ShrinkNames, 40, 0},
        {"names on two lines, not below the floor", namesOnTwoLines, 36, 0, true, Action::ShrinkNames, 34, 0},
        {"names on two lines at the floor", namesOnTwoLines, 34, 0, true, Action::ShrinkBody, 34, 2},
        {"the rest of the card", over, 56, 0, false, Action::ShrinkBody, 56, 2},
        {"with text that fell off", hidden, 56, 0, false, Action::ShrinkBody, 56, 4},
        // (2 × 250 + 230) / 200 and (2 × 141 + 230) / 200, rounded up.
        {"below a line cut to a sliver", sliver, 56, 0, false, Action::ShrinkBody, 56, 4},
        {"below a line cut by less than half", halfCut, 56, 0, false, Action::ShrinkBody, 56, 3},
        {"the last step", over, 56, 8, false, Action::ShrinkBody, 56, 9},
        {"no more than the last step", hidden, 56, 7, false, Action::ShrinkBody, 56, 9},
        {"nothing smaller", over, 56, 9, false, Action::RefuseBody, 56, 9},
        {"no other text measured", noBody, 56, 0, false, Action::RefuseBody, 56, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CardFitPolicy::Step step = policy.next(c.layout, c.nameSize, c.bodyStep, c.namesOnTwoLines);
        EXPECT_EQ(actionName(step.action), actionName(c.action));
        EXPECT_EQ(step.nameSize, c.newNameSize);
        EXPECT_EQ(step.bodyStep, c.newBodyStep);
    }
}

TEST(CardFitPolicy, ANameTakesTwoLinesOnlyWhereOneLineWouldSetItSmall)
{
    const FitGeometry cards(classic());
    const CardFitPolicy policy(cards);
    // One line holds the first at 29 half points, below the floor; two at 51.
    const NameLines tooLong("Maria Guadalupe Fernández", {2000, 3000, 3500}, 300);
    // One line holds it at 35 half points, below five sevenths of 56 (40); two at 56.
    const NameLines longish("Anna Katharina Elisabeth", {2000, 2500, 2500}, 300);
    const NameLines shortName("Jean Marc", {1500, 1500}, 300);
    // Room below the text at the designed size: 1000 twips, none, 600 over.
    const CardLayout roomy = layout(8907, 8970);
    const CardLayout full = layout(9907, 9970);
    const CardLayout overflowing = layout(10507, 10570);
    CardLayout wrapped = full;
    wrapped.namesFit = false;

    struct Case {
        const char* name;
        NameLines first;
        CardLayout layout;
        bool seen;
        int oneLine;
        int atMostTwoLines;
        CardFitPolicy::NameChoice choice;
    };
    const Case cases[] = {
        {"too long for one line at the floor, with room", tooLong, roomy, true, 29, 51, {51, true}},
        // Two lines however little room is left: the rest of the card shrinks after.
        {"too long for one line at the floor, no room", tooLong, overflowing, true, 29, 51, {34, true}},
        {"small on one line, room for two", longish, roomy, true, 35, 56, {56, true}},
        {"small on one line, no room for two", longish, full, true, 35, 56, {35, false}},
        // A first layout that did not show everything, and names not as one line sets them:
        // nothing to go by but one line.
        {"small on one line, room unknown", longish, wrapped, false, 35, 56, {35, false}},
        {"large enough on one line", shortName, roomy, true, 56, 56, {56, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<NameLines> names = {c.first, shortName};
        const CardFitPolicy::NameSizes sizes = policy.nameSizes(names);
        EXPECT_EQ(sizes.oneLine, c.oneLine);
        EXPECT_EQ(sizes.atMostTwoLines, c.atMostTwoLines);
        EXPECT_FALSE(policy.namesTooLong(sizes));
        const CardFitPolicy::NameChoice choice = policy.chooseNames(c.layout, names, sizes, 56, c.seen);
        EXPECT_EQ(choice.size, c.choice.size);
        EXPECT_EQ(choice.twoLines, c.choice.twoLines);
        // Only the name too long for one line at that size is broken.
        const QList<NameLines> broken = policy.namesToBreak(names, choice.size);
        EXPECT_EQ(broken.size(), c.choice.twoLines ? 1 : 0);
        if (!broken.isEmpty())
            EXPECT_EQ(broken.front().name(), c.first.name());
    }

    const CardFitPolicy::NameSizes unbreakable = policy.nameSizes({NameLines("Wolfeschlegelsteinhausenberger", {9000}, 300)});
    EXPECT_TRUE(policy.namesTooLong(unbreakable));
}

TEST(CardFitPolicy, TheRestOfTheCardShrinksFurtherOneStepAtATime)
{
    EXPECT_EQ(CardFitPolicy::stepAfter(1), 1);
    EXPECT_EQ(CardFitPolicy::stepAfter(FitPolicy::bodyScale(4)), 5);
    EXPECT_EQ(CardFitPolicy::stepAfter(FitPolicy::bodyScale(FitPolicy::BodySteps - 1)), FitPolicy::BodySteps);
    EXPECT_EQ(CardFitPolicy::stepAfter(FitPolicy::bodyScale(FitPolicy::BodySteps)), 0);
}

TEST(RefusalEstimate, NamesTheNamesThatCannotFitWithAboutHowMuchWould)
{
    const FitGeometry cards(classic());
    const RefusalEstimate estimate(cards);
    // Three words 6000 twips wide: 12300 on the longer of two lines, 22 half points at most.
    const NameLines threeWide("Aaaa Bbbb Cccc", {6000, 6000, 6000}, 300);
    // One word 12000 twips wide, wider than a line even at 34 half points (7285 twips).
    const QString word = QString(30, QChar('w'));
    const NameLines oneWide(word, {12000}, 300);
    const NameLines fits("Jean Marc", {1500, 1500}, 300);

    struct Case {
        const char* name;
        QString bride;
        QString groom;
        QList<NameLines> names;
        bool all;
        QStringList tooLong;
        QMap<QString, int> charactersThatFit;
    };
    const Case cases[] = {
        // 14 letters on 7467 twips at the floor: 9 of them on a line of 4869.
        {"too long for two lines", threeWide.name(), fits.name(), {threeWide, fits}, false, {"Bride's Name"},
         {{"Bride's Name", 14 * 4869 / 7467}}},
        {"a word wider than a line", fits.name(), word, {fits, oneWide}, false, {"Groom's Name"},
         {{"Groom's Name", 30 * 4869 / 7285}}},
        // Every name, when nothing else helped; a name that would fit says nothing more.
        {"all", threeWide.name(), fits.name(), {threeWide, fits}, true, {"Bride's Name", "Groom's Name"},
         {{"Bride's Name", 9}}},
        {"the same name twice", threeWide.name(), threeWide.name(), {threeWide, threeWide}, false,
         {"Bride's Name", "Groom's Name"}, {{"Bride's Name", 9}, {"Groom's Name", 9}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WeddingDetails details = WeddingDetails::sample();
        details.set("Bride's Name", c.bride);
        details.set("Groom's Name", c.groom);
        const RefusalEstimate::Refusal refusal = estimate.names(details, c.names, c.all);
        EXPECT_EQ(refusal.tooLong, c.tooLong);
        EXPECT_EQ(refusal.charactersThatFit, c.charactersThatFit);
    }
}

TEST(RefusalEstimate, SharesWhatTheCardShowsAmongTheDetailsThatRunOver)
{
    const FitGeometry cards(classic());
    const RefusalEstimate estimate(cards);
    const WeddingDetails details = WeddingDetails::sample();
    // 480 twips over, two lines of 240.
    const CardLayout over = layout(10387, 10450);
    const NameLines twoLines("Maria Guadalupe Fernández", {2000, 3000, 3500}, 300);
    WeddingDetails withTwoLineName = details;
    withTwoLineName.set("Bride's Name", twoLines.name());

    struct Case {
        const char* name;
        WeddingDetails details;
        QList<RefusalEstimate::Shown> shown;
        QList<NameLines> twoLineNames;
        QStringList tooLong;
        QMap<QString, int> charactersThatFit;
    };
    const Case cases[] = {
        // 40 characters a line; 3 lines shown, less the 2 that run over, for the 3 and 5
        // lines that the two need: 1/8 of each.
        {"a long detail and one the card does not show",
         details,
         {{"Bride's Parent", 120, 3}, {"Wedding Time", 20, 1}, {"Wedding Location", 200, 0}},
         {},
         {"Bride's Parent", "Wedding Location"},
         {{"Bride's Parent", 15}, {"Wedding Location", 25}}},
        // On one line it would give the card a line: as much as a line holds at 34 half
        // points (9100 twips at 56 are 5525).
        {"a name on two lines",
         withTwoLineName,
         {{"Bride's Parent", 120, 3}},
         {twoLines},
         {"Bride's Name", "Bride's Parent"},
         {{"Bride's Name", 25 * 4869 / (9100 * 34 / 56)}, {"Bride's Parent", 40}}},
        // No detail takes more than a line: too long is everything.
        {"nothing longer than a line",
         details,
         {{"Wedding Time", 20, 1}},
         {},
         DetailTable::keys(),
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RefusalEstimate::Refusal refusal = estimate.body(c.details, c.shown, over, c.twoLineNames, 34);
        EXPECT_EQ(refusal.tooLong, c.tooLong);
        EXPECT_EQ(refusal.charactersThatFit, c.charactersThatFit);
    }
}
