#pragma once
#include <cstdint>
#include "TK/ISequence.h"
#include "ZAF/DC.h"
#include "ZAF/SubView.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/messaging/Listener.h"
#include "qormediatypes/TickTime.h"

namespace Vantrel {

class Notifier;
class TimelineView;

// The beat-marker track: a full-width strip under the render-status bar that shows the
// sequence's beat markers; the timeline view shows it only while there are any.
class BeatTrackViewArea : public ZAF::SubView, public qorcore::messaging::Listener {
public:
    explicit BeatTrackViewArea(TimelineView* parent);
    ~BeatTrackViewArea() override;

    void SetTimelineView(TimelineView* view) { mTimelineView = view; }
    TimelineView* GetTimelineView() const noexcept { return mTimelineView; }
    void SetNotifier(Notifier* notifier) { mNotifier = notifier; }
    Notifier* GetNotifier() const noexcept { return mNotifier; }

    // Moves its listener from the old sequence's markers to the new ones.
    void SetSequence(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence);
    const qorcore::classref::InterfaceRef<TK::ISequence>& GetSequence() const noexcept { return mSequence; }
    // The number of beat markers of the bound sequence (0 without one).
    std::int32_t CountBeatMarkers() const;
    // The strip's left margin.
    void SetHeaderWidth(std::int32_t width) { mHeaderWidth = width; }
    std::int32_t GetHeaderWidth() const noexcept { return mHeaderWidth; }
    void SetVisibleRange(qormediatypes::TickTime base, double timePerPixel, bool redraw);
    qormediatypes::TickTime GetVisibleBaseTime() const noexcept { return mBase; }
    double GetTimePerPixel() const noexcept { return mTimePerPixel; }
    void SetCTITime(qormediatypes::TickTime time) { mCTITime = time; }
    qormediatypes::TickTime GetCTITime() const noexcept { return mCTITime; }
    // Invalidates the strip's column at the stored current time.
    void MoveCTI();

    void PaintSelf(ZAF::DC& dc) override;

    void ReceiveMessage(const qorcore::messaging::Message& message) override;

private:
    TimelineView* mTimelineView = nullptr;
    Notifier* mNotifier = nullptr;
    qorcore::classref::InterfaceRef<TK::ISequence> mSequence;
    std::int32_t mHeaderWidth = 0;
    qormediatypes::TickTime mBase{};
    double mTimePerPixel = -1.0;
    qormediatypes::TickTime mCTITime{};
    bool mHasBeatMarkers = false;
};

}  // namespace Vantrel
