/*
 * Turns the JSON text of a timeline into a project model, in two stages. Reader first walks the
 * document and fills plain descriptions of media, tracks, clips, transitions and markers, checking
 * values as it goes; Build then creates the model objects from those descriptions and has the
 * result checked for consistency. Clips refer to their media by index into one shared list, so the
 * table of master clips is read before the tracks. What the model does not hold travels along in
 * carried objects attached to the model's objects. A ReadError or JSON exception at any stage
 * yields an error and no project, while adaptations that do not stop the read are collected as
 * notes.
 */
#include "QV/ProjectFileReader.h"
#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include "QV/ClipKinds.h"
#include "QV/ModelConsistency.h"
#include "QV/OtioSchemaUpgrade.h"
#include "QV/OtioTime.h"
#include "QV/ProjectFileCarry.h"
#include "QV/ProjectFileFormat.h"
#include "QV/ProjectFileText.h"
#include "QV/ProjectFileWriter.h"
#include "QV/SequenceSync.h"
#include "RUV/FilterRegistry.h"
#include "TK/IAudioTrack.h"
#include "TK/ModelAccess.h"
#include "TK/Track.h"
#include "HostPolicy.h"

namespace QV {

using nlohmann::json;
using qorcore::classref::InterfaceRef;
using qormediatypes::FrameRate;
using qormediatypes::TickTime;
namespace pf = projectfile;
using namespace projectfile;

namespace {

Utf16String U16(const std::string& s) { return qorcore::utility::Utf8ToUtf16(s); }

// The typed values of an object of properties, in the order of their keys.
template <class V>
TK::PropertyStore PropertiesIn(const V& props, const Place& at) {
    // The packed view is walked directly only when it reports itself ordered. Otherwise the object
    // is converted to a JSON value, whose members iterate in key order, and this function runs
    // once more on that; the second call has another type for V, so this branch is compiled out
    // there and the recursion ends.
    if constexpr (std::is_same_v<V, PackedValue>)
        if (!props.Ordered()) return PropertiesIn(props.Json(), at);
    TK::PropertyStore store;
    for (auto entry = props.begin(); entry != props.end(); ++entry) {
        const std::string key(entry.key());
        const auto& v = entry.value();
        const Place kp = Join(at, key);
        // A property is an object with exactly one member, whose key is the type and whose value
        // is the content: {"int32": 5} under the key "a" stores the 32-bit number 5 as "a". An
        // empty object or one with two types is refused, since begin() below reads just the first
        // member.
        if (!v.is_object() || v.size() != 1) Fail(kp, "expected one typed value");
        const std::string type(v.begin().key());
        const auto& value = v.begin().value();
        TK::PropertyValue pv;
        if (type == "bool") pv = Bool(value, kp);
        else if (type == "int32") {
            const std::int64_t n = Int(value, kp);
            // The range is tested on the 64-bit number, before the cast: 2147483648 is refused
            // here, where narrowing it first would have stored a different number without a trace.
            if (n < INT32_MIN || n > INT32_MAX) Fail(kp, "number out of the 32-bit range");
            pv = static_cast<std::int32_t>(n);
        } else if (type == "float") {
            const double d = Finite(value, kp);
            // The bound lies a little under the largest finite float (about 3.4e38), so the cast
            // below cannot overflow.
            if (std::fabs(d) > 3.0e38) Fail(kp, "number out of the range of a float");
            pv = static_cast<float>(d);
        } else if (type == "double") pv = Finite(value, kp);
        else if (type == "ticks") pv = Ticks(value, kp);
        else if (type == "string") pv = String(value, kp);
        else Fail(kp, "unknown property type " + Quoted(type));
        bool changed = false;
        store.Set(key, pv, true, changed);
    }
    return store;
}

// Of an object's metadata (qv points to it, or is none).
template <class Q>
TK::PropertyStore PropertiesOf(const Q& qv, const Place& place) {
    // An object without metadata and one without a "properties" member both give an empty store. A
    // "properties" member that is not an object is an error, so a malformed file is not mistaken
    // for one without properties.
    if (!qv) return {};
    const auto props = Optional(*qv, "properties");
    if (!props) return {};
    const Place at = Join(place, "properties");
    if (!props->is_object()) Fail(at, "expected an object");
    return PropertiesIn(*props, at);
}

// A keyframe is [time, value] or an object with time, value, in and out interpolation codes,
// ease_in and ease_out as [speed, influence] and a speed keyframe kind.
template <class V>
RL::Keyframe KeyframeOf(const V& k, const Place& kp) {
    RL::Keyframe key;
    // The short form carries just a time and a value; the interpolation codes, eases and kind keep
    // the defaults of RL::Keyframe. Errors inside it are placed at the keyframe itself, as its
    // parts have no names.
    if (k.is_array()) {
        if (k.size() != 2) Fail(kp, "expected a time and a value");
        key.position = Ticks(k[0], kp);
        key.value = Finite(k[1], kp);
        return key;
    }
    if (!k.is_object()) Fail(kp, "expected a keyframe");
    key.position = Ticks(Member(k, "time", kp), Join(kp, "time"));
    key.value = Finite(Member(k, "value", kp), Join(kp, "value"));
    // Reads an optional interpolation code. An absent one gives the fallback, and the range is
    // checked before the cast so that the model receives just codes between Hold and RampEnd.
    auto code = [&](const char* name, std::int32_t fallback) {
        const auto v = Optional(k, name);
        if (!v) return fallback;
        const std::int64_t c = Int(*v, Join(kp, name));
        if (c < RL::kInterpolation_Hold || c > RL::kInterpolation_RampEnd) Fail(Join(kp, name), "unknown interpolation");
        return static_cast<std::int32_t>(c);
    };
    key.inCode = code("in", RL::kInterpolation_Linear);
    key.outCode = code("out", RL::kInterpolation_Linear);
    // Writes to speed and influence only when the member is present, so an absent ease leaves the
    // keyframe's defaults alone. The influence test is written as a negated "inside" test: 0
    // fails, 1 passes.
    auto ease = [&](const char* name, double& speed, double& influence) {
        const auto v = Optional(k, name);
        if (!v) return;
        if (!v->is_array() || v->size() != 2) Fail(Join(kp, name), "expected a speed and an influence");
        speed = Finite((*v)[0], Join(kp, name));
        influence = Finite((*v)[1], Join(kp, name));
        if (!(influence > 0.0 && influence <= 1.0)) Fail(Join(kp, name), "an influence lies in (0, 1]");
    };
    ease("ease_in", key.easeInSpeed, key.easeInInfluence);
    ease("ease_out", key.easeOutSpeed, key.easeOutInfluence);
    if (const auto v = Optional(k, "kind")) {
        const std::int64_t kind = Int(*v, Join(kp, "kind"));
        // Zero is accepted besides the range of speed keyframe kinds, because a keyframe that is
        // not a speed keyframe may carry it explicitly.
        if (kind != 0 && (kind < RL::kSpeedKeyframe_Plain || kind > RL::kSpeedKeyframe_FirstHalf)) Fail(Join(kp, "kind"), "unknown keyframe kind");
        key.kind = static_cast<std::uint32_t>(kind);
    }
    return key;
}

// The optional keyframes of a parameter at place, in time order.
template <class V>
std::vector<RL::Keyframe> KeyframesOf(const V& p, const Place& at) {
    std::vector<RL::Keyframe> result;
    if (const auto keys = Optional(p, "keyframes")) {
        if (!keys->is_array()) Fail(Join(at, "keyframes"), "expected a list");
        std::size_t i = 0;
        for (const auto& each : *keys) {
            const Place kp = Index(Join(at, "keyframes"), i++);
            RL::Keyframe k = KeyframeOf(each, kp);
            // Times must rise strictly: 0, 10, 20 is accepted, while 0, 10, 10 fails at the third
            // keyframe. The list is refused and not sorted, so the order in the file is the order
            // in the model.
            if (!result.empty() && k.position <= result.back().position) Fail(kp, "keyframes are listed in time order, one at a time");
            result.push_back(k);
        }
    }
    return result;
}

// Reads a parameter object with a required "value" and optional keyframes. Without metadata or
// without the key the caller's fallback comes back whole, keyframes included, which is why callers
// pass the current value of the field they assign to.
template <class Q>
TK::ClipParameter ParameterOf(const Q& qv, const char* key, const Place& place, TK::ClipParameter fallback) {
    if (!qv) return fallback;
    const auto p = Optional(*qv, key);
    if (!p) return fallback;
    const Place at = Join(place, key);
    TK::ClipParameter result;
    result.value = Finite(Member(*p, "value", at), Join(at, "value"));
    result.keyframes = KeyframesOf(*p, at);
    return result;
}

// The master track's channel layout and volume: a known layout, a gain from 0 to its maximum.
void ReadMaster(const json& mj, const Place& place, TK::Track& master) {
    // Works on a copy of the track's state and sets it in one go at the end, so a value that fails
    // a check leaves the master track untouched and fields the file does not mention keep their
    // values.
    TK::TrackState state = master.GetState();
    if (Optional(mj, "channel_type")) {
        const std::int64_t type = Int(Member(mj, "channel_type", place), Join(place, "channel_type"));
        // The 64-bit number is limited to 0 to 5 before it is cast for ChannelCountOfType. A type
        // in that range is still refused when it has no channels.
        if (type < 0 || type > 5 || TK::ChannelCountOfType(static_cast<std::int32_t>(type)) == 0)
            Fail(Join(place, "channel_type"), "unknown channel layout");
        state.channelType = static_cast<std::int32_t>(type);
    }
    state.fader = ParameterOf(&mj, "volume", place, state.fader);
    // Used for the static value and for each keyframe's value, since a keyframed volume could
    // otherwise leave the range that the static one respects.
    auto inRange = [](double v) { return v >= 0.0 && v <= host::policy::kMasterVolumeMaximumGain; };
    if (!inRange(state.fader.value)) Fail(Join(Join(place, "volume"), "value"), "a master volume lies between 0 and 1");
    for (const RL::Keyframe& k : state.fader.keyframes)
        if (!inRange(k.value)) Fail(Join(Join(place, "volume"), "keyframes"), "a master volume lies between 0 and 1");
    master.SetState(state);
}

// The editor's own member of an object's metadata, or none when either level is absent. The result
// points into the object given (or its packed form), so it must not be used after that object has
// been changed or moved.
template <class V>
PtrOf<V> QvOf(const V& o) {
    const auto meta = Optional(o, "metadata");
    return meta ? Optional(*meta, pf::kMetadataKey) : PtrOf<V>{};
}

// Used for lists that are kept but not applied: an absent and an empty list both answer false, so
// no note is made for them. A member of another type is an error even though its content would not
// be used.
template <class V>
bool NonEmptyList(const V& o, const char* key, const Place& place) {
    const auto v = Optional(o, key);
    if (!v) return false;
    if (!v->is_array()) Fail(Join(place, key), "expected a list");
    return !v->empty();
}

FrameRate FrameRateOfTicks(std::int64_t ticks, const Place& place) {
    // Checked before the rate is built, because a frame of zero or negative length has no
    // meaningful rate. Callers pass 0 as the default of OptInt, but only after they have seen that
    // the member exists, so a 0 arriving here came from the file.
    if (ticks <= 0) Fail(place, "frame duration must be positive");
    return FrameRate::FromTicks(ticks);
}

qormediatypes::TimeDisplay DisplayFor(const FrameRate& rate) {
    using qormediatypes::TimeDisplay;
    // The comparisons are exact. Rates without a case of their own, 50 and 60 frames among them,
    // get the 30-frame display; a file with project metadata can replace the choice in Build.
    if (rate == qormediatypes::kFrameRate_Video24) return TimeDisplay::kTimeDisplay_24Timecode;
    if (rate == qormediatypes::kFrameRate_Video25) return TimeDisplay::kTimeDisplay_25Timecode;
    if (rate == qormediatypes::kFrameRate_Video2997) return TimeDisplay::kTimeDisplay_2997DropTimecode;
    return TimeDisplay::kTimeDisplay_30Timecode;
}

// The order matters to VideoRate, which returns the first rate that all clip edges align to: a cut
// made of whole seconds fits 24, 25 and 30 alike and is taken as 24.
const FrameRate kVideoRates[] = {qormediatypes::kFrameRate_Video24,   qormediatypes::kFrameRate_Video25, qormediatypes::kFrameRate_Video2997,
                                 qormediatypes::kFrameRate_Video30,   qormediatypes::kFrameRate_Video23976,
                                 qormediatypes::kFrameRate_Video50,   qormediatypes::kFrameRate_Video5994,
                                 qormediatypes::kFrameRate_Video60};

// The video frame rate of a rate number of the file, when it is one of the usual ones.
std::optional<FrameRate> VideoRateOf(double rateNumber) {
    auto rate = OtioTime::ExactRate(rateNumber);
    if (!rate) return std::nullopt;
    // Compares a rate of p/q frames per second with a frame length by cross-multiplying, so no
    // division rounds. If a second had 600 ticks, a frame of 25 ticks would match 24/1, as 25 * 24
    // = 600 * 1. The 128-bit products cannot overflow for 64-bit factors.
    for (const FrameRate& r : kVideoRates)
        if (static_cast<__int128>(r.GetTicksPerFrame()) * rate->p == static_cast<__int128>(TickTime::kTicksPerSecond) * rate->q) return r;
    return std::nullopt;
}

// What the file says, before anything is built.
struct MediaDesc {
    // One entry of Reader's media list. It is still changed after it is first read: Widen adds the
    // type of each clip that uses it, and WidenMediaToClips may enlarge its range just before the
    // master clip is made.
    TK::MasterClipInfo info;
    TK::PropertyStore properties;
    // Set for media listed in the file's own table. Their ranges are taken at their word: a clip
    // reaching outside one is an error, where media of other origin grow to fit.
    bool fromTable = false;
    // Empty for media from the table, which the model holds by their listed values; set for media
    // made from a reference or a nested item.
    std::shared_ptr<CarriedMedia> carried;
};
struct MarkerDesc {
    // Zero means that the file gave no id; InsertMarkers then asks the list for a fresh one.
    std::uint64_t id = 0;
    TK::MarkerInfo info;
    Place place;
    std::shared_ptr<CarriedObject> carried;
};
struct ClipDesc {
    // Index into Reader's mMedia, and equally into the master clips that Build creates in the same
    // order.
    std::size_t media = 0;
    TK::ClipTiming timing;
    TK::ClipAttributes attributes;
    // Zero stands for no link and no group. Only clips with a link take part in the sync
    // references computed at the end of Build.
    std::uint64_t link = 0, group = 0;
    // Where the clip is in sync with its linked clips; unknown in files from before it was kept.
    std::optional<TickTime> syncReference;
    // Its own markers, in media time.
    std::vector<MarkerDesc> markers;
    TK::PropertyStore properties;
    Place place;
    std::shared_ptr<CarriedObject> carried;
};
struct TransitionDesc {
    // Taken from the transition's name, or from its type when the name is empty.
    Utf16String name;
    TK::TransitionTiming timing;
    TK::PropertyStore properties;
    Place place;
    std::shared_ptr<CarriedObject> carried;
};
struct TrackDesc {
    TK::MediaType type;
    TK::TrackRole role = TK::TrackRole::kNormal;
    TK::TrackState state;
    std::vector<ClipDesc> clips;
    std::vector<TransitionDesc> transitions;
    // Its own markers and its gaps', in the track's time.
    std::vector<MarkerDesc> markers;
    TK::PropertyStore properties;
    Place place;
    std::shared_ptr<CarriedObject> carried;
};

// Reads one document, once: items are emptied out of the document as they are read and the
// collected lists are moved into the model or the result. The document must outlive the reader,
// which holds a reference to it and reads it again in Build.
class Reader {
public:
    // The items of the document are moved into what the model carries of them as they are read.
    explicit Reader(json& root) : mRoot(root) {}

