/*
 * Finds video clips that need a Levels effect and builds the action that adds it.
 * StartAutoAnalysis gathers the frame keys without a result and submits a worker job for those not
 * already being read; each job posts its result through the UI loop to Arrive, which stores it and
 * calls the waiters it completes. The checks and the action builder read stored results only, so
 * the analysis has to be done before them. The shared state belongs to the UI thread; workers get
 * copies.
 */
#include "QV/AutoFix.h"
#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include "TK/ClipTrackItem.h"
#include "TK/CompoundAction.h"
#include "TK/ITrackItemGroup.h"
#include "TK/SetClipAttributesAction.h"
#include "TK/Track.h"
#include "YM/MediaDecoder.h"
#include "qorcore/loop/UILoop.h"
#include "qorcore/threads/WorkerPool.h"

namespace QV::AutoFix {

using qorcore::classref::InterfaceRef;

namespace {

constexpr int kWidth = 64, kHeight = 36;

// Where a clip's analysed frame comes from: its file and the media time of its middle frame.
struct FrameKey {
    std::string path;
    std::int64_t ticks = 0;
    // Orders by path, then time, as the map and set need. Clips that show the same file at the
    // same media time have equal keys and share one analysis.
    bool operator<(const FrameKey& o) const { return std::tie(path, ticks) < std::tie(o.path, o.ticks); }
};

struct Result {
    // Also false when the frame could not be read; levels then keep their defaults and are not
    // used.
    bool needsFix = false;
    Levels levels;
};

// UI-thread state: the results that are in, the frames being read, and who waits for them. The
// generation changes with the frame source, so a late result of an older source is not taken.
struct AnalysisState {
    std::shared_ptr<const FrameSource> source;
    std::uint64_t generation = 0;
    std::map<FrameKey, Result> results;
    // Keys already handed to a worker; a further request for one waits for it and does not read
    // the frame again.
    std::set<FrameKey> pending;
    // Each waiter is paired with the keys it still lacks, and its call is due when that set is
    // empty.
    std::vector<std::pair<std::set<FrameKey>, std::function<void()>>> waiting;
};

// Lets a posted result see whether the state exists without creating it, which State() would do.
std::unique_ptr<AnalysisState>& StatePtr() {
    static std::unique_ptr<AnalysisState> state;
    return state;
}

AnalysisState& State() {
    if (!StatePtr()) StatePtr() = std::make_unique<AnalysisState>();
    return *StatePtr();
}

TK::ClipTrackItem* ClipOf(const InterfaceRef<TK::ITrackItem>& item) { return dynamic_cast<TK::ClipTrackItem*>(item.Get()); }

FrameKey KeyOf(const TK::ClipTrackItem& clip) {
    const TK::ClipTiming& t = clip.GetTiming();
    // With an in point of 100, an out point of 200 and a media start of 40, the middle is 150 and
    // the key's time 110. A trim that moves the middle gives a new key, so the clip then needs
    // another analysis.
    const TK::TickTime middle(t.inPoint.GetTicks() + (t.outPoint.GetTicks() - t.inPoint.GetTicks()) / 2);
    return FrameKey{clip.GetMasterClipObject()->GetMediaPath(), (middle - clip.GetMediaStart()).GetTicks()};
}

// Runs on a worker: plain data in, plain data out.
Result Analyze(const std::shared_ptr<const FrameSource>& source, const FrameKey& key) {
    std::vector<std::uint32_t> pixels;
    bool read = false;
    if (source) {
        read = (*source)(key.path, TK::TickTime(key.ticks), pixels);
    } else {
        // The error code keeps a failed file check from throwing on the worker; it counts as an
        // unreadable frame.
        std::error_code error;
        std::string reason;
        read = !key.path.empty() && std::filesystem::is_regular_file(key.path, error) &&
               YM::MediaDecoder::DecodeFrame(key.path, TK::TickTime(key.ticks), kWidth, kHeight, pixels, reason);
    }
    Result result;
    result.needsFix = read && AnalyzeFrame(pixels, result.levels);
    return result;
}

void Arrive(std::uint64_t generation, const FrameKey& key, const Result& result) {
    AnalysisState& state = State();
    if (generation != state.generation) return;
    state.pending.erase(key);
    state.results[key] = result;
    // Hands each waiter its call once everything it waits for is in.
    std::vector<std::function<void()>> ready;
    for (auto it = state.waiting.begin(); it != state.waiting.end();) {
        it->first.erase(key);
        if (it->first.empty()) {
            ready.push_back(std::move(it->second));
            it = state.waiting.erase(it);
        } else {
            ++it;
        }
    }
    // The calls run after the walk, because a waiter may start another analysis or change the
    // source, and both alter the list being iterated.
    for (auto& call : ready)
        if (call) call();
}

// Matches by effect name alone, so a Levels effect added by hand counts like one from the fix.
bool HasLevels(const TK::ClipTrackItem& clip) {
    const auto& effects = clip.GetAttributes().effects;
    return std::any_of(effects.begin(), effects.end(), [](const TK::ClipEffect& e) { return e.matchName == kLevelsMatchName; });
}

std::vector<TK::ClipTrackItem*> VideoClips(const InterfaceRef<TK::ITrackItemSelection>& selection) {
    std::vector<TK::ClipTrackItem*> clips;
    const InterfaceRef<TK::ITrackItemGroup> group(selection);
    if (!group) return clips;
    for (const auto& item : group->GetItemsOfType(TK::kTrackItemType_Clip))
        if (TK::ClipTrackItem* clip = ClipOf(item); clip && item->GetMediaType() == TK::kMediaType_Video) clips.push_back(clip);
    return clips;
}

// The levels a clip's fix uses; false when it needs none (or has it), or its result is not in.
bool FixFor(TK::ClipTrackItem* clip, Levels& levels) {
    if (HasLevels(*clip)) return false;
    // Clips on no track or on a locked one are passed over, even if their result asks for a fix.
    const TK::Track* track = clip->GetTrackObject();
    if (!track || track->IsLocked()) return false;
    const auto it = State().results.find(KeyOf(*clip));
    if (it == State().results.end() || !it->second.needsFix) return false;
    levels = it->second.levels;
    return true;
}

}  // namespace

void SetFrameSource(FrameSource source) {
    AnalysisState& state = State();
    state.source = source ? std::make_shared<const FrameSource>(std::move(source)) : nullptr;
    // Jobs under way carry the old number, so Arrive drops their results. Their keys leave pending
    // below, which lets the same frames be requested from the new source.
    ++state.generation;
    state.results.clear();
    // Nobody waits in vain for the frames being read: the waiters are called, with their
    // analysis not done.
    auto waiting = std::move(state.waiting);
    // A moved-from vector has no guaranteed content, so it is cleared before the calls below,
    // which may add new waiters.
    state.waiting.clear();
    state.pending.clear();
    for (auto& entry : waiting)
        if (entry.second) entry.second();
}

// A selection without video clips counts as done. So does a clip whose frame could not be read,
// since that failure is stored as a result too.
bool IsAutoAnalysisForAutoFixDone(const InterfaceRef<TK::ITrackItemSelection>& selection) {
    for (TK::ClipTrackItem* clip : VideoClips(selection))
        if (!State().results.count(KeyOf(*clip))) return false;
    return true;
}

void StartAutoAnalysis(const InterfaceRef<TK::ITrackItemSelection>& selection, std::function<void()> done) {
    AnalysisState& state = State();
    std::set<FrameKey> missing;
    for (TK::ClipTrackItem* clip : VideoClips(selection)) {
        const FrameKey key = KeyOf(*clip);
        if (!state.results.count(key)) missing.insert(key);
    }
    if (missing.empty()) {
        if (done) qorcore::loop::UILoop::Instance().Post(std::move(done));
        return;
    }
    // Waits for all missing keys, including those another request is already reading. If one
    // request is reading A and B and a second needs B and C, the second submits only C but waits
    // for both.
    state.waiting.emplace_back(missing, std::move(done));
    for (const FrameKey& key : missing) {
        if (!state.pending.insert(key).second) continue;
        const std::uint64_t generation = state.generation;
        // The job holds its own share of the source, so replacing the source meanwhile does not
        // destroy the function the worker is calling.
        qorcore::threads::WorkerPool::Instance().Submit([source = state.source, key, generation] {
            const Result result = Analyze(source, key);
            qorcore::loop::UILoop::Instance().Post([key, generation, result] {
                if (StatePtr()) Arrive(generation, key, result);
            });
        });
    }
}

bool AnalyzeFrame(const std::vector<std::uint32_t>& pixels, Levels& levels) {
    if (pixels.empty()) return false;
    std::array<std::size_t, 256> histogram{};
    for (std::uint32_t p : pixels) {
        const double r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        // Adding 0.5 before the cast rounds to the nearest level: R 100, G 50, B 20 gives 61.53
        // and lands in 62. The clamp keeps the index inside the table.
        histogram[static_cast<std::size_t>(std::clamp(0.299 * r + 0.587 * g + 0.114 * b + 0.5, 0.0, 255.0))]++;
    }
    // For 2304 pixels low is 23 and high 2281. Black is the level where the running count passes
    // 23, white the one where it reaches 2281, so a few stray pixels at either end do not set the
    // range.
    const std::size_t low = pixels.size() / 100, high = pixels.size() - pixels.size() / 100;
    std::size_t seen = 0;
    int black = -1, white = 0;
    for (int level = 0; level < 256; ++level) {
        seen += histogram[static_cast<std::size_t>(level)];
        if (black < 0 && seen > low) black = level;
        if (seen >= high) {
            white = level;
            break;
        }
    }
    // Levels 30 to 200 pass and get a fix; 100 to 120 is too narrow, and 10 to 240 already reaches
    // both ends. One short end is enough: 30 to 240 is fixed too.
    if (black < 0 || white - black < 32 || (black <= 16 && white >= 235)) return false;
    levels = Levels{black, white};
    return true;
}

bool CheckAutoFixRequired(const InterfaceRef<TK::ISequence>& sequence, const InterfaceRef<TK::ITrackItemSelection>& selection) {
    if (!sequence) return false;
    Levels levels;
    for (TK::ClipTrackItem* clip : VideoClips(selection))
        if (FixFor(clip, levels)) return true;
    return false;
}

bool CheckIfAutoFixedForAllItems(const InterfaceRef<TK::ITrackItemSelection>& selection) {
    const auto clips = VideoClips(selection);
    // all_of is true for an empty list, so without the first test a selection with no video clips
    // would count as fixed.
    return !clips.empty() && std::all_of(clips.begin(), clips.end(), [](TK::ClipTrackItem* c) { return HasLevels(*c); });
}

InterfaceRef<TK::IAction> CreateActionToApplyAutoFix(const InterfaceRef<TK::ISequence>& sequence,
                                                     const InterfaceRef<TK::ITrackItemSelection>& selection) {
    if (!sequence) return {};
    const auto compound = TK::CompoundAction::Create();
    for (TK::ClipTrackItem* clip : VideoClips(selection)) {
        Levels levels;
        if (!FixFor(clip, levels)) continue;
        // The effect goes onto a copy; the clip itself is unchanged until the returned action is
        // executed.
        TK::ClipAttributes a = clip->GetAttributes();
        a.effects.push_back(TK::ClipEffect{u"Levels", kLevelsMatchName,
                                           {{"input_black", double(levels.black)}, {"input_white", double(levels.white)}, {"gamma", 1.0}}});
        compound->AddAction(TK::SetClipAttributesAction::Create(InterfaceRef<TK::ClipTrackItem>(clip), a));
    }
    return compound->IsEmpty() ? InterfaceRef<TK::IAction>() : InterfaceRef<TK::IAction>(compound);
}

}  // namespace QV::AutoFix
