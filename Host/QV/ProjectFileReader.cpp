#include "QV/ProjectFileReader.h"
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include "QV/ModelConsistency.h"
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

struct ReadError {
    std::string place;
    std::string reason;
};

[[noreturn]] void Fail(const std::string& place, const std::string& reason) { throw ReadError{place, reason}; }

std::string Join(const std::string& base, const std::string& key) { return base.empty() ? key : base + "." + key; }
std::string Index(const std::string& base, std::size_t i) { return base + "[" + std::to_string(i) + "]"; }

Utf16String U16(const std::string& s) { return qorcore::utility::Utf8ToUtf16(s); }

// Bare NaN and Infinity tokens outside strings become null, padded so that places in the
// text stay where they were (a bare Inf, one letter shorter, moves the rest of its line by one).
std::string WithoutNonFiniteTokens(std::string_view text) {
    std::string out(text);
    bool inString = false;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const char c = out[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
            continue;
        }
        for (const char* token : {"-Infinity", "Infinity", "-Inf", "Inf", "NaN"}) {
            const std::size_t n = std::char_traits<char>::length(token);
            if (out.compare(i, n, token) != 0) continue;
            const char after = i + n < out.size() ? out[i + n] : ' ';
            if (std::isalnum(static_cast<unsigned char>(after)) || after == '_') continue;
            const std::string replacement = n >= 4 ? std::string("null") + std::string(n - 4, ' ') : std::string("null");
            out.replace(i, n, replacement);
            i += replacement.size() - 1;
            break;
        }
    }
    return out;
}

std::string LineAndColumn(std::string_view text, std::size_t byte) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    std::ostringstream s;
    s << "line " << line << ", column " << (column > 1 ? column - 1 : 1);
    return s.str();
}

// Typed access with places in the messages.
const json& Member(const json& o, const char* key, const std::string& place) {
    if (!o.is_object()) Fail(place, "expected an object");
    auto it = o.find(key);
    if (it == o.end()) Fail(Join(place, key), "missing");
    return *it;
}
const json* Optional(const json& o, const char* key) {
    if (!o.is_object()) return nullptr;
    auto it = o.find(key);
    return it == o.end() || it->is_null() ? nullptr : &*it;
}
std::string String(const json& v, const std::string& place) {
    if (!v.is_string()) Fail(place, "expected a text");
    return v.get<std::string>();
}
std::string OptString(const json& o, const char* key, const std::string& place, const std::string& fallback = {}) {
    const json* v = Optional(o, key);
    return v ? String(*v, Join(place, key)) : fallback;
}
bool Bool(const json& v, const std::string& place) {
    if (!v.is_boolean()) Fail(place, "expected true or false");
    return v.get<bool>();
}
bool OptBool(const json& o, const char* key, const std::string& place, bool fallback) {
    const json* v = Optional(o, key);
    return v ? Bool(*v, Join(place, key)) : fallback;
}
std::int64_t Int(const json& v, const std::string& place) {
    if (v.is_number_integer()) {
        if (v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) Fail(place, "number too large");
        return v.get<std::int64_t>();
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15) return static_cast<std::int64_t>(d);
    }
    Fail(place, "expected a whole number");
}
std::int64_t OptInt(const json& o, const char* key, const std::string& place, std::int64_t fallback) {
    const json* v = Optional(o, key);
    return v ? Int(*v, Join(place, key)) : fallback;
}
std::int32_t OptInt32(const json& o, const char* key, const std::string& place, std::int32_t fallback) {
    const std::int64_t n = OptInt(o, key, place, fallback);
    if (n < INT32_MIN || n > INT32_MAX) Fail(Join(place, key), "number out of the 32-bit range");
    return static_cast<std::int32_t>(n);
}
double Double(const json& v, const std::string& place) {
    if (!v.is_number()) Fail(place, "expected a number");
    return v.get<double>();
}
TickTime OptTicks(const json& o, const char* key, const std::string& place) {
    const json* v = Optional(o, key);
    return v ? TickTime(Int(*v, Join(place, key))) : qormediatypes::kTime_Invalid;
}
void ExpectSchema(const json& o, const std::string& place, std::initializer_list<const char*> schemas) {
    if (!o.is_object()) Fail(place, "expected an object");
    auto it = o.find("OTIO_SCHEMA");
    if (it == o.end() || !it->is_string()) Fail(place, "missing OTIO_SCHEMA");
    for (const char* s : schemas)
        if (*it == s) return;
    std::string expected;
    for (const char* s : schemas) expected += (expected.empty() ? "" : " or ") + std::string(s);
    Fail(place, "expected " + expected + ", found " + it->get<std::string>());
}
std::string Schema(const json& o, const std::string& place) {
    if (!o.is_object()) Fail(place, "expected an object");
    auto it = o.find("OTIO_SCHEMA");
    if (it == o.end() || !it->is_string()) Fail(place, "missing OTIO_SCHEMA");
    return it->get<std::string>();
}