    InterfaceRef<TK::Project> Read(const Utf16String& fallbackName) {
        ExpectSchema(mRoot, "", {"Timeline.1"});
        const json* qv = QvOf(mRoot);
        // Must come before the tracks: a clip naming a master clip is checked against the size of
        // this table, and the entries must take the first places of the media list for id and
        // index to agree.
        ReadMasterClipTable(qv);
        const json& stack = Member(mRoot, "tracks", "");
        ExpectSchema(stack, "tracks", {"Stack.1"});
        if (NonEmptyList(stack, "effects", "tracks")) Note("effects of the timeline are kept but not applied", "tracks.effects");
        if (Optional(stack, "source_range")) Note("the timeline's source range is kept but not applied", "tracks.source_range");
        // Called for its check alone, so that a missing list is reported with its place. The
        // mutable access below is needed because ReadTrack moves the items out of the document.
        Member(stack, "children", "tracks");
        json& children = mRoot.at("tracks").at("children");
        if (!children.is_array()) Fail("tracks.children", "expected a list");
        for (std::size_t i = 0; i < children.size(); ++i) mTracks.push_back(ReadTrack(children[i], Index("tracks.children", i)));
        if (const json* markers = Optional(stack, "markers")) ReadMarkers(*markers, "tracks.markers");
        return Build(qv, fallbackName);
    }

    void Note(const std::string& kind, const Place& place) {
        // Notes are merged by their kind, so the text of a kind must be the same at each call that
        // belongs together. Three gaps with effects give one note with a count of 3 and the place
        // of the first.
        for (ProjectFileNote& n : mNotes)
            if (n.kind == kind) {
                ++n.count;
                return;
            }
        mNotes.push_back(ProjectFileNote{kind, place.Text(), 1});
    }
    std::vector<ProjectFileNote> TakeNotes() { return std::move(mNotes); }

private:
    void ReadMasterClipTable(const json* qv) {
        const json* table = qv ? Optional(*qv, "master_clips") : nullptr;
        if (!table) return;
        const Place at = "metadata.qv.master_clips";
        if (!table->is_array()) Fail(at, "expected a list");
        for (std::size_t i = 0; i < table->size(); ++i) {
            const json& m = (*table)[i];
            const Place mp = Index(at, i);
            // Because ids must equal their position, a clip's "master_clip" number can serve
            // directly as an index. A table with ids 0, 2 fails at its second entry.
            if (Int(Member(m, "id", mp), Join(mp, "id")) != static_cast<std::int64_t>(i)) Fail(Join(mp, "id"), "ids must count from 0");
            MediaDesc d;
            d.fromTable = true;
            d.info.name = U16(OptString(m, "name", mp));
            d.info.mediaPath = OptString(m, "path", mp);
            d.info.hasVideo = OptBool(m, "has_video", mp, false);
            d.info.hasAudio = OptBool(m, "has_audio", mp, false);
            if (const json* v = Optional(m, "media_start")) d.info.mediaStart = Ticks(*v, Join(mp, "media_start"));
            if (const json* v = Optional(m, "video_duration")) d.info.videoDuration = Length(*v, Join(mp, "video_duration"));
            if (const json* v = Optional(m, "audio_duration")) d.info.audioDuration = Length(*v, Join(mp, "audio_duration"));
            d.info.still = OptBool(m, "still", mp, false);
            d.info.fixedEnd = OptBool(m, "fixed_end", mp, true);
            d.info.contentType = OptInt32(m, "content_type", mp, 0);
            // The end of the media is start plus duration for each of the two streams; it is
            // checked here so that later sums over the entry stay within the range of times.
            for (TickTime duration : {d.info.videoDuration, d.info.audioDuration})
                if (d.info.mediaStart + duration > qormediatypes::kTime_Max || d.info.mediaStart + duration < qormediatypes::kTime_Min)
                    Fail(mp, "the media ends outside the range of times");
            if (!d.info.hasVideo && !d.info.hasAudio) Fail(mp, "media with neither video nor audio");
            d.properties = PropertiesOf(&m, mp);
            mMedia.push_back(std::move(d));
        }
        // From here on media made from clips' references are appended to the same list, and this
        // size keeps the boundary: ids at or above it are not the table's.
        mTableSize = mMedia.size();
    }

    // The length of an item as its parent lays it out: its source range, or what it holds.
    TickTime UsedDuration(const json& item, const Place& place, int depth) {
        // A source range wins over the content, so a nested item trimmed to 4 seconds counts as 4
        // however much it holds. It also ends the descent, as the children are then not looked at.
        if (const json* r = Optional(item, "source_range")) return TimeRangeOf(*r, Join(place, "source_range")).duration;
        return NaturalDuration(item, place, depth);
    }

    TickTime NaturalDuration(const json& item, const Place& place, int depth) {
        // The depth is checked before anything else, so the recursion through UsedDuration, which
        // adds one for each level, is bounded whatever the file holds.
        if (depth > host::policy::kMaxNestingDepth) Fail(place, "stacks and tracks nested too deeply");
        const std::string s = Schema(item, place);
        if (s == "Clip.2") {
            const json* refs = Optional(item, "media_references");
            const std::string key = OptString(item, "active_media_reference_key", place, OtioSchemaUpgrade::kDefaultMediaKey);
            const json* ref = refs ? Optional(*refs, key.c_str()) : nullptr;
            const json* available = ref ? Optional(*ref, "available_range") : nullptr;
            // A clip without a source range is as long as the available range of its active media
            // reference; when there is none it counts as zero here and does not fail, since this
            // is only a measure of a nested item.
            return available ? TimeRangeOf(*available, Join(place, "media_references.available_range")).duration : TickTime(0);
        }
        // A gap's length comes from its source range, which UsedDuration has already looked at, so
        // what is left here is a gap without one. A transition overlaps its neighbours and adds no
        // time.
        if (s == "Gap.1" || s == "Transition.1") return TickTime(0);
        const json& children = Member(item, "children", place);
        if (!children.is_array()) Fail(Join(place, "children"), "expected a list");
        TickTime total(0);
        for (std::size_t i = 0; i < children.size(); ++i) {
            const Place cp = Index(Join(place, "children"), i);
            const TickTime d = UsedDuration(children[i], cp, depth + 1);
            // Children of a stack play together, those of a track one after another: lengths 3 and
            // 5 give 5 in a stack and 8 in a track. The total is checked after each child, so the
            // next addition starts from a valid time.
            total = s == "Stack.1" ? std::max(total, d) : total + d;
            if (total > qormediatypes::kTime_Max) Fail(cp, "the item is too long");
        }
        return total;
    }

