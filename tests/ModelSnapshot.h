/*
 * Walks a model from top to bottom and writes it to one string, so that two models can be compared
 * with a plain string comparison. DescribeProject writes the settings and the media, then hands
 * each sequence to DescribeSequence, which goes track by track through clips, markers and
 * transitions and ends with the sequence's own markers and properties. Both rely on the Describe
 * overloads for property stores and keyframed parameters. The walk follows the order in which the
 * model lists its objects, so the same objects listed in another order give another text.
 */
#pragma once
// A text picture of a whole model, read from its objects (never through the project file): every
// track's state, every clip's place, media, speed, direction, links, groups, sync, attributes,
// markers and keyframes, every transition, the selection, the markers and the sequence's points. Two models
// that picture the same are the same to the user. Link and group ids can be numbered by first
// appearance, so that a model read from a file compares with the one that was written.
#include <map>
#include <sstream>
#include <string>
#include <variant>
#include "TK/Project.h"
#include "TK/Sequence.h"
#include "TK/Track.h"
#include "TK/TransitionTrackItem.h"
#include "qorcore/utility/Utf16String.h"

namespace modeltest {

struct SnapshotOptions {
    // When false, clips and transitions lose their " selected" mark, so models that differ just in
    // the selection object compare equal.
    bool selection = true;
    // When true, link and group ids pass through IDs and are renumbered; when false the raw ids
    // are written, so a changed id shows as a difference.
    bool canonicalIDs = false;
};

namespace detail {

// Gives ids the numbers 1, 2, 3 in the order they are first asked for: 40, 7, 40 comes out as 1,
// 2, 1. The object remembers what it has seen, so one instance has to serve the whole text in
// which the numbers must agree.
class IDs {
public:
    explicit IDs(bool canonical) : mCanonical(canonical) {}
    std::uint64_t operator()(std::uint64_t id) {
        // Zero stands for "no link" or "no group" and stays zero, so an unlinked clip can't be
        // mistaken for the first numbered one.
        if (!mCanonical || id == 0) return id;
        // The new number is worked out before the insertion, so the first id gets 0 + 1. For an id
        // already known emplace inserts nothing and returns the old entry, which keeps its number.
        return mSeen.emplace(id, mSeen.size() + 1).first->second;
    }

private:
    bool mCanonical;
    std::map<std::uint64_t, std::uint64_t> mSeen;
};

inline std::string Text(const Utf16String& s) { return qorcore::utility::Utf16ToUtf8(s); }

inline void Describe(std::ostream& out, const TK::PropertyStore& store) {
    for (const auto& [key, entry] : store.Entries()) {
        // Entries not marked persistent stay out of the picture, so a difference in them doesn't
        // count.
        if (!entry.persistent) continue;
        out << " {" << key << "=";
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // The "t" keeps a time apart from a plain number: 5 ticks reads "5t", the integer
                // 5 reads "5". Any other type held by the variant needs a stream operator, or this
                // won't compile.
                if constexpr (std::is_same_v<T, qormediatypes::TickTime>) out << v.GetTicks() << "t";
                else out << v;
            },
            entry.value);
        out << "}";
    }
}

// Writes the static value, then one "@ticks:value/..." group for each keyframe in stored order. A
// parameter without keyframes ends after its value.
inline void Describe(std::ostream& out, const char* name, const TK::ClipParameter& p) {
    out << " " << name << "=" << p.value;
    for (const RL::Keyframe& k : p.keyframes)
        out << "@" << k.position.GetTicks() << ":" << k.value << "/" << k.inCode << "," << k.outCode << "," << k.easeInSpeed << ","
            << k.easeInInfluence << "," << k.easeOutSpeed << "," << k.easeOutInfluence << "," << k.kind;
}

}  // namespace detail