TickTime Rational(const json& o, const std::string& place) {
    ExpectSchema(o, place, {"RationalTime.1"});
    const json& rateJson = Member(o, "rate", place);
    const double rateNumber = Double(rateJson, Join(place, "rate"));
    auto rate = OtioTime::ExactRate(rateNumber);
    if (!rate)
        Fail(Join(place, "rate"), "rate " + rateJson.dump() + " does not convert to ticks exactly (whole rates and NTSC rates do)");
    const json& value = Member(o, "value", place);
    std::optional<TickTime> ticks;
    if (value.is_number_integer() && !(value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)))
        ticks = OtioTime::ToTicks(value.get<std::int64_t>(), *rate);
    else if (value.is_number())
        ticks = OtioTime::ToTicks(value.get<double>(), *rate);
    else
        Fail(Join(place, "value"), "expected a number");
    if (!ticks) Fail(place, "time " + value.dump() + " at rate " + rateJson.dump() + " is not a whole number of ticks");
    return *ticks;
}

struct Range {
    TickTime start;
    TickTime duration;
};
Range TimeRangeOf(const json& o, const std::string& place) {
    ExpectSchema(o, place, {"TimeRange.1"});
    Range r{Rational(Member(o, "start_time", place), Join(place, "start_time")), Rational(Member(o, "duration", place), Join(place, "duration"))};
    if (r.duration < TickTime(0)) Fail(Join(place, "duration"), "negative duration");
    return r;
}

TK::PropertyStore PropertiesOf(const json* qv, const std::string& place) {
    TK::PropertyStore store;
    const json* props = qv ? Optional(*qv, "properties") : nullptr;
    if (!props) return store;
    const std::string at = Join(place, "properties");
    if (!props->is_object()) Fail(at, "expected an object");
    for (auto entry = props->begin(); entry != props->end(); ++entry) {
        const std::string key = entry.key();
        const json& v = entry.value();
        const std::string kp = Join(at, key);
        if (!v.is_object() || v.size() != 1) Fail(kp, "expected one typed value");
        const std::string type = v.begin().key();
        const json& value = v.begin().value();
        TK::PropertyValue pv;
        if (type == "bool") pv = Bool(value, kp);
        else if (type == "int32") {
            const std::int64_t n = Int(value, kp);
            if (n < INT32_MIN || n > INT32_MAX) Fail(kp, "number out of the 32-bit range");
            pv = static_cast<std::int32_t>(n);
        } else if (type == "float") pv = static_cast<float>(Double(value, kp));
        else if (type == "double") pv = Double(value, kp);
        else if (type == "ticks") pv = TickTime(Int(value, kp));
        else if (type == "string") pv = String(value, kp);
        else Fail(kp, "unknown property type " + type);
        bool changed = false;
        store.Set(key, pv, true, changed);
    }
    return store;
}

// A keyframe is [time, value] or an object with time, value, in and out interpolation codes,
// ease_in and ease_out as [speed, influence] and a speed keyframe kind.
RL::Keyframe KeyframeOf(const json& k, const std::string& kp) {
    RL::Keyframe key;
    if (k.is_array()) {
        if (k.size() != 2) Fail(kp, "expected a time and a value");
        key.position = TickTime(Int(k[0], kp));
        key.value = Double(k[1], kp);
        return key;
    }
    if (!k.is_object()) Fail(kp, "expected a keyframe");
    key.position = TickTime(Int(Member(k, "time", kp), Join(kp, "time")));
    key.value = Double(Member(k, "value", kp), Join(kp, "value"));
    auto code = [&](const char* name, std::int32_t fallback) {
        const json* v = Optional(k, name);
        if (!v) return fallback;
        const std::int64_t c = Int(*v, Join(kp, name));
        if (c < RL::kInterpolation_Hold || c > RL::kInterpolation_RampEnd) Fail(Join(kp, name), "unknown interpolation");
        return static_cast<std::int32_t>(c);
    };
    key.inCode = code("in", RL::kInterpolation_Linear);
    key.outCode = code("out", RL::kInterpolation_Linear);
    auto ease = [&](const char* name, double& speed, double& influence) {
        const json* v = Optional(k, name);
        if (!v) return;
        if (!v->is_array() || v->size() != 2) Fail(Join(kp, name), "expected a speed and an influence");
        speed = Double((*v)[0], Join(kp, name));
        influence = Double((*v)[1], Join(kp, name));
        if (!(influence > 0.0 && influence <= 1.0)) Fail(Join(kp, name), "an influence lies in (0, 1]");
    };
    ease("ease_in", key.easeInSpeed, key.easeInInfluence);
    ease("ease_out", key.easeOutSpeed, key.easeOutInfluence);
    if (const json* v = Optional(k, "kind")) {
        const std::int64_t kind = Int(*v, Join(kp, "kind"));
        if (kind != 0 && (kind < RL::kSpeedKeyframe_Plain || kind > RL::kSpeedKeyframe_FirstHalf)) Fail(Join(kp, "kind"), "unknown keyframe kind");
        key.kind = static_cast<std::uint32_t>(kind);
    }
    return key;
}