    // Where an item of a track lies (a transition at its cut), and of a clip or gap the start
    // of its range and its speed.
    struct ItemSpan {
        // All positions are in the track's time before any trimming. A transition takes no time,
        // so its start and end are both the cut.
        TickTime start, end;
        enum Kind { kClip, kGap, kTransition } kind = kClip;
        bool transition = false;
        TickTime rangeStart{0};
        double speed = 1.0;
        const CarriedObject* clip = nullptr;
    };

    TrackDesc ReadTrack(json& t, const Place& place) {
        const std::string schema = Schema(t, place);
        // Told apart from other wrong schemas to give a clearer message: at this level an item
        // must say whether it is video or audio, which a stack does not.
        if (schema == "Stack.1") Fail(place, "a stack inside the timeline's stack: its tracks have no kind to be laid out as");
        ExpectSchema(t, place, {"Track.1"});
        TrackDesc d;
        d.place = place;
        d.carried = std::make_shared<CarriedObject>();
        // The items as the file gave them are kept only where the model does not hold them all
        // (a trimmed track); otherwise each item keeps its own.
        if (Optional(t, "source_range"))
            if (json* items = t.contains("children") ? &t["children"] : nullptr; items && items->is_array())
                for (std::size_t i = 0; i < items->size(); ++i) Unpack((*items)[i], Index(Join(place, "children"), i));
        for (auto it = t.begin(); it != t.end(); ++it)
            if (it.key() != "children" || Optional(t, "source_range")) d.carried->original[it.key()] = it.value();
        const std::string kind = OptString(t, "kind", place, "Video");
        if (kind == "Video") d.type = TK::kMediaType_Video;
        else if (kind == "Audio") d.type = TK::kMediaType_Audio;
        else Fail(Join(place, "kind"), "unknown media kind " + Quoted(kind));
        if (NonEmptyList(t, "effects", place)) Note("effects of a track are kept but not applied", Join(place, "effects"));
        // The markers of a track that its source range trims are the model's where they lie in
        // its window (its gaps' stay in the file as they were).
        const json* windowJson = Optional(t, "source_range");
        const bool trimmed = windowJson != nullptr;
        // An untrimmed track gets a window from 0 to the largest time, so one call below handles
        // both cases. With a window starting at 50 and lasting 100, a marker at 70 is shifted to
        // 20, while one at 40 would land at -10 and is carried in the file instead.
        const Range window = trimmed ? TimeRangeOf(*windowJson, Join(place, "source_range")) : Range{TickTime(0), qormediatypes::kTime_Max};
        if (const json* markers = Optional(t, "markers")) {
            if (!markers->is_array()) Fail(Join(place, "markers"), "expected a list");
            for (std::size_t i = 0; i < markers->size(); ++i)
                if (!ReadTrackMarker((*markers)[i], Index(Join(place, "markers"), i), TickTime(0) - window.start, window.duration, d))
                    d.carried->markers.push_back((*markers)[i]);
        }
        const json* qv = QvOf(t);
        d.state.name = U16(OptString(t, "name", place));
        // The general "enabled" flag gives the first answer; the editor's own "muted" member
        // replaces it below when present, using this value as its default.
        d.state.muted = !OptBool(t, "enabled", place, true);
        if (qv) {
            const Place qp = Join(place, "metadata.qv");
            const std::string role = OptString(*qv, "role", qp, pf::kRoleNormal);
            if (role == pf::kRoleNarration) d.role = TK::TrackRole::kNarration;
            else if (role == pf::kRoleSoundtrack) d.role = TK::TrackRole::kSoundtrack;
            else if (role != pf::kRoleNormal) Fail(Join(qp, "role"), "unknown track role " + Quoted(role));
            if (d.role != TK::TrackRole::kNormal && d.type != TK::kMediaType_Audio) Fail(Join(qp, "role"), "only audio tracks have this role");
            d.state.locked = OptBool(*qv, "locked", qp, false);
            d.state.muted = OptBool(*qv, "muted", qp, d.state.muted);
            d.state.solo = OptBool(*qv, "solo", qp, false);
            d.state.targeted = OptBool(*qv, "targeted", qp, false);
            d.state.fader = ParameterOf(qv, "fader", qp, d.state.fader);
            d.state.channelType = OptInt32(*qv, "channel_type", qp, d.state.channelType);
            // Two cases are refused: a layout without channels, and a layout written on a track
            // that is not audio. The default of a video track passes because the second test asks
            // whether the member exists.
            if (TK::ChannelCountOfType(d.state.channelType) == 0 || (d.type != TK::kMediaType_Audio && Optional(*qv, "channel_type")))
                Fail(Join(qp, "channel_type"), "unknown channel layout of an audio track");
            d.properties = PropertiesOf(qv, qp);
        }
        Member(t, "children", place);
        json& children = t.at("children");
        if (!children.is_array()) Fail(Join(place, "children"), "expected a list");
        // The running end of the track. Items carry no position in the file; each clip, gap and
        // nested item starts where the one before it ended, so they must be read in order.
        TickTime pos(0);
        std::vector<ItemSpan> spans;
        spans.reserve(children.size());
        d.clips.reserve(children.size());
        for (std::size_t i = 0; i < children.size(); ++i) {
            const Place ip = Index(Join(place, "children"), i);
            // Read where it lies packed, or as a JSON value where the view does not take it.
            json::binary_t packed = Packed(children[i], ip);
            // The item's content now lives in the packed bytes alone; emptying the slot releases
            // the document's copy at once. For a trimmed track the items were already copied into
            // the carried object above.
            children[i] = nullptr;
            // One view is reused for each item and refers to the packed bytes, so what ReadItem
            // keeps has to be copied out of it. The bytes are moved into the carried object only
            // after the read has finished.
            if (mView.Read(packed.data(), packed.size())) spans.push_back(ReadItem(mView.Root(), ip, d, pos, trimmed));
            else spans.push_back(ReadItem(FromPacked(packed), ip, d, pos, trimmed));
            // What is kept of the item is its packed form (the bytes as read when it needed no
            // upgrade).
            const ItemSpan& span = spans.back();
            // ReadItem appended the description of this very item, so the last entry of the list
            // that matches its kind is the one to receive the bytes. A nested item has the kind of
            // a clip and lands in the last branch.
            if (span.kind == ItemSpan::kGap) d.carried->gaps.back().item = json::binary(std::move(packed));
            else if (span.kind == ItemSpan::kTransition) d.transitions.back().carried->original = json::binary(std::move(packed));
            else d.clips.back().carried->original = json::binary(std::move(packed));
        }
        if (const json* r = Optional(t, "source_range")) {
            const Range window = TimeRangeOf(*r, Join(place, "source_range"));
            if (window.start < TickTime(0)) Fail(Join(place, "source_range.start_time"), "a track cannot start before its first item");
            // The parts outside the window are picked out first, while the spans and the
            // descriptions still share the track's untrimmed time. Trim then moves what remains to
            // start at 0, after which the spans no longer fit.
            d.carried->trim = TrimmedParts(d.carried->original["children"], spans, *r, window);
            Trim(d, window);
            Note("a track's source range trims its items", Join(place, "source_range"));
        }
        return d;
    }

    // An item of a track as it is read, and where it lies.
    template <class V>
    ItemSpan ReadItem(const V& item, const Place& ip, TrackDesc& d, TickTime& pos, bool trimmed) {
        // Appends one description to the track and advances pos by the item's length; a transition
        // leaves pos where it is, which makes it the cut between its neighbours. The span returned
        // is what TrimmedParts needs to know of the item.
        const std::string s = Schema(item, ip);
        ItemSpan span{pos, pos};
        if (s == "Clip.2") {
            d.clips.push_back(ReadClip(item, ip, d.type, pos));
            pos = d.clips.back().timing.end;
        } else if (s == "Gap.1") {
            span.kind = ItemSpan::kGap;
            if (const auto r = Optional(item, "source_range")) span.rangeStart = TimeRangeOf(*r, Join(ip, "source_range")).start;
            const TickTime length = ReadGap(item, ip);
            // The packed item is not known here, so its place is filled with null; ReadTrack sets
            // it as soon as this call returns.
            d.carried->gaps.push_back(CarriedGap{pos, length, nullptr});
            if (!trimmed) ReadGapMarkers(d.carried->gaps.back(), item, span.rangeStart, ip, d);
            else if (NonEmptyList(item, "markers", ip)) Note("markers of the gaps of a trimmed track are kept in the file but not shown", Join(ip, "markers"));
            pos += length;
        } else if (s == "Transition.1") {
            span.kind = ItemSpan::kTransition;
            d.transitions.push_back(ReadTransition(item, ip, pos));
            span.transition = true;
        } else if (s == "Stack.1" || s == "Track.1") {
            d.clips.push_back(ReadNested(ToJson(item), ip, d.type, pos));
            pos = d.clips.back().timing.end;
        } else {
            Fail(ip, "unknown item " + Quoted(s));
        }
        if (pos > qormediatypes::kTime_Max) Fail(ip, "the track is too long");
        span.end = pos;
        if (span.kind == ItemSpan::kClip) {
            const ClipDesc& c = d.clips.back();
            // For a clip the range starts at its in point in media time. This and the speed let a
            // cut item be related to the media it showed.
            span.rangeStart = c.timing.inPoint;
            span.speed = c.timing.speed;
            span.clip = c.carried.get();
        }
        return span;
    }

    // The packed bytes of an item of a track in the current schemas: as the parser packed it
    // when it needed no upgrade, otherwise packed again (the item is left empty).
    json::binary_t Packed(json& item, const Place& place) {
        // An item that was unpacked earlier, as in a trimmed track, arrives as a JSON value and
        // has been brought to the current schemas already; it only needs packing.
        if (!item.is_binary()) return json::binary_t(json::to_cbor(item));
        // The subtype marks items found to need no upgrade, which lets their bytes pass through
        // unchanged. It is read before the binary value is moved out on the next line.
        const bool current = item.get_binary().has_subtype() && item.get_binary().subtype() == kPackedInCurrentSchemas;
        json::binary_t packed = std::move(item.get_binary());
        if (current) return packed;
        json unpacked = FromPacked(packed);
        bool upgraded = false;
        OtioSchemaUpgrade::Apply(unpacked, place.Text(), [&](const std::string& kind, const std::string& at) {
            upgraded = true;
            Note(kind, at);
        });
        // Packs again only when an upgrade reported a change; otherwise the original bytes are
        // returned and the unpacked value was needed just for looking.
        return upgraded ? json::binary_t(json::to_cbor(unpacked)) : packed;
    }

    // An item of a track unpacked where it is, brought to the current schemas.
    void Unpack(json& item, const Place& place) {
        // Goes through Packed so that the upgrade and its notes happen in one place. An item that
        // is already a JSON value is left as it is, which makes a second call harmless.
        if (!item.is_binary()) return;
        json::binary_t packed = Packed(item, place);
        item = FromPacked(packed);
    }

