#pragma once
#include "HostExport.h"
#include "TK/ISequence.h"
#include "TK/ITrackItem.h"
#include "TK/ITrackItemSelection.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/messaging/Message.h"

namespace QV {

// The station on which the views announce the item the user selected (the properties and
// info panels listen there).
inline constexpr const char* kStation_TrackItemActivation = "qv.trackitemactivation";
// The station of automated test drivers.
inline constexpr const char* kStation_TestAutomation = "qv.testautomation";

// On a sequence's station: its clip selection changed.
struct HOST_API SequenceClipSelectionChangedMessage : qorcore::messaging::MessageImpl<SequenceClipSelectionChangedMessage> {
    qorcore::classref::InterfaceRef<TK::ISequence> sequence;
};

// On kStation_TrackItemActivation: one item (a clip, a transition or a gap) is selected.
// audioFrames: the timeline counts time in audio units.
struct HOST_API TrackItemSelectedMessage : qorcore::messaging::MessageImpl<TrackItemSelectedMessage> {
    qorcore::classref::InterfaceRef<TK::ISequence> sequence;
    qorcore::classref::InterfaceRef<TK::ITrackItem> item;
    bool audioFrames = false;
};

// On kStation_TrackItemActivation: one clip with its linked partner is selected.
struct HOST_API LinkedTrackItemPairSelectedMessage : qorcore::messaging::MessageImpl<LinkedTrackItemPairSelectedMessage> {
    qorcore::classref::InterfaceRef<TK::ISequence> sequence;
    qorcore::classref::InterfaceRef<TK::ITrackItem> video;
    qorcore::classref::InterfaceRef<TK::ITrackItem> audio;
    bool audioFrames = false;
};

// On kStation_TrackItemActivation: several items are selected.
struct HOST_API MultipleItemsSelectedMessage : qorcore::messaging::MessageImpl<MultipleItemsSelectedMessage> {
    qorcore::classref::InterfaceRef<TK::ITrackItemSelection> selection;
    bool audioFrames = false;
};

// On kStation_TrackItemActivation: nothing is selected.
struct HOST_API NothingSelectedMessage : qorcore::messaging::MessageImpl<NothingSelectedMessage> {
    bool audioFrames = false;
};

// On kStation_TestAutomation: a driver selects a clip of the timeline (add: keep the rest).
struct HOST_API SelectItemInTimeline : qorcore::messaging::MessageImpl<SelectItemInTimeline> {
    qorcore::classref::InterfaceRef<TK::ITrackItem> item;
    bool add = false;
};

namespace Info {
// Tell the info panels what is selected (broadcast on kStation_TrackItemActivation).
HOST_API void MultipleItemsSelected(const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection, bool audioFrames);
HOST_API void NothingSelected(bool audioFrames);
}  // namespace Info

namespace SequenceUtils {
// True when the selection of the sequence is one clip, alone or with its linked partners
// (transitions among them ignored with ignoreTransitions). clip: that clip (the video part
// of a linked set when there is one); linkGroup: its linked items (empty without links).
HOST_API bool IsSingleClipSelection(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                                    qorcore::classref::InterfaceRef<TK::ITrackItem>& clip,
                                    qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& linkGroup,
                                    bool ignoreTransitions);
}  // namespace SequenceUtils

}  // namespace QV
