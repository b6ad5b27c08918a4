#include "QV/ProjectFileWriter.h"
#include <cstring>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <vector>
#include <nlohmann/json.hpp>
#include "QV/FileReplace.h"
#include "QV/OtioSchemaUpgrade.h"
#include "QV/OtioTime.h"
#include "QV/ProjectFileCarry.h"
#include "QV/ProjectFileDigestSink.h"
#include "QV/ProjectFileJsonSink.h"
#include "QV/ProjectFileFormat.h"
#include "QV/ProjectFilePrettyText.h"
#include "QV/ProjectFileTextSink.h"
#include "TK/ClipMediaServices.h"
#include "TK/ModelAccess.h"

namespace QV {

using nlohmann::json;
using qorcore::classref::InterfaceRef;
using qormediatypes::FrameRate;
using qormediatypes::TickTime;
namespace pf = projectfile;
using pf::CarriedMedia;
using pf::CarriedObject;

namespace {

std::string Utf8(const Utf16String& s) { return qorcore::utility::Utf16ToUtf8(s); }

void AddMembers(json&) {}
template <class Value, class... Rest>
void AddMembers(json& object, const char* key, Value&& value, Rest&&... rest) {
    object.get_ref<json::object_t&>().emplace(key, std::forward<Value>(value));
    AddMembers(object, std::forward<Rest>(rest)...);
}

// An object of the members given as key, value, key, value...: each member is made where it
// goes (the library's brace lists make every member a list of two first).
template <class... Members>
json Object(Members&&... members) {
    json object = json::object();
    AddMembers(object, std::forward<Members>(members)...);
    return object;
}

json Ticks(TickTime t) { return t == qormediatypes::kTime_Invalid ? json(nullptr) : json(t.GetTicks()); }

const json* Find(const json* o, const char* key) {
    if (!o || !o->is_object()) return nullptr;
    auto it = o->find(key);
    return it == o->end() || it->is_null() ? nullptr : &*it;
}

// A time in the rate its hint (the value the file held) was given in where it is exact there:
// the hint itself when it still says the same time; otherwise in frames of the preferred rate,
// or in ticks.
void EmitRational(pf::ProjectFileSink& out, TickTime t, const json* hint, const FrameRate& preferred) {
    auto emit = [&](auto&& rate, std::int64_t value) {
        out.BeginObject();
        out.Key("OTIO_SCHEMA");
        out.String("RationalTime.1");
        out.Key("rate");
        rate();
        out.Key("value");
        out.Int(value);
        out.EndObject();
    };
    if (const json* rateJson = Find(hint, "rate"); rateJson && rateJson->is_number()) {
        if (auto rate = OtioTime::ExactRate(rateJson->get<double>())) {
            const json* value = Find(hint, "value");
            std::optional<TickTime> held;
            if (value && value->is_number_integer()) held = OtioTime::ToTicks(value->get<std::int64_t>(), *rate);
            else if (value && value->is_number()) held = OtioTime::ToTicks(value->get<double>(), *rate);
            if (held && *held == t) return out.Value(*hint);
            const __int128 scaled = static_cast<__int128>(t.GetTicks()) * rate->p;
            const __int128 unit = static_cast<__int128>(TickTime::kTicksPerSecond) * rate->q;
            if (scaled % unit == 0) return emit([&] { out.Value(*rateJson); }, static_cast<std::int64_t>(scaled / unit));
        }
    }
    if (auto frames = OtioTime::WholeFrames(t, preferred)) return emit([&] { out.Double(OtioTime::RateOf(preferred)); }, *frames);
    emit([&] { out.Double(static_cast<double>(TickTime::kTicksPerSecond)); }, t.GetTicks());
}

void EmitRange(pf::ProjectFileSink& out, TickTime start, TickTime duration, const json* hint, const FrameRate& preferred) {
    out.BeginObject();
    out.Key("OTIO_SCHEMA");
    out.String("TimeRange.1");
    out.Key("duration");
    EmitRational(out, duration, Find(hint, "duration"), preferred);
    out.Key("start_time");
    EmitRational(out, start, Find(hint, "start_time"), preferred);
    out.EndObject();
}

template <class Emit>
json Built(Emit emit) {
    pf::ProjectFileJsonSink sink;
    emit(sink);
    return sink.Take();
}

json Rational(TickTime t, const json* hint, const FrameRate& preferred) {
    return Built([&](pf::ProjectFileSink& out) { EmitRational(out, t, hint, preferred); });
}

json Range(TickTime start, TickTime duration, const json* hint, const FrameRate& preferred) {
    return Built([&](pf::ProjectFileSink& out) { EmitRange(out, start, duration, hint, preferred); });
}

json Properties(const TK::PropertyStore& store) {
    json out = json::object();
    for (const auto& [key, entry] : store.Entries()) {
        if (!entry.persistent) continue;
        json v;
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, bool>) v = {{"bool", value}};
                else if constexpr (std::is_same_v<T, std::int32_t>) v = {{"int32", value}};
                else if constexpr (std::is_same_v<T, float>) v = {{"float", static_cast<double>(value)}};
                else if constexpr (std::is_same_v<T, double>) v = {{"double", value}};
                else if constexpr (std::is_same_v<T, TickTime>) v = {{"ticks", value.GetTicks()}};
                else v = {{"string", value}};
            },
            entry.value);
        out[key] = v;
    }
    return out;
}

bool HasPersistentProperties(const TK::PropertyStore& store) {
    for (const auto& [key, entry] : store.Entries())
        if (entry.persistent) return true;
    return false;
}

json Keyframes(const std::vector<RL::Keyframe>& keyframes) {
    json keys = json::array();
    for (const RL::Keyframe& k : keyframes) {
        json key = Object("time", k.position.GetTicks(), "value", k.value, "in", k.inCode, "out", k.outCode, "ease_in",
                          json::array({k.easeInSpeed, k.easeInInfluence}), "ease_out", json::array({k.easeOutSpeed, k.easeOutInfluence}));
        if (k.kind != 0) key["kind"] = k.kind;
        keys.push_back(std::move(key));
    }
    return keys;
}

void EmitParameter(pf::ProjectFileSink& out, const TK::ClipParameter& p) {
    out.BeginObject();
    out.Key("keyframes");
    if (p.keyframes.empty()) {
        out.BeginArray();
        out.EndArray();
    } else {
        out.Value(Keyframes(p.keyframes));
    }
    out.Key("value");
    out.Double(p.value);
    out.EndObject();
}