    // The items of a trimmed track that lie outside its window, and those its edges cut.
    static TrackTrim TrimmedParts(const json& items, const std::vector<ItemSpan>& spans, const json& windowJson, const Range& window) {
        TrackTrim trim;
        trim.window = windowJson;
        trim.from = window.start;
        const TickTime from = window.start, to = window.start + window.duration;
        for (std::size_t i = 0; i < spans.size() && i < items.size(); ++i) {
            const ItemSpan& s = spans[i];
            // A transition is sorted by its cut alone. One lying exactly on an edge of the window
            // belongs to neither side, in agreement with Trim, which keeps it.
            if (s.transition) {
                if (s.start < from) trim.before.push_back(items[i]);
                else if (s.start > to) trim.after.push_back(items[i]);
                continue;
            }
            // With a window from 10 to 30, an item from 2 to 10 is wholly before it. The second
            // condition keeps an item without length at exactly 10 out of this list; the test for
            // the other side mirrors it.
            if (s.end <= from && s.start < from) {
                trim.before.push_back(items[i]);
                continue;
            }
            if (s.start >= to && s.end > to) {
                trim.after.push_back(items[i]);
                continue;
            }
            // Records the part cut away as an offset into the item and a length. With a window
            // from 10 to 30, an item from 5 to 20 leaves a head of offset 0 and length 5, and one
            // from 25 to 40 a tail of offset 5 and length 10. An item spanning the whole window
            // gives both.
            if (s.start < from) trim.head = CutItem{items[i], s.rangeStart, s.speed, TickTime(0), from - s.start, s.clip};
            if (s.end > to) trim.tail = CutItem{items[i], s.rangeStart, s.speed, to - s.start, s.end - to, s.clip};
        }
        return trim;
    }

    // Keeps what lies in the window of a track's source range, moved to start at 0.
    void Trim(TrackDesc& d, const Range& window) {
        const TickTime from = window.start, to = window.start + window.duration;
        std::vector<ClipDesc> clips;
        for (ClipDesc& c : d.clips) {
            if (c.timing.end <= from || c.timing.start >= to) continue;
            TK::ClipTiming& t = c.timing;
            // Turns a length on the track into a length of media at the clip's speed, rounded to
            // whole ticks: 5 on the track at speed 2 is 10 of media.
            const auto media = [&](TickTime span) { return TickTime(static_cast<std::int64_t>(std::llround(static_cast<double>(span.GetTicks()) * t.speed))); };
            // A window from 10 to 30 cuts 5 off the start of a clip from 5 to 20; at speed 2 its
            // in point moves from 100 to 110. A reversed clip begins with its out point, so there
            // the out point drops by 10 instead. The media span is computed before start is
            // changed.
            if (t.start < from) {
                if (t.reversed) t.outPoint -= media(from - t.start);
                else t.inPoint += media(from - t.start);
                t.start = from;
            }
            if (t.end > to) {
                if (t.reversed) t.inPoint += media(t.end - to);
                else t.outPoint -= media(t.end - to);
                t.end = to;
            }
            t.start -= from;
            t.end -= from;
            clips.push_back(std::move(c));
        }
        d.clips = std::move(clips);
        std::vector<TransitionDesc> transitions;
        for (TransitionDesc& x : d.transitions) {
            // A transition is kept by its cut, then its ends are clamped to the window. One whose
            // cut sits on an edge keeps the half inside, and one left without length is dropped.
            if (x.timing.cut < from || x.timing.cut > to) continue;
            x.timing.start = std::max(x.timing.start, from) - from;
            x.timing.end = std::min(x.timing.end, to) - from;
            x.timing.cut -= from;
            if (x.timing.end > x.timing.start) transitions.push_back(std::move(x));
        }
        d.transitions = std::move(transitions);
        // Gaps outside the window are kept with the trimmed parts.
        std::vector<CarriedGap> gaps;
        for (CarriedGap& g : d.carried->gaps) {
            // The gap is reduced to its overlap with the window: with a window from 10 to 30, a
            // gap from 5 to 15 becomes one from 0 to 5. Its packed item moves along unchanged.
            const TickTime s = std::max(g.start, from), e = std::min(g.start + g.duration, to);
            if (e <= s && g.duration > TickTime(0)) continue;
            g.start = s - from;
            g.duration = e > s ? e - s : TickTime(0);
            gaps.push_back(std::move(g));
        }
        d.carried->gaps = std::move(gaps);
    }

    // A gap's markers as the track's, each remembered with its gap (in gap time from rangeStart).
    template <class V>
    void ReadGapMarkers(CarriedGap& gap, const V& item, TickTime rangeStart, const Place& place, TrackDesc& d) {
        const auto markers = Optional(item, "markers");
        if (!markers) return;
        if (!markers->is_array()) Fail(Join(place, "markers"), "expected a list");
        gap.rangeStart = rangeStart;
        std::size_t i = 0;
        for (const auto& m : *markers) {
            // A gap's marker is timed within the gap's own range, so the shift is the gap's start
            // minus the start of that range: for a gap at 100 whose range starts at 20, a marker
            // at 30 lands at 110. Either branch adds one entry, so the gap's list keeps the file's
            // order, pointing to the track's marker or holding the marker itself.
            if (ReadTrackMarker(m, Index(Join(place, "markers"), i++), gap.start - rangeStart, qormediatypes::kTime_Max, d))
                gap.markers.push_back({d.markers.back().carried, nullptr});
            else
                gap.markers.push_back({nullptr, ToJson(m)});
        }
    }

    // A gap has no content that could tell its length, so unlike a clip it must have a source
    // range. The effects it may carry are only noted; they stay in the packed item.
    template <class V>
    TickTime ReadGap(const V& g, const Place& place) {
        if (NonEmptyList(g, "effects", place)) Note("effects of a gap are kept but not applied", Join(place, "effects"));
        const auto range = Optional(g, "source_range");
        if (!range) Fail(Join(place, "source_range"), "a gap needs a source range");
        return TimeRangeOf(*range, Join(place, "source_range")).duration;
    }

    // Finds or creates the media entry of a clip and returns its index. An explicit master clip
    // number decides at once; otherwise clips with equal references share one entry, so a file
    // used by ten clips becomes one master clip. The available range is handed back in either
    // case, since the caller may need it as the clip's source range.
    template <class R, class Q>
    std::size_t MediaFor(const R& ref, const Place& place, const TK::MediaType& type, const Q& qv, std::optional<Range>& available) {
        available.reset();
        std::string schema = "MissingReference.1";
        if (ref) {
            schema = Schema(*ref, place);
            if (const auto r = Optional(*ref, "available_range")) available = TimeRangeOf(*r, Join(place, "available_range"));
        }
        if (qv) {
            if (const auto id = Optional(*qv, "master_clip")) {
                const std::int64_t n = Int(*id, "metadata.qv.master_clip");
                // Compared with the size of the table and not of the whole list, so a number
                // cannot reach an entry that was made from some other clip's reference.
                if (n < 0 || static_cast<std::size_t>(n) >= mTableSize) Fail(place, "names a master clip that the file does not list");
                return static_cast<std::size_t>(n);
            }
        }
        std::string url = ref && schema == "ExternalReference.1" ? OptString(*ref, "target_url", place) : std::string();
        std::string name = ref ? OptString(*ref, "name", place) : std::string();
        if (schema == "GeneratorReference.1") {
            Note("generator references become generated clips", place);
            // A generator often has no name of its own; its kind then serves as the clip's name.
            if (name.empty()) name = OptString(*ref, "generator_kind", place);
        } else if (schema != "ExternalReference.1" && schema != "MissingReference.1") {
            Note("media references of other kinds are read as media without a file", place);
        }
        // References are told apart by their values; packed bytes seen before name the same one.
        std::string_view bytes;
        if constexpr (std::is_same_v<R, PackedValue>)
            if (ref) bytes = ref.Bytes();
        // A shortcut for packed references: identical bytes mean an identical reference, so the
        // costly conversion to text is skipped. Equal references may still be packed differently;
        // they miss here and meet through the text key below.
        if (!bytes.empty())
            if (auto seen = mMediaByBytes.find(bytes); seen != mMediaByBytes.end()) return Widen(seen->second, type, available);
        // The serialised text is the identity of a reference. Clips without any reference have the
        // key "null" in common and so share one entry without a file.
        std::string key = ref ? ToJson(*ref).dump() : std::string("null");
        auto it = mMediaByKey.find(key);
        std::size_t index;
        if (it == mMediaByKey.end()) {
            MediaDesc d;
            d.info.name = U16(name.empty() ? url : name);
            d.info.mediaPath = url;
            // Both start as false; Widen sets the one that matches the clip. Media used by a video
            // and an audio clip end up with both.
            d.info.hasVideo = d.info.hasAudio = false;
            // Without an available range the length of the media is unknown, so the end is not
            // fixed, and WidenMediaToClips then leaves the entry alone.
            d.info.fixedEnd = available.has_value();
            if (available) d.info.mediaStart = available->start;
            if (available && available->start + available->duration > qormediatypes::kTime_Max)
                Fail(Join(place, "available_range"), "the media ends outside the range of times");
            d.carried = std::make_shared<CarriedMedia>();
            d.carried->reference = ref ? ToJson(*ref) : json(nullptr);
            index = mMedia.size();
            mMedia.push_back(std::move(d));
            mMediaByKey.emplace(std::move(key), index);
        } else {
            index = it->second;
        }
        // The bytes are copied into the map, as the view they come from belongs to an item whose
        // buffer is about to be handed on.
        if (!bytes.empty()) mMediaByBytes.emplace(std::string(bytes), index);
        return Widen(index, type, available);
    }

    // The media at index gets the type of a clip that uses it, with the clip's available range.
    std::size_t Widen(std::size_t index, const TK::MediaType& type, const std::optional<Range>& available) {
        // Called for new and for known entries alike, so that the second type of clip using a
        // reference adds its stream. Media without an available range get length 0.
        MediaDesc& d = mMedia[index];
        const TickTime length = available ? available->duration : TickTime(0);
        if (type == TK::kMediaType_Video) {
            d.info.hasVideo = true;
            d.info.videoDuration = length;
        } else {
            d.info.hasAudio = true;
            d.info.audioDuration = length;
        }
        return index;
    }

    // One of this editor's effects: its names and its parameter values in order.
    template <class V>
    static TK::ClipEffect EffectOf(const V& e, const V& qv, const Place& place) {
        TK::ClipEffect effect;
        effect.name = U16(OptString(e, "name", place));
        // The effect is looked up by this name, so it is required, while the display name may be
        // absent. If the registry knows the effect under it, the registry's own match name is used
        // below.
        effect.matchName = String(Member(e, "effect_name", place), Join(place, "effect_name"));
        if (effect.matchName.empty()) Fail(Join(place, "effect_name"), "an effect needs a name");
        // An effect of another tool that we changed keeps that tool's name for it.
        if (const auto module = RUV::FilterRegistry::Instance().FindFilter(effect.matchName)) effect.matchName = module->GetEffect().matchName;
        const Place pp = Join(place, "metadata.qv.params");
        const auto& params = Member(qv, "params", Join(place, "metadata.qv"));
        if (!params.is_array()) Fail(pp, "expected a list");
        std::size_t i = 0;
        for (const auto& param : params) {
            const Place at = Index(pp, i++);
            effect.params.push_back({String(Member(param, "name", at), Join(at, "name")),
                                     Finite(Member(param, "value", at), Join(at, "value")), KeyframesOf(param, at)});
        }
        return effect;
    }

