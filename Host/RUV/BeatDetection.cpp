/*
 * Finds sudden rises of loudness in a clip's sound and marks them as beats on its sequence.
 * DoBeatDetect checks the clip, files its references in a request table under a new id and gives a
 * worker only copied values. The worker decodes the file, runs FindOnsets and posts the id and the
 * onsets to the UI loop, where Apply takes the request out of the table and adds the markers. The
 * table and the id counter have no lock, so DoBeatDetect, Apply and PendingCount belong on the UI
 * thread.
 */
#include "RUV/BeatDetection.h"
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include "QV/ClipKinds.h"
#include "QV/MarkerActions.h"
#include "QV/ParewayManager.h"
#include "TK/ClipMediaServices.h"
#include "TK/ClipTrackItem.h"
#include "TK/IMarkers.h"
#include "TK/ITrack.h"
#include "TK/ModelAccess.h"
#include "YM/MediaDecoder.h"
#include "qorcore/loop/UILoop.h"
#include "qorcore/threads/WorkerPool.h"
#include "qorcore/utility/Localizer.h"

namespace RUV {

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace {

constexpr int kDecodeRate = 44100;
constexpr double kHopSeconds = 0.010;
// Windows are twice as long as the step between them, so neighbours overlap by half: at 44100 Hz a
// hop is 441 samples and a window 882.
constexpr int kHopsPerWindow = 2;
constexpr int kNeighbourHops = 3;
constexpr int kMeanHops = 50;
constexpr double kMeanFactor = 1.5;
// Keeps faint rises out of quiet stretches, where the local mean is near zero: with a largest rise
// of 0.1, no rise up to 0.002 counts.
constexpr double kLargestShare = 0.02;
constexpr double kMinimumGapSeconds = 0.100;

// Picks the decoder by the name's last four characters, in either case; the content is not looked
// at.
bool EndsWithWav(const std::string& path) {
    if (path.size() < 4) return false;
    std::string end = path.substr(path.size() - 4);
    std::transform(end.begin(), end.end(), end.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return end == ".wav";
}

// What a detection needs back on the UI thread; the worker sees only its id.
struct Request {
    InterfaceRef<TK::IClipTrackItem> clip;
    InterfaceRef<TK::ISequence> sequence;
};

std::map<std::uint64_t, Request>& Requests() {
    static std::map<std::uint64_t, Request> requests;
    return requests;
}

std::uint64_t gNextRequest = 1;

bool LiesInSequence(const InterfaceRef<TK::ITrackItem>& item, const InterfaceRef<TK::ISequence>& sequence) {
    const InterfaceRef<TK::ITrack> track = item ? item->GetTrack() : InterfaceRef<TK::ITrack>();
    return track && qorcore::classref::IsSameObject(track->GetSequence(), sequence);
}

// The entry leaves the table before the clip is checked, so PendingCount goes down even when no
// marker is added. The request is copied first because erasing destroys the stored one.
void Apply(std::uint64_t id, const std::vector<TickTime>& onsets) {
    const auto found = Requests().find(id);
    if (found == Requests().end()) return;
    const Request request = found->second;
    Requests().erase(found);
    const InterfaceRef<TK::ITrackItem> item(request.clip);
    const TK::ClipTrackItem* clip = TK::AsClipObject(item);
    if (!clip || !LiesInSequence(item, request.sequence) || onsets.empty()) return;
    const InterfaceRef<TK::IMarkerOwner> owner(request.sequence);
    if (!owner) return;
    const qormediatypes::FrameRate rate = request.sequence->GetVideoFrameRate();
    std::vector<TickTime> times;
    for (const TickTime media : onsets) {
        const TickTime t = clip->GetStart() + QV::Pareway::MediaToItemTime(item, media);
        if (t < clip->GetStart() || t >= clip->GetEnd()) continue;
        times.push_back(rate.AlignToFrame(t));
    }
    // In a clip played backwards, later media comes earlier in the sequence, so the order of the
    // onsets may be turned round.
    std::sort(times.begin(), times.end());
    QV::MarkerActions::AddBeatMarkers(owner->GetMarkers(), times, rate.FrameDuration(),
                                      qorcore::utility::Localize("$$$/RUV/BeatDetection/StepName=Detect Beats"));
}

}  // namespace

namespace BeatDetection {

std::vector<TickTime> FindOnsets(const XW::PcmAudio& audio, TickTime from, TickTime to) {
    std::vector<TickTime> onsets;
    const std::size_t frames = audio.FrameCount();
    if (audio.sampleRate == 0 || frames == 0 || !(from < to)) return onsets;
    const double rate = audio.sampleRate;
    // Limits the index to 0..frames before the cast, since converting a negative double to an
    // unsigned type is undefined.
    auto sampleAt = [&](TickTime t) {
        const double s = std::floor(t.GetSeconds() * rate);
        return static_cast<std::size_t>(std::clamp(s, 0.0, static_cast<double>(frames)));
    };
    const std::size_t begin = sampleAt(from), last = sampleAt(to);
    if (begin >= last) return onsets;
    // At least one sample, because the hops are counted by dividing by it; below 50 Hz the
    // rounding alone would give 0.
    const std::size_t hop = std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(kHopSeconds * rate)));
    // One hop before the range, where there is one, so that a sound already playing at its
    // start does not rise from nothing there.
    const std::size_t lead = std::min(begin, hop), first = begin - lead;
    // One channel: the mean of all of them.
    std::vector<float> mono(last - first);
    const double scale = 1.0 / (32768.0 * static_cast<double>(audio.channels.size()));
    for (std::size_t i = first; i < last; ++i) {
        double sum = 0.0;
        for (const auto& channel : audio.channels) sum += channel[i];
        mono[i - first] = static_cast<float>(sum * scale);
    }
    const std::size_t window = hop * kHopsPerWindow;
    // Rounded up so that a partial last hop counts: 1000 samples at a hop of 441 make 3.
    const std::size_t hops = (mono.size() + hop - 1) / hop;
    std::vector<double> energy(hops), rise(hops);
    for (std::size_t n = 0; n < hops; ++n) {
        const std::size_t a = n * hop, b = std::min(mono.size(), a + window);
        double sum = 0.0;
        for (std::size_t i = a; i < b; ++i) sum += static_cast<double>(mono[i]) * mono[i];
        // Divided by the full window even where the sound ends inside it, so a few loud last
        // samples do not weigh like a whole window.
        energy[n] = sum / static_cast<double>(window);
        rise[n] = std::max(0.0, energy[n] - (n > 0 ? energy[n - 1] : 0.0));
    }
    const double largest = *std::max_element(rise.begin(), rise.end());
    // Running sums give each hop's mean rise over the half second around it.
    std::vector<double> prefix(hops + 1, 0.0);
    for (std::size_t n = 0; n < hops; ++n) prefix[n + 1] = prefix[n] + rise[n];
    const auto gap = static_cast<std::size_t>(std::lround(kMinimumGapSeconds * rate));
    bool any = false;
    std::size_t previous = 0;
    for (std::size_t n = 0; n < hops; ++n) {
        if (rise[n] < kOnsetFloor) continue;
        // The bounds are cut at both ends, and the comparison comes first because the unsigned n -
        // kMeanHops would wrap. In a long range hop 20 averages hops 0 to 70.
        const std::size_t lo = n > kMeanHops ? n - kMeanHops : 0, hi = std::min(hops, n + kMeanHops + 1);
        const double mean = (prefix[hi] - prefix[lo]) / static_cast<double>(hi - lo);
        // The mean includes the hop itself. A lone rise of 0.2 among 101 hops has a mean of about
        // 0.002 and must exceed about 0.003 + 0.004, which it does.
        if (rise[n] <= kMeanFactor * mean + kLargestShare * largest) continue;
        bool peak = true;
        for (std::size_t m = n > kNeighbourHops ? n - kNeighbourHops : 0; m < std::min(hops, n + kNeighbourHops + 1) && peak; ++m)
            peak = m == n || (m < n ? rise[m] < rise[n] : rise[m] <= rise[n]);
        if (!peak) continue;
        // The attack: the first sample of the window at half its largest magnitude.
        const std::size_t a = n * hop, b = std::min(mono.size(), a + window);
        float top = 0.0f;
        for (std::size_t i = a; i < b; ++i) top = std::max(top, std::fabs(mono[i]));
        std::size_t at = a;
        while (at < b && std::fabs(mono[at]) < 0.5f * top) ++at;
        // Attacks in the lead hop lie before the range asked for. The gap is counted from the last
        // onset kept, so a dropped peak does not push it on.
        if (at < lead || (any && at < previous + gap)) continue;
        any = true;
        previous = at;
        const double seconds = static_cast<double>(first + at) / rate;
        onsets.push_back(TickTime(static_cast<std::int64_t>(std::llround(seconds * static_cast<double>(TickTime::kTicksPerSecond)))));
    }
    return onsets;
}

std::size_t PendingCount() { return Requests().size(); }

}  // namespace BeatDetection