json Parameter(const TK::ClipParameter& p) { return Built([&](pf::ProjectFileSink& out) { EmitParameter(out, p); }); }

void EmitProperties(pf::ProjectFileSink& out, const TK::PropertyStore& store) {
    if (HasPersistentProperties(store)) return out.Value(Properties(store));
    out.BeginObject();
    out.EndObject();
}

const char* RoleName(TK::TrackRole role) {
    switch (role) {
        case TK::TrackRole::kNarration: return pf::kRoleNarration;
        case TK::TrackRole::kSoundtrack: return pf::kRoleSoundtrack;
        default: return pf::kRoleNormal;
    }
}

const char* MarkerKindName(TK::MarkerKind kind) {
    switch (kind) {
        case TK::MarkerKind::kBeat: return pf::kMarkerBeat;
        case TK::MarkerKind::kDiscScene: return pf::kMarkerDiscScene;
        case TK::MarkerKind::kDiscMainMenu: return pf::kMarkerDiscMainMenu;
        case TK::MarkerKind::kDiscStopPoint: return pf::kMarkerDiscStopPoint;
        default: return pf::kMarkerSequence;
    }
}

const char* MarkerColor(TK::MarkerKind kind) {
    switch (kind) {
        case TK::MarkerKind::kBeat: return "YELLOW";
        case TK::MarkerKind::kSequence: return "GREEN";
        default: return "RED";
    }
}

template <class T>
const CarriedObject* CarriedOf(const T& object) {
    return dynamic_cast<const CarriedObject*>(object.GetAttachment().get());
}
const CarriedMedia* CarriedMediaOf(const TK::MasterClip& master) {
    return dynamic_cast<const CarriedMedia*>(master.GetAttachment().get());
}

// The model's form of an object put together with what its file held: the owned keys come from
// the model, every other key from the file; metadata keeps the file's keys beside ours.
json Merge(const json& derived, const json* original, std::initializer_list<const char*> owned) {
    if (!original || !original->is_object()) return derived;
    json out = *original;
    for (const char* key : owned)
        if (auto it = derived.find(key); it != derived.end()) out[key] = *it;
    if (const json* ours = Find(Find(&derived, "metadata"), pf::kMetadataKey)) {
        if (!out.contains("metadata") || !out["metadata"].is_object()) out["metadata"] = json::object();
        out["metadata"][pf::kMetadataKey] = *ours;
    } else if (out.contains("metadata") && out["metadata"].is_object()) {
        out["metadata"].erase(pf::kMetadataKey);
    }
    return out;
}

// The object as the file held it, with our metadata (ours) as the model has it now.
json VerbatimWith(json original, const json* ours) {
    json out = std::move(original);
    if (ours) {
        if (!out.contains("metadata") || !out["metadata"].is_object()) out["metadata"] = json::object();
        out["metadata"][pf::kMetadataKey] = *ours;
    }
    return out;
}

json Verbatim(json original, const json& derived) { return VerbatimWith(std::move(original), Find(Find(&derived, "metadata"), pf::kMetadataKey)); }

CarriedObject::Digest DigestOf(const json& v, const std::vector<CarriedObject::Digest>* parts = nullptr) {
    pf::ProjectFileDigestSink digest;
    digest.Value(v);
    return digest.Digest(parts);
}

// A track's markers by the carried object each was read with: the marker, and whether it is
// still to be written.
using TrackMarkerIndex = std::map<const CarriedObject*, std::pair<const TK::Marker*, bool>>;

// The digest of an object's model form (what is compared with its fingerprint; left empty
// where nothing compares it) and what is written for it.
struct Item {
    CarriedObject::Digest digest;
    json out;
    // Whether out is the object as the file held it.
    bool asRead = false;
};

class Writer {
public:
    enum class Mode { kWrite, kFingerprint };

    Writer(const TK::Project& project, const TK::Sequence& sequence, Mode mode) : mProject(project), mSequence(sequence), mMode(mode) {
        std::set<const TK::MasterClip*> used;
        for (const TK::Track* track : sequence.AllTracks())
            for (const auto& [start, clip] : track->Clips()) used.insert(clip->GetMasterClipObject().Get());
        for (const auto& m : project.MasterClips()) AddMaster(m.Get(), used);
        // A clip whose master clip never joined the project still keeps its media.
        for (const TK::Track* track : sequence.AllTracks())
            for (const auto& [start, clip] : track->Clips()) AddMaster(clip->GetMasterClipObject().Get(), used);
    }

    json Timeline() {
        json tracks = json::array(), emptyRoleTracks = json::array();
        for (const TK::MediaType& type : {TK::kMediaType_Video, TK::kMediaType_Audio}) {
            const TK::TrackGroup& group = mSequence.GetTrackGroupObject(type);
            for (std::int32_t i = 0; i < group.GetTrackCount(); ++i) {
                const TK::Track& track = *group.GetTrackObject(i);
                if (IsImplicitRoleTrack(track)) emptyRoleTracks.push_back(TrackValues(track));
                else tracks.push_back(TrackJson(track).out);
            }
        }
        json markers = json::array();
        for (const TK::Markers* list : {&mSequence.GetMarkersObject(), &mSequence.GetDVDMarkersObject()})
            for (const auto& m : list->GetMarkers()) markers.push_back(MarkerJson(*TK::AsMarkerObject(m)).out);
        json meta = {{"version", pf::kFormatVersion}, {"project", ProjectJson()}, {"sequence", SequenceJson()}, {"master_clips", MasterClips()}};
        if (!emptyRoleTracks.empty()) meta["empty_role_tracks"] = emptyRoleTracks;
        json stack = {{"OTIO_SCHEMA", "Stack.1"}, {"name", "tracks"}, {"source_range", nullptr}, {"effects", json::array()},
                      {"markers", markers}, {"enabled", true}, {"metadata", json::object()}};
        json derived = {{"OTIO_SCHEMA", "Timeline.1"}, {"name", Utf8(mSequence.GetName())}, {"global_start_time", nullptr},
                        {"metadata", {{pf::kMetadataKey, meta}}}, {"tracks", stack}};
        json out = Resolve(CarriedOf(mSequence), derived, [&](const json* original, const json& model) {
            json merged = Merge(model, original, {"OTIO_SCHEMA", "name", "tracks"});
            merged["tracks"] = Merge(stack, Find(original, "tracks"), {"OTIO_SCHEMA", "markers", "children"});
            return merged;
        }).out;
        out["tracks"]["children"] = std::move(tracks);
        return out;
    }

private:
    // Writes the object as read when the model still holds what it held then, else merged.
    // parts: the digests of the object's items, which its model form leaves out.
    template <class MergeFn>
    Item Resolve(const CarriedObject* carried, json derived, MergeFn merge, const std::vector<CarriedObject::Digest>* parts = nullptr) {
        const CarriedObject::Digest digest = carried || mDigestItems ? DigestOf(derived, parts) : CarriedObject::Digest{};
        if (mMode == Mode::kFingerprint) {
            // Only the model forms count here; nothing is written.
            if (carried) carried->fingerprint = digest;
            return Item{digest, json()};
        }
        if (!carried) return Item{digest, std::move(derived)};
        const bool asRead = carried != mWrittenFromModel && carried->fingerprint == digest;
        json original = carried->Original();
        json out = asRead ? Verbatim(std::move(original), derived) : merge(&original, derived);
        return Item{digest, std::move(out), asRead};
    }