TK::ClipParameter ParameterOf(const json* qv, const char* key, const std::string& place, TK::ClipParameter fallback) {
    const json* p = qv ? Optional(*qv, key) : nullptr;
    if (!p) return fallback;
    const std::string at = Join(place, key);
    TK::ClipParameter result;
    result.value = Double(Member(*p, "value", at), Join(at, "value"));
    if (const json* keys = Optional(*p, "keyframes")) {
        if (!keys->is_array()) Fail(Join(at, "keyframes"), "expected a list");
        for (std::size_t i = 0; i < keys->size(); ++i) {
            const std::string kp = Index(Join(at, "keyframes"), i);
            RL::Keyframe k = KeyframeOf((*keys)[i], kp);
            if (!result.keyframes.empty() && k.position <= result.keyframes.back().position)
                Fail(kp, "keyframes are listed in time order, one at a time");
            result.keyframes.push_back(k);
        }
    }
    return result;
}

const json* QvOf(const json& o) {
    const json* meta = Optional(o, "metadata");
    return meta ? Optional(*meta, pf::kMetadataKey) : nullptr;
}

void RefuseNonEmpty(const json& o, const char* key, const std::string& place, const char* what) {
    const json* v = Optional(o, key);
    if (v && !(v->is_array() && v->empty())) Fail(Join(place, key), std::string(what) + " are not supported here");
}

FrameRate FrameRateOfTicks(std::int64_t ticks, const std::string& place) {
    if (ticks <= 0) Fail(place, "frame duration must be positive");
    return FrameRate::FromTicks(ticks);
}

qormediatypes::TimeDisplay DisplayFor(const FrameRate& rate) {
    using qormediatypes::TimeDisplay;
    if (rate == qormediatypes::kFrameRate_Video24) return TimeDisplay::kTimeDisplay_24Timecode;
    if (rate == qormediatypes::kFrameRate_Video25) return TimeDisplay::kTimeDisplay_25Timecode;
    if (rate == qormediatypes::kFrameRate_Video2997) return TimeDisplay::kTimeDisplay_2997DropTimecode;
    return TimeDisplay::kTimeDisplay_30Timecode;
}

// What the file says, before anything is built.
struct MediaDesc {
    TK::MasterClipInfo info;
    TK::PropertyStore properties;
};
struct ClipDesc {
    std::size_t media = 0;
    TK::ClipTiming timing;
    TK::ClipAttributes attributes;
    std::uint64_t link = 0, group = 0;
    TK::PropertyStore properties;
    std::string place;
};
struct TransitionDesc {
    Utf16String name;
    TK::TransitionTiming timing;
    TK::PropertyStore properties;
    std::string place;
};
struct TrackDesc {
    TK::MediaType type;
    TK::TrackRole role = TK::TrackRole::kNormal;
    TK::TrackState state;
    std::vector<ClipDesc> clips;
    std::vector<TransitionDesc> transitions;
    TK::PropertyStore properties;
    std::string place;
};
struct MarkerDesc {
    std::uint64_t id = 0;
    TK::MarkerInfo info;
    std::string place;
};

class Reader {
public:
    explicit Reader(const json& root) : mRoot(root) {}

