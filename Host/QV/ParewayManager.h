#pragma once
// The editing model's best-scenes sections: stretches of a video clip that the analysis
// proposes to trim away, each with a start, an end, a selected state and a reason. The
// sections live in the clip's attributes (TK::BestScenesSection, in media time, saved with the
// project); this manager reads and changes them. Times it answers and takes are item times:
// from the clip's start on the timeline.
#include <cstdint>
#include <map>
#include <vector>
#include "HostExport.h"
#include "TK/ClipEffect.h"
#include "TK/IAction.h"
#include "TK/IProject.h"
#include "TK/ISequence.h"
#include "TK/ITrackItem.h"
#include "TK/ITrackItemSelection.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/classref/Unknown.h"

namespace QV::Pareway {

using ItemRef = qorcore::classref::InterfaceRef<TK::ITrackItem>;
using qormediatypes::TickTime;
using qorcore::utility::Utf16String;

// One section of one clip, as a reference that reads the clip's current state.
class HOST_API TrimmableSection : public qorcore::classref::RefCounted<qorcore::classref::Unknown> {
public:
    static qorcore::classref::InterfaceRef<TrimmableSection> Create(const ItemRef& clip, std::uint32_t id);
    const ItemRef& GetClip() const noexcept { return mClip; }
    std::uint32_t GetID() const noexcept { return mID; }
    // False when the clip no longer has the section.
    bool GetSectionsStartEnd(TickTime& start, TickTime& end) const;
    // A fixed heading and the section's reason.
    void GetTrimmableReason(Utf16String& heading, Utf16String& text) const;
    bool IsSectionSelected() const;

private:
    TrimmableSection(const ItemRef& clip, std::uint32_t id) : mClip(clip), mID(id) {}
    ItemRef mClip;
    std::uint32_t mID;
};

using SectionRef = qorcore::classref::InterfaceRef<TrimmableSection>;
using SectionMap = std::map<std::uint32_t, SectionRef>;

// A section the analysis found, in item times.
struct SectionMark {
    TickTime start;
    TickTime end;
    Utf16String reason;
};

// Whether the item can have sections: a video clip of ordinary media.
HOST_API bool IsItemValidToPareway(const ItemRef& item);

class HOST_API ParewayManager {
public:
    // The best-scenes mode (sections are shown and edited while it is on). Changing it
    // broadcasts ParewayModeChanged on kStation_Pareway.
    bool IsParewayModeOn() const noexcept { return mModeOn; }
    void SetParewayMode(bool on);

    // The clip's sections that lie inside what it plays, by id.
    SectionMap GetTrimmableSections(const ItemRef& item) const;

    // Replaces the clip's sections with the marks (clamped to the clip; empty marks dropped)
    // as one undoable step. False for an item that cannot have sections or nothing to change.
    bool MarkSections(const ItemRef& item, const std::vector<SectionMark>& marks);
    // Finds the best scenes of the selection's video clips of one sequence again (the content
    // analysis's rule, QV/CAUtils.h) as one undoable step. With replace false a clip that has
    // sections keeps them. False when no clip changes.
    bool ParewayOnSelection(const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection, bool replace);
    // The same for clips just dropped, keeping sections they have, as a late part of the step
    // that put them there (the project's newest step), so one undo takes back both. False when
    // no clip gets sections.
    bool ParewayOnDroppedItems(const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection,
                               const qorcore::classref::InterfaceRef<TK::IAction>& step);

    // The range an edge of the section may be dragged to, in item times: a start edge (0) from
    // the previous section's end (or the clip's start) to one frame before the section's end;
    // an end edge (1) from one frame after its start to the next section's start (or the
    // clip's end). False when the section is gone.
    bool GetValidRangeForSectionAdjustment(const SectionRef& section, std::uint32_t edgeType, TickTime& minimum,
                                           TickTime& maximum) const;
    // Moves an edge to the item time (held inside its valid range) as one undoable step.
    bool SetSectionStart(const ItemRef& item, const SectionRef& section, TickTime time);
    bool SetSectionEnd(const ItemRef& item, const SectionRef& section, TickTime time);

    // Selects or deselects a section (view state: no undo step, but saved with the clip).
    bool SetSectionSelected(const ItemRef& item, const SectionRef& section, bool selected);
    bool IsSectionSelected(const SectionRef& section) const { return section && section->IsSectionSelected(); }
    // The section the context menu acts on.
    void PickSection(const ItemRef& item, const SectionRef& section);
    const SectionRef& GetPickedSection() const noexcept { return mPicked; }

    // Whether clips of the selection have selected sections.
    bool HasSelectedSections(const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection) const;
    // Trims the selected sections out of the selection's clips (and their linked clips),
    // closing the gaps, as one undoable step. 0 on success; 1 nothing to trim; 2 refused.
    std::int32_t TrimSelectedSections(const qorcore::classref::InterfaceRef<TK::IProject>& project,
                                      const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection);

    // Forgets the mode and the picked section.
    void Shutdown();

private:
    // The marks of the selection's video clips of one sequence (the first that has any) as one
    // action; null when no clip would change.
    qorcore::classref::InterfaceRef<TK::IAction> CreateMarkAction(
        const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection, bool replace,
        qorcore::classref::InterfaceRef<TK::ISequence>& sequence, std::vector<ItemRef>& marked) const;
    bool SetEdge(const ItemRef& item, const SectionRef& section, std::uint32_t edgeType, TickTime time);
    bool mModeOn = false;
    SectionRef mPicked;
};

// The process-wide manager.
HOST_API ParewayManager* GetParewayManagerInstance();

// Conversions between a clip's media time and its item time.
HOST_API TickTime MediaToItemTime(const ItemRef& item, TickTime media);
HOST_API TickTime ItemToMediaTime(const ItemRef& item, TickTime itemTime);

}  // namespace QV::Pareway