    // The narration and soundtrack tracks every sequence has are no tracks of the file while
    // they are empty: their values are kept with the timeline's.
    static bool IsImplicitRoleTrack(const TK::Track& track) {
        if (track.GetRole() != TK::TrackRole::kNarration && track.GetRole() != TK::TrackRole::kSoundtrack) return false;
        return track.Clips().empty() && track.Transitions().empty() && !track.GetAttachment();
    }

    static json TrackValues(const TK::Track& track) {
        const TK::TrackState& s = track.GetState();
        json values{{"role", RoleName(track.GetRole())}, {"name", Utf8(s.name)}, {"locked", s.locked}, {"muted", s.muted}, {"solo", s.solo},
                    {"targeted", s.targeted}, {"fader", Parameter(s.fader)}, {"properties", Properties(track.GetPropertyStore())}};
        // An audio track's channel layout when it is not the stereo every track starts with.
        if (track.GetMediaType() == TK::kMediaType_Audio && s.channelType != TK::TrackState{}.channelType)
            values["channel_type"] = s.channelType;
        return values;
    }

    json ProjectJson() const {
        const TK::ProjectSettings s = mProject.GetSettings();
        return json{{"name", Utf8(mProject.GetName())},
                    {"video_frame_ticks", s.videoFrameRate.GetTicksPerFrame()},
                    {"audio_frame_ticks", s.audioFrameRate.GetTicksPerFrame()},
                    {"video_time_display", static_cast<int>(s.videoTimeDisplay)},
                    {"audio_time_display", static_cast<int>(s.audioTimeDisplay)},
                    {"frame_width", s.frameWidth},
                    {"frame_height", s.frameHeight},
                    {"pixel_aspect", s.pixelAspectRatio},
                    {"properties", Properties(mProject.GetPropertyStore())}};
    }

    json SequenceJson() const {
        const TK::SequencePoints& p = mSequence.GetPoints();
        return json{{"video_frame_ticks", mSequence.GetVideoFrameRate().GetTicksPerFrame()},
                    {"audio_frame_ticks", mSequence.GetAudioFrameRate().GetTicksPerFrame()},
                    {"in", Ticks(p.inPoint)},
                    {"out", Ticks(p.outPoint)},
                    {"work_start", Ticks(p.workAreaStart)},
                    {"work_end", Ticks(p.workAreaEnd)},
                    {"zero", Ticks(p.zeroPoint)},
                    {"master", MasterJson()},
                    {"properties", Properties(mSequence.GetPropertyStore())}};
    }

    // The master track: its channel layout and its volume (linear gain) with keyframes.
    json MasterJson() const {
        const TK::TrackState& m = mSequence.GetMasterTrackObject().GetState();
        return json{{"channel_type", m.channelType}, {"volume", Parameter(m.fader)}};
    }

    // A master clip made from a media reference and still as it was read needs no entry of its
    // own: the reference makes it again.
    static bool IsImplicit(const TK::MasterClip* m, const std::set<const TK::MasterClip*>& used) {
        const CarriedMedia* carried = CarriedMediaOf(*m);
        return carried && used.count(m) && (carried->nested || carried->infoAtRead == m->GetInfo()) &&
               !HasPersistentProperties(m->GetPropertyStore());
    }

    void AddMaster(const TK::MasterClip* m, const std::set<const TK::MasterClip*>& used) {
        if (!mSeen.insert(m).second || IsImplicit(m, used)) return;
        mMasterIDs.emplace(m, static_cast<std::int64_t>(mMasters.size()));
        mMasters.push_back(m);
    }

    json MasterClips() const {
        json list = json::array();
        for (std::size_t i = 0; i < mMasters.size(); ++i) {
            const TK::MasterClip& m = *mMasters[i];
            const TK::MasterClipInfo& info = m.GetInfo();
            list.push_back(json{{"id", static_cast<std::int64_t>(i)},
                                {"name", Utf8(info.name)},
                                {"path", info.mediaPath},
                                {"has_video", info.hasVideo},
                                {"has_audio", info.hasAudio},
                                {"media_start", info.mediaStart.GetTicks()},
                                {"video_duration", info.videoDuration.GetTicks()},
                                {"audio_duration", info.audioDuration.GetTicks()},
                                {"still", info.still},
                                {"fixed_end", info.fixedEnd},
                                {"content_type", info.contentType},
                                {"properties", Properties(m.GetPropertyStore())}});
        }
        return list;
    }

    const FrameRate& RateFor(const TK::MediaType& type) const { return type == TK::kMediaType_Video ? mVideoRate : mAudioRate; }

    // The reference as read while its master clip is still as read, else made.
    void EmitMediaReference(pf::ProjectFileSink& out, const TK::ClipTrackItem& clip) const {
        const TK::MasterClip& m = *clip.GetMasterClipObject();
        const CarriedMedia* carried = CarriedMediaOf(m);
        if (carried && carried->reference.is_object() && carried->infoAtRead == m.GetInfo()) return out.Value(carried->reference);
        if (carried && carried->reference.is_object()) return out.Value(MediaReference(clip));
        // A reference of the model's own: to the master clip's file, or missing.
        const bool external = !m.GetMediaPath().empty();
        out.BeginObject();
        out.Key("OTIO_SCHEMA");
        out.String(external ? "ExternalReference.1" : "MissingReference.1");
        out.Key("available_image_bounds");
        out.Null();
        out.Key("available_range");
        if (m.HasFixedEnd()) EmitRange(out, m.GetMediaStart(), m.GetDuration(clip.GetMediaType()), nullptr, RateFor(clip.GetMediaType()));
        else out.Null();
        out.Key("metadata");
        out.BeginObject();
        out.EndObject();
        out.Key("name");
        out.String(Utf8(m.GetName()));
        if (external) {
            out.Key("target_url");
            out.String(m.GetMediaPath());
        }
        out.EndObject();
    }