    InterfaceRef<TK::Project> Read(const Utf16String& fallbackName) {
        ExpectSchema(mRoot, "", {"Timeline.1"});
        const json* qv = QvOf(mRoot);
        ReadMasterClipTable(qv);
        const json& stack = Member(mRoot, "tracks", "");
        ExpectSchema(stack, "tracks", {"Stack.1"});
        RefuseNonEmpty(stack, "effects", "tracks", "effects");
        const json& children = Member(stack, "children", "tracks");
        if (!children.is_array()) Fail("tracks.children", "expected a list");
        for (std::size_t i = 0; i < children.size(); ++i) mTracks.push_back(ReadTrack(children[i], Index("tracks.children", i)));
        if (const json* markers = Optional(stack, "markers")) ReadMarkers(*markers, "tracks.markers");
        return Build(qv, fallbackName);
    }

private:
    void ReadMasterClipTable(const json* qv) {
        const json* table = qv ? Optional(*qv, "master_clips") : nullptr;
        if (!table) return;
        const std::string at = "metadata.qv.master_clips";
        if (!table->is_array()) Fail(at, "expected a list");
        for (std::size_t i = 0; i < table->size(); ++i) {
            const json& m = (*table)[i];
            const std::string mp = Index(at, i);
            if (Int(Member(m, "id", mp), Join(mp, "id")) != static_cast<std::int64_t>(i)) Fail(Join(mp, "id"), "ids must count from 0");
            MediaDesc d;
            d.info.name = U16(OptString(m, "name", mp));
            d.info.mediaPath = OptString(m, "path", mp);
            d.info.hasVideo = OptBool(m, "has_video", mp, false);
            d.info.hasAudio = OptBool(m, "has_audio", mp, false);
            d.info.mediaStart = TickTime(OptInt(m, "media_start", mp, 0));
            d.info.videoDuration = TickTime(OptInt(m, "video_duration", mp, 0));
            d.info.audioDuration = TickTime(OptInt(m, "audio_duration", mp, 0));
            d.info.still = OptBool(m, "still", mp, false);
            d.info.fixedEnd = OptBool(m, "fixed_end", mp, true);
            d.info.contentType = OptInt32(m, "content_type", mp, 0);
            if (d.info.videoDuration < TickTime(0) || d.info.audioDuration < TickTime(0)) Fail(mp, "negative duration");
            if (!d.info.hasVideo && !d.info.hasAudio) Fail(mp, "media with neither video nor audio");
            d.properties = PropertiesOf(&m, mp);
            mMedia.push_back(std::move(d));
        }
        mTableSize = mMedia.size();
    }

    TrackDesc ReadTrack(const json& t, const std::string& place) {
        const std::string schema = Schema(t, place);
        if (schema == "Stack.1") Fail(place, "nested stacks are not supported");
        ExpectSchema(t, place, {"Track.1"});
        TrackDesc d;
        d.place = place;
        const std::string kind = OptString(t, "kind", place, "");
        if (kind == "Video") d.type = TK::kMediaType_Video;
        else if (kind == "Audio") d.type = TK::kMediaType_Audio;
        else Fail(Join(place, "kind"), "unknown media kind '" + kind + "'");
        RefuseNonEmpty(t, "effects", place, "effects");
        RefuseNonEmpty(t, "markers", place, "markers on tracks");
        if (Optional(t, "source_range")) Fail(Join(place, "source_range"), "a trimmed track is not supported");
        const json* qv = QvOf(t);
        d.state.name = U16(OptString(t, "name", place));
        d.state.muted = !OptBool(t, "enabled", place, true);
        if (qv) {
            const std::string qp = Join(place, "metadata.qv");
            const std::string role = OptString(*qv, "role", qp, pf::kRoleNormal);
            if (role == pf::kRoleNarration) d.role = TK::TrackRole::kNarration;
            else if (role == pf::kRoleSoundtrack) d.role = TK::TrackRole::kSoundtrack;
            else if (role != pf::kRoleNormal) Fail(Join(qp, "role"), "unknown track role '" + role + "'");
            if (d.role != TK::TrackRole::kNormal && d.type != TK::kMediaType_Audio) Fail(Join(qp, "role"), "only audio tracks have this role");
            d.state.locked = OptBool(*qv, "locked", qp, false);
            d.state.muted = OptBool(*qv, "muted", qp, d.state.muted);
            d.state.solo = OptBool(*qv, "solo", qp, false);
            d.state.targeted = OptBool(*qv, "targeted", qp, false);
            d.state.fader = ParameterOf(qv, "fader", qp, d.state.fader);
            d.properties = PropertiesOf(qv, qp);
        }
        const json& children = Member(t, "children", place);
        if (!children.is_array()) Fail(Join(place, "children"), "expected a list");
        TickTime pos(0);
        for (std::size_t i = 0; i < children.size(); ++i) {
            const json& item = children[i];
            const std::string ip = Index(Join(place, "children"), i);
            const std::string s = Schema(item, ip);
            if (s == "Clip.1" || s == "Clip.2") {
                d.clips.push_back(ReadClip(item, ip, d.type, pos));
                pos = d.clips.back().timing.end;
            } else if (s == "Gap.1") {
                pos += ReadGap(item, ip);
            } else if (s == "Transition.1") {
                d.transitions.push_back(ReadTransition(item, ip, pos));
            } else if (s == "Stack.1" || s == "Track.1") {
                Fail(ip, "nested " + std::string(s == "Stack.1" ? "stacks" : "tracks") + " are not supported");
            } else {
                Fail(ip, "unsupported item " + s);
            }
            if (pos > qormediatypes::kTime_Max) Fail(ip, "the track is too long");
        }
        return d;
    }

