#pragma once
// What a project file held beside what the model represents, kept with the model objects so
// the writer can give it back. An object whose model state is still what it was right after
// reading (its fingerprint) is written as it was read; an edited one is written from the model
// with the rest of what it held.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>
#include <nlohmann/json.hpp>
#include "QV/ProjectFileText.h"
#include "TK/Attachment.h"
#include "TK/ClipEffect.h"
#include "TK/MasterClip.h"

namespace QV::projectfile {

struct CarriedObject;

// A marker of a gap in the file's order: the carried object of the track marker it became, or,
// where the model holds none, the marker as read.
struct GapMarker {
    std::shared_ptr<const CarriedObject> marker;
    nlohmann::json kept;
};

// A gap of a track as the file gave it, at its place on the model's track, with its markers
// (in the gap's time from rangeStart).
struct CarriedGap {
    qormediatypes::TickTime start;
    qormediatypes::TickTime duration;
    // Kept packed (CBOR), as the other items of a track are.
    nlohmann::json item;
    nlohmann::json Original() const { return Unpack(item); }
    qormediatypes::TickTime rangeStart{0};
    std::vector<GapMarker> markers{};
};

// An item of a track that the track's source range cuts: the item as read, the start of its
// range and its speed, and the part of it (from its start, in track time) outside the window.
struct CutItem {
    nlohmann::json item;
    qormediatypes::TickTime rangeStart;
    double speed = 1.0;
    qormediatypes::TickTime outsideFrom;
    qormediatypes::TickTime outsideLength;
    // The model's clip that holds the part inside the window (none for a gap).
    const CarriedObject* clip = nullptr;
};

// What a track's source range leaves out of the model: the window as read, the items wholly
// before and after it, and the items its edges cut.
struct TrackTrim {
    nlohmann::json window;
    qormediatypes::TickTime from;
    std::vector<nlohmann::json> before, after;
    std::optional<CutItem> head, tail;
};

// A timeline (without its tracks' children), track, clip, transition or marker as read.
struct CarriedObject : TK::Attachment {
    // The object as read; an item of a track is kept packed (CBOR) until it is written.
    nlohmann::json original;
    nlohmann::json Original() const {
        return Unpack(original);
    }
    // A digest of what the writer made of the object right after reading; set once by the
    // reader, compared with the digest of what the writer makes of it when it writes.
    struct Digest {
        std::uint64_t a = 0, b = 0;
        bool operator==(const Digest&) const = default;
    };
    mutable std::optional<Digest> fingerprint;
    // Of a clip: the effects of other tools read as effects of the effect library, each with
    // the effect it became, so that one still as read is written as the file held it.
    struct LibraryEffect {
        TK::ClipEffect asRead;
        nlohmann::json original;
    };
    std::vector<LibraryEffect> libraryEffects;
    // Of a clip or track: the markers it cannot hold (no time), in their order (written after
    // its own).
    std::vector<nlohmann::json> markers;
    // Of a track: its gaps.
    std::vector<CarriedGap> gaps;
    // Of a track trimmed by its source range.
    std::optional<TrackTrim> trim;
};

// The media reference a master clip was made from, or the nested stack or track that a
// nested-sequence clip stands for (written back with the clip's range).
struct CarriedMedia : TK::Attachment {
    nlohmann::json reference;
    TK::MasterClipInfo infoAtRead;
    bool nested = false;
};

}  // namespace QV::projectfile
