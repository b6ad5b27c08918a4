#pragma once
// Multicam groups: clips of one sequence that show the same moment from several cameras. The
// clips that carry one group number (TK::ClipAttributes::multicamGroup) form the group; its
// angles are the video tracks its video clips lie on, lowest track first (a group without video
// clips takes its audio tracks). An audio clip linked to a video clip of its group belongs to
// that clip's angle. Choosing an angle leaves exactly the clips of that angle enabled.
//
// Every edit is one undo step of the sequence's project, acts on clips on unlocked tracks, and
// answers false, nothing changed, when it would change nothing.
#include <cstdint>
#include "HostExport.h"
#include "TK/ISequence.h"
#include "TK/ITrackItem.h"
#include "TK/ITrackItemSelection.h"
#include "qorcore/classref/InterfaceRef.h"

namespace QV::Multicam {

using SequenceRef = qorcore::classref::InterfaceRef<TK::ISequence>;
using SelectionRef = qorcore::classref::InterfaceRef<TK::ITrackItemSelection>;
using ItemRef = qorcore::classref::InterfaceRef<TK::ITrackItem>;

// The clip's angle index in its group; -1 for a clip that is in none, or an audio clip of a
// group with video that is linked to none of its video clips.
HOST_API std::int32_t GetAngleIndex(const SequenceRef& sequence, const ItemRef& clip);
// The same for a clip of any sequence, found from its track.
HOST_API std::int32_t GetAngleIndex(const ItemRef& clip);
// The number of angles of the clip's group (0 for a clip in none).
HOST_API std::int32_t GetAngleCount(const SequenceRef& sequence, const ItemRef& clip);

// True when the selection holds clips and every selected item is a clip of some group.
HOST_API bool AreItemsMulticam(const SequenceRef& sequence, const SelectionRef& selection);
// Making a group needs selected video clips on at least two video tracks, all on unlocked
// tracks; dissolving needs the selection to be multicam.
HOST_API bool QueryMulticamItems(const SequenceRef& sequence, const SelectionRef& selection, bool on);
// on: the selected clips become one new group; off: they leave their groups, enabled.
HOST_API bool MulticamItems(const SequenceRef& sequence, const SelectionRef& selection, bool on);

// Whether every group the selection touches has an angle of that index.
HOST_API bool QueryMulticamSelectTrackIndexItems(const SequenceRef& sequence, const SelectionRef& selection, std::int32_t index);
// Enables the clips of that angle and disables the other angles' clips, in every group the
// selection touches.
HOST_API bool MulticamSelectTrackItems(const SequenceRef& sequence, const SelectionRef& selection, std::int32_t index);
// The angle shown by every group the selection touches (only its clips enabled); -1 when none,
// or when the groups show different ones.
HOST_API std::int32_t GetMulticamItemsSelectedTrackIndex(const SequenceRef& sequence, const SelectionRef& selection);

}  // namespace QV::Multicam
