#pragma once

namespace Vantrel {

class TrackViewArea;

// A track stack of the track area: its rows, their layout and its vertical scrolling.
class TrackTypeViewArea {
public:
    explicit TrackTypeViewArea(TrackViewArea* area) : mArea(area) {}

    TrackViewArea* GetTrackViewArea() const noexcept { return mArea; }

    int GetScrollPosition() const noexcept { return mScrollPosition; }
    void SetScrollPosition(int position) { mScrollPosition = position; }
    void LayoutScrollBar() {}

    // Whether the audio and the video tracks beyond the first are shown; each starts true.
    bool IsShowingAudioTracks() const noexcept { return mShowAudioTracks; }
    bool IsShowingVideoTracks() const noexcept { return mShowVideoTracks; }
    bool ToggleShowAudioTracks() {
        mShowAudioTracks = !mShowAudioTracks;
        return true;
    }
    bool ToggleShowVideoTracks() {
        mShowVideoTracks = !mShowVideoTracks;
        return true;
    }

private:
    TrackViewArea* mArea;
    int mScrollPosition = 0;
    bool mShowAudioTracks = true;
    bool mShowVideoTracks = true;
};

}  // namespace Vantrel
