#pragma once

#include "core/stationery/StationeryOrder.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>

class QPainter;
class StationeryJob;

// What the preview window and its dialogs may ask of the invitation they show, handed to them
// by the application: the windows reach the core through these alone.
struct InvitationActions {
    // The invitation's PDF written to `target`, replaced only once complete; throws a Failure.
    std::function<void(const QString& target)> writePdf;
    // Page 1 painted over `target` (the painter's coordinates) at `dotsPerInch`; throws a Failure.
    std::function<void(QPainter& painter, const QRectF& target, int dotsPerInch)> paint;

    // The stationery of the invitation's design: a job that makes the files (its constructor
    // checks the order, as StationeryJob's does), and the first envelope and reply card as they
    // will print, `pixelWidth` pixels wide. Each throws a Failure that says what went wrong.
    std::function<std::unique_ptr<StationeryJob>(const StationeryOrder& order, const StationeryFiles& files)>
        stationeryJob;
    std::function<QImage(const StationeryOrder& order, int pixelWidth)> envelopePicture;
    std::function<QImage(const StationeryOrder& order, int pixelWidth)> replyCardPicture;
};