inline std::string DescribeSequence(const TK::Sequence& sequence, SnapshotOptions options = {}) {
    std::ostringstream out;
    // Links and groups are numbered apart, and both maps last for one call, so the numbering
    // starts again at 1 in every sequence.
    detail::IDs links(options.canonicalIDs), groups(options.canonicalIDs);
    const auto& selection = sequence.GetSelectionObject();
    // The selection is asked through a reference to a non-const item, hence the const_cast. With
    // the option off the lookup is skipped.
    auto selected = [&](const TK::ITrackItem* item) {
        return options.selection && selection.Contains(qorcore::classref::InterfaceRef<TK::ITrackItem>(const_cast<TK::ITrackItem*>(item)));
    };
    const auto& points = sequence.GetPoints();
    out << "points in " << points.inPoint.GetTicks() << " out " << points.outPoint.GetTicks() << " work "
        << points.workAreaStart.GetTicks() << "-" << points.workAreaEnd.GetTicks() << " zero " << points.zeroPoint.GetTicks()
        << "\n";
    for (const TK::Track* t : sequence.AllTracks()) {
        const auto& s = t->GetState();
        out << (t->GetMediaType() == TK::kMediaType_Video ? "V" : "A") << t->GetIndex() << " '" << detail::Text(s.name) << "'"
            << (s.locked ? " locked" : "") << (s.muted ? " muted" : "") << (s.solo ? " solo" : "")
            << (s.targeted ? " target" : "") << ":";
        detail::Describe(out, t->GetPropertyStore());
        detail::Describe(out, "fader", s.fader);
        for (const auto& [start, c] : t->Clips()) {
            const auto& g = c->GetTiming();
            const auto& a = c->GetAttributes();
            // Ids are numbered as the clips are walked. Flags appear just when set, and the hold
            // time just when frameHold is on, so a leftover time on a clip without a hold makes no
            // difference.
            out << "\n  [" << g.start.GetTicks() << "," << g.end.GetTicks() << " in " << g.inPoint.GetTicks() << " out "
                << g.outPoint.GetTicks() << " x" << g.speed << (g.reversed ? " reversed" : "") << " link "
                << links(c->GetLinkID()) << " group " << groups(c->GetGroupID()) << " '" << detail::Text(a.name) << "'"
                << (a.disabled ? " disabled" : "") << " stream " << a.audioStreamIndex << " media '"
                << c->GetMasterClipObject()->GetMediaPath() << "' gain " << a.gain << " turns " << a.rotation
                << (a.frameBlend ? " blend" : "") << (a.reverseFieldDominance ? " reverse fields" : "") << " fields "
                << a.fieldProcessing << (a.frameHold ? " hold " + std::to_string(a.frameHoldTime.GetTicks()) : std::string());
            detail::Describe(out, "opacity", a.opacity);
            detail::Describe(out, "volume", a.volume);
            detail::Describe(out, "time remapping", a.timeRemapping);
            if (const std::int32_t kind = c->GetMasterClipObject()->GetContentType()) out << " kind " << kind;
            for (const auto& e : a.effects) {
                out << " effect '" << detail::Text(e.name) << "' " << e.matchName;
                // For a kept effect the size of what is kept is written, not its content.
                if (e.IsKept()) out << " kept " << e.kept.size();
                // The parameter is wrapped in a ClipParameter so that effects and the clip's own
                // parameters share one format.
                for (const auto& p : e.params) detail::Describe(out, p.name.c_str(), TK::ClipParameter{p.value, p.keyframes});
            }
            // A section's own selected flag is written even when options.selection is false.
            for (const auto& sec : a.sections)
                out << " section " << sec.id << " [" << sec.start.GetTicks() << "," << sec.end.GetTicks() << ")"
                    << (sec.selected ? " selected" : "") << " '" << detail::Text(sec.reason) << "'";
            detail::Describe(out, c->GetPropertyStore());
            // The sync reference is written for linked clips; on an unlinked clip its value is
            // left out of the comparison.
            if (c->GetLinkID() != 0) out << " sync " << c->GetSyncReference().GetTicks();
            for (const auto& m : c->GetMarkersObject().GetMarkers())
                out << " marker " << static_cast<int>(m->GetKind()) << " @" << m->GetTime().GetTicks() << " '"
                    << detail::Text(m->GetName()) << "'";
            out << (selected(c.Get()) ? " selected" : "") << "]";
        }
        for (const auto& m : t->GetMarkersObject().GetMarkers())
            out << "\n  marker " << static_cast<int>(m->GetKind()) << " @" << m->GetTime().GetTicks() << "+" << m->GetDuration().GetTicks()
                << " '" << detail::Text(m->GetName()) << "'";
        for (const auto& [start, tr] : t->Transitions()) {
            const auto& g = tr->GetTiming();
            out << "\n  <" << g.start.GetTicks() << "," << g.cut.GetTicks() << "," << g.end.GetTicks() << " '"
                << detail::Text(tr->GetTransitionName()) << "'" << (selected(tr.Get()) ? " selected" : "") << ">";
        }
        out << "\n";
    }
    // Both lists share one format, the sequence's markers first and the DVD markers after them.
    for (const TK::Markers* list : {&sequence.GetMarkersObject(), &sequence.GetDVDMarkersObject()}) {
        for (const auto& m : list->GetMarkers())
            out << "marker " << static_cast<int>(m->GetKind()) << " @" << m->GetTime().GetTicks() << "+"
                << m->GetDuration().GetTicks() << " '" << detail::Text(m->GetName()) << "' '" << detail::Text(m->GetComment())
                << "'\n";
    }
    detail::Describe(out, sequence.GetPropertyStore());
    return out.str();
}

inline std::string DescribeProject(const TK::Project& project, SnapshotOptions options = {}) {
    std::ostringstream out;
    const auto settings = project.GetSettings();
    out << "project '" << detail::Text(project.GetName()) << "' " << settings.videoFrameRate.GetTicksPerFrame() << "/"
        << settings.audioFrameRate.GetTicksPerFrame() << " " << settings.frameWidth << "x" << settings.frameHeight << " "
        << settings.pixelAspectRatio << " display " << static_cast<int>(settings.videoTimeDisplay) << "/"
        << static_cast<int>(settings.audioTimeDisplay);
    detail::Describe(out, project.GetPropertyStore());
    out << "\n";
    for (const auto& m : project.MasterClips()) {
        const auto& i = m->GetInfo();
        // The four flags print as digits: "1100" is a clip with video and audio that is neither a
        // still nor of fixed end.
        out << "media '" << detail::Text(i.name) << "' '" << i.mediaPath << "' " << i.hasVideo << i.hasAudio << i.still
            << i.fixedEnd << " start " << i.mediaStart.GetTicks() << " " << i.videoDuration.GetTicks() << "/"
            << i.audioDuration.GetTicks() << " kind " << i.contentType;
        detail::Describe(out, m->GetPropertyStore());
        out << "\n";
    }
    for (const auto& s : project.Sequences()) out << "sequence '" << detail::Text(s->GetName()) << "'\n" << DescribeSequence(*s, options);
    return out.str();
}

}  // namespace modeltest
