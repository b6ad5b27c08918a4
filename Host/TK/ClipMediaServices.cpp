/*
 * Finds a clip's media by asking the same object for its other interfaces: the track item leads to
 * the sequence and its frame rate, the child clip to the master clip and its media path. A step
 * that fails gives an empty reference, or a default rate. Video clips and waveform generators get
 * paths already passed through ResolveMediaReference, so the media folder has to be set before
 * they are asked for.
 */
#include "TK/ClipMediaServices.h"
#include <utility>
#include "TK/IChildClip.h"
#include "TK/IMasterClip.h"
#include "TK/MasterClip.h"
#include "TK/ISequence.h"
#include "TK/ITrack.h"
#include "TK/ITrackItem.h"
#include "XW/AudioWaveformGenerator.h"

namespace TK {

using qorcore::classref::InterfaceRef;

namespace {

// Hashes the reference's bytes and then the name's code units, so the same pair gets the same
// colour in every run. The remainder picks the entry: a hash of 25 gives index 1.
std::uint32_t PlaceholderColorOf(const std::string& reference, const Utf16String& name) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : reference) h = (h ^ c) * 1099511628211ull;
    for (char16_t c : name) h = (h ^ static_cast<std::uint64_t>(c)) * 1099511628211ull;
    // A muted colour: one of twelve hues at medium lightness, so white text stays readable.
    static constexpr std::uint32_t kHues[12] = {0x4F6D8F, 0x5E7F4A, 0x8A5A3C, 0x6A4F86, 0x3F7F7A, 0x86506A,
                                                0x7A7340, 0x4A5F9A, 0x5A8A62, 0x9A5C4A, 0x5C6470, 0x7F5A90};
    return kHues[h % 12];
}

// A snapshot: the values are taken when it is made, and later changes to the clip do not reach it.
class VideoClip : public qorcore::classref::RefCounted<IVideoClip> {
public:
    VideoClip(std::string reference, Utf16String name, bool still, qormediatypes::FrameRate rate)
        : mReference(std::move(reference)), mName(std::move(name)), mStill(still), mRate(rate),
          mColor(PlaceholderColorOf(mReference, mName)) {}
    std::string GetSourceReference() const override { return mReference; }
    Utf16String GetClipName() const override { return mName; }
    bool IsStill() const override { return mStill; }
    qormediatypes::FrameRate GetFrameRate() const override { return mRate; }
    std::uint32_t GetPlaceholderColor() const override { return mColor; }

private:
    std::string mReference;
    Utf16String mName;
    bool mStill;
    qormediatypes::FrameRate mRate;
    // Computed from mReference and mName, so it must stay declared after them: members are
    // initialized in declaration order.
    std::uint32_t mColor;
};

std::string& MediaFolder() {
    static std::string folder;
    return folder;
}

}  // namespace

void SetMediaFolder(const std::string& folder) { MediaFolder() = folder; }
std::string GetMediaFolder() { return MediaFolder(); }

std::string ResolveMediaReference(const std::string& reference) {
    std::string path = reference;
    if (path.rfind("file://", 0) == 0) path = path.substr(7);
    if (path.empty() || path.front() == '/' || MediaFolder().empty()) return path;
    std::string folder = MediaFolder();
    if (folder.back() != '/') folder += '/';
    return folder + path;
}

std::vector<std::string> FindMissingMedia(const InterfaceRef<IProject>& project) {
    std::vector<std::string> missing;
    if (!project) return missing;
    // Paths are listed as stored, not resolved, and two offline master clips with the same path
    // list it twice.
    for (const InterfaceRef<IMasterClip>& m : project->GetMasterClips())
        if (m && m->IsOffline()) missing.push_back(m->GetMediaPath());
    return missing;
}

qormediatypes::FrameRate GetClipFrameRate(const InterfaceRef<IClip>& clip) {
    const bool video = clip && clip->GetMediaType() == kMediaType_Video;
    const InterfaceRef<ITrackItem> item(clip);
    if (item) {
        if (const InterfaceRef<ITrack> track = item->GetTrack()) {
            if (const InterfaceRef<ISequence> sequence = track->GetSequence())
                return video ? sequence->GetVideoFrameRate() : sequence->GetAudioFrameRate();
        }
    }
    // Reached by an empty reference, or by a clip that is not on a track in a sequence.
    return video ? qormediatypes::kFrameRate_Video25 : qormediatypes::kFrameRate_Audio48000;
}

InterfaceRef<IVideoClip> GetVideoClip(const InterfaceRef<IClip>& clip) {
    if (!clip || clip->GetMediaType() != kMediaType_Video) return {};
    const InterfaceRef<IChildClip> child(clip);
    if (!child) return {};
    const InterfaceRef<IMasterClip> master = child->GetMasterClip();
    if (!master || master->IsOffline()) return {};
    // Each call makes a new object, so callers cannot compare these references to tell whether two
    // clips are the same.
    return InterfaceRef<IVideoClip>(new VideoClip(ResolveMediaReference(master->GetMediaPath()), child->GetName(), master->IsStill(), GetClipFrameRate(clip)));
}

InterfaceRef<XW::IAudioWaveformGenerator> GetAudioWaveformGenerator(const InterfaceRef<IClip>& clip) {
    if (!clip || clip->GetMediaType() != kMediaType_Audio) return {};
    const InterfaceRef<IChildClip> child(clip);
    if (!child) return {};
    const InterfaceRef<IMasterClip> master = child->GetMasterClip();
    if (!master || master->IsOffline()) return {};
    const std::string path = ResolveMediaReference(master->GetMediaPath());
    // The generator belongs to the master clip, so its media is read once for all its clips.
    if (const auto* owned = dynamic_cast<const MasterClip*>(master.Get())) return owned->GetWaveformGenerator(path);
    // Another implementation of IMasterClip has no shared generator to offer, so each call makes
    // one.
    return InterfaceRef<XW::IAudioWaveformGenerator>(new XW::AudioWaveformGenerator(path, master->GetMediaStart()));
}

}  // namespace TK