    json MediaReference(const TK::ClipTrackItem& clip) const {
        const TK::MasterClip& m = *clip.GetMasterClipObject();
        const FrameRate& rate = RateFor(clip.GetMediaType());
        const CarriedMedia* carried = CarriedMediaOf(m);
        const json* held = carried && carried->reference.is_object() ? &carried->reference : nullptr;
        if (held && carried->infoAtRead == m.GetInfo()) return *held;
        json available = nullptr;
        if (m.HasFixedEnd()) available = Range(m.GetMediaStart(), m.GetDuration(clip.GetMediaType()), Find(held, "available_range"), rate);
        json ref = held ? *held : Object("name", Utf8(m.GetName()), "metadata", json::object(), "available_image_bounds", nullptr);
        ref["available_range"] = available;
        const bool external = held ? ref.value("OTIO_SCHEMA", "") == "ExternalReference.1" || !m.GetMediaPath().empty() : !m.GetMediaPath().empty();
        if (external) {
            ref["OTIO_SCHEMA"] = "ExternalReference.1";
            ref["target_url"] = m.GetMediaPath();
        } else if (!held) {
            ref["OTIO_SCHEMA"] = "MissingReference.1";
        }
        return ref;
    }

    json ClipValues(const TK::ClipTrackItem& clip) const {
        return Built([&](pf::ProjectFileSink& out) { EmitClipValues(out, clip); });
    }

    // Our values of a clip; the options only when they are set.
    void EmitClipValues(pf::ProjectFileSink& out, const TK::ClipTrackItem& clip) const {
        const TK::ClipTiming& t = clip.GetTiming();
        const TK::ClipAttributes& a = clip.GetAttributes();
        const TK::ClipAttributes plain;
        auto integer = [&](const char* key, std::int64_t value) {
            out.Key(key);
            out.Int(value);
        };
        auto flag = [&](const char* key, bool value) {
            out.Key(key);
            out.Bool(value);
        };
        out.BeginObject();
        integer("audio_stream", a.audioStreamIndex);
        if (!a.sections.empty()) {
            out.Key("best_scenes");
            out.BeginArray();
            for (const TK::BestScenesSection& section : a.sections) {
                out.BeginObject();
                integer("end", section.end.GetTicks());
                integer("id", section.id);
                out.Key("reason");
                out.String(Utf8(section.reason));
                flag("selected", section.selected);
                integer("start", section.start.GetTicks());
                out.EndObject();
            }
            out.EndArray();
        }
        if (a.channelMap != plain.channelMap) integer("channel_map", a.channelMap);
        if (a.fieldProcessing != plain.fieldProcessing) integer("field_processing", a.fieldProcessing);
        if (a.frameBlend) flag("frame_blend", true);
        if (a.frameHold) integer("frame_hold", a.frameHoldTime.GetTicks());
        if (a.gain != plain.gain) {
            out.Key("gain");
            out.Double(a.gain);
        }
        integer("group", static_cast<std::int64_t>(clip.GetGroupID()));
        integer("link", static_cast<std::int64_t>(clip.GetLinkID()));
        if (auto id = mMasterIDs.find(clip.GetMasterClipObject().Get()); id != mMasterIDs.end()) integer("master_clip", id->second);
        if (a.multicamGroup != 0) integer("multicam", static_cast<std::int64_t>(a.multicamGroup));
        out.Key("opacity");
        EmitParameter(out, a.opacity);
        integer("out_point", t.outPoint.GetTicks());
        out.Key("properties");
        EmitProperties(out, clip.GetPropertyStore());
        if (a.reverseFieldDominance) flag("reverse_field_dominance", true);
        flag("reversed", t.reversed);
        if (a.rotation != plain.rotation) integer("rotation", a.rotation);
        out.Key("speed");
        out.Double(t.speed);
        if (clip.GetLinkID() != 0) integer("sync_reference", clip.GetSyncReference().GetTicks());
        out.Key("time_remapping");
        EmitParameter(out, a.timeRemapping);
        out.Key("volume");
        EmitParameter(out, a.volume);
        out.EndObject();
    }

    json Effects(const TK::ClipTrackItem& clip, const CarriedObject* carried, const json* original) const {
        const TK::ClipTiming& t = clip.GetTiming();
        json effects = json::array();
        if (t.speed != 1.0 || t.reversed) {
            json warp = {{"OTIO_SCHEMA", "LinearTimeWarp.1"}, {"name", ""}, {"effect_name", "LinearTimeWarp"}, {"metadata", json::object()}};
            if (const json* held = Find(original, "effects"); held && held->is_array())
                for (const json& e : *held)
                    if (e.is_object() && e.value("OTIO_SCHEMA", "") == "LinearTimeWarp.1") {
                        warp = e;
                        break;
                    }
            warp["time_scalar"] = t.reversed ? -t.speed : t.speed;
            effects.push_back(warp);
        }
        std::vector<bool> used(carried ? carried->libraryEffects.size() : 0, false);
        for (const TK::ClipEffect& e : clip.GetAttributes().effects) {
            if (e.IsKept()) {
                effects.push_back(pf::FromPacked(e.kept));
                continue;
            }
            // An effect another tool wrote, still as it was read, goes back as it was; changed,
            // it keeps what else it held beside our values.
            const json* held = nullptr;
            bool same = false;
            for (std::size_t i = 0; i < used.size() && !held; ++i)
                if (!used[i] && carried->libraryEffects[i].asRead.matchName == e.matchName) {
                    used[i] = true;
                    held = &carried->libraryEffects[i].original;
                    same = carried->libraryEffects[i].asRead == e;
                }
            if (held && same) {
                effects.push_back(*held);
                continue;
            }
            json params = json::array();
            for (const TK::ClipEffectParam& p : e.params) {
                json param = {{"name", p.name}, {"value", p.value}};
                if (!p.keyframes.empty()) param["keyframes"] = Keyframes(p.keyframes);
                params.push_back(std::move(param));
            }
            json written = held && held->is_object() ? *held : json::object();
            written["OTIO_SCHEMA"] = "Effect.1";
            written["name"] = Utf8(e.name);
            if (!held) written["effect_name"] = e.matchName;
            if (!written.contains("metadata") || !written["metadata"].is_object()) written["metadata"] = json::object();
            written["metadata"][pf::kMetadataKey] = {{"params", params}};
            effects.push_back(std::move(written));
        }
        return effects;
    }

