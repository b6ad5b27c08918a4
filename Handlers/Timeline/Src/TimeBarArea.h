#pragma once
#include <cstdint>
#include <memory>
#include "TK/ISequence.h"
#include "ZAF/Point.h"
#include "ZAF/TimeBarControl.h"
#include "ZAF/ZoomLimiter.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/messaging/Listener.h"
#include "qormediatypes/TickTime.h"

namespace RUV {
class SequencePlayer;
}

namespace Vantrel {

class Notifier;
class TimelineView;

// The time ruler of a timeline view: a host time ruler bound to the view's sequence, its player
// and its zoom.
class TimeBarArea : public ZAF::TimeBarControl, public qorcore::messaging::Listener {
public:
    // The owning view, the view's zoom limiter, and the ruler kind (the view passes 7).
    TimeBarArea(TimelineView* view, ZAF::ZoomLimiter* zoomLimiter, std::int32_t kind);
    ~TimeBarArea() override;

    void SetTimelineView(TimelineView* view) { mTimelineView = view; }
    TimelineView* GetTimelineView() const noexcept { return mTimelineView; }
    void SetNotifier(Notifier* notifier) { mNotifier = notifier; }
    Notifier* GetNotifier() const noexcept { return mNotifier; }

    // Binds the ruler to a sequence (may be empty): its player and the player's station, its
    // in/out, work-area and zero points and its frame rate; the time mark shows the player's
    // position.
    void SetSequence(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence);
    const qorcore::classref::InterfaceRef<TK::ISequence>& GetSequence() const noexcept { return mSequence; }
    // Leaves the held player's station and releases it.
    void DetachPlayer();
    std::shared_ptr<RUV::SequencePlayer> GetPlayer() const { return mPlayer; }
    void SetContentWidth(std::int32_t width) { mContentWidth = width; }
    std::int32_t GetContentWidth() const noexcept { return mContentWidth; }
    // Stores the range, sets the control's zoom and slides it to the base; redraws when asked.
    // The last flag is not used.
    void SetVisibleRange(qormediatypes::TickTime base, double timePerPixel, bool redraw, bool second);
    // With a player and a valid time: sets the player's position and moves the time mark.
    void SetPlayerPosition(qormediatypes::TickTime time);
    // For the bound sequence only: shows the hover time.
    void SetCursorTime(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence, qormediatypes::TickTime time);
    void EnterScrubMode();
    void LeaveScrubMode();
    // The beat-marker offset at a point (0 while the ruler has no beat-marker query).
    std::int64_t GetBeatMarkerOffsetAt(const ZAF::Point& point);
    // Raises the ruler's maximum time to the padded end when it is smaller.
    void UpdateTimeMax(qormediatypes::TickTime paddedEnd);
    // Applies the current project's time display and redraws.
    void ApplyProjectTimeDisplay();
    void SetAudioFrameAlignment(std::uint32_t alignment) { mAudioFrameAlignment = alignment; }
    std::uint32_t GetAudioFrameAlignment() const noexcept { return mAudioFrameAlignment; }

    // The bound player's position changes move the time mark and, through the notifier, the
    // timeline view's current-time indicator.
    void ReceiveMessage(const qorcore::messaging::Message& message) override;

private:
    TimelineView* mTimelineView = nullptr;
    Notifier* mNotifier = nullptr;
    ZAF::ZoomLimiter* mZoomLimiter = nullptr;
    std::int32_t mKind = 0;
    qorcore::classref::InterfaceRef<TK::ISequence> mSequence;
    std::shared_ptr<RUV::SequencePlayer> mPlayer;
    std::int32_t mContentWidth = 0;
    std::uint32_t mAudioFrameAlignment = 0;
    ZAF::Point mBeatMarkerPoint{};
    std::int64_t mBeatMarkerOffset = 0;
};

}  // namespace Vantrel