    // Best-scenes sections: ids rising, each ending after it starts.
    template <class V>
    static TK::BestScenesSectionList SectionsOf(const V& list, const Place& place) {
        if (!list.is_array()) Fail(place, "expected a list");
        TK::BestScenesSectionList sections;
        std::size_t i = 0;
        for (const auto& s : list) {
            const Place at = Index(place, i++);
            TK::BestScenesSection section;
            const std::int64_t id = Int(Member(s, "id", at), Join(at, "id"));
            if (id < 0 || id > 0xFFFFFFFFll) Fail(Join(at, "id"), "section ids are 32-bit numbers");
            section.id = static_cast<std::uint32_t>(id);
            // Ids must rise strictly, which also rules out duplicates: 1, 4, 9 passes and 1, 4, 4
            // fails at the third section.
            if (!sections.empty() && section.id <= sections.back().id) Fail(Join(at, "id"), "sections are listed by rising id");
            section.start = Ticks(Member(s, "start", at), Join(at, "start"));
            section.end = Ticks(Member(s, "end", at), Join(at, "end"));
            if (!(section.start < section.end)) Fail(at, "a section ends after it starts");
            section.selected = OptBool(s, "selected", at, false);
            section.reason = U16(OptString(s, "reason", at));
            sections.push_back(std::move(section));
        }
        return sections;
    }

    // The effect of the effect library that an effect of another tool names, for clips of the
    // type given: with its default values, since other tools' values mean other things.
    template <class V>
    static std::optional<TK::ClipEffect> LibraryEffectOf(const V& e, const TK::MediaType& type) {
        // The more specific "effect_name" is tried before the display name. A name that is no
        // text, is empty or finds nothing just moves on to the next, and none found means that the
        // effect is kept as a foreign one.
        for (const char* key : {"effect_name", "name"}) {
            const auto name = Optional(e, key);
            if (!name || !name->is_string()) continue;
            const std::string text = TextOf(*name);
            if (text.empty()) continue;
            const auto module = RUV::FilterRegistry::Instance().FindFilter(text);
            // The type must match as well, so an audio filter whose name happens to fit is not put
            // on a video clip.
            if (module && module->GetMediaType() == type) return module->GetEffect();
        }
        return std::nullopt;
    }

    // The speed of a clip's (or nested item's) time warps; effects of the effect library become
    // the clip's effects; other effects are kept as its effects, as they were.
    template <class V>
    void ReadEffects(const V& c, const Place& place, const TK::MediaType& type, ClipDesc& d) {
        const auto effects = Optional(c, "effects");
        if (!effects) return;
        if (!effects->is_array()) Fail(Join(place, "effects"), "expected a list");
        bool warped = false;
        std::size_t i = 0;
        for (const auto& e : *effects) {
            const Place ep = Index(Join(place, "effects"), i++);
            const std::string s = Schema(e, ep);
            // Only the first time warp with a speed other than 0 sets the timing; a further one,
            // or one with scalar 0, falls through and is kept as an effect. The timing must be
            // final before SetOutPoint runs, which is why callers read the effects first.
            if (s == "LinearTimeWarp.1" && !warped) {
                const double scalar = Finite(Member(e, "time_scalar", ep), Join(ep, "time_scalar"));
                if (scalar != 0.0) {
                    // The sign of the scalar is the direction and its size the speed: -2 gives a
                    // reversed clip at speed 2. The limits apply to the size.
                    const double speed = std::fabs(scalar);
                    if (speed < host::policy::kMinFileClipSpeed || speed > host::policy::kMaxFileClipSpeed)
                        Fail(Join(ep, "time_scalar"), "speed " + Excerpt(Member(e, "time_scalar", ep)) + " is out of range");
                    d.timing.speed = speed;
                    d.timing.reversed = scalar < 0.0;
                    warped = true;
                    continue;
                }
            }
            if (s == "Effect.1") {
                // The editor's own effects are recognised by their parameter list. Without one the
                // effect comes from another tool, and the effect library is asked next.
                if (const auto qv = QvOf(e); qv && Optional(*qv, "params")) {
                    d.attributes.effects.push_back(EffectOf(e, *qv, ep));
                    continue;
                }
                if (auto effect = LibraryEffectOf(e, type)) {
                    Note("effects of other tools that the effect library has are read as its effects", ep);
                    d.attributes.effects.push_back(*effect);
                    // The original is kept beside the effect as the library gave it, pairing what
                    // the clip starts with and what the file said.
                    d.carried->libraryEffects.push_back({*effect, ToJson(e)});
                    continue;
                }
            }
            Note("effects this editor does not apply are kept on their clip and shown as its effects", ep);
            d.attributes.effects.push_back(KeptEffectOf(e, s));
        }
    }

    // An effect nothing here applies, as the clip's effect: named as the file names it, with no
    // values to edit, holding what the file held to be written back unchanged.
    template <class V>
    static TK::ClipEffect KeptEffectOf(const V& e, const std::string& schema) {
        auto text = [&](const char* key) {
            const auto v = Optional(e, key);
            return v && v->is_string() ? TextOf(*v) : std::string();
        };
        TK::ClipEffect effect;
        effect.matchName = text("effect_name");
        // Without a name the schema serves, cut before its version: "FreezeFrame.1" becomes
        // "FreezeFrame". A schema without a dot is used whole.
        if (effect.matchName.empty()) effect.matchName = schema.substr(0, schema.rfind('.'));
        const std::string name = text("name");
        effect.name = U16(name.empty() ? effect.matchName : name);
        // The whole effect is stored as CBOR bytes, so members that nothing here understands
        // survive as well.
        effect.kept = json::to_cbor(ToJson(e));
        return effect;
    }

    // The media span of a clip from its in point at its speed, checked against the range of times.
    void SetOutPoint(ClipDesc& d, const Place& place) {
        // Needs start, end, in point and speed to be set. A clip from 0 to 10 at speed 2 with in
        // point 100 gets the out point 120.
        const double span = static_cast<double>((d.timing.end - d.timing.start).GetTicks()) * d.timing.speed;
        const double out = static_cast<double>(d.timing.inPoint.GetTicks()) + span;
        // The sum is tested as a floating-point number, before the conversion to ticks, because
        // rounding a value beyond the 64-bit range has no defined result. The negated form also
        // refuses a value that is not a number.
        if (!(out < static_cast<double>(qormediatypes::kTime_Max.GetTicks())) || !(out > static_cast<double>(qormediatypes::kTime_Min.GetTicks())))
            Fail(place, "the clip's media runs outside the range of times");
        d.timing.outPoint = d.timing.inPoint + TickTime(static_cast<std::int64_t>(std::llround(span)));
    }

    // Makes a clip out of a stack or track within a track. The content itself is not read into the
    // model: it is measured for its length, its markers are collected, and the whole item travels
    // in the clip's carried object. Each nested item gets a media entry of its own, even if two
    // are alike.
    ClipDesc ReadNested(const json& item, const Place& place, const TK::MediaType& type, TickTime pos) {
        Note("nested stacks and tracks become nested-sequence clips", place);
        ClipDesc d;
        d.place = place;
        d.carried = std::make_shared<CarriedObject>();
        ReadEffects(item, place, type, d);
        // The item's markers: those the clip got here (flagged) are its own; the rest are the
        // nested sequence's, shown on the clip as they are. An inner marker this model cannot
        // read is left to the file.
        std::vector<TK::MarkerInfo> inner;
        if (const json* markers = Optional(item, "markers"); markers && markers->is_array()) {
            json own = json::array();
            for (const json& m : *markers) {
                const json* qv = m.is_object() ? QvOf(m) : nullptr;
                if (qv && qv->is_object() && qv->value(pf::kClipMarkerFlag, false)) {
                    own.push_back(m);
                    continue;
                }
                // A single unreadable marker of the nested content must not stop the whole read,
                // so each is read on its own and a failure skips just that one. The clip's own
                // markers, read after the loop, are not excused in this way.
                try {
                    for (const MarkerDesc& read : ReadMarkerList(json::array({m}), Join(place, "markers"), MarkerOwner::kClip)) inner.push_back(read.info);
                } catch (const ReadError&) {
                }
            }
            d.markers = ReadMarkerList(own, Join(place, "markers"), MarkerOwner::kClip);
        }
        const TickTime natural = NaturalDuration(item, place, 1);
        // Without a source range the item plays in full, from 0 to its natural length. An empty
        // nested item therefore has length 0 and is refused below.
        Range source{TickTime(0), natural};
        if (const json* r = Optional(item, "source_range")) source = TimeRangeOf(*r, Join(place, "source_range"));
        if (source.duration <= TickTime(0)) Fail(place, "a nested item must last longer than no time");
        d.timing.start = pos;
        d.timing.end = pos + source.duration;
        d.timing.inPoint = source.start;
        SetOutPoint(d, place);
        MediaDesc m;
        m.info.name = U16(OptString(item, "name", place));
        m.info.hasVideo = type == TK::kMediaType_Video;
        m.info.hasAudio = !m.info.hasVideo;
        // The media must cover both the content and what the clip shows. With a natural length of
        // 10 and a clip from -2 to 8, the media start at -2 and last 12; the end is taken from the
        // larger of the content's and the clip's.
        m.info.mediaStart = std::min(TickTime(0), std::min(d.timing.inPoint, d.timing.outPoint));
        const TickTime end = std::max(natural, std::max(d.timing.inPoint, d.timing.outPoint));
        (m.info.hasVideo ? m.info.videoDuration : m.info.audioDuration) = end - m.info.mediaStart;
        m.info.contentType = static_cast<std::int32_t>(ClipContentType::kNestedSequence);
        m.info.nestedContentEnd = natural;
        m.info.nestedMarkers = std::move(inner);
        m.carried = std::make_shared<CarriedMedia>();
        m.carried->nested = true;
        // The index is taken before the entry is appended, so it names the new entry.
        d.media = mMedia.size();
        mMedia.push_back(std::move(m));
        d.attributes.name = U16(OptString(item, "name", place));
        d.attributes.disabled = !OptBool(item, "enabled", place, true);
        ReadClipValues(QvOf(item), Join(place, "metadata.qv"), d);
        return d;
    }

    // Applies the editor's own values over those derived from the standard members, so timing,
    // speed and place must be set before. Without metadata the timing stays as it is and the
    // parameters keep their defaults.
    template <class Q>
    void ReadClipValues(const Q& qv, const Place& qp, ClipDesc& d) {
        if (qv) {
            if (const auto v = Optional(*qv, "speed")) {
                d.timing.speed = Finite(*v, Join(qp, "speed"));
                if (d.timing.speed < host::policy::kMinFileClipSpeed || d.timing.speed > host::policy::kMaxFileClipSpeed)
                    Fail(Join(qp, "speed"), "speed " + Excerpt(*v) + " is out of range");
            }
            // The direction found in a time warp is the default here, so a file that gives only a
            // speed does not lose it.
            d.timing.reversed = OptBool(*qv, "reversed", qp, d.timing.reversed);
            // The media span follows the speed unless the file gives the out point.
            if (const auto v = Optional(*qv, "out_point")) d.timing.outPoint = Ticks(*v, Join(qp, "out_point"));
            else SetOutPoint(d, d.place);
            const std::int64_t link = OptInt(*qv, "link", qp, 0), group = OptInt(*qv, "group", qp, 0);
            if (link < 0 || group < 0) Fail(qp, "link and group ids are not negative");
            // The sign was checked on the line before; a negative id cast to an unsigned number
            // would become a huge valid-looking one.
            d.link = static_cast<std::uint64_t>(link);
            d.group = static_cast<std::uint64_t>(group);
            if (const auto v = Optional(*qv, "sync_reference")) d.syncReference = Ticks(*v, Join(qp, "sync_reference"));
            d.attributes.audioStreamIndex = OptInt32(*qv, "audio_stream", qp, 0);
            if (d.attributes.audioStreamIndex < 0) Fail(Join(qp, "audio_stream"), "stream numbers are not negative");
            d.properties = PropertiesOf(qv, qp);
            ReadOptions(*qv, qp, d.attributes);
            if (const auto v = Optional(*qv, "best_scenes")) d.attributes.sections = SectionsOf(*v, Join(qp, "best_scenes"));
        }
        d.attributes.opacity = ParameterOf(qv, "opacity", qp, d.attributes.opacity);
        d.attributes.volume = ParameterOf(qv, "volume", qp, d.attributes.volume);
        d.attributes.timeRemapping = ParameterOf(qv, "time_remapping", qp, d.attributes.timeRemapping);
        // Holds for reversed clips too: they keep their in point below their out point and differ
        // only in the flag.
        if (d.timing.outPoint < d.timing.inPoint) Fail(d.place, "the clip's out point lies before its in point");
    }