    // An object as read is told from an edited one by its plain model form (its form without
    // what the file it came from held), digested as it is emitted: that needs nothing of the
    // file, which stays packed. Written as read, it is the file's object with our values (ours);
    // edited, its form with the file's hints (rates, references, the rest of what it held)
    // merged into what it held.
    template <class EmitFn, class OursFn, class MergeFn>
    Item ResolvePacked(const CarriedObject* carried, EmitFn emit, OursFn ours, MergeFn merge) {
        CarriedObject::Digest digest;
        if (carried || mDigestItems) {
            pf::ProjectFileDigestSink sink;
            emit(sink, nullptr);
            digest = sink.Digest();
        }
        if (mMode == Mode::kFingerprint) {
            if (carried) carried->fingerprint = digest;
            return Item{digest, json()};
        }
        if (!carried) return Item{digest, Built([&](pf::ProjectFileSink& out) { emit(out, nullptr); })};
        json original = carried->Original();
        if (carried != mWrittenFromModel && carried->fingerprint == digest) {
            const json values = ours();
            return Item{digest, VerbatimWith(std::move(original), &values), true};
        }
        const json derived = Built([&](pf::ProjectFileSink& out) { emit(out, &original); });
        return Item{digest, merge(&original, derived), false};
    }

    Item ClipJson(const TK::ClipTrackItem& clip) {
        const CarriedObject* carried = CarriedOf(clip);
        const CarriedMedia* media = CarriedMediaOf(*clip.GetMasterClipObject());
        const bool nested = media && media->nested;
        return ResolvePacked(
            carried, [&](pf::ProjectFileSink& out, const json* original) { EmitClip(out, clip, carried, original); },
            [&] { return ClipValues(clip); },
            [&](const json* held, const json& model) {
                if (nested) return Merge(model, held, {"name", "enabled", "source_range", "effects", "markers"});
                return Merge(model, held, {"OTIO_SCHEMA", "name", "enabled", "source_range", "effects", "markers", "media_references",
                                           "active_media_reference_key"});
            });
    }

    // The model form of a clip, with the hints of its object as read where given.
    void EmitClip(pf::ProjectFileSink& out, const TK::ClipTrackItem& clip, const CarriedObject* carried, const json* original) {
        const TK::ClipTiming& t = clip.GetTiming();
        const TK::ClipAttributes& a = clip.GetAttributes();
        const FrameRate& rate = RateFor(clip.GetMediaType());
        const CarriedMedia* media = CarriedMediaOf(*clip.GetMasterClipObject());
        const json* rangeHint = Find(original, "source_range");
        if (media && media->nested && original) {
            // The nested stack or track as it was, with the clip's name, switch and range.
            json derived = *original;
            derived["name"] = Utf8(a.name);
            derived["enabled"] = !a.disabled;
            derived["source_range"] = Range(t.inPoint, t.end - t.start, rangeHint, rate);
            derived["effects"] = Effects(clip, carried, original);
            derived["metadata"] = json{{pf::kMetadataKey, ClipValues(clip)}};
            // What it holds keeps its markers; the clip's own follow them, flagged.
            json markers = json::array();
            if (const json* held = Find(original, "markers"); held && held->is_array())
                for (const json& m : *held) {
                    const json* meta = m.is_object() ? Find(&m, "metadata") : nullptr;
                    const json* qv = meta ? Find(meta, pf::kMetadataKey) : nullptr;
                    if (!(qv && qv->is_object() && qv->value(pf::kClipMarkerFlag, false))) markers.push_back(m);
                }
            for (json m : ClipMarkers(clip, rate, nullptr)) {
                m["metadata"][pf::kMetadataKey][pf::kClipMarkerFlag] = true;
                markers.push_back(std::move(m));
            }
            derived["markers"] = std::move(markers);
            return out.Value(derived);
        }
        if (!rangeHint && media) rangeHint = Find(&media->reference, "available_range");
        std::string key = OtioSchemaUpgrade::kDefaultMediaKey;
        const json* references = nullptr;
        if (original) {
            if (const json* k = Find(original, "active_media_reference_key"); k && k->is_string()) key = k->get<std::string>();
            if (const json* refs = Find(original, "media_references"); refs && refs->is_object()) references = refs;
        }
        out.BeginObject();
        out.Key("OTIO_SCHEMA");
        out.String("Clip.2");
        out.Key("active_media_reference_key");
        out.String(key);
        out.Key("effects");
        if (t.speed == 1.0 && !t.reversed && a.effects.empty()) {
            out.BeginArray();
            out.EndArray();
        } else {
            out.Value(Effects(clip, carried, original));
        }
        out.Key("enabled");
        out.Bool(!a.disabled);
        out.Key("markers");
        if (clip.GetMarkersObject().GetMarkers().empty() && !(carried && !carried->markers.empty())) {
            out.BeginArray();
            out.EndArray();
        } else {
            out.Value(ClipMarkers(clip, rate, carried));
        }
        out.Key("media_references");
        if (references) {
            // The file's other references stay beside the active one.
            json all = *references;
            all[key] = MediaReference(clip);
            out.Value(all);
        } else {
            out.BeginObject();
            out.Key(key);
            EmitMediaReference(out, clip);
            out.EndObject();
        }
        out.Key("metadata");
        out.BeginObject();
        out.Key(pf::kMetadataKey);
        EmitClipValues(out, clip);
        out.EndObject();
        out.Key("name");
        out.String(Utf8(a.name));
        out.Key("source_range");
        // A clip that the file gave no range plays all of its media while it still does.
        const TK::MasterClip& master = *clip.GetMasterClipObject();
        if (original && !Find(original, "source_range") && master.HasFixedEnd() && t.inPoint == master.GetMediaStart() &&
            t.end - t.start == master.GetDuration(clip.GetMediaType()) && t.speed == 1.0)
            out.Null();
        else
            EmitRange(out, t.inPoint, t.end - t.start, rangeHint, rate);
        out.EndObject();
    }