    TickTime ReadGap(const json& g, const std::string& place) {
        RefuseNonEmpty(g, "effects", place, "effects");
        RefuseNonEmpty(g, "markers", place, "markers on gaps");
        const json* range = Optional(g, "source_range");
        if (!range) Fail(Join(place, "source_range"), "a gap needs a source range");
        return TimeRangeOf(*range, Join(place, "source_range")).duration;
    }

    std::size_t MediaFor(const json* ref, const std::string& place, const TK::MediaType& type, const json* qv,
                         std::optional<Range>& available) {
        available.reset();
        std::string schema = "MissingReference.1";
        if (ref) {
            schema = Schema(*ref, place);
            if (schema != "ExternalReference.1" && schema != "MissingReference.1")
                Fail(place, "unsupported media reference " + schema);
            if (const json* r = Optional(*ref, "available_range")) available = TimeRangeOf(*r, Join(place, "available_range"));
        }
        if (qv) {
            if (const json* id = Optional(*qv, "master_clip")) {
                const std::int64_t n = Int(*id, "metadata.qv.master_clip");
                if (n < 0 || static_cast<std::size_t>(n) >= mTableSize) Fail(place, "names a master clip that the file does not list");
                return static_cast<std::size_t>(n);
            }
        }
        std::string url = ref ? OptString(*ref, "target_url", place) : std::string();
        std::string name = ref ? OptString(*ref, "name", place) : std::string();
        std::ostringstream key;
        key << schema << '\n' << url << '\n' << name << '\n';
        if (available) key << available->start.GetTicks() << ' ' << available->duration.GetTicks();
        auto it = mMediaByKey.find(key.str());
        std::size_t index;
        if (it == mMediaByKey.end()) {
            MediaDesc d;
            d.info.name = U16(name.empty() ? url : name);
            d.info.mediaPath = url;
            d.info.hasVideo = d.info.hasAudio = false;
            d.info.fixedEnd = available.has_value();
            if (available) d.info.mediaStart = available->start;
            index = mMedia.size();
            mMedia.push_back(std::move(d));
            mMediaByKey.emplace(key.str(), index);
        } else {
            index = it->second;
        }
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

    ClipDesc ReadClip(const json& c, const std::string& place, const TK::MediaType& type, TickTime pos) {
        ClipDesc d;
        d.place = place;
        RefuseNonEmpty(c, "markers", place, "markers on clips");
        const json* qv = QvOf(c);
        const std::string qp = Join(place, "metadata.qv");
        const json* ref = nullptr;
        std::string refPlace = Join(place, "media_reference");
        if (Schema(c, place) == "Clip.2") {
            const std::string key = OptString(c, "active_media_reference_key", place, "DEFAULT_MEDIA");
            if (const json* refs = Optional(c, "media_references")) ref = Optional(*refs, key.c_str());
            refPlace = Join(Join(place, "media_references"), key);
        } else {
            ref = Optional(c, "media_reference");
        }
        std::optional<Range> available;
        d.media = MediaFor(ref, refPlace, type, qv, available);
        const MediaDesc& media = mMedia[d.media];
        if (!(type == TK::kMediaType_Video ? media.info.hasVideo : media.info.hasAudio))
            Fail(place, std::string("its master clip has no ") + (type == TK::kMediaType_Video ? "video" : "audio"));

        Range source;
        if (const json* r = Optional(c, "source_range")) source = TimeRangeOf(*r, Join(place, "source_range"));
        else if (available) source = *available;
        else Fail(Join(place, "source_range"), "no source range, and the media has no available range");
        if (source.duration <= TickTime(0)) Fail(Join(place, "source_range.duration"), "a clip must last longer than no time");

        double speed = 1.0;
        bool reversed = false;
        if (const json* effects = Optional(c, "effects")) {
            if (!effects->is_array()) Fail(Join(place, "effects"), "expected a list");
            for (std::size_t i = 0; i < effects->size(); ++i) {
                const std::string ep = Index(Join(place, "effects"), i);
                const std::string s = Schema((*effects)[i], ep);
                if (s != "LinearTimeWarp.1") Fail(ep, "effect " + s + " is not supported");
                if (i > 0) Fail(ep, "more than one time warp");
                const double scalar = Double(Member((*effects)[i], "time_scalar", ep), Join(ep, "time_scalar"));
                if (!std::isfinite(scalar) || scalar == 0.0) Fail(Join(ep, "time_scalar"), "a frozen or endless clip is not supported");
                speed = std::fabs(scalar);
                reversed = scalar < 0.0;
            }
        }
        d.timing.start = pos;
        d.timing.end = pos + source.duration;
        d.timing.inPoint = source.start;
        d.timing.speed = speed;
        d.timing.reversed = reversed;
        d.timing.outPoint = source.start + TickTime(static_cast<std::int64_t>(std::llround(static_cast<double>(source.duration.GetTicks()) * speed)));
        d.attributes.name = U16(OptString(c, "name", place));
        d.attributes.disabled = !OptBool(c, "enabled", place, true);
        if (qv) {
            if (const json* v = Optional(*qv, "speed")) {
                d.timing.speed = Double(*v, Join(qp, "speed"));
                if (!(d.timing.speed > 0.0) || !std::isfinite(d.timing.speed)) Fail(Join(qp, "speed"), "speed must be positive");
            }
            d.timing.reversed = OptBool(*qv, "reversed", qp, d.timing.reversed);
            if (const json* v = Optional(*qv, "out_point")) d.timing.outPoint = TickTime(Int(*v, Join(qp, "out_point")));
            const std::int64_t link = OptInt(*qv, "link", qp, 0), group = OptInt(*qv, "group", qp, 0);
            if (link < 0 || group < 0) Fail(qp, "link and group ids are not negative");
            d.link = static_cast<std::uint64_t>(link);
            d.group = static_cast<std::uint64_t>(group);
            d.attributes.audioStreamIndex = OptInt32(*qv, "audio_stream", qp, 0);
            if (d.attributes.audioStreamIndex < 0) Fail(Join(qp, "audio_stream"), "stream numbers are not negative");
            d.properties = PropertiesOf(qv, qp);
        }
        d.attributes.opacity = ParameterOf(qv, "opacity", qp, d.attributes.opacity);
        d.attributes.volume = ParameterOf(qv, "volume", qp, d.attributes.volume);
        d.attributes.timeRemapping = ParameterOf(qv, "time_remapping", qp, d.attributes.timeRemapping);
        if (d.timing.outPoint < d.timing.inPoint) Fail(place, "the clip's out point lies before its in point");
        return d;
    }

    TransitionDesc ReadTransition(const json& t, const std::string& place, TickTime cut) {
        TransitionDesc d;
        d.place = place;
        const TickTime in = Rational(Member(t, "in_offset", place), Join(place, "in_offset"));
        const TickTime out = Rational(Member(t, "out_offset", place), Join(place, "out_offset"));
        if (in < TickTime(0)) Fail(Join(place, "in_offset"), "negative duration");
        if (out < TickTime(0)) Fail(Join(place, "out_offset"), "negative duration");
        if (in + out <= TickTime(0)) Fail(place, "a transition must last longer than no time");
        d.timing = TK::TransitionTiming{cut - in, cut + out, cut};
        if (d.timing.start < TickTime(0)) Fail(Join(place, "in_offset"), "the transition starts before the track");
        std::string name = OptString(t, "name", place);
        if (name.empty()) name = OptString(t, "transition_type", place);
        d.name = U16(name);
        d.properties = PropertiesOf(QvOf(t), Join(place, "metadata.qv"));
        return d;
    }

    void ReadMarkers(const json& list, const std::string& place) {
        if (!list.is_array()) Fail(place, "expected a list");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const json& m = list[i];
            const std::string mp = Index(place, i);
            ExpectSchema(m, mp, {"Marker.1", "Marker.2"});
            MarkerDesc d;
            d.place = mp;
            const Range r = TimeRangeOf(Member(m, "marked_range", mp), Join(mp, "marked_range"));
            if (r.start < TickTime(0)) Fail(Join(mp, "marked_range.start_time"), "a marker before the start of the sequence");
            d.info.time = r.start;
            d.info.duration = r.duration;
            d.info.name = U16(OptString(m, "name", mp));
            if (const json* qv = QvOf(m)) {
                const std::string qp = Join(mp, "metadata.qv");
                const std::int64_t id = OptInt(*qv, "id", qp, 0);
                if (id < 0) Fail(Join(qp, "id"), "marker ids are not negative");
                d.id = static_cast<std::uint64_t>(id);
                d.info.comment = U16(OptString(*qv, "comment", qp));
                const std::string kind = OptString(*qv, "kind", qp, pf::kMarkerSequence);
                if (kind == pf::kMarkerSequence) d.info.kind = TK::MarkerKind::kSequence;
                else if (kind == pf::kMarkerBeat) d.info.kind = TK::MarkerKind::kBeat;
                else if (kind == pf::kMarkerDiscScene) d.info.kind = TK::MarkerKind::kDiscScene;
                else if (kind == pf::kMarkerDiscMainMenu) d.info.kind = TK::MarkerKind::kDiscMainMenu;
                else if (kind == pf::kMarkerDiscStopPoint) d.info.kind = TK::MarkerKind::kDiscStopPoint;
                else Fail(Join(qp, "kind"), "unknown marker kind '" + kind + "'");
            }
            mMarkers.push_back(std::move(d));
        }
    }

