#pragma once
#include <cstdint>
#include <string>
#include "HostExport.h"
#include "TK/IMasterClip.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/messaging/Message.h"

namespace RUV {

// Where the media views are asked to show something.
inline constexpr const char* kStation_MediaViewChangeRequest = "ruv.mediaview.changerequest";
// Where the project view is asked to show a master clip.
inline constexpr const char* kStation_LocateClip = "qv.locateclip";
// The host command that brings the media catalog application forward.
inline constexpr std::uint32_t kCommand_ShowMossary = 12212;

// Asks the properties view to show a master clip; broadcast on the project's station.
struct HOST_API ShowPropertiesViewForMasterClipMessage : qorcore::messaging::MessageImpl<ShowPropertiesViewForMasterClipMessage> {
    qorcore::classref::InterfaceRef<TK::IMasterClip> masterClip;
};

// Asks the media catalog to show a file (the path as data), with its media id (-1: none).
struct HOST_API LocateFileInMossaryMessage : qorcore::messaging::MessageImpl<LocateFileInMossaryMessage> {
    std::string path;
    std::int32_t mediaID = -1;
};

// Asks the project view to show a master clip.
struct HOST_API LocateMasterClipMessage : qorcore::messaging::MessageImpl<LocateMasterClipMessage> {
    qorcore::classref::InterfaceRef<TK::IMasterClip> masterClip;
};

}  // namespace RUV