    // A gap: new, or one of the file's with its markers where the track still holds them. Its
    // plain form: which of the file's gaps it is, its length and its markers' digests.
    Item GapJson(TickTime duration, const FrameRate& rate, const pf::CarriedGap* carried, TrackMarkerIndex* index) {
        json derivedMarkers = json::array(), markers = json::array();
        if (carried)
            for (const pf::GapMarker& m : carried->markers) {
                if (!m.marker) {
                    derivedMarkers.push_back(m.kept);
                    markers.push_back(m.kept);
                    continue;
                }
                if (!index) continue;
                const auto found = index->find(m.marker.get());
                if (found == index->end() || !found->second.second) continue;
                Item marker = MarkerJson(*found->second.first, rate, carried->rangeStart - carried->start);
                found->second.second = false;
                derivedMarkers.push_back(json::array({marker.digest.a, marker.digest.b}));
                markers.push_back(std::move(marker.out));
            }
        CarriedObject::Digest digest;
        if (mDigestItems) {
            pf::ProjectFileDigestSink sink;
            sink.BeginObject();
            sink.Key("read");
            if (carried) {
                sink.BeginArray();
                sink.Int(carried->start.GetTicks());
                sink.Int(carried->duration.GetTicks());
                sink.EndArray();
            } else {
                sink.Null();
            }
            sink.Key("source_range");
            EmitRange(sink, TickTime(0), duration, nullptr, rate);
            sink.Member("markers", derivedMarkers);
            sink.EndObject();
            digest = sink.Digest();
        }
        if (mMode == Mode::kFingerprint) return Item{digest, json()};
        json gap = carried ? carried->Original()
                           : Object("OTIO_SCHEMA", "Gap.1", "name", "", "effects", json::array(), "markers", json::array(), "enabled", true,
                                    "metadata", json::object());
        const json* range = carried ? Find(&gap, "source_range") : nullptr;
        json written = Range(TickTime(0), duration, range, rate);
        // A gap's start in its own time means nothing to the track and stays as the file gave it.
        if (const json* start = Find(range, "start_time")) written["start_time"] = *start;
        gap["source_range"] = std::move(written);
        if (carried && !carried->markers.empty()) gap["markers"] = std::move(markers);
        return Item{digest, std::move(gap)};
    }

    Item TransitionJson(const TK::TransitionTrackItem& tr, const FrameRate& rate) {
        const TK::TransitionTiming& t = tr.GetTiming();
        const CarriedObject* carried = CarriedOf(tr);
        auto form = [&](const json* original) {
            return Object("OTIO_SCHEMA", "Transition.1", "name", Utf8(tr.GetTransitionName()), "transition_type", "SMPTE_Dissolve", "in_offset",
                          Rational(t.cut - t.start, Find(original, "in_offset"), rate), "out_offset",
                          Rational(t.end - t.cut, Find(original, "out_offset"), rate), "metadata",
                          Object(pf::kMetadataKey, Object("properties", Properties(tr.GetPropertyStore()))));
        };
        return ResolvePacked(
            carried, [&](pf::ProjectFileSink& out, const json* original) { out.Value(form(original)); },
            [&] { return Object("properties", Properties(tr.GetPropertyStore())); }, [&](const json* held, const json& model) {
            // The name read was the file's name, or its transition type when it had none.
            std::string readName = held->value("name", json(nullptr)).is_string() ? (*held)["name"].get<std::string>() : "";
            if (readName.empty() && held->value("transition_type", json(nullptr)).is_string()) readName = (*held)["transition_type"].get<std::string>();
            if (readName == Utf8(tr.GetTransitionName())) return Merge(model, held, {"OTIO_SCHEMA", "in_offset", "out_offset"});
            return Merge(model, held, {"OTIO_SCHEMA", "name", "in_offset", "out_offset"});
        });
    }