    FrameRate GuessVideoRate() const {
        // The first video clip whose start and length are whole frames of a usual rate.
        for (const FrameRate& r : {qormediatypes::kFrameRate_Video24, qormediatypes::kFrameRate_Video25, qormediatypes::kFrameRate_Video2997,
                                   qormediatypes::kFrameRate_Video30, qormediatypes::kFrameRate_Video23976,
                                   qormediatypes::kFrameRate_Video50, qormediatypes::kFrameRate_Video5994, qormediatypes::kFrameRate_Video60}) {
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

    InterfaceRef<TK::Project> Build(const json* qv, const Utf16String& fallbackName) {
        const json* pj = qv ? Optional(*qv, "project") : nullptr;
        const json* sj = qv ? Optional(*qv, "sequence") : nullptr;
        const std::string pp = "metadata.qv.project", sp = "metadata.qv.sequence";

        TK::SequenceLayout layout;
        layout.name = U16(OptString(mRoot, "name", ""));
        layout.videoTracks = layout.audioTracks = 0;
        layout.roleTracks = false;
        layout.videoFrameRate = sj && Optional(*sj, "video_frame_ticks")
                                    ? FrameRateOfTicks(OptInt(*sj, "video_frame_ticks", sp, 0), Join(sp, "video_frame_ticks"))
                                    : GuessVideoRate();
        layout.audioFrameRate = sj && Optional(*sj, "audio_frame_ticks")
                                    ? FrameRateOfTicks(OptInt(*sj, "audio_frame_ticks", sp, 0), Join(sp, "audio_frame_ticks"))
                                    : TK::ProjectSettings{}.audioFrameRate;

        TK::ProjectSettings settings;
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
            if (const json* v = Optional(*pj, "pixel_aspect")) settings.pixelAspectRatio = Double(*v, Join(pp, "pixel_aspect"));
            if (settings.frameWidth <= 0 || settings.frameHeight <= 0 || !(settings.pixelAspectRatio > 0.0))
                Fail(pp, "frame size and pixel aspect must be positive");
            projectProperties = PropertiesOf(pj, pp);
        }

        auto project = TK::Project::Create(projectName, settings);
        project->GetPropertyStore() = projectProperties;
        std::vector<InterfaceRef<TK::MasterClip>> masters;
        for (MediaDesc& m : mMedia) {
            if (!m.info.fixedEnd && m.info.videoDuration == TickTime(0) && m.info.audioDuration == TickTime(0)) {
                // Media of unknown length: as long as the furthest clip that uses it.
            }
            auto master = TK::MasterClip::Create(m.info);
            master->GetPropertyStore() = m.properties;
            project->AddMasterClip(master);
            masters.push_back(master);
        }

        auto sequence = project->AddSequence(layout);
        if (sj) {
            TK::SequencePoints points;
            points.inPoint = OptTicks(*sj, "in", sp);
            points.outPoint = OptTicks(*sj, "out", sp);
            points.workAreaStart = OptTicks(*sj, "work_start", sp);
            points.workAreaEnd = OptTicks(*sj, "work_end", sp);
            const TickTime zero = OptTicks(*sj, "zero", sp);
            points.zeroPoint = zero == qormediatypes::kTime_Invalid ? TickTime(0) : zero;
            if (points.inPoint != qormediatypes::kTime_Invalid && points.outPoint != qormediatypes::kTime_Invalid &&
                points.inPoint > points.outPoint)
                Fail(sp, "the in point lies after the out point");
            sequence->SetPoints(points);
            sequence->GetPropertyStore() = PropertiesOf(sj, sp);
        }

        bool narration = false, soundtrack = false;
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
            TK::TrackGroup& group = sequence->GetTrackGroupObject(t.type);
            group.InsertTrack(group.GetTrackCount(), track, sequence.Get());
            for (ClipDesc& c : t.clips) {
                auto clip = TK::ClipTrackItem::Create(masters[c.media], t.type, c.timing);
                clip->SetAttributes(c.attributes);
                clip->GetPropertyStore() = c.properties;
                const TK::MasterClip& m = *masters[c.media];
                if (m.HasFixedEnd() && (c.timing.inPoint < m.GetMediaStart() || c.timing.outPoint > clip->GetMediaEnd()))
                    Fail(c.place, "the clip's source range lies outside its media's available range");
                track->InsertClip(clip);
                clip->SetLinkAndGroup(c.link, c.group);
            }
            for (TransitionDesc& d : t.transitions) {
                if (!track->CanPlaceTransition(d.timing)) Fail(d.place, "the transition overlaps another transition");
                if (d.timing.start < d.timing.cut) {
                    const TK::ClipTrackItem* lead = track->FindClipEndingAt(d.timing.cut);
                    if (!lead || lead->GetStart() > d.timing.start) Fail(d.place, "the transition reaches beyond the clip before it");
                }
                if (d.timing.cut < d.timing.end) {
                    const TK::ClipTrackItem* trail = track->FindClipStartingAt(d.timing.cut);
                    if (!trail || trail->GetEnd() < d.timing.end) Fail(d.place, "the transition reaches beyond the clip after it");
                }
                auto transition = TK::TransitionTrackItem::Create(t.type, d.name, d.timing);
                transition->GetPropertyStore() = d.properties;
                track->InsertTransition(transition);
            }
        }
        TK::TrackGroup& audio = sequence->GetTrackGroupObject(TK::kMediaType_Audio);
        if (!narration)
            audio.InsertTrack(audio.GetTrackCount(), TK::Track::Create(TK::kMediaType_Audio, TK::TrackRole::kNarration, TK::TrackState{u"Narration"}),
                              sequence.Get());
        if (!soundtrack)
            audio.InsertTrack(audio.GetTrackCount(),
                              TK::Track::Create(TK::kMediaType_Audio, TK::TrackRole::kSoundtrack, TK::TrackState{u"Soundtrack"}), sequence.Get());

        for (MarkerDesc& m : mMarkers) {
            TK::Markers& list = TK::IsDiscMarkerKind(m.info.kind) ? sequence->GetDVDMarkersObject() : sequence->GetMarkersObject();
            auto marker = m.id != 0 ? TK::Marker::Create(m.id, m.info) : list.MakeMarker(m.info);
            if (list.FindMarker(marker->GetID())) Fail(m.place, "a second marker with the same id");
            list.InsertMarker(marker);
        }

        auto problems = CheckModelConsistency(InterfaceRef<TK::IProject>(project));
        if (!problems.empty()) Fail("tracks", problems.front());
        return project;
    }

