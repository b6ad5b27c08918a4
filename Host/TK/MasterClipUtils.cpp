#include "TK/MasterClipUtils.h"
#include "QV/ClipKinds.h"

namespace TK::MasterClipUtils {

using qorcore::classref::InterfaceRef;

std::int32_t GetContentType(const InterfaceRef<IMasterClip>& masterClip) {
    if (!masterClip) return kContent_Audio;
    switch (static_cast<QV::ClipContentType>(masterClip->GetContentType())) {
        case QV::ClipContentType::kCollage:
        case QV::ClipContentType::kAutomaticMovie:
            return kContent_Generated;
        default:
            return masterClip->HasMediaType(kMediaType_Video) ? kContent_Video : kContent_Audio;
    }
}

std::optional<StreamInfo> GetAudioStream(const InterfaceRef<IMasterClip>& masterClip, std::int32_t index) {
    if (!masterClip || index != 0 || !masterClip->HasMediaType(kMediaType_Audio)) return std::nullopt;
    return StreamInfo{qormediatypes::kFrameRate_Audio48000, false};
}

std::optional<StreamInfo> GetVideoStream(const InterfaceRef<IMasterClip>& masterClip) {
    if (!masterClip || !masterClip->HasMediaType(kMediaType_Video)) return std::nullopt;
    return StreamInfo{qormediatypes::kFrameRate_Video2997, masterClip->IsStill()};
}

}  // namespace TK::MasterClipUtils
