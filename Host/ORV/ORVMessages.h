#pragma once
#include <cstdint>
#include <string>
#include "HostExport.h"
#include "TK/ITrack.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/messaging/Message.h"

namespace ORV {

// The workspace's own station.
inline constexpr const char* kStation_Workspace = "orv.workspace";

// The view id of the timeline panel.
inline const std::wstring kTimelineViewID = L"ORV.View.Timeline";

// A view asks the workspace to forget it: its window is gone.
struct HOST_API CloseViewMessage : qorcore::messaging::MessageImpl<CloseViewMessage> {
    std::wstring viewID;
};

// The timeline panel switched its mode: 0 normal, 1 audio.
struct HOST_API ORVSwitchTimelineModeMessage : qorcore::messaging::MessageImpl<ORVSwitchTimelineModeMessage> {
    std::uint8_t mode = 0;
};

// The views of the workspace that the panel asks about or hears of.
inline const std::wstring kAudioNarrationViewID = L"ORV.View.AudioNarration";
inline const std::wstring kAudioMixerViewID = L"ORV.View.AudioMixer";

// Asks whether a view is open: whoever knows sets answered and open (the workspace does).
struct HOST_API ORVIsViewOpen : qorcore::messaging::MessageImpl<ORVIsViewOpen> {
    std::wstring viewID;
    mutable bool answered = false;
    mutable bool open = false;
};

// A view opened or closed, on "orv.workspace.opencloseview".
inline constexpr const char* kStation_OpenCloseView = "orv.workspace.opencloseview";
struct HOST_API ORVViewOpenMessage : qorcore::messaging::MessageImpl<ORVViewOpenMessage> {
    std::wstring viewID;
};
struct HOST_API ORVViewCloseMessage : qorcore::messaging::MessageImpl<ORVViewCloseMessage> {
    std::wstring viewID;
};

// A header asks for a narration to be recorded onto its track.
struct HOST_API AddNarrationForTrackMessage : qorcore::messaging::MessageImpl<AddNarrationForTrackMessage> {
    qorcore::classref::InterfaceRef<TK::ITrack> track;
};

// The workspace hides the view of the id.
inline constexpr const char* kCreationsViewID = "orv.creations";
struct HOST_API HideViewMessage : qorcore::messaging::MessageImpl<HideViewMessage> {
    std::string viewID;
};

}  // namespace ORV
