#pragma once

namespace QV {
// Back-end bool: the timeline shows the scene view in place of the track view.
inline constexpr const char* kPrefsTimelineSceneviewVisible = "QV.Prefs.TimelineSceneviewVisible";
// The do-not-show-again pair of the object tracking's best-scenes warning.
inline constexpr const char* kPrefsDoNotShowObjectTrackingParewayMessage = "QV.Prefs.DoNotShowObjectTrackingParewayMessage";
inline constexpr const char* kPrefsDoNotShowObjectTrackingParewayAction = "QV.Prefs.DoNotShowObjectTrackingParewayAction";
// The do-not-show-again pair of the question whether to key out a dropped still's background.
inline constexpr const char* kPrefsDoNotShowApplyAutoKeyerWarning = "QV.Prefs.DoNotShowApplyAutoKeyerWarning";
inline constexpr const char* kPrefsDoNotShowApplyAutoKeyerAction = "QV.Prefs.DoNotShowApplyAutoKeyerAction";
}  // namespace QV

namespace JIV::Remix {
// Back-end bool: music clips are remixed when trimmed (absent: true).
inline constexpr const char* kRemixMusicClipsOnTrim = "JIV.Remix.RemixMusicClipsOnTrim";
}  // namespace JIV::Remix
