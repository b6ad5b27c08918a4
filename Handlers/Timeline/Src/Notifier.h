#pragma once
#include <cstdint>
#include "TK/ITrackItem.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qormediatypes/TickTime.h"

namespace QV {
class EdgeSnapInfoSet;
}

namespace Vantrel {

class TimelineView;

// The narrow facade through which the sub-views of a timeline view steer it without holding it.
// Every operation but SetTimelineView first checks that the facade is bound to a view (an
// input-contract error otherwise), then forwards to the view or posts one of the panel's own
// messages on the current project's station. It owns nothing.
class Notifier {
public:
    Notifier() = default;
    ~Notifier() = default;
    Notifier(const Notifier&) = delete;
    Notifier& operator=(const Notifier&) = delete;

    void SetTimelineView(TimelineView* view) { mTimelineView = view; }

    void AdjustHeaderWidth(std::int32_t width);
    void ConstrainTimePerPixel(const double& requested, double& result);
    void ConstrainVisibleBaseTime(const qormediatypes::TickTime& requested, const double& timePerPixel,
                                  qormediatypes::TickTime& result);
    void SetVisibleBaseTime(const qormediatypes::TickTime& base, const double& timePerPixel, bool redraw);
    void MoveCTI(qormediatypes::TickTime time);
    void DisplaySnapFeedback(const QV::EdgeSnapInfoSet& feedback, bool flag);
    void DrawInOutBackground();
    std::int32_t GetSnappingFlags();
    qormediatypes::TickTime GetSnappingThreshold(std::int32_t kind);
    void ShowSplitClipIcon(bool show, bool force);
    void SetSuspendFramesMode(bool suspend);
    void SetPlayerPositionChangedFlag(bool changed);
    void ChangeZoom(double timePerPixel);
    void DisplayAddTracksDialog();
    // Where a dialog for deleting tracks would be shown: checks the binding and does nothing more.
    void DisplayDeleteTracksDialog();
    // Posts AutoFitAdjustmentLayerMessage; the fit happens when the message is delivered.
    void AutoFitAdjustmentLayer(qorcore::classref::InterfaceRef<TK::ITrackItem> item);
    // Posts SequenceDurationChangedMessage.
    void SequenceDurationChanged();

private:
    TimelineView* mTimelineView = nullptr;
};

}  // namespace Vantrel
