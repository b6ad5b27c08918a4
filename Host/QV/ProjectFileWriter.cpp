#include "QV/ProjectFileWriter.h"
#include <fstream>
#include <map>
#include <vector>
#include <nlohmann/json.hpp>
#include "QV/OtioTime.h"
#include "QV/ProjectFileFormat.h"
#include "TK/ModelAccess.h"

namespace QV {

using nlohmann::json;
using qorcore::classref::InterfaceRef;
using qormediatypes::FrameRate;
using qormediatypes::TickTime;
namespace pf = projectfile;

namespace {

std::string Utf8(const Utf16String& s) { return qorcore::utility::Utf16ToUtf8(s); }

json Ticks(TickTime t) { return t == qormediatypes::kTime_Invalid ? json(nullptr) : json(t.GetTicks()); }

json Rational(TickTime t, const FrameRate& preferred) {
    json r = {{"OTIO_SCHEMA", "RationalTime.1"}};
    if (auto frames = OtioTime::WholeFrames(t, preferred)) {
        r["rate"] = OtioTime::RateOf(preferred);
        r["value"] = *frames;
    } else {
        r["rate"] = static_cast<double>(TickTime::kTicksPerSecond);
        r["value"] = t.GetTicks();
    }
    return r;
}

json Range(TickTime start, TickTime duration, const FrameRate& preferred) {
    return json{{"OTIO_SCHEMA", "TimeRange.1"}, {"start_time", Rational(start, preferred)}, {"duration", Rational(duration, preferred)}};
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

json Parameter(const TK::ClipParameter& p) {
    json keys = json::array();
    for (const RL::Keyframe& k : p.keyframes) {
        json key = {{"time", k.position.GetTicks()}, {"value", k.value}, {"in", k.inCode}, {"out", k.outCode},
                    {"ease_in", json::array({k.easeInSpeed, k.easeInInfluence})},
                    {"ease_out", json::array({k.easeOutSpeed, k.easeOutInfluence})}};
        if (k.kind != 0) key["kind"] = k.kind;
        keys.push_back(key);
    }
    return json{{"value", p.value}, {"keyframes", keys}};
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

class Writer {
public:
    Writer(const TK::Project& project, const TK::Sequence& sequence) : mProject(project), mSequence(sequence) {
        for (const auto& m : project.MasterClips()) AddMaster(m.Get());
        // A clip whose master clip never joined the project still keeps its media.
        for (const TK::Track* track : sequence.AllTracks())
            for (const auto& [start, clip] : track->Clips()) AddMaster(clip->GetMasterClipObject().Get());
    }

    json Timeline() {
        json meta = {{"version", pf::kFormatVersion}, {"project", ProjectJson()}, {"sequence", SequenceJson()}, {"master_clips", MasterClips()}};
        json tracks = json::array();
        for (const TK::MediaType& type : {TK::kMediaType_Video, TK::kMediaType_Audio}) {
            const TK::TrackGroup& group = mSequence.GetTrackGroupObject(type);
            for (std::int32_t i = 0; i < group.GetTrackCount(); ++i) tracks.push_back(TrackJson(*group.GetTrackObject(i)));
        }
        json markers = json::array();
        for (const TK::Markers* list : {&mSequence.GetMarkersObject(), &mSequence.GetDVDMarkersObject()})
            for (const auto& m : list->GetMarkers()) markers.push_back(MarkerJson(*m));
        json stack = {{"OTIO_SCHEMA", "Stack.1"}, {"name", "tracks"}, {"source_range", nullptr}, {"effects", json::array()},
                      {"markers", markers}, {"enabled", true}, {"metadata", json::object()}, {"children", tracks}};
        return json{{"OTIO_SCHEMA", "Timeline.1"}, {"name", Utf8(mSequence.GetName())}, {"global_start_time", nullptr},
                    {"metadata", {{pf::kMetadataKey, meta}}}, {"tracks", stack}};
    }

private:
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
                    {"properties", Properties(mSequence.GetPropertyStore())}};
    }

    void AddMaster(const TK::MasterClip* m) {
        if (mMasterIDs.emplace(m, static_cast<std::int64_t>(mMasters.size())).second) mMasters.push_back(m);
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

    const FrameRate& RateFor(const TK::MediaType& type) const {
        return type == TK::kMediaType_Video ? mVideoRate : mAudioRate;
    }

    json MediaReference(const TK::ClipTrackItem& clip) const {
        const TK::MasterClip& m = *clip.GetMasterClipObject();
        const FrameRate& rate = RateFor(clip.GetMediaType());
        json available = nullptr;
        if (m.HasFixedEnd()) available = Range(m.GetMediaStart(), m.GetDuration(clip.GetMediaType()), rate);
        json ref = {{"name", Utf8(m.GetName())}, {"available_range", available}, {"metadata", json::object()}};
        if (m.GetMediaPath().empty()) {
            ref["OTIO_SCHEMA"] = "MissingReference.1";
        } else {
            ref["OTIO_SCHEMA"] = "ExternalReference.1";
            ref["target_url"] = m.GetMediaPath();
        }
        return ref;
    }

    json ClipJson(const TK::ClipTrackItem& clip) const {
        const TK::ClipTiming& t = clip.GetTiming();
        const TK::ClipAttributes& a = clip.GetAttributes();
        const FrameRate& rate = RateFor(clip.GetMediaType());
        json effects = json::array();
        if (t.speed != 1.0 || t.reversed)
            effects.push_back(json{{"OTIO_SCHEMA", "LinearTimeWarp.1"}, {"name", ""}, {"effect_name", "LinearTimeWarp"},
                                   {"time_scalar", t.reversed ? -t.speed : t.speed}, {"metadata", json::object()}});
        json qv = {{"master_clip", mMasterIDs.at(clip.GetMasterClipObject().Get())},
                   {"out_point", t.outPoint.GetTicks()},
                   {"speed", t.speed},
                   {"reversed", t.reversed},
                   {"link", clip.GetLinkID()},
                   {"group", clip.GetGroupID()},
                   {"audio_stream", a.audioStreamIndex},
                   {"opacity", Parameter(a.opacity)},
                   {"volume", Parameter(a.volume)},
                   {"time_remapping", Parameter(a.timeRemapping)},
                   {"properties", Properties(clip.GetPropertyStore())}};
        return json{{"OTIO_SCHEMA", "Clip.1"},
                    {"name", Utf8(a.name)},
                    {"enabled", !a.disabled},
                    {"source_range", Range(t.inPoint, t.end - t.start, rate)},
                    {"effects", effects},
                    {"markers", json::array()},
                    {"media_reference", MediaReference(clip)},
                    {"metadata", {{pf::kMetadataKey, qv}}}};
    }

    json GapJson(TickTime duration, const FrameRate& rate) const {
        return json{{"OTIO_SCHEMA", "Gap.1"}, {"name", ""}, {"source_range", Range(TickTime(0), duration, rate)},
                    {"effects", json::array()}, {"markers", json::array()}, {"enabled", true}, {"metadata", json::object()}};
    }

    json TransitionJson(const TK::TransitionTrackItem& tr, const FrameRate& rate) const {
        const TK::TransitionTiming& t = tr.GetTiming();
        return json{{"OTIO_SCHEMA", "Transition.1"},
                    {"name", Utf8(tr.GetTransitionName())},
                    {"transition_type", "SMPTE_Dissolve"},
                    {"in_offset", Rational(t.cut - t.start, rate)},
                    {"out_offset", Rational(t.end - t.cut, rate)},
                    {"metadata", {{pf::kMetadataKey, {{"properties", Properties(tr.GetPropertyStore())}}}}}};
    }

    json TrackJson(const TK::Track& track) const {
        const FrameRate& rate = RateFor(track.GetMediaType());
        json children = json::array();
        auto transition = track.Transitions().begin();
        auto writeTransitionsAt = [&](TickTime cut) {
            for (; transition != track.Transitions().end() && transition->second->GetCutPoint() <= cut; ++transition)
                children.push_back(TransitionJson(*transition->second, rate));
        };
        TickTime pos(0);
        writeTransitionsAt(pos);
        for (const auto& [start, clip] : track.Clips()) {
            if (start > pos) {
                children.push_back(GapJson(start - pos, rate));
                writeTransitionsAt(start);
            }
            children.push_back(ClipJson(*clip));
            pos = clip->GetEnd();
            writeTransitionsAt(pos);
        }
        writeTransitionsAt(qormediatypes::kTime_Max);
        const TK::TrackState& s = track.GetState();
        json qv = {{"role", RoleName(track.GetRole())}, {"locked", s.locked}, {"muted", s.muted}, {"solo", s.solo},
                   {"targeted", s.targeted}, {"fader", Parameter(s.fader)}, {"properties", Properties(track.GetPropertyStore())}};
        return json{{"OTIO_SCHEMA", "Track.1"},
                    {"name", Utf8(s.name)},
                    {"kind", track.GetMediaType() == TK::kMediaType_Video ? "Video" : "Audio"},
                    {"enabled", !s.muted},
                    {"source_range", nullptr},
                    {"effects", json::array()},
                    {"markers", json::array()},
                    {"metadata", {{pf::kMetadataKey, qv}}},
                    {"children", children}};
    }

    json MarkerJson(const TK::IMarker& m) const {
        return json{{"OTIO_SCHEMA", "Marker.1"},
                    {"name", Utf8(m.GetName())},
                    {"color", MarkerColor(m.GetKind())},
                    {"marked_range", Range(m.GetTime(), m.GetDuration(), mVideoRate)},
                    {"metadata",
                     {{pf::kMetadataKey, {{"id", m.GetID()}, {"kind", MarkerKindName(m.GetKind())}, {"comment", Utf8(m.GetComment())}}}}}};
    }

    const TK::Project& mProject;
    const TK::Sequence& mSequence;
    FrameRate mVideoRate = mSequence.GetVideoFrameRate();
    FrameRate mAudioRate = mSequence.GetAudioFrameRate();
    std::map<const TK::MasterClip*, std::int64_t> mMasterIDs;
    std::vector<const TK::MasterClip*> mMasters;
};

}  // namespace

std::optional<std::string> ProjectFileWriter::WriteText(const InterfaceRef<TK::IProject>& projectRef, ProjectFileError* error) {
    const TK::Project* project = TK::AsProjectObject(projectRef);
    if (!project || project->GetSequenceCount() != 1) {
        if (error) *error = ProjectFileError{"", "a project file holds a project of exactly one sequence"};
        return std::nullopt;
    }
    Writer writer(*project, *project->GetSequenceObject(0));
    return writer.Timeline().dump(4, ' ', false, json::error_handler_t::replace) + "\n";
}

bool ProjectFileWriter::WriteFile(const InterfaceRef<TK::IProject>& project, const std::string& path, ProjectFileError* error) {
    auto text = WriteText(project, error);
    if (!text) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out << *text;
    if (!out) {
        if (error) *error = ProjectFileError{path, "the file could not be written"};
        return false;
    }
    return true;
}

}  // namespace QV
