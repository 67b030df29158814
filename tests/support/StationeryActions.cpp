/*
 * Fills InvitationActions with three callbacks that each capture `office` by reference. The office
 * must therefore outlive the returned actions and every job or preview they make.
 */
#include "support/StationeryActions.h"

#include "core/engine/OfficeOwner.h"
#include "core/stationery/StationeryJob.h"

InvitationActions stationeryActions(OfficeOwner& office)
{
    InvitationActions actions;
    actions.stationeryJob = [&office](const StationeryOrder& order, const StationeryFiles& files) {
        return std::make_unique<StationeryJob>(office, order, files);
    };
    actions.envelopePicture = [&office](const StationeryOrder& order, int pixelWidth) {
        return StationeryJob::envelopePreview(office, order, pixelWidth);
    };
    actions.replyCardPicture = [&office](const StationeryOrder& order, int pixelWidth) {
        return StationeryJob::replyCardPreview(office, order, pixelWidth);
    };
    return actions;
}
