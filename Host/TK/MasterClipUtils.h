#pragma once
#include <cstdint>
#include <optional>
#include "HostExport.h"
#include "TK/IMasterClip.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qormediatypes/FrameRate.h"

namespace TK::MasterClipUtils {

// The back end's coarse content kinds of a master clip.
inline constexpr std::int32_t kContent_Audio = 0;      // sound only (music, voice, remixes)
inline constexpr std::int32_t kContent_Video = 1;      // media with pictures
inline constexpr std::int32_t kContent_Generated = 2;  // made by the program's automatic features (collages, movies)

HOST_API std::int32_t GetContentType(const qorcore::classref::InterfaceRef<IMasterClip>& masterClip);

// A stream of a master clip's media.
struct StreamInfo {
    qormediatypes::FrameRate rate;
    bool still = false;  // a video stream that is a single picture
    // The frame size in pixels (0 when not known) and the pixels' aspect ratio.
    std::int32_t width = 0;
    std::int32_t height = 0;
    double pixelAspectRatio = 1.0;
};
// The audio stream at the index (this model's media have at most one); none without audio.
HOST_API std::optional<StreamInfo> GetAudioStream(const qorcore::classref::InterfaceRef<IMasterClip>& masterClip, std::int32_t index);
// The video stream; none without pictures. A frame size the master clip does not hold is read
// from its file's header (once per file).
HOST_API std::optional<StreamInfo> GetVideoStream(const qorcore::classref::InterfaceRef<IMasterClip>& masterClip);

}  // namespace TK::MasterClipUtils