    // Reads clip options that stand by themselves. Absent ones get fixed defaults, with the gain
    // as the exception, which stays as the caller had it; a frame hold counts as switched on by
    // the mere presence of its time.
    template <class V>
    void ReadOptions(const V& qv, const Place& qp, TK::ClipAttributes& a) {
        if (const auto v = Optional(qv, "gain")) {
            if (!v->is_number()) Fail(Join(qp, "gain"), "expected a number");
            a.gain = NumberOf(*v);
            if (!std::isfinite(a.gain) || std::fabs(a.gain) > TK::kMaxClipGain) Fail(Join(qp, "gain"), "the gain is out of range");
        }
        a.rotation = OptInt32(qv, "rotation", qp, 0);
        if (a.rotation < 0 || a.rotation > 3) Fail(Join(qp, "rotation"), "quarter turns are 0 to 3");
        a.frameBlend = OptBool(qv, "frame_blend", qp, false);
        const std::int64_t multicam = OptInt(qv, "multicam", qp, 0);
        if (multicam < 0) Fail(Join(qp, "multicam"), "multicam group numbers are not negative");
        a.multicamGroup = static_cast<std::uint64_t>(multicam);
        a.reverseFieldDominance = OptBool(qv, "reverse_field_dominance", qp, false);
        a.fieldProcessing = OptInt32(qv, "field_processing", qp, 0);
        if (a.fieldProcessing < 0 || a.fieldProcessing > 3) Fail(Join(qp, "field_processing"), "unknown field processing");
        // -1 means that no channel map is set and is the one value let through without a channel
        // layout behind it.
        a.channelMap = OptInt32(qv, "channel_map", qp, -1);
        if (a.channelMap != -1 && TK::ChannelCountOfType(a.channelMap) == 0) Fail(Join(qp, "channel_map"), "unknown channel layout");
        if (const auto v = Optional(qv, "frame_hold")) {
            a.frameHold = true;
            a.frameHoldTime = Ticks(*v, Join(qp, "frame_hold"));
        }
    }

    // Reads a clip in a fixed order: the media first, since its available range may stand in for a
    // missing source range, then the effects for the speed, then the timing that depends on both,
    // and last the editor's own values, which may override it.
    template <class V>
    ClipDesc ReadClip(const V& c, const Place& place, const TK::MediaType& type, TickTime pos) {
        ClipDesc d;
        d.place = place;
        d.carried = std::make_shared<CarriedObject>();
        if (const auto markers = Optional(c, "markers")) {
            if (!markers->is_array()) Fail(Join(place, "markers"), "expected a list");
            // Places count the markers that give a time.
            std::size_t timed = 0;
            // A marker without a time cannot be placed, so it is carried in the file's form. Only
            // the others advance the count, so the place in an error message is a position among
            // the timed markers.
            for (const auto& m : *markers)
                if (GivesNoTime(m)) d.carried->markers.push_back(ToJson(m));
                else d.markers.push_back(ReadMarker(m, Index(Join(place, "markers"), timed++), MarkerOwner::kClip));
            if (!d.carried->markers.empty())
                Note("markers of a clip without a time are kept in the file but not shown", Join(place, "markers"));
        }
        const auto qv = QvOf(c);
        const Place qp = Join(place, "metadata.qv");
        const std::string key = OptString(c, "active_media_reference_key", place, OtioSchemaUpgrade::kDefaultMediaKey);
        const auto refs = Optional(c, "media_references");
        if (refs && !refs->is_object()) Fail(Join(place, "media_references"), "expected an object");
        const auto ref = refs ? Optional(*refs, key.c_str()) : PtrOf<V>{};
        std::optional<Range> available;
        d.media = MediaFor(ref, Join(Join(place, "media_references"), key), type, qv, available);
        const MediaDesc& media = mMedia[d.media];
        // Can fail only for media from the table, which state their streams themselves; media
        // found through a reference were just given the stream of this clip.
        if (!(type == TK::kMediaType_Video ? media.info.hasVideo : media.info.hasAudio))
            Fail(place, std::string("its master clip has no ") + (type == TK::kMediaType_Video ? "video" : "audio"));

        Range source;
        if (const auto r = Optional(c, "source_range")) {
            source = TimeRangeOf(*r, Join(place, "source_range"));
            // Each video clip votes with the rate its duration is written in. VideoRate uses the
            // votes when the file does not state the sequence's frame length.
            if (type == TK::kMediaType_Video)
                if (const auto rate = Optional(Member(*r, "duration", Join(place, "source_range")), "rate"))
                    if (rate->is_number()) ++mVideoRateVotes[NumberOf(*rate)];
        } else if (available) {
            source = *available;
        } else {
            Fail(Join(place, "source_range"), "no source range, and the media has no available range");
        }
        // Also catches an available range of length 0 that was taken as the source range above.
        // With this check each clip moves the position on the track forward.
        if (source.duration <= TickTime(0)) Fail(Join(place, "source_range.duration"), "a clip must last longer than no time");

        ReadEffects(c, place, type, d);
        d.timing.start = pos;
        d.timing.end = pos + source.duration;
        d.timing.inPoint = source.start;
        SetOutPoint(d, place);
        d.attributes.name = U16(OptString(c, "name", place));
        d.attributes.disabled = !OptBool(c, "enabled", place, true);
        ReadClipValues(qv, qp, d);
        return d;
    }

    // A transition is placed by its offsets around the cut: a cut at 100 with offsets 20 and 30
    // runs from 80 to 130. It may still reach past its clips or before 0 here; FitTransition
    // settles that once the clips are on the track.
    template <class V>
    TransitionDesc ReadTransition(const V& t, const Place& place, TickTime cut) {
        TransitionDesc d;
        d.place = place;
        d.carried = std::make_shared<CarriedObject>();
        const TickTime in = Rational(Member(t, "in_offset", place), Join(place, "in_offset"));
        const TickTime out = Rational(Member(t, "out_offset", place), Join(place, "out_offset"));
        if (in < TickTime(0)) Fail(Join(place, "in_offset"), "negative duration");
        if (out < TickTime(0)) Fail(Join(place, "out_offset"), "negative duration");
        d.timing = TK::TransitionTiming{cut - in, cut + out, cut};
        std::string name = OptString(t, "name", place);
        // Transitions of other tools may give only a type; it then doubles as the name.
        if (name.empty()) name = OptString(t, "transition_type", place);
        d.name = U16(name);
        d.properties = PropertiesOf(QvOf(t), Join(place, "metadata.qv"));
        return d;
    }

    void ReadMarkers(const json& list, const Place& place) {
        for (MarkerDesc& d : ReadMarkerList(list, place, MarkerOwner::kTimeline)) mMarkers.push_back(std::move(d));
    }

    // A clip's markers lie in its media time, a track's in the track's time; both are sequence or
    // beat markers.
    enum class MarkerOwner { kTimeline, kClip, kTrack };

    std::vector<MarkerDesc> ReadMarkerList(const json& list, const Place& place, MarkerOwner owner) {
        if (!list.is_array()) Fail(place, "expected a list");
        std::vector<MarkerDesc> read;
        for (std::size_t i = 0; i < list.size(); ++i) read.push_back(ReadMarker(list[i], Index(place, i), owner));
        return read;
    }

    // Tells a marker that merely lacks a time, which is kept aside, from one that is malformed: a
    // value that is no object answers false and so goes on to ReadMarker, where it is reported.
    template <class V>
    static bool GivesNoTime(const V& m) { return m.is_object() && !Optional(m, "marked_range"); }

    template <class V>
    MarkerDesc ReadMarker(const V& m, const Place& mp, MarkerOwner owner) {
        ExpectSchema(m, mp, {"Marker.2"});
        MarkerDesc d;
        d.place = mp;
        d.carried = std::make_shared<CarriedObject>();
        // Keeps the marker as the file gave it, with members the model has no field for.
        d.carried->original = ToJson(m);
        const Range r = TimeRangeOf(Member(m, "marked_range", mp), Join(mp, "marked_range"));
        // A track's marker may be negative at this point, because its time is still that of a gap
        // or an untrimmed track; ReadTrackMarker shifts it first and judges the result.
        if (r.start < TickTime(0) && owner != MarkerOwner::kTrack)
            Fail(Join(mp, "marked_range.start_time"),
                 owner == MarkerOwner::kClip ? "a marker before the start of the media" : "a marker before the start of the sequence");
        d.info.time = r.start;
        d.info.duration = r.duration;
        d.info.name = U16(OptString(m, "name", mp));
        d.info.comment = U16(OptString(m, "comment", mp));
        if (const auto qv = QvOf(m)) {
            const Place qp = Join(mp, "metadata.qv");
            const std::int64_t id = OptInt(*qv, "id", qp, 0);
            if (id < 0) Fail(Join(qp, "id"), "marker ids are not negative");
            d.id = static_cast<std::uint64_t>(id);
            // The editor's own comment replaces the one on the marker itself, even when it is
            // empty, since only its presence is asked.
            if (Optional(*qv, "comment")) d.info.comment = U16(OptString(*qv, "comment", qp));
            const std::string kind = OptString(*qv, "kind", qp, pf::kMarkerSequence);
            if (kind == pf::kMarkerSequence) d.info.kind = TK::MarkerKind::kSequence;
            else if (kind == pf::kMarkerBeat) d.info.kind = TK::MarkerKind::kBeat;
            else if (kind == pf::kMarkerDiscScene) d.info.kind = TK::MarkerKind::kDiscScene;
            else if (kind == pf::kMarkerDiscMainMenu) d.info.kind = TK::MarkerKind::kDiscMainMenu;
            else if (kind == pf::kMarkerDiscStopPoint) d.info.kind = TK::MarkerKind::kDiscStopPoint;
            else Fail(Join(qp, "kind"), "unknown marker kind " + Quoted(kind));
            if (owner != MarkerOwner::kTimeline && TK::IsDiscMarkerKind(d.info.kind))
                Fail(Join(qp, "kind"), owner == MarkerOwner::kClip ? "disc markers belong to the timeline, not to a clip"
                                                                   : "disc markers belong to the timeline, not to a track");
        }
        return d;
    }

