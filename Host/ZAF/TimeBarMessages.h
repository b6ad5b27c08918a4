#pragma once
// The messages a time ruler control broadcasts on its value-change station: a gesture arrives
// as Changing messages while the mouse moves and one Changed message at the release.
#include "HostExport.h"
#include "TK/IMarkers.h"
#include "ZAF/Point.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/messaging/Message.h"
#include "qormediatypes/TickTime.h"

namespace ZAF {

template <class Derived>
struct TimeBarTimeMessage : qorcore::messaging::MessageImpl<Derived> {
    qormediatypes::TickTime time;
};
template <class Derived>
struct TimeBarRangeMessage : qorcore::messaging::MessageImpl<Derived> {
    qormediatypes::TickTime in, out;
};
// The zoom messages: the visible range's start and time per pixel.
template <class Derived>
struct TimeBarZoomMessage : qorcore::messaging::MessageImpl<Derived> {
    qormediatypes::TickTime start;
    double timePerPixel = 0.0;
};
// A marker drag: the marker, its new time (kTime_Invalid when it was dragged off the ruler)
// and the time it had when the drag began.
template <class Derived>
struct TimeBarMarkerMessage : qorcore::messaging::MessageImpl<Derived> {
    qorcore::classref::InterfaceRef<TK::IMarker> marker;
    qormediatypes::TickTime time;
    qormediatypes::TickTime second;
};

// The work area's in point, its out point or both (the bar).
struct HOST_API WorkInTimeChangingMessage : TimeBarTimeMessage<WorkInTimeChangingMessage> {};
struct HOST_API WorkInTimeChangedMessage : TimeBarTimeMessage<WorkInTimeChangedMessage> {};
struct HOST_API WorkOutTimeChangingMessage : TimeBarTimeMessage<WorkOutTimeChangingMessage> {};
struct HOST_API WorkOutTimeChangedMessage : TimeBarTimeMessage<WorkOutTimeChangedMessage> {};
struct HOST_API WorkInOutTimeChangingMessage : TimeBarRangeMessage<WorkInOutTimeChangingMessage> {};
struct HOST_API WorkInOutTimeChangedMessage : TimeBarRangeMessage<WorkInOutTimeChangedMessage> {};
// A double click on the work bar; the first flag asks for the whole sequence.
struct HOST_API WorkBarDoubleClickedMessage : qorcore::messaging::MessageImpl<WorkBarDoubleClickedMessage> {
    bool first = false;
    bool second = false;
};

// The in thumb, the out thumb and the in/out bar.
struct HOST_API MarkInTimeChangingMessage : TimeBarTimeMessage<MarkInTimeChangingMessage> {};
struct HOST_API MarkInTimeChangedMessage : TimeBarTimeMessage<MarkInTimeChangedMessage> {};
struct HOST_API MarkOutTimeChangingMessage : TimeBarTimeMessage<MarkOutTimeChangingMessage> {};
struct HOST_API MarkOutTimeChangedMessage : TimeBarTimeMessage<MarkOutTimeChangedMessage> {};
struct HOST_API MarkInOutTimeChangingMessage : TimeBarRangeMessage<MarkInOutTimeChangingMessage> {};
struct HOST_API MarkInOutTimeChangedMessage : TimeBarRangeMessage<MarkInOutTimeChangedMessage> {};

// The current-time mark: dragged, released, or set by code.
struct HOST_API EditTimeChangingMessage : TimeBarTimeMessage<EditTimeChangingMessage> {};
struct HOST_API EditTimeChangedMessage : TimeBarTimeMessage<EditTimeChangedMessage> {};
struct HOST_API EditTimeChangedProgramaticallyMessage : TimeBarTimeMessage<EditTimeChangedProgramaticallyMessage> {};

// Sequence and disc markers dragged, and double-clicked (to edit them).
struct HOST_API MarkerTimeChangingMessage : TimeBarMarkerMessage<MarkerTimeChangingMessage> {};
struct HOST_API MarkerTimeChangedMessage : TimeBarMarkerMessage<MarkerTimeChangedMessage> {};
struct HOST_API DVDMarkerTimeChangingMessage : TimeBarMarkerMessage<DVDMarkerTimeChangingMessage> {};
struct HOST_API DVDMarkerTimeChangedMessage : TimeBarMarkerMessage<DVDMarkerTimeChangedMessage> {};
struct HOST_API EditSequenceMarkerMessage : qorcore::messaging::MessageImpl<EditSequenceMarkerMessage> {
    qorcore::classref::InterfaceRef<TK::IMarker> marker;
};
struct HOST_API EditDVDMarkerMessage : qorcore::messaging::MessageImpl<EditDVDMarkerMessage> {
    qorcore::classref::InterfaceRef<TK::IMarker> marker;
};

// A right click on the ruler, in the control's coordinates.
struct HOST_API TimebarRightButtonDownMessage : qorcore::messaging::MessageImpl<TimebarRightButtonDownMessage> {
    Point point;
};

// The zoom bar dragged and released, the range set by the control, the range slid.
struct HOST_API ZoomInOutTimeChangingMessage : TimeBarZoomMessage<ZoomInOutTimeChangingMessage> {};
struct HOST_API ZoomInOutTimeChangedMessage : TimeBarZoomMessage<ZoomInOutTimeChangedMessage> {};
struct HOST_API SetZoomInOutTimesMessage : TimeBarZoomMessage<SetZoomInOutTimesMessage> {};
struct HOST_API SlideZoomMessage : TimeBarZoomMessage<SlideZoomMessage> {};

// True for any of the six work-area messages.
HOST_API bool IsWorkAreaMessage(const qorcore::messaging::Message& message);

}  // namespace ZAF