    Item TrackJson(const TK::Track& track) {
        const FrameRate& rate = RateFor(track.GetMediaType());
        const CarriedObject* carried = CarriedOf(track);
        // The track's markers by what they were read as; each is written once, in the gap it came
        // from while that gap is still written at its place, else with the track.
        TrackMarkerIndex markerIndex;
        std::vector<const TK::Marker*> trackMarkers;
        for (const auto& m : track.GetMarkersObject().GetMarkers()) {
            const TK::Marker* marker = TK::AsMarkerObject(m);
            trackMarkers.push_back(marker);
            if (const CarriedObject* read = CarriedOf(*marker)) markerIndex.emplace(read, std::make_pair(marker, true));
        }
        std::vector<const pf::CarriedGap*> gaps;
        if (carried)
            for (const pf::CarriedGap& g : carried->gaps) gaps.push_back(&g);
        std::size_t nextGap = 0;
        // The digests of the items count in the track's when the track has one to compare.
        std::vector<CarriedObject::Digest> parts;
        json written = json::array();
        const bool digestItems = mDigestItems;
        mDigestItems = carried != nullptr;
        // Of a trimmed track, the clips holding the rest of an item that the window's edges cut:
        // such a clip is written whole, as read, only where it still meets that edge.
        const pf::TrackTrim* trim = carried && carried->trim && mMode == Mode::kWrite ? &*carried->trim : nullptr;
        // The items of a track that the file did not trim are written as text one by one, as
        // they are made (a trimmed track puts its items together with what lies outside it).
        const bool itemsAsText = mMode == Mode::kWrite && !(carried && carried->trim);
        std::string itemsText;
        pf::PrettyText itemsWriter(itemsText);
        std::size_t itemsWritten = 0;
        auto startItemText = [&] {
            if (!itemsText.empty()) itemsText += ",\n";
            itemsWriter.Indent(kItemDepth);
        };
        auto endItemText = [&] {
            // Room for the rest at the size of the first, so that a long track's text is not
            // copied over and over as it grows.
            if (++itemsWritten == 1) itemsText.reserve(itemsText.size() * (track.Clips().size() + track.Transitions().size() + gaps.size() + 2) * 5 / 4);
        };
        auto add = [&](Item item) {
            if (mDigestItems) parts.push_back(item.digest);
            if (!itemsAsText) {
                written.push_back(std::move(item.out));
                return;
            }
            if (mItemFilter) mItemFilter(item.out);
            startItemText();
            itemsWriter.Value(item.out, kItemDepth);
            endItemText();
        };
        auto transition = track.Transitions().begin();
        auto writeTransitionsAt = [&](TickTime cut) {
            for (; transition != track.Transitions().end() && transition->second->GetCutPoint() <= cut; ++transition)
                add(TransitionJson(*transition->second, rate));
        };
        // The empty time [from, to), with the file's gaps that lie in it where they were.
        auto writeEmpty = [&](TickTime from, TickTime to) {
            TickTime cursor = from;
            while (nextGap < gaps.size() && gaps[nextGap]->start < cursor) ++nextGap;
            while (nextGap < gaps.size() && gaps[nextGap]->start + gaps[nextGap]->duration <= to) {
                const pf::CarriedGap& g = *gaps[nextGap++];
                if (g.start > cursor) add(GapJson(g.start - cursor, rate, nullptr, nullptr));
                add(GapJson(g.duration, rate, &g, &markerIndex));
                cursor = g.start + g.duration;
            }
            if (to > cursor && to != qormediatypes::kTime_Max) add(GapJson(to - cursor, rate, nullptr, nullptr));
        };
        const TickTime visibleEnd = VisibleEnd(track, gaps);
        bool headWhole = false, tailWhole = false;
        TickTime pos(0);
        writeTransitionsAt(pos);
        for (const auto& [start, clip] : track.Clips()) {
            if (start > pos) {
                writeEmpty(pos, start);
                writeTransitionsAt(start);
            }
            const CarriedObject* clipCarried = CarriedOf(*clip);
            if (itemsAsText && !mDigestItems && !mItemFilter && !clipCarried) {
                // A clip of the model's own on a track of its own has nothing to compare or
                // merge: its form goes straight to text.
                startItemText();
                pf::ProjectFileTextSink sink(itemsText, kItemDepth);
                EmitClip(sink, *clip, nullptr, nullptr);
                endItemText();
                pos = clip->GetEnd();
                writeTransitionsAt(pos);
                continue;
            }
            const bool head = trim && trim->head && clipCarried && trim->head->clip == clipCarried;
            const bool tail = trim && trim->tail && clipCarried && trim->tail->clip == clipCarried;
            const bool meets = (!head || start == TickTime(0)) && (!tail || clip->GetEnd() == visibleEnd);
            mWrittenFromModel = (head || tail) && !meets ? clipCarried : nullptr;
            Item item = ClipJson(*clip);
            mWrittenFromModel = nullptr;
            if (head) headWhole = item.asRead;
            if (tail) tailWhole = item.asRead;
            add(std::move(item));
            pos = clip->GetEnd();
            writeTransitionsAt(pos);
        }
        writeEmpty(pos, qormediatypes::kTime_Max);
        writeTransitionsAt(qormediatypes::kTime_Max);
        mDigestItems = digestItems;
        const TK::TrackState& s = track.GetState();
        json qv = TrackValues(track);
        qv.erase("name");
        // In the time of the track's items: a trimmed track's window starts later.
        const TickTime markerShift = carried && carried->trim ? carried->trim->from : TickTime(0);
        json markers = json::array();
        for (const TK::Marker* m : trackMarkers) {
            const CarriedObject* read = CarriedOf(*m);
            const auto found = read ? markerIndex.find(read) : markerIndex.end();
            if (found == markerIndex.end() || found->second.second) markers.push_back(MarkerJson(*m, rate, markerShift).out);
        }
        if (carried)
            for (const json& m : carried->markers) markers.push_back(m);
        json derived = {{"OTIO_SCHEMA", "Track.1"},
                        {"name", Utf8(s.name)},
                        {"kind", track.GetMediaType() == TK::kMediaType_Video ? "Video" : "Audio"},
                        {"enabled", !s.muted},
                        {"source_range", nullptr},
                        {"effects", json::array()},
                        {"markers", std::move(markers)},
                        {"metadata", {{pf::kMetadataKey, qv}}}};
        Item item = Resolve(
            carried, std::move(derived),
            [&](const json* held, const json& model) {
                return Merge(model, held, {"OTIO_SCHEMA", "name", "kind", "enabled", "source_range", "markers"});
            },
            &parts);
        // Only a track trimmed by its source range and still as read needs the items as the file
        // gave them; others are written item by item.
        if (item.out.is_object() && itemsAsText) {
            item.out["children"] = ItemsPlaceholder(std::move(itemsText));
        } else if (item.out.is_object() && (!item.asRead || !Find(&item.out, "source_range"))) {
            item.out["children"] = std::move(written);
        }
        // An edited trimmed track is written whole: what lay outside its window around what the
        // model holds now, the window over the model's part.
        if (trim && !item.asRead && item.out.is_object()) {
            json whole = json::array();
            for (const json& j : trim->before) whole.push_back(j);
            if (trim->head && !headWhole) whole.push_back(CutPiece(*trim->head, rate));
            for (json& j : item.out["children"]) whole.push_back(std::move(j));
            if (trim->tail && !tailWhole) whole.push_back(CutPiece(*trim->tail, rate));
            for (const json& j : trim->after) whole.push_back(j);
            item.out["children"] = std::move(whole);
            item.out["source_range"] = Range(trim->from, visibleEnd, &trim->window, rate);
        }
        return item;
    }

    // Where the model's part of a track ends: its last clip, transition or gap of the file.
    static TickTime VisibleEnd(const TK::Track& track, const std::vector<const pf::CarriedGap*>& gaps) {
        TickTime end(0);
        if (!track.Clips().empty()) end = std::max(end, track.Clips().rbegin()->second->GetEnd());
        for (const auto& [start, t] : track.Transitions()) end = std::max(end, t->GetEnd());
        for (const pf::CarriedGap* g : gaps) end = std::max(end, g->start + g->duration);
        return end;
    }

    // The part of an item outside a track's window: the item as read with the range of that part.
    static json CutPiece(const pf::CutItem& cut, const FrameRate& rate) {
        json piece = cut.item;
        const TickTime offset(static_cast<std::int64_t>(std::llround(static_cast<double>(cut.outsideFrom.GetTicks()) * cut.speed)));
        piece["source_range"] = Range(cut.rangeStart + offset, cut.outsideLength, Find(&cut.item, "source_range"), rate);
        return piece;
    }

    // A clip's markers, in its media time at the rate its clip is timed in.
    json ClipMarkers(const TK::ClipTrackItem& clip, const FrameRate& rate, const CarriedObject* carried) {
        json markers = json::array();
        for (const auto& m : clip.GetMarkersObject().GetMarkers()) markers.push_back(MarkerJson(*TK::AsMarkerObject(m), rate).out);
        if (carried)
            for (const json& m : carried->markers) markers.push_back(m);
        return markers;
    }

    Item MarkerJson(const TK::Marker& m) { return MarkerJson(m, mVideoRate); }