    const json& mRoot;
    std::vector<MediaDesc> mMedia;
    std::size_t mTableSize = 0;
    std::map<std::string, std::size_t> mMediaByKey;
    std::vector<TrackDesc> mTracks;
    std::vector<MarkerDesc> mMarkers;
};

}  // namespace

ProjectFileResult ProjectFileReader::ReadText(std::string_view text, const Utf16String& projectName) {
    ProjectFileResult result;
    const std::string cleaned = WithoutNonFiniteTokens(text);
    json root;
    try {
        root = json::parse(cleaned);
    } catch (const json::parse_error& e) {
        std::string reason = e.what();
        const auto pos = reason.find("syntax error");
        if (pos != std::string::npos) reason = reason.substr(pos);
        result.error = ProjectFileError{LineAndColumn(cleaned, e.byte), "not valid JSON: " + reason};
        return result;
    }
    // Model objects broadcast nothing while they are built: they are new and nobody listens.
    try {
        Reader reader(root);
        result.project = reader.Read(projectName);
    } catch (const ReadError& e) {
        result.project = nullptr;
        result.error = ProjectFileError{e.place.empty() ? "(timeline)" : e.place, e.reason};
    }
    return result;
}

ProjectFileResult ProjectFileReader::ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ProjectFileResult result;
        result.error = ProjectFileError{path, "the file could not be opened"};
        return result;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string stem = path;
    if (auto slash = stem.find_last_of('/'); slash != std::string::npos) stem = stem.substr(slash + 1);
    if (auto dot = stem.find_last_of('.'); dot != std::string::npos && dot > 0) stem = stem.substr(0, dot);
    return ReadText(text.str(), qorcore::utility::Utf8ToUtf16(stem));
}

}  // namespace QV
