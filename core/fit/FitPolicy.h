#pragma once

#include <QList>
#include <QString>

// How far type may shrink to fit its frame, in which steps, and how a refusal says how much
// would fit: one policy for both fits, the invitation's cards through the office's own layout
// (CardFit) and the envelopes and reply cards through Qt's faces (TextFit).
class FitPolicy {
public:
    // No text is set smaller than this share of its designed size, in per cent.
    static constexpr int SmallestPercent = 60;

    // The smallest size, in half points (the only sizes that a Word 97-2003 document keeps),
    // of type designed at `points`: the first half point at or above SmallestPercent of it.
    static int smallestHalfPoints(double points);

    // The cards' text other than the names goes down in steps of half a point of a 12pt style,
    // every style by the same share; step BodySteps (7.5pt) is the first half point at or above
    // the floor of 12pt. The height of a line goes with BodyStepsToNothing - step.
    static constexpr int BodySteps = 9;
    static constexpr int BodyStepsToNothing = 24;
    // The share of its designed size that the text keeps at `step`.
    static double bodyScale(int step);
    // The size in points of a style designed at `designed` at `step`, never below the floor.
    static double bodySize(double designed, int step);

    // The stationery's frames go down in steps of ScaleStep per cent: the scales from 100 %
    // down to SmallestPercent, largest first.
    static constexpr int ScaleStep = 5;
    static QList<int> scales();

    // "about 52 characters fit"
    static QString charactersFit(int characters);
    // `what` with how much of it would fit, in `shape` (its %1 the detail, %2 the count),
    // "Bride's Name (about 60 characters fit)"; `what` alone when that is not known (0).
    // A translated shape gives the same refusal in another language.
    static QString withCharactersThatFit(const QString& what, int characters,
                                         const QString& shape = QStringLiteral("%1 (about %2 characters fit)"));
};