bool DoBeatDetect(const InterfaceRef<TK::IClipTrackItem>& audioClip, const InterfaceRef<TK::ISequence>& sequence) {
    const InterfaceRef<TK::ITrackItem> item(audioClip);
    const TK::ClipTrackItem* clip = TK::AsClipObject(item);
    if (!clip || clip->GetMediaType() != TK::kMediaType_Audio || !sequence || !LiesInSequence(item, sequence)) return false;
    if (QV::GetClipContentType(item) != QV::ClipContentType::kMedia) return false;
    const auto child = audioClip->GetChildClip();
    const auto master = child ? child->GetMasterClip() : InterfaceRef<TK::IMasterClip>();
    if (!master || master->GetMediaPath().empty()) return false;
    const std::string path = TK::ResolveMediaReference(master->GetMediaPath());
    if (path.empty()) return false;
    // The media the clip plays, in the file's time.
    const TK::ClipTiming& timing = clip->GetTiming();
    // Put in ascending order, as FindOnsets returns nothing unless from is before to.
    const TickTime from = std::min(timing.inPoint, timing.outPoint), to = std::max(timing.inPoint, timing.outPoint);
    const std::uint64_t id = gNextRequest++;
    Requests()[id] = Request{audioClip, sequence};
    qorcore::threads::WorkerPool::Instance().Submit([id, path, from, to] {
        XW::PcmAudio audio;
        std::string reason;
        const bool read = EndsWithWav(path) ? XW::WavReader::DecodeFile(path, audio, reason)
                                            : YM::MediaDecoder::DecodeAudio(path, kDecodeRate, audio, reason);
        std::vector<TickTime> onsets;
        if (read) onsets = BeatDetection::FindOnsets(audio, from, to);
        // Posted even when the read failed, with no onsets; otherwise the request would stay in
        // the table and PendingCount would not fall back.
        qorcore::loop::UILoop::Instance().Post([id, onsets = std::move(onsets)] { Apply(id, onsets); });
    });
    return true;
}

}  // namespace RUV