    // A marker of a track (or of one of its gaps, shift from the gap's time to the track's) as a
    // marker of the model's track; one the track cannot hold (no time, or outside [0, end]) is
    // left to the file. Whether it became the track's.
    template <class V>
    bool ReadTrackMarker(const V& m, const Place& mp, TickTime shift, TickTime end, TrackDesc& d) {
        if (!GivesNoTime(m)) {
            MarkerDesc marker = ReadMarker(m, mp, MarkerOwner::kTrack);
            const TickTime time = marker.info.time;
            // The shifted time is what counts, and both ends are allowed: a marker exactly at the
            // end of a window of length 100 stays on the track. For gaps the end passed in is the
            // largest time, so only a negative result is turned away.
            if (time + shift >= TickTime(0) && time + shift <= end) {
                marker.info.time = time + shift;
                Note("markers of tracks and gaps are read as the track's markers", mp);
                d.markers.push_back(std::move(marker));
                return true;
            }
        }
        Note("markers of a track without a time on it are kept in the file but not shown", mp);
        return false;
    }

    // Markers with ids of their own first, so that a fresh id never takes one that a later
    // marker of the file has.
    void InsertMarkers(TK::Markers& list, std::vector<MarkerDesc>& markers) {
        // With ids 0, 5, 0 in the file, the marker with id 5 goes in first and the two others then
        // get ids from the list that already knows 5. The order among markers of each group is
        // kept.
        std::stable_partition(markers.begin(), markers.end(), [](const MarkerDesc& m) { return m.id != 0; });
        for (MarkerDesc& m : markers) {
            auto marker = m.id != 0 ? TK::Marker::Create(m.id, m.info) : list.MakeMarker(m.info);
            // Looks the id up before inserting, so a duplicate is reported at the place of the
            // second marker.
            if (list.FindMarker(marker->GetID())) Fail(m.place, "a second marker with the same id");
            marker->SetAttachment(m.carried);
            list.InsertMarker(marker);
        }
    }

    // The rate the file times its video clips in, when it is a usual video rate; otherwise the
    // first usual rate all video clip edges align to.
    FrameRate VideoRate() const {
        std::optional<FrameRate> best;
        int votes = 0;
        // The number with the most votes wins, and numbers that are no usual video rate are passed
        // over. On a tie the smaller number wins, as the map runs upwards and a later one must
        // have more votes: 3 for 24 and 3 for 25 gives 24.
        for (const auto& [number, count] : mVideoRateVotes)
            if (auto rate = VideoRateOf(number); rate && count > votes) {
                best = rate;
                votes = count;
            }
        if (best) return *best;
        if (const json* start = Optional(mRoot, "global_start_time"))
            if (const json* rate = Optional(*start, "rate"); rate && rate->is_number())
                if (auto r = VideoRateOf(rate->get<double>())) return *r;
        // The last resort before the default: a rate fits only if each start and end of a video
        // clip falls on a frame. Without any video clip no rate is chosen, as otherwise the first
        // would fit trivially.
        for (const FrameRate& r : kVideoRates) {
            bool all = true, any = false;
            for (const TrackDesc& t : mTracks) {
                if (t.type != TK::kMediaType_Video) continue;
                for (const ClipDesc& c : t.clips) {
                    any = true;
                    if (!r.IsAligned(c.timing.start) || !r.IsAligned(c.timing.end)) all = false;
                }
            }
            if (any && all) return r;
        }
        return TK::ProjectSettings{}.videoFrameRate;
    }

    // Media of other tools' files may not cover the clips that use it: its range grows to them.
    void WidenMediaToClips() {
        for (TrackDesc& t : mTracks)
            for (ClipDesc& c : t.clips) {
                MediaDesc& m = mMedia[c.media];
                // Media without a known end and stills have no range that a clip could exceed.
                if (!m.info.fixedEnd || m.info.still) continue;
                TickTime& duration = t.type == TK::kMediaType_Video ? m.info.videoDuration : m.info.audioDuration;
                const TickTime low = std::min(c.timing.inPoint, c.timing.outPoint), high = std::max(c.timing.inPoint, c.timing.outPoint);
                if (low >= m.info.mediaStart && high <= m.info.mediaStart + duration) continue;
                if (m.fromTable) Fail(c.place, "the clip's source range lies outside its media's available range");
                Note("a media range is widened to the clips that use it", c.place);
                // The new end is computed from the old start, so it must come before the start is
                // moved. Media from 10 to 30 used by a clip from 5 to 40 become media from 5 to
                // 40: start 5, duration 35.
                const TickTime end = std::max(high, m.info.mediaStart + duration);
                const TickTime start = std::min(low, m.info.mediaStart);
                // Moving the start back would shift the end of both streams, so both durations
                // grow by the same amount; the stream of this clip then gets its final length
                // below.
                if (start != m.info.mediaStart) {
                    m.info.videoDuration += m.info.mediaStart - start;
                    m.info.audioDuration += m.info.mediaStart - start;
                    m.info.mediaStart = start;
                }
                duration = end - m.info.mediaStart;
            }
    }

    // A transition reaching past the clips beside its cut (or before the track) is shortened to
    // what they allow; one with no room left is not placed.
    bool FitTransition(TK::Track& track, TransitionDesc& d, TickTime previousEnd) {
        // Searches the track for the clips that touch the cut, so the clips must have been
        // inserted before. A side without a clip leaves no room: its limit is the cut itself.
        const TK::ClipTrackItem* lead = track.FindClipEndingAt(d.timing.cut);
        const TK::ClipTrackItem* trail = track.FindClipStartingAt(d.timing.cut);
        const TickTime earliest = lead ? std::max(lead->GetStart(), previousEnd) : d.timing.cut;
        const TickTime latest = trail ? trail->GetEnd() : d.timing.cut;
        // With a cut at 100, a clip from 90 before it and one to 115 after it, a transition from
        // 80 to 130 is shortened to 90 to 115. The end of the transition before it limits the
        // start as well, but never beyond the cut.
        TK::TransitionTiming fitted{std::max(d.timing.start, std::min(earliest, d.timing.cut)), std::min(d.timing.end, latest), d.timing.cut};
        if (fitted.end <= fitted.start) {
            Note("a transition without clips to cross is kept in the file but not placed", d.place);
            return false;
        }
        if (fitted != d.timing) Note("a transition reaching past its clips is shortened to fit them", d.place);
        d.timing = fitted;
        return true;
    }