    // A marker at its time, plus shift (into the time of what holds it in the file).
    Item MarkerJson(const TK::Marker& m, const FrameRate& rate, TickTime shift = TickTime(0)) {
        const CarriedObject* carried = CarriedOf(m);
        const json* original = carried ? &carried->original : nullptr;
        json derived = Object("OTIO_SCHEMA", "Marker.2", "name", Utf8(m.GetName()), "color", MarkerColor(m.GetKind()), "marked_range",
                              Range(m.GetTime() + shift, m.GetDuration(), Find(original, "marked_range"), rate), "comment",
                              Utf8(m.GetComment()), "metadata",
                              Object(pf::kMetadataKey, Object("id", m.GetID(), "kind", MarkerKindName(m.GetKind()))));
        return Resolve(carried, std::move(derived), [&](const json* held, const json& model) {
            return Merge(model, held, {"OTIO_SCHEMA", "name", "marked_range", "comment"});
        });
    }

    // Where a track's items go in the document: a value that the document's text replaces by the
    // items' text.
    json ItemsPlaceholder(std::string text) {
        json placeholder = json::binary({}, mItemsTexts.size());
        mItemsTexts.push_back(std::move(text));
        return placeholder;
    }

public:
    // The document's text, with each track's items.
    std::string Text(const json& document) const {
        std::string text;
        std::size_t items = 0;
        for (const std::string& t : mItemsTexts) items += t.size();
        text.reserve(items + (1 << 16));
        pf::PrettyText(text, &mItemsTexts).Value(document);
        text += '\n';
        return text;
    }
    // Applied to each item of a track before it is written.
    std::function<void(json&)> mItemFilter;

private:
    // The depth of the items of a track in the document: timeline, stack, its tracks, a track,
    // its items.
    static constexpr int kItemDepth = 5;
    std::vector<std::string> mItemsTexts;
    const TK::Project& mProject;
    const TK::Sequence& mSequence;
    Mode mMode;
    // An object written from the model even when it still is as read.
    const CarriedObject* mWrittenFromModel = nullptr;
    // Whether the items being written need their digests (for their track's).
    bool mDigestItems = false;
    FrameRate mVideoRate = mSequence.GetVideoFrameRate();
    FrameRate mAudioRate = mSequence.GetAudioFrameRate();
    std::set<const TK::MasterClip*> mSeen;
    std::map<const TK::MasterClip*, std::int64_t> mMasterIDs;
    std::vector<const TK::MasterClip*> mMasters;
};

const TK::Project* SingleSequenceProject(const InterfaceRef<TK::IProject>& projectRef, ProjectFileError* error) {
    const TK::Project* project = TK::AsProjectObject(projectRef);
    if (!project || project->GetSequenceCount() != 1) {
        if (error) *error = ProjectFileError{"", "a project file holds a project of exactly one sequence"};
        return nullptr;
    }
    return project;
}

// A media reference relative to the folder `from`, made relative to `to` instead; absolute
// where no relative path leads there. Absolute references and URLs stay as they are.
std::string Rebased(const std::string& reference, const std::filesystem::path& from, const std::filesystem::path& to) {
    if (reference.empty() || reference.front() == '/' || reference.find("://") != std::string::npos) return reference;
    const std::filesystem::path target = (from / reference).lexically_normal();
    const std::filesystem::path relative = target.lexically_relative(to);
    return relative.empty() ? target.string() : relative.generic_string();
}

// Every media reference of a document written for the folder `to`: the external references'
// target URLs and the master clips' paths.
void RebaseMediaReferences(json& j, const std::filesystem::path& from, const std::filesystem::path& to) {
    if (j.is_object()) {
        if (j.value("OTIO_SCHEMA", "") == "ExternalReference.1" && j.contains("target_url") && j["target_url"].is_string())
            j["target_url"] = Rebased(j["target_url"].get<std::string>(), from, to);
        for (auto& [key, value] : j.items()) RebaseMediaReferences(value, from, to);
    } else if (j.is_array()) {
        for (auto& value : j) RebaseMediaReferences(value, from, to);
    }
}


// The text of the project's file; saved at path, relative media references made to point from
// there at the files they pointed at from the folder the project was read from.
std::optional<std::string> FileText(const InterfaceRef<TK::IProject>& projectRef, ProjectFileError* error, const std::string* path) {
    const TK::Project* project = SingleSequenceProject(projectRef, error);
    if (!project) return std::nullopt;
    Writer writer(*project, *project->GetSequenceObject(0), Writer::Mode::kWrite);
    std::optional<std::pair<std::filesystem::path, std::filesystem::path>> rebase;
    if (const std::string mediaFolder = TK::GetMediaFolder(); path && !mediaFolder.empty()) {
        std::error_code ec;
        auto from = std::filesystem::absolute(mediaFolder, ec).lexically_normal();
        auto to = std::filesystem::absolute(*path, ec).parent_path().lexically_normal();
        if (from != to) rebase.emplace(std::move(from), std::move(to));
    }
    if (rebase) writer.mItemFilter = [&](json& item) { RebaseMediaReferences(item, rebase->first, rebase->second); };
    json document = writer.Timeline();
    if (rebase) {
        if (document.contains("tracks")) RebaseMediaReferences(document["tracks"], rebase->first, rebase->second);
        auto qv = document.find("metadata");
        if (qv != document.end() && qv->contains("qv") && (*qv)["qv"].contains("master_clips")) {
            for (auto& master : (*qv)["qv"]["master_clips"])
                if (master.is_object() && master.contains("path") && master["path"].is_string())
                    master["path"] = Rebased(master["path"].get<std::string>(), rebase->first, rebase->second);
        }
    }
    return writer.Text(document);
}

}  // namespace

std::optional<std::string> ProjectFileWriter::WriteText(const InterfaceRef<TK::IProject>& projectRef, ProjectFileError* error) {
    return FileText(projectRef, error, nullptr);
}

void ProjectFileWriter::NoteReadState(const InterfaceRef<TK::IProject>& projectRef) {
    const TK::Project* project = SingleSequenceProject(projectRef, nullptr);
    if (!project) return;
    Writer writer(*project, *project->GetSequenceObject(0), Writer::Mode::kFingerprint);
    writer.Timeline();
}

bool ProjectFileWriter::WriteFile(const InterfaceRef<TK::IProject>& project, const std::string& path, ProjectFileError* error) {
    const auto text = FileText(project, error, &path);
    if (!text) return false;
    std::string reason;
    if (!FileReplace::Write(path, *text, reason)) {
        if (error) *error = ProjectFileError{path, reason};
        return false;
    }
    return true;
}

}  // namespace QV
