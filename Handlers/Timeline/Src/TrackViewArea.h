#pragma once
#include <cstdint>
#include <memory>
#include "TK/ISequence.h"
#include "ZAF/SubView.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/messaging/Listener.h"
#include "qormediatypes/TickTime.h"

namespace QV {
class EdgeSnapInfoSet;
}
namespace RUV {
class Player;
}

namespace Vantrel {

class Notifier;
class TimelineView;
class TrackTypeViewArea;

// The scrolling region of a timeline view that holds the track rows. This is the part the
// timeline view relies on: its settings, the visible time range, snapping, the current-time
// geometry and the player binding.
class TrackViewArea : public ZAF::SubView, public qorcore::messaging::Listener {
public:
    TrackViewArea(TimelineView* parent, bool audioView);
    ~TrackViewArea() override;

    void SetTimelineView(TimelineView* view) { mTimelineView = view; }
    TimelineView* GetTimelineView() const noexcept { return mTimelineView; }
    void SetNotifier(Notifier* notifier) { mNotifier = notifier; }
    Notifier* GetNotifier() const noexcept { return mNotifier; }
    bool IsAudioView() const noexcept { return mAudioView; }

    void SetSequence(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence);
    qorcore::classref::InterfaceRef<TK::ISequence> GetSequence() const { return mSequence; }
    std::shared_ptr<RUV::Player> GetPlayer() const { return mPlayer; }
    void ReleasePlayer();

    void SetTool(std::int32_t toolID) { mToolID = toolID; }
    std::int32_t GetTool() const noexcept { return mToolID; }
    void SetFrameAspectRatio(double ratio) { mFrameAspectRatio = ratio; }
    double GetFrameAspectRatio() const noexcept { return mFrameAspectRatio; }
    void SetHeaderWidth(std::int32_t width) { mHeaderWidth = static_cast<std::uint32_t>(width < 0 ? 0 : width); }
    std::uint32_t GetHeaderWidth() const noexcept { return mHeaderWidth; }
    void SetSnapping(bool snapping) { mSnapping = snapping; }
    bool GetSnapping() const noexcept { return mSnapping; }
    // The snap-target mask handed to every snapping query.
    std::uint32_t GetSnappingFlags() const noexcept { return mSnappingFlags; }
    // The pixel tolerance of a kind (0: 12 pixels, 1: 8 pixels) as a time span at the current
    // zoom; zero while snapping is off.
    qormediatypes::TickTime GetSnapTolerance(std::int32_t kind) const;

    // The visible range: start time at the left edge of the clip region and seconds per pixel.
    void SetVisibleTimeRange(qormediatypes::TickTime start, double secondsPerPixel, bool redraw, bool second = false);
    qormediatypes::TickTime GetViewStartTime() const noexcept { return mViewStart; }
    double GetTimePerPixel() const noexcept { return mTimePerPixel; }

    // The video track stack, which holds the rows of all tracks.
    TrackTypeViewArea* GetVideoTrackTypeViewArea() const noexcept { return mVideoStack.get(); }
    // Refreshes every row of the video track stack.
    void RefreshAllTracks() { Invalidate(); }
    void ScrollTracksVertically(std::int32_t steps);
    void RefreshSelection();
    void SetEditFeedback(const QV::EdgeSnapInfoSet& feedback, bool flag);
    void DrawInOutBackground();
    void ShowSplitClipIcon(bool show, bool force);
    bool IsSplitClipIconShown() const noexcept { return mShowSplitClipIcon; }
    void SetSuspendFramesMode(bool suspend) { mSuspendFramesMode = suspend; }
    bool GetSuspendFramesMode() const noexcept { return mSuspendFramesMode; }
    bool IsMouseOperationInProgress() const { return false; }
    void SetAudioFrameAlignment(std::uint32_t alignment) { mAudioFrameAlignment = alignment; }
    std::uint32_t GetAudioFrameAlignment() const noexcept { return mAudioFrameAlignment; }
    void SetPlayerPositionChangedFlag(bool changed) { mPlayerPositionChanged = changed; }
    bool GetPlayerPositionChangedFlag() const noexcept { return mPlayerPositionChanged; }
    void SetPlaybackDrawingMode(bool on) { mPlaybackDrawingMode = on; }
    bool GetPlaybackDrawingMode() const noexcept { return mPlaybackDrawingMode; }
    void SetEditingEnabled(bool enabled, bool second);
    void RequestRefresh();

    // The current time and its line.
    void SetCTITime(qormediatypes::TickTime time) { mCTITime = time; }
    qormediatypes::TickTime GetCTITime() const noexcept { return mCTITime; }
    void InvalidateCTI();
    bool IsCTIAtCenter() const;

    void ReceiveMessage(const qorcore::messaging::Message& message) override;

private:
    TimelineView* mTimelineView = nullptr;
    Notifier* mNotifier = nullptr;
    bool mAudioView = false;
    std::unique_ptr<TrackTypeViewArea> mVideoStack;
    qorcore::classref::InterfaceRef<TK::ISequence> mSequence;
    std::shared_ptr<RUV::Player> mPlayer;
    std::int32_t mToolID = 100;
    double mFrameAspectRatio = 1.35;
    std::uint32_t mHeaderWidth = 0;
    bool mSnapping = false;
    std::uint32_t mSnappingFlags = 255;
    std::uint32_t mSnapTolerance[2] = {12, 8};
    qormediatypes::TickTime mViewStart{};
    double mTimePerPixel = 0.0;
    bool mShowSplitClipIcon = true;
    bool mSuspendFramesMode = false;
    std::uint32_t mAudioFrameAlignment = 0;
    bool mPlayerPositionChanged = true;
    bool mPlaybackDrawingMode = false;
    bool mEditingEnabled = true;
    qormediatypes::TickTime mCTITime{};
};

}  // namespace Vantrel