    // Creates the model from the descriptions. The order follows the dependencies: frame rates,
    // then the media ranges, the project with its master clips, the sequence, each track with its
    // clips before its transitions, then sync references and markers that need the finished
    // tracks.
    InterfaceRef<TK::Project> Build(const json* qv, const Utf16String& fallbackName) {
        const json* pj = qv ? Optional(*qv, "project") : nullptr;
        const json* sj = qv ? Optional(*qv, "sequence") : nullptr;
        const Place pp = "metadata.qv.project", sp = "metadata.qv.sequence";

        TK::SequenceLayout layout;
        layout.name = U16(OptString(mRoot, "name", ""));
        // The sequence starts without tracks of its own, because the file's tracks are inserted
        // below and the two role tracks are added at the end if the file lacks them.
        layout.videoTracks = layout.audioTracks = 0;
        layout.roleTracks = false;
        layout.videoFrameRate = sj && Optional(*sj, "video_frame_ticks")
                                    ? FrameRateOfTicks(OptInt(*sj, "video_frame_ticks", sp, 0), Join(sp, "video_frame_ticks"))
                                    : VideoRate();
        layout.audioFrameRate = sj && Optional(*sj, "audio_frame_ticks")
                                    ? FrameRateOfTicks(OptInt(*sj, "audio_frame_ticks", sp, 0), Join(sp, "audio_frame_ticks"))
                                    : TK::ProjectSettings{}.audioFrameRate;

        TK::ProjectSettings settings;
        // The project takes over the sequence's rates first; rates given for the project itself
        // replace them afterwards, so the two may differ.
        settings.videoFrameRate = layout.videoFrameRate;
        settings.audioFrameRate = layout.audioFrameRate;
        settings.videoTimeDisplay = DisplayFor(layout.videoFrameRate);
        Utf16String projectName = fallbackName;
        TK::PropertyStore projectProperties;
        if (pj) {
            projectName = U16(OptString(*pj, "name", pp, qorcore::utility::Utf16ToUtf8(fallbackName)));
            if (Optional(*pj, "video_frame_ticks"))
                settings.videoFrameRate = FrameRateOfTicks(OptInt(*pj, "video_frame_ticks", pp, 0), Join(pp, "video_frame_ticks"));
            if (Optional(*pj, "audio_frame_ticks"))
                settings.audioFrameRate = FrameRateOfTicks(OptInt(*pj, "audio_frame_ticks", pp, 0), Join(pp, "audio_frame_ticks"));
            settings.videoTimeDisplay =
                static_cast<qormediatypes::TimeDisplay>(OptInt32(*pj, "video_time_display", pp, static_cast<int>(settings.videoTimeDisplay)));
            settings.audioTimeDisplay =
                static_cast<qormediatypes::TimeDisplay>(OptInt32(*pj, "audio_time_display", pp, static_cast<int>(settings.audioTimeDisplay)));
            settings.frameWidth = OptInt32(*pj, "frame_width", pp, settings.frameWidth);
            settings.frameHeight = OptInt32(*pj, "frame_height", pp, settings.frameHeight);
            if (const json* v = Optional(*pj, "pixel_aspect")) settings.pixelAspectRatio = Finite(*v, Join(pp, "pixel_aspect"));
            if (settings.frameWidth <= 0 || settings.frameHeight <= 0 || !(settings.pixelAspectRatio > 0.0))
                Fail(pp, "frame size and pixel aspect must be positive");
            projectProperties = PropertiesOf(pj, pp);
        }

        // Must run before the master clips are created from these entries, since they are made
        // with the ranges as they stand here.
        WidenMediaToClips();
        auto project = TK::Project::Create(projectName, settings);
        project->GetPropertyStore() = projectProperties;
        std::vector<InterfaceRef<TK::MasterClip>> masters;
        for (MediaDesc& m : mMedia) {
            auto master = TK::MasterClip::Create(m.info);
            master->GetPropertyStore() = m.properties;
            if (m.carried) {
                // Remembers the values as the model starts out with them, thus after the widening
                // and not as the file wrote them.
                m.carried->infoAtRead = m.info;
                master->SetAttachment(m.carried);
            }
            project->AddMasterClip(master);
            masters.push_back(master);
        }

        auto sequence = project->AddSequence(layout);
        auto timeline = std::make_shared<CarriedObject>();
        // The timeline as read without its tracks' items (those are carried by each item): copied
        // member by member, so the items are never copied only to be dropped.
        timeline->original = json::object();
        for (auto it = mRoot.begin(); it != mRoot.end(); ++it) {
            if (it.key() != "tracks" || !it.value().is_object()) {
                timeline->original[it.key()] = it.value();
                continue;
            }
            json& tracks = timeline->original["tracks"] = json::object();
            for (auto member = it.value().begin(); member != it.value().end(); ++member)
                if (member.key() != "children") tracks[member.key()] = member.value();
        }
        sequence->SetAttachment(timeline);
        if (sj) {
            TK::SequencePoints points;
            points.inPoint = OptTicks(*sj, "in", sp);
            points.outPoint = OptTicks(*sj, "out", sp);
            points.workAreaStart = OptTicks(*sj, "work_start", sp);
            points.workAreaEnd = OptTicks(*sj, "work_end", sp);
            const TickTime zero = OptTicks(*sj, "zero", sp);
            // The zero point is an actual position, so an absent one becomes 0, while the other
            // points stay invalid to mean that they are not set. That is also why the comparison
            // below first asks whether both exist.
            points.zeroPoint = zero == qormediatypes::kTime_Invalid ? TickTime(0) : zero;
            if (points.inPoint != qormediatypes::kTime_Invalid && points.outPoint != qormediatypes::kTime_Invalid &&
                points.inPoint > points.outPoint)
                Fail(sp, "the in point lies after the out point");
            sequence->SetPoints(points);
            sequence->GetPropertyStore() = PropertiesOf(sj, sp);
            if (const json* mj = Optional(*sj, "master")) ReadMaster(*mj, Join(sp, "master"), sequence->GetMasterTrackObject());
        }

        bool narration = false, soundtrack = false;
        // Collects linked clips without a sync reference by link, across all tracks. The raw
        // pointers stay good because the clips have been inserted into their tracks.
        std::map<std::uint64_t, std::vector<TK::ClipTrackItem*>> unknownSync;
        for (TrackDesc& t : mTracks) {
            if (t.role == TK::TrackRole::kNarration) {
                if (narration) Fail(t.place, "a second narration track");
                narration = true;
            }
            if (t.role == TK::TrackRole::kSoundtrack) {
                if (soundtrack) Fail(t.place, "a second soundtrack track");
                soundtrack = true;
            }
            auto track = TK::Track::Create(t.type, t.role, t.state);
            track->GetPropertyStore() = t.properties;
            track->SetAttachment(t.carried);
            InsertMarkers(track->GetMarkersObject(), t.markers);
            TK::TrackGroup& group = sequence->GetTrackGroupObject(t.type);
            // Inserting at the current count appends, so the tracks of each type keep the file's
            // order.
            group.InsertTrack(group.GetTrackCount(), track, sequence.Get());
            for (ClipDesc& c : t.clips) {
                auto clip = TK::ClipTrackItem::Create(masters[c.media], t.type, c.timing);
                clip->SetAttributes(c.attributes);
                clip->GetPropertyStore() = c.properties;
                clip->SetAttachment(c.carried);
                track->InsertClip(clip);
                clip->SetLinkAndGroup(c.link, c.group);
                InsertMarkers(clip->GetMarkersObject(), c.markers);
                if (c.syncReference) clip->SetSyncReference(*c.syncReference);
                else if (c.link != 0) unknownSync[c.link].push_back(clip.Get());
            }
            // Follows the end of the last transition placed. One that is skipped does not advance
            // it, so it takes no room from the next.
            TickTime previousEnd(0);
            for (TransitionDesc& d : t.transitions) {
                if (!FitTransition(*track, d, previousEnd)) continue;
                // Shortening only guards against the transition listed just before; whatever still
                // collides on the track is an error.
                if (!track->CanPlaceTransition(d.timing)) Fail(d.place, "the transition overlaps another transition");
                auto transition = TK::TransitionTrackItem::Create(t.type, d.name, d.timing);
                transition->GetPropertyStore() = d.properties;
                transition->SetAttachment(d.carried);
                track->InsertTransition(transition);
                previousEnd = d.timing.end;
            }
        }
        // The narration and soundtrack tracks that the file does not hold: empty, with the
        // values the timeline keeps for them.
        TK::TrackGroup& audio = sequence->GetTrackGroupObject(TK::kMediaType_Audio);
        // Each role is handled only if the file had no track for it, so the sequence ends up with
        // one narration and one soundtrack track. They are appended after the audio tracks of the
        // file.
        for (const TK::TrackRole role : {TK::TrackRole::kNarration, TK::TrackRole::kSoundtrack}) {
            if (role == TK::TrackRole::kNarration ? narration : soundtrack) continue;
            TK::TrackState state{role == TK::TrackRole::kNarration ? u"Narration" : u"Soundtrack"};
            TK::PropertyStore properties;
            if (const json* list = qv ? Optional(*qv, "empty_role_tracks") : nullptr) {
                const std::string lp = "metadata.qv.empty_role_tracks";
                if (!list->is_array()) Fail(lp, "expected a list");
                for (std::size_t i = 0; i < list->size(); ++i) {
                    const json& e = (*list)[i];
                    const Place ep = Index(lp, i);
                    // Entries for the other role are skipped. The search does not stop at a match,
                    // so of two entries for one role the later sets the values.
                    if (OptString(e, "role", ep) != (role == TK::TrackRole::kNarration ? pf::kRoleNarration : pf::kRoleSoundtrack)) continue;
                    state.name = U16(OptString(e, "name", ep, qorcore::utility::Utf16ToUtf8(state.name)));
                    state.locked = OptBool(e, "locked", ep, false);
                    state.muted = OptBool(e, "muted", ep, false);
                    state.solo = OptBool(e, "solo", ep, false);
                    state.targeted = OptBool(e, "targeted", ep, false);
                    state.fader = ParameterOf(&e, "fader", ep, state.fader);
                    properties = PropertiesOf(&e, ep);
                }
            }
            auto track = TK::Track::Create(TK::kMediaType_Audio, role, state);
            track->GetPropertyStore() = properties;
            audio.InsertTrack(audio.GetTrackCount(), track, sequence.Get());
        }

        // Linked clips of files that did not keep where they are in sync count as in sync as read.
        for (auto& [link, clips] : unknownSync) {
            // Runs after all tracks are built, because linked clips usually sit on different
            // tracks and have to be looked at together. The references come back in the order of
            // the clips passed in.
            const std::vector<const TK::ClipTrackItem*> linked(clips.begin(), clips.end());
            const std::vector<TickTime> references = SequenceActions::SyncReferencesForLink(linked);
            for (std::size_t i = 0; i < clips.size(); ++i) clips[i]->SetSyncReference(references[i]);
        }
        // Sorted here although InsertMarkers sorts too: below it receives one marker at a time and
        // cannot see that a later one has an id of its own.
        std::stable_partition(mMarkers.begin(), mMarkers.end(), [](const MarkerDesc& m) { return m.id != 0; });
        for (MarkerDesc& m : mMarkers) {
            std::vector<MarkerDesc> one{m};
            InsertMarkers(TK::IsDiscMarkerKind(m.info.kind) ? sequence->GetDVDMarkersObject() : sequence->GetMarkersObject(), one);
        }

        // A last check on the whole model, beyond what the single values showed. Its first finding
        // fails the read, so a project that is returned has passed it.
        auto problems = CheckModelConsistency(InterfaceRef<TK::IProject>(project));
        if (!problems.empty()) Fail("tracks", problems.front());
        return project;
    }

    json& mRoot;
    std::vector<MediaDesc> mMedia;
    // How many of the first entries of mMedia come from the file's table; the rest were made while
    // reading clips.
    std::size_t mTableSize = 0;
    std::map<std::string, std::size_t> mMediaByKey;
    // Keyed by packed bytes and faster than mMediaByKey, though not complete. std::less<> allows a
    // lookup with a string view, without building a string for each clip.
    std::map<std::string, std::size_t, std::less<>> mMediaByBytes;
    // Shared by all items in turn; values taken from it are valid only until the next item is
    // read.
    PackedView mView;
    std::vector<TrackDesc> mTracks;
    std::vector<MarkerDesc> mMarkers;
    // Rate numbers as the file writes them, with the count of video clips using each.
    std::map<double, int> mVideoRateVotes;
    std::vector<ProjectFileNote> mNotes;
};

}  // namespace

namespace {

// The project of a document that parse gives (or the error it throws).
template <class Parse>
ProjectFileResult ReadParsed(Parse parse, const Utf16String& projectName) {
    ProjectFileResult result;
    try {
        // Parsing happens inside the try block so that its errors take the same way out as those
        // of the reader; this is why the caller passes a function and not a finished value.
        json root = parse();
        std::vector<std::pair<std::string, std::string>> upgrades;
        // The upgrade runs before there is a reader to take notes, so its messages are buffered
        // and handed over first. Items of tracks that are still packed are upgraded later, one by
        // one, in Reader::Packed.
        OtioSchemaUpgrade::Apply(root, [&](const std::string& kind, const std::string& place) { upgrades.emplace_back(kind, place); });
        Reader reader(root);
        for (const auto& [kind, place] : upgrades) reader.Note(kind, place);
        result.project = reader.Read(projectName);
        result.adaptations = reader.TakeNotes();
        ProjectFileWriter::NoteReadState(InterfaceRef<TK::IProject>(result.project));
    } catch (const ReadError& e) {
        // The assignment may have happened before the exception, so project and notes are cleared:
        // a result with an error carries neither.
        result.project = nullptr;
        result.adaptations.clear();
        result.error = ProjectFileError{e.place.empty() ? "(timeline)" : e.place, e.reason};
    } catch (const json::exception& e) {
        result.project = nullptr;
        result.adaptations.clear();
        result.error = ProjectFileError{"(timeline)", std::string("unexpected value: ") + e.what()};
    }
    return result;
}

}  // namespace

ProjectFileResult ProjectFileReader::ReadText(std::string_view text, const Utf16String& projectName) {
    return ReadParsed([&] { return ParseText(text, true); }, projectName);
}

ProjectFileResult ProjectFileReader::ReadFile(const std::string& path) {
    // Declared before the stream, so it is destroyed after it, and handed over before the file is
    // opened, since a buffer set later may be ignored.
    std::vector<char> buffer(1 << 16);
    std::ifstream in;
    in.rdbuf()->pubsetbuf(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    in.open(path, std::ios::binary);
    if (!in) {
        ProjectFileResult result;
        result.error = ProjectFileError{path, "the file could not be opened"};
        return result;
    }
    std::string stem = path;
    // The name is the last part of the path without its last extension: "/a/cut.v2.json" gives
    // "cut.v2". A leading dot is not taken for an extension, so ".json" stays whole.
    if (auto slash = stem.find_last_of('/'); slash != std::string::npos) stem = stem.substr(slash + 1);
    if (auto dot = stem.find_last_of('.'); dot != std::string::npos && dot > 0) stem = stem.substr(0, dot);
    const Utf16String name = qorcore::utility::Utf8ToUtf16(stem);
    // A plain JSON file is parsed as it is read, never held as a whole text; any other is read
    // again as text, for the places of what is wrong with it.
    if (auto root = ParseStream(in)) {
        // The function passed on moves the document out, so it can be called only once; ReadParsed
        // does just that.
        json parsed = std::move(*root);
        return ReadParsed([&] { return std::move(parsed); }, name);
    }
    // The first attempt may have left the stream at its end or in a failed state, in which the
    // seeks below would not work.
    in.clear();
    // Read straight into one text of the file's size: a stream buffer and its copy would hold
    // a large file three times over.
    std::string text;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size > 0) {
        text.resize(static_cast<std::size_t>(size));
        in.read(text.data(), size);
        // Cut to what was really read, in case the file is shorter than its size said a moment
        // ago; otherwise the text would end in zero bytes.
        text.resize(static_cast<std::size_t>(in.gcount()));
    }
    // tellg reports failure as -1, which skips the read above and is caught here. An empty file is
    // not an error at this point: its empty text goes on to the parser.
    if (size < 0 || in.bad()) {
        ProjectFileResult result;
        result.error = ProjectFileError{path, "the file could not be read"};
        return result;
    }
    return ReadText(text, name);
}

}  // namespace QV
