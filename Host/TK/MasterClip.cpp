/*
 * Answers questions about a clip's media from the MasterClipInfo it was made with. The nested
 * marker list and the waveform generator are built on first request and kept in mutable members,
 * so const getters can fill them. Only the offline test looks at the disk.
 */
#include "TK/MasterClip.h"
#include <filesystem>
#include "TK/ClipMediaServices.h"
#include "TK/FixedMarkers.h"
#include "XW/AudioWaveformGenerator.h"

namespace TK {

qorcore::classref::InterfaceRef<MasterClip> MasterClip::Create(const MasterClipInfo& info) {
    return qorcore::classref::InterfaceRef<MasterClip>(new MasterClip(info));
}

bool MasterClip::HasMediaType(const MediaType& type) const {
    if (type == kMediaType_Video) return mInfo.hasVideo;
    if (type == kMediaType_Audio) return mInfo.hasAudio;
    if (type == kMediaType_Any) return mInfo.hasVideo || mInfo.hasAudio;
    return false;
}

qorcore::classref::InterfaceRef<IMarkers> MasterClip::GetNestedMarkers() const {
    if (mInfo.nestedMarkers.empty()) return {};
    if (!mNestedMarkers) mNestedMarkers = qorcore::classref::InterfaceRef<IMarkers>(FixedMarkers::Create(mInfo.nestedMarkers));
    return mNestedMarkers;
}

bool MasterClip::IsOffline() const {
    // A clip without a path has no file to miss, so it counts as online.
    if (mInfo.mediaPath.empty()) return false;
    std::error_code error;
    // With the error code, exists does not throw; a check that fails returns false, so the clip
    // counts as offline.
    return !std::filesystem::exists(ResolveMediaReference(mInfo.mediaPath), error);
}

TickTime MasterClip::GetDuration(const MediaType& type) const {
    if (type == kMediaType_Video && mInfo.hasVideo) return mInfo.videoDuration;
    if (type == kMediaType_Audio && mInfo.hasAudio) return mInfo.audioDuration;
    return qormediatypes::kTime_Zero;
}

qorcore::classref::InterfaceRef<XW::IAudioWaveformGenerator> MasterClip::GetWaveformGenerator(const std::string& path) const {
    // One generator is kept at a time: asking for path A, then B, then A again makes three.
    if (!mWaveformGenerator || mWaveformPath != path) {
        mWaveformGenerator = qorcore::classref::InterfaceRef<XW::IAudioWaveformGenerator>(
            new XW::AudioWaveformGenerator(path, mInfo.mediaStart));
        mWaveformPath = path;
    }
    return mWaveformGenerator;
}

}  // namespace TK
