#pragma once
// The change messages of the media back end, each broadcast on its owner's station.
#include "HostExport.h"
#include "TK/IMarkers.h"
#include "TK/IProject.h"
#include "TK/ISequence.h"
#include "TK/ITrack.h"
#include "TK/ITrackItem.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/messaging/Message.h"

namespace TK {

// On a track's station: items of the track changed within [start, end).
struct HOST_API TrackInfoChangedMessage : qorcore::messaging::MessageImpl<TrackInfoChangedMessage> {
    qorcore::classref::InterfaceRef<ITrack> track;
    std::int64_t start = 0;
    std::int64_t end = 0;
};
// On a track's station: its lock changed.
struct HOST_API TrackLockChangedMessage : qorcore::messaging::MessageImpl<TrackLockChangedMessage> {
    qorcore::classref::InterfaceRef<ITrack> track;
};
// On a track's station: its mute changed.
struct HOST_API TrackMuteChangedMessage : qorcore::messaging::MessageImpl<TrackMuteChangedMessage> {
    qorcore::classref::InterfaceRef<ITrack> track;
};
// On a track's station: its name, solo or target changed.
struct HOST_API TrackChangedMessage : qorcore::messaging::MessageImpl<TrackChangedMessage> {
    qorcore::classref::InterfaceRef<ITrack> track;
};
// On a track item's station: the item changed (times, media, attributes, links).
struct HOST_API TrackItemChangedMessage : qorcore::messaging::MessageImpl<TrackItemChangedMessage> {
    qorcore::classref::InterfaceRef<ITrackItem> item;
};
// On a sequence's station: its contents changed.
struct HOST_API SequenceChangedMessage : qorcore::messaging::MessageImpl<SequenceChangedMessage> {
    qorcore::classref::InterfaceRef<ISequence> sequence;
};
// On a sequence's station: tracks were added, removed or reordered.
struct HOST_API SequenceStructureChangedMessage : qorcore::messaging::MessageImpl<SequenceStructureChangedMessage> {
    qorcore::classref::InterfaceRef<ISequence> sequence;
};
// On a sequence's station: in, out, work area or zero point changed.
struct HOST_API SequenceInfoChangedMessage : qorcore::messaging::MessageImpl<SequenceInfoChangedMessage> {
    qorcore::classref::InterfaceRef<ISequence> sequence;
};
// On the back end's preference station: the label colours changed.
struct HOST_API PreferencesLabelColorsChangedMessage : qorcore::messaging::MessageImpl<PreferencesLabelColorsChangedMessage> {};
// On a marker list's station: its markers changed.
struct HOST_API MarkersChangedMessage : qorcore::messaging::MessageImpl<MarkersChangedMessage> {
    qorcore::classref::InterfaceRef<IMarkers> markers;
};
// On the disc marker list's station: its markers changed.
struct HOST_API DVDMarkersChangedMessage : qorcore::messaging::MessageImpl<DVDMarkersChangedMessage> {
    qorcore::classref::InterfaceRef<IMarkers> markers;
};
// On a project's station: its settings changed.
struct HOST_API ProjectSettingsChangedMessage : qorcore::messaging::MessageImpl<ProjectSettingsChangedMessage> {
    qorcore::classref::InterfaceRef<IProject> project;
};

}  // namespace TK
