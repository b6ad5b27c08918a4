#pragma once
// The remix library: music clips fitted to a new duration. A remix is a master clip of its own
// kind (QV::ClipContentType::kRemix) made from the same media as the music it came from, as
// long as it was asked to be; the project file keeps it in its master clip table.
#include <cstdint>
#include "HostExport.h"
#include "QV/ClipKinds.h"
#include "TK/IAction.h"
#include "TK/ICompoundAction.h"
#include "TK/IClip.h"
#include "TK/IExecutor.h"
#include "TK/IMasterClip.h"
#include "TK/IProject.h"
#include "TK/ISequence.h"
#include "TK/ITrackItem.h"
#include "TK/ITrackItemGroup.h"
#include "TK/ITrackItemSelection.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qormediatypes/FrameRate.h"

namespace JIV::Remix {

using qormediatypes::TickTime;

// A remix's master clip property: the end of the music it was made from (a TickTime).
inline constexpr const char* kRemixParentOutPoint = "JIV.Remix.ParentOutPoint";
// The part of that music it was made from, in whole seconds (32-bit; -1 for all of it).
inline constexpr const char* kRemixSourceIn = "JIV.Remix.SourceIn";
inline constexpr const char* kRemixSourceOut = "JIV.Remix.SourceOut";
// Back-end preference: trimming a music clip on the background track remixes it (absent: true).
inline constexpr const char* kRemixMusicClipsOnTrim = "JIV.Remix.RemixMusicClipsOnTrim";

// The shortest and longest remix.
inline constexpr TickTime kMinimumRemixDuration = TickTime(TickTime::kTicksPerSecond);
inline constexpr TickTime kMaximumRemixDuration = TickTime(TickTime::kTicksPerSecond * 3600);

struct Params {
    // The part of the music to remix from, in whole seconds; -1 for all of it.
    std::int32_t sourceIn = -1;
    std::int32_t sourceOut = -1;
    // Whether the remix keeps the music's ending, its intro, its tempo, and whether it must fit
    // the duration exactly (then the placed clip is trimmed to it).
    bool flags[4] = {true, true, true, false};
};

// The one audio clip of the selection that a trim would remix; false when it holds none, or
// several, or when remixing on trim is off (the preference, inverted while Alt is held).
HOST_API bool GetItemForRemixFromSelection(const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection,
                                           qorcore::classref::InterfaceRef<TK::ITrackItem>& item, bool altHeld);

// Makes the master clip a remix: a remix master clip of all of its music joins the project of
// the executor (no undo step) and replaces it. 0 on success; 1 without a project; 2 for media
// without audio.
HOST_API std::int32_t EnableRemix(const qorcore::classref::InterfaceRef<TK::IExecutor>& executor,
                                  const qorcore::classref::InterfaceRef<TK::IClip>& clip, const qormediatypes::FrameRate& rate,
                                  qorcore::classref::InterfaceRef<TK::IMasterClip>& masterClip);
// Takes an enabling back: the remix master clip leaves the project (no undo step).
HOST_API bool DisableRemix(const qorcore::classref::InterfaceRef<TK::IProject>& project,
                           const qorcore::classref::InterfaceRef<TK::IMasterClip>& masterClip);

// The parameters the remix of the master clip was made with (the defaults for a first remix).
HOST_API bool GetRemixParamsForClip(const qorcore::classref::InterfaceRef<TK::IMasterClip>& masterClip, Params& params);

// The action that makes the remix of a remix master clip at a duration: a new remix master
// clip of that length, from the same media, joins the project; masterClip becomes it. Empty
// for a master clip that is no remix or a duration outside the remix range.
HOST_API qorcore::classref::InterfaceRef<TK::IAction> CreateActionToRemixToDuration(
    const qorcore::classref::InterfaceRef<TK::IProject>& project, qorcore::classref::InterfaceRef<TK::IMasterClip>& masterClip,
    TickTime duration, const Params& params);

// The trim delta of an edge of the remix candidate, held so the new duration stays in the
// remix range and the clip does not start before zero; the feedback group receives the item
// at its new extent.
HOST_API TickTime QueryRemixItem(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                                 const qorcore::classref::InterfaceRef<TK::ITrackItem>& item, std::uint32_t edge, TickTime delta,
                                 qorcore::classref::InterfaceRef<TK::ITrackItemGroup>* feedback, bool flag);

// A master clip of the music's media, as long as asked, of a content type (a remix or a
// score): what fitting music to a duration makes. It is in no project yet.
HOST_API qorcore::classref::InterfaceRef<TK::IMasterClip> CreateFittedMasterClip(
    const qorcore::classref::InterfaceRef<TK::IMasterClip>& music, QV::ClipContentType contentType, TickTime duration);

// Adds to the compound the steps that put the new selection's clip at the start on the audio
// track in place of the old selection: the old clips are lifted when they can be, then the
// new clip (given the old one's name and volume) is placed over what lies there. False when
// the placement is refused.
HOST_API bool AddPlacementSteps(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                                const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& oldSelection,
                                const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& newSelection, TickTime start,
                                std::int32_t audioTrackIndex, const qorcore::classref::InterfaceRef<TK::ICompoundAction>& compound);

}  // namespace JIV::Remix
