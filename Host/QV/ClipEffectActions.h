#pragma once
// The editing model's actions on the effect lists of clips: clearing them by media kind, and
// the effects mask. The mask is an effect of its own on a video clip ("QV.EffectsMask"): a
// rectangle of the picture, its left, top, right and bottom edges in percent of the frame
// (left < right, top < bottom, all within 0 to 100), inside which the clip's other effects
// show. It is no visible effect of its own and clearing the effects keeps it.
#include "HostExport.h"
#include "TK/ClipEffect.h"
#include "TK/ISequence.h"
#include "TK/ITrackItem.h"
#include "TK/ITrackItemSelection.h"
#include "qorcore/classref/InterfaceRef.h"

namespace QV {

inline constexpr const char* kEffectsMaskMatchName = "QV.EffectsMask";

struct MaskRect {
    double left = 25.0, top = 25.0, right = 75.0, bottom = 75.0;
    bool IsValid() const;
    bool operator==(const MaskRect&) const = default;
};

// Whether the clip carries effects the user applied, the mask not counted.
HOST_API bool HasNonIntrinsicVisibleEffect(const qorcore::classref::InterfaceRef<TK::ITrackItem>& item);

namespace SequenceActions {
// Removes the effects (not the mask) of the selected video clips (video), audio clips (audio)
// or both, as one undoable step; the other flags are the host's and change nothing here.
// False when nothing was removed.
HOST_API bool ClearTrackItemEffects(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                                    const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection, bool, bool,
                                    bool video, bool audio, bool, bool);
}  // namespace SequenceActions

namespace EffectsMasks {
// The clip's mask; false when it has none.
HOST_API bool GetMask(const qorcore::classref::InterfaceRef<TK::ITrackItem>& item, MaskRect& rect);
// Whether a clip of the selection carries a mask.
HOST_API bool IsEffectsMaskedSelection(const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection);
// Gives the video clip the default mask (one undoable step); false, nothing changed, for
// another item, a clip that has one or a clip on a locked track.
HOST_API bool CreateMask(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                         const qorcore::classref::InterfaceRef<TK::ITrackItem>& item);
// Gives the clip's mask another rectangle; false for an invalid one or no change.
HOST_API bool SetMask(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                      const qorcore::classref::InterfaceRef<TK::ITrackItem>& item, const MaskRect& rect);
// Removes the masks of the selection's clips in one step; false when none had one.
HOST_API bool RemoveMasks(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                          const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection);
}  // namespace EffectsMasks

}  // namespace QV
