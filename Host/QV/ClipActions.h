#pragma once
#include <cstdint>
#include <vector>
#include "HostExport.h"
#include "TK/ISequence.h"
#include "TK/ITrackItem.h"
#include "TK/ITrackItemSelection.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qormediatypes/TickTime.h"

namespace QV {

// The option edits of clips. Each is one undo step of the sequence's project, acts only on
// clips on unlocked tracks, and answers false, nothing changed, when it would change nothing.
namespace ClipActions {

using ItemRef = qorcore::classref::InterfaceRef<TK::ITrackItem>;
using SequenceRef = qorcore::classref::InterfaceRef<TK::ISequence>;

HOST_API bool GetFrameBlend(const ItemRef& clip);
HOST_API bool SetFrameBlend(const SequenceRef& sequence, const ItemRef& clip, bool on);
// Turns the clips by a quarter turn (left: counterclockwise).
HOST_API bool Rotate(const SequenceRef& sequence, const std::vector<ItemRef>& clips, bool left);
// Gains in decibels, one for each audio clip, within plus or minus TK::kMaxClipGain.
HOST_API double GetAudioClipGainLevel(const ItemRef& clip);
HOST_API bool SetAudioClipGainLevel(const SequenceRef& sequence, const std::vector<ItemRef>& clips,
                                    const std::vector<double>& levels);
HOST_API bool SetFieldOptions(const SequenceRef& sequence, const ItemRef& clip, bool reverseDominance, std::int32_t processing);
// hold false clears the frame hold; the time is a media time within the clip's media.
HOST_API bool SetFrameHold(const SequenceRef& sequence, const ItemRef& clip, bool hold, qormediatypes::TickTime at);

}  // namespace ClipActions

namespace SequenceActions {
// Names the clip and its linked clips (the link group, may be empty). A blank name is refused.
HOST_API bool RenameTrackItem(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                              const qorcore::classref::InterfaceRef<TK::ITrackItem>& item,
                              const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& linkGroup, const Utf16String& name);
}  // namespace SequenceActions

// Clip speed: whether the selection holds clips whose speed can change, and the change. The
// speed is a factor (2.0 plays twice as fast); each clip keeps its start and in point, and its
// length follows the speed, up to the next clip of its track (it then plays less of its media).
HOST_API bool QueryClipSpeed(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                             const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection);
HOST_API bool SetClipSpeed(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                           const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection, double speed,
                           bool reversed);

}  // namespace QV
