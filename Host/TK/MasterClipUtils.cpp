/*
 * Classifies a master clip and describes its audio and video streams, accepting null references
 * throughout. Values come from the IMasterClip interface, the frame size and pixel aspect from the
 * concrete MasterClip when there is one. A size still unknown is probed from the file and kept in
 * a cache shared by all calls.
 */
#include "TK/MasterClipUtils.h"
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include "QV/ClipKinds.h"
#include "TK/ModelAccess.h"
#include "YM/MediaDecoder.h"

namespace TK::MasterClipUtils {

using qorcore::classref::InterfaceRef;

std::int32_t GetContentType(const InterfaceRef<IMasterClip>& masterClip) {
    if (!masterClip) return kContent_Audio;
    // The generated kinds are tested first, so a collage is reported as generated even though it
    // has pictures.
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
    StreamInfo stream{qormediatypes::kFrameRate_Video2997, masterClip->IsStill()};
    if (const auto* master = dynamic_cast<const MasterClip*>(masterClip.Get())) {
        const MasterClipInfo& info = master->GetInfo();
        stream.width = info.frameWidth;
        stream.height = info.frameHeight;
        stream.pixelAspectRatio = info.pixelAspectRatio;
    }
    const std::string path = masterClip->GetMediaPath();
    // One missing dimension is enough to replace both: 1920 by 0 is probed like 0 by 0.
    if ((stream.width <= 0 || stream.height <= 0) && !path.empty()) {
        static std::mutex mutex;
        static std::map<std::string, std::pair<int, int>> sizes;
        // The lock is held during the probe too, so two threads asking for one path do not both
        // read the file.
        std::lock_guard lock(mutex);
        auto it = sizes.find(path);
        if (it == sizes.end()) {
            YM::MediaProbe probe;
            std::string reason;
            // A failed probe is stored as 0 by 0, so the file is not tried again while the program
            // runs.
            if (!YM::MediaDecoder::Probe(path, probe, reason)) probe.width = probe.height = 0;
            it = sizes.emplace(path, std::make_pair(probe.width, probe.height)).first;
        }
        stream.width = it->second.first;
        stream.height = it->second.second;
    }
    return stream;
}

}  // namespace TK::MasterClipUtils
