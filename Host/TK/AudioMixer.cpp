/*
 * Mixes a sequence's audible audio tracks into one float buffer per channel, from blocks of the
 * decoded-audio cache. Mix walks the tracks and their clips, works out a gain for each frame from
 * clip volume, track fader and master volume, then adds the scaled file samples. Sound that the
 * cache does not supply is left out, so it stays silent. Prefetch walks the same tracks and clips
 * and asks the cache for the blocks that a range touches, so both must agree on how sequence time
 * maps to file frames.
 */
#include "TK/AudioMixer.h"
#include <algorithm>
#include <array>
#include <cmath>
#include "QV/ChannelMapping.h"
#include "RL/KeyframeCurve.h"
#include "TK/ClipMediaServices.h"
#include "TK/ClipTrackItem.h"
#include "TK/ComponentParam.h"
#include "TK/Sequence.h"
#include "TK/Track.h"
#include "TK/TrackGroup.h"
#include "XW/DecodedAudioCache.h"

namespace TK {

using qormediatypes::TickTime;

namespace {

constexpr std::int64_t kTicksPerSecond = TickTime::kTicksPerSecond;
// Gains are worked out at every kGainStep-th frame and run straight between.
constexpr std::uint32_t kGainStep = 32;

// Amplitude decibels: 0 dB gives 1, -20 dB gives 0.1.
double DbToGain(double db) { return std::pow(10.0, db / 20.0); }

// Multiplies from the start, so no rounding builds up over the frames. With the frame count as
// index it gives the exclusive end of the range.
TickTime FrameTime(TickTime start, std::int64_t frame) {
    return TickTime(start.GetTicks() + frame * (kTicksPerSecond / AudioMixer::kMixRate));
}

// The tracks that sound: not muted and, while any track is soloed, soloed.
std::vector<const Track*> AudibleTracks(const Sequence& sequence) {
    const auto& tracks = sequence.GetTrackGroupObject(kMediaType_Audio).Tracks();
    // Muted tracks count here as well: if the only soloed track is muted, nothing sounds.
    const bool anySolo = std::any_of(tracks.begin(), tracks.end(), [](const auto& t) { return t->GetState().solo; });
    std::vector<const Track*> out;
    for (const auto& t : tracks) {
        const TrackState& s = t->GetState();
        if (!s.muted && (!anySolo || s.solo)) out.push_back(t.Get());
    }
    return out;
}

// The clips of a track that overlap [start, end), enabled ones only.
template <class F>
void ForEachClip(const Track& track, TickTime start, TickTime end, F&& f) {
    const auto& clips = track.Clips();
    // Finds the first clip that starts after the range's start; the one before it may still be
    // playing there. A single step back is enough as long as clips on a track do not overlap.
    auto it = clips.upper_bound(start);
    if (it != clips.begin()) --it;
    for (; it != clips.end() && it->first < end; ++it) {
        const ClipTrackItem& clip = *it->second;
        if (clip.GetEnd() <= start || clip.IsDisabled()) continue;
        f(clip);
    }
}

std::string MediaFileOf(const ClipTrackItem& clip) {
    const std::string& path = clip.GetMasterClipObject()->GetInfo().mediaPath;
    return path.empty() ? std::string() : ResolveMediaReference(path);
}

// The file position (in frames) that sequence time t plays in a clip.
double SourcePosition(const ClipTrackItem& clip, TickTime t, std::uint32_t rate) {
    const TickTime media = clip.ForwardMap(TickTime(t.GetTicks() - clip.GetStart().GetTicks()), false);
    // The mapped time is made relative to the media's own start, as frame 0 of the file lies
    // there. Long double keeps large tick counts exact enough for a frame position.
    const long double seconds = static_cast<long double>(media.GetTicks() - clip.GetMediaStart().GetTicks()) / kTicksPerSecond;
    return static_cast<double>(seconds * rate);
}

std::int64_t SourceFrame(const ClipTrackItem& clip, TickTime t, std::uint32_t rate) {
    // Floor, not a plain cast: position -0.3 must become frame -1, before the file, and not frame
    // 0.
    return static_cast<std::int64_t>(std::floor(SourcePosition(clip, t, rate)));
}

}  // namespace

namespace {
// The most channels of a clip that a channel mapping reads (the widest layout has 32).
constexpr std::uint32_t kMaxMappedChannels = 32;
}  // namespace

void AudioMixer::Mix(const Sequence& sequence, TickTime start, std::uint32_t frames, std::uint32_t channels,
                     std::vector<std::vector<float>>& out) {
    // Comes before the early return, so the caller gets buffers of the requested size, and
    // silence, in place of old contents.
    out.assign(channels, std::vector<float>(frames, 0.0f));
    if (frames == 0 || channels == 0) return;
    const TickTime end = FrameTime(start, frames);
    Track& master = sequence.GetMasterTrackObject();
    master.GetComponentChain();
    const ComponentParam* masterVolume = master.GetFaderParamObject();
    XW::DecodedAudioCache& cache = XW::DecodedAudioCache::Instance();
    std::vector<float> gains(frames + 1);
    for (const Track* track : AudibleTracks(sequence)) {
        const ParamData& fader = track->GetState().fader;
        const RL::KeyframeCurve faderCurve(fader.keyframes);
        ForEachClip(*track, start, end, [&](const ClipTrackItem& clip) {
            const std::string path = MediaFileOf(clip);
            XW::DecodedAudioInfo info;
            if (path.empty() || !cache.FindInfo(path, info) || info.failed) return;
            // Both bounds round up to the first frame at or after the clip's edge. With 100 ticks
            // to a frame, a clip from 250 to 600 ticks past the start gives first 3 and last 6, so
            // frames 3, 4 and 5. Clips that touch share the same bound, so no frame is mixed twice
            // or dropped between them.
            const std::int64_t first = std::max<std::int64_t>(0, (clip.GetStart().GetTicks() - start.GetTicks() + kTicksPerSecond / kMixRate - 1) /
                                                                      (kTicksPerSecond / kMixRate));
            const std::int64_t last = std::min<std::int64_t>(frames, (clip.GetEnd().GetTicks() - start.GetTicks() + kTicksPerSecond / kMixRate - 1) /
                                                                         (kTicksPerSecond / kMixRate));
            if (first >= last) return;
            const ParamData& volume = clip.GetAttributes().volume;
            const RL::KeyframeCurve volumeCurve(volume.keyframes);
            // Clip volume keyframes are read at the clip's mapped media time, the fader and the
            // master volume at sequence time. The first two are in decibels and are converted; the
            // master value is already a factor, 1 when there is no parameter.
            auto gainAt = [&](std::int64_t f) {
                const TickTime t = FrameTime(start, f);
                const TickTime paramTime = clip.ForwardMap(TickTime(t.GetTicks() - clip.GetStart().GetTicks()), false);
                const double master = masterVolume ? masterVolume->GetPlaybackValueAt(t) : 1.0;
                return static_cast<float>(DbToGain(volumeCurve.ValueAt(paramTime, volume.value)) *
                                          DbToGain(faderCurve.ValueAt(t, fader.value)) * master);
            };
            // Each piece ends at the frame where the next begins, so the gain does not jump
            // between them. A run of 40 frames gives pieces of 32 and 8. Within a full piece from
            // gain 1.0 to 0.5, frame 16 gets 0.75.
            for (std::int64_t f = first; f < last; f += kGainStep) {
                const std::int64_t stop = std::min<std::int64_t>(last, f + kGainStep);
                const float g0 = gainAt(f), g1 = gainAt(stop);
                for (std::int64_t i = f; i < stop; ++i) gains[i] = g0 + (g1 - g0) * static_cast<float>(i - f) / static_cast<float>(stop - f);
            }
            std::shared_ptr<const XW::DecodedAudioBlock> block;
            // No real block has index -1, so the first frame with sound looks its block up. After
            // that the cache is asked again only when the block changes, even if it returned none.
            std::int64_t blockIndex = -1;
            const std::int32_t map = clip.GetAttributes().channelMap;
            // A mapping to as many channels as the file has is passed over, and the samples go
            // straight to the mix.
            const bool mapped = map >= 0 && ChannelCountOfType(map) != static_cast<std::uint32_t>(info.channels);
            std::array<float, kMaxMappedChannels> frameIn{}, frameOut{};
            // File frames run at the clip's speed from the first mixed frame on (backwards when reversed).
            const double base = SourcePosition(clip, FrameTime(start, first), info.sampleRate);
            // At speed 2, with a file rate equal to the mix rate, each mixed frame moves two file
            // frames on, or two back when reversed.
            const double step = clip.GetSpeed() * info.sampleRate / kMixRate * (clip.IsReversed() ? -1.0 : 1.0);
            for (std::int64_t f = first; f < last; ++f) {
                // Computed from the base for each frame, not summed up, which keeps long runs from
                // drifting. The sample is taken as it is, with no interpolation between file
                // frames.
                const std::int64_t src = static_cast<std::int64_t>(std::floor(base + step * static_cast<double>(f - first)));
                // Frames outside the file stay silent. The negative ones must be gone before the
                // block index is worked out.
                if (src < 0 || src >= info.frames) continue;
                const std::int64_t b = src / XW::DecodedAudioCache::kBlockFrames;
                if (b != blockIndex) {
                    blockIndex = b;
                    block = cache.FindBlock(path, b);
                }
                if (!block) continue;
                const std::size_t at = static_cast<std::size_t>(src - b * XW::DecodedAudioCache::kBlockFrames);
                // A block may hold fewer frames than kBlockFrames, so the offset is checked
                // against its real length.
                if (at >= block->frames) continue;
                const float g = gains[f];
                if (mapped) {
                    // The clip's sound in the layout it is mapped to, then onto the mix.
                    const std::uint32_t count = std::min<std::uint32_t>(block->channels, kMaxMappedChannels);
                    for (std::uint32_t c = 0; c < count; ++c) frameIn[c] = block->Channel(c)[at];
                    const std::uint32_t n = QV::SequenceUtils::MapChannels(frameIn.data(), count, map, frameOut.data());
                    // Surplus channels wrap round: six channels onto a stereo mix put 0, 2 and 4
                    // on the first output and 1, 3 and 5 on the second.
                    for (std::uint32_t c = 0; c < n; ++c) out[c % channels][f] += frameOut[c] * g;
                } else if (block->channels == 1) {
                    // A mono file goes to every output channel at full gain.
                    const float s = block->Channel(0)[at] * g;
                    for (std::uint32_t c = 0; c < channels; ++c) out[c][f] += s;
                } else {
                    for (std::uint32_t c = 0; c < block->channels; ++c) out[c % channels][f] += block->Channel(c)[at] * g;
                }
            }
        });
    }
}

void AudioMixer::Prefetch(const Sequence& sequence, TickTime start, TickTime end) {
    XW::DecodedAudioCache& cache = XW::DecodedAudioCache::Instance();
    for (const Track* track : AudibleTracks(sequence)) {
        ForEachClip(*track, start, end, [&](const ClipTrackItem& clip) {
            const std::string path = MediaFileOf(clip);
            XW::DecodedAudioInfo info;
            if (path.empty() || !cache.FindInfo(path, info) || info.failed) return;
            const TickTime from = std::max(start, clip.GetStart());
            // The end is exclusive, so the last tick that plays is one before it; otherwise a
            // range ending on a block's edge could ask for one block too many.
            const TickTime to = TickTime(std::min(end, clip.GetEnd()).GetTicks() - 1);
            std::int64_t a = SourceFrame(clip, from, info.sampleRate), b = SourceFrame(clip, to, info.sampleRate);
            // In a reversed clip the later time maps to the earlier file frame.
            if (a > b) std::swap(a, b);
            // The inner max keeps the upper bound from falling below 0 for a file without frames,
            // which std::clamp does not allow.
            a = std::clamp<std::int64_t>(a, 0, std::max<std::int64_t>(0, info.frames - 1));
            b = std::clamp<std::int64_t>(b, 0, std::max<std::int64_t>(0, info.frames - 1));
            // The returned blocks are dropped; the calls serve only to have the cache asked for
            // them before Mix needs them.
            for (std::int64_t i = a / XW::DecodedAudioCache::kBlockFrames; i <= b / XW::DecodedAudioCache::kBlockFrames; ++i)
                cache.FindBlock(path, i);
        });
    }
}

}  // namespace TK
