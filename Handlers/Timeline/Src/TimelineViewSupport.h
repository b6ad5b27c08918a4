/*
 * Gives the TimelineView sources their common constants and small inline helpers: property keys,
 * display scaling, time conversion, notification stations and property writes. The station helpers
 * build on one another: an object is turned into its notification interface, and that is asked for
 * its station name. They throw NullInterfaceException when a required interface is absent, so
 * callers get a station name or an exception. The numeric helpers report nothing and hold extreme
 * values at a limit or reject them instead.
 */
#pragma once
// Helpers shared by the source files of TimelineView (not part of its interface).
#include <algorithm>
#include <cmath>
#include <limits>
#include "ActivatePlayerMessage.h"
#include "AutoFitAdjustmentLayerMessage.h"
#include "BeatTrackViewArea.h"
#include "HorizontalScrollBar.h"
#include "Notifier.h"
#include "PreviewBarArea.h"
#include "QV/ActiveProject.h"
#include "QV/AdjustmentLayerUtils.h"
#include "QV/NavigationMessages.h"
#include "QV/ObjectTrackingMessages.h"
#include "QV/ParewayManager.h"
#include "QV/ParewayMessages.h"
#include "QV/SelectionMessages.h"
#include "QV/TitleMessages.h"
#include "RUV/TimelineMessages.h"
#include "ZAF/WorkspaceMessages.h"
#include "QV/SequenceAlignment.h"
#include "QV/SequenceEditActions.h"
#include "QV/SequencePointActions.h"
#include "FWK/Analytics.h"
#include "RUV/AddAudioVideoTracks.h"
#include "TK/Backend.h"
#include "TK/ModelMessages.h"
#include "TK/Preferences.h"
#include "ZAF/ShortcutText.h"
#include "ZAF/StatusBar.h"
#include "ZAF/TimeBarMessages.h"
#include "ZUN/ApplicationType.h"
#include "TimelineColors.h"
#include "RUV/SequenceTimeLimits.h"
#include "RUV/ZoomSliderMessages.h"
#include "SequenceDurationChangedMessage.h"
#include "TK/IMarkers.h"
#include "TK/INotification.h"
#include "TK/IProject.h"
#include "TK/IProperties.h"
#include "TK/ITrackItemSelection.h"
#include "TK/PropertiesMessages.h"
#include "TK/SetPropertyValue.h"
#include "TimeBarArea.h"
#include "TimelineHandler.h"
#include "TimelineViewCommander.h"
#include "TrackHeaderView.h"
#include "TrackViewArea.h"
#include "YM/PlayerMessages.h"
#include "ZAF/MousePosition.h"
#include "ZAF/ScaleFactor.h"
#include "ZAF/ScrollBar.h"
#include "ZAF/ScrollMessages.h"
#include "KEL/Language.h"
#include "qorcore/classref/Exceptions.h"
#include "qorcore/messaging/Messaging.h"
#include "qorcore/threads/Threads.h"
#include "qorcore/utility/Contract.h"

namespace Vantrel::timelineview {

using qorcore::classref::InterfaceRef;
using qorcore::classref::IsSameObject;
using qorcore::classref::NullInterfaceException;
using qormediatypes::TickTime;
namespace msg = qorcore::messaging;

// Held as a double so that SecondsToTicks multiplies in floating point and can test the range
// before converting to an integer.
constexpr double kTicksPerSecond = static_cast<double>(TickTime::kTicksPerSecond);
// These strings address values already stored with sequences. Renaming one makes the lookup fail,
// and the view then falls back to its default or current value and stores that.
constexpr const char* kKeyHeaderWidth = "TL.SQHeaderWidth";
// Holds the view scale factor, such as 1.0 or 1.5, and not dots per inch; SaveHeaderWidth writes
// Scale() under it.
constexpr const char* kKeyMonitorDPI = "TL.MonitorDPI";
constexpr const char* kKeyTimePerPixel = "TL.SQTimePerPixel";
constexpr const char* kKeyVisibleBaseTime = "TL.SQVisibleBaseTime";
constexpr const char* kStationFilterView = RUV::kStation_FilterView;
constexpr std::uint32_t kHighlightTimerID = 2000;

// Packs four characters with the first in the highest byte: "ABCD" gives 0x41424344. The array
// length of 5 counts the terminator, so a literal of another length does not compile. Going
// through unsigned char keeps a character above 127 from being sign-extended over the higher
// bytes.
constexpr ZAF::CommandID FourCC(const char (&s)[5]) {
    return (static_cast<ZAF::CommandID>(static_cast<unsigned char>(s[0])) << 24) |
           (static_cast<ZAF::CommandID>(static_cast<unsigned char>(s[1])) << 16) |
           (static_cast<ZAF::CommandID>(static_cast<unsigned char>(s[2])) << 8) |
           static_cast<ZAF::CommandID>(static_cast<unsigned char>(s[3]));
}

inline float Scale() { return ZAF::GetViewScaleFactor(); }
// Truncates towards zero: 14 at scale 1.25 is 17.5 and gives 17. A sum of scaled parts can
// therefore be smaller than the scaled sum.
inline int Scaled(double design) { return static_cast<int>(design * Scale()); }

// The common test before a zoom is adopted or used in arithmetic. It also turns away the -1.0 that
// stands for "no zoom".
inline bool IsUsableZoom(double t) { return std::isfinite(t) && t > 0.0; }

// Seconds to ticks, truncated; a product of exactly 0 gives 0, and a product beyond the time
// line's ends is held at them.
inline TickTime SecondsToTicks(double seconds) {
    const double ticks = seconds * kTicksPerSecond;
    // NaN is not below 0, so it ends at kTime_Max together with positive infinity.
    if (!std::isfinite(ticks)) return ticks < 0 ? qormediatypes::kTime_Min : qormediatypes::kTime_Max;
    // The limits are compared as doubles before the cast, because converting a double outside the
    // 64-bit range is undefined. Within range, 0.5 seconds gives 127008000000 ticks.
    if (ticks >= static_cast<double>(qormediatypes::kTime_Max.GetTicks())) return qormediatypes::kTime_Max;
    if (ticks <= static_cast<double>(qormediatypes::kTime_Min.GetTicks())) return qormediatypes::kTime_Min;
    return TickTime(static_cast<std::int64_t>(ticks));
}

inline InterfaceRef<TK::INotification> StationProvider(const InterfaceRef<qorcore::classref::Unknown>& object) {
    InterfaceRef<TK::INotification> provider(object);
    if (!provider) throw NullInterfaceException();
    return provider;
}

inline msg::StationName StationOf(const InterfaceRef<qorcore::classref::Unknown>& object) {
    return StationProvider(object)->GetStationName();
}

// The markers have a station of their own, reached through the sequence's marker owner; listening
// on the sequence's station is a separate matter.
inline msg::StationName MarkersStationOf(const InterfaceRef<TK::ISequence>& sequence) {
    InterfaceRef<TK::IMarkerOwner> owner(sequence);
    if (!owner) throw NullInterfaceException();
    InterfaceRef<TK::IMarkers> markers = owner->GetMarkers();
    return StationOf(InterfaceRef<qorcore::classref::Unknown>(markers));
}

// The station of a track item (an adjustment layer); raises NullInterfaceException when it has none.
inline msg::StationName LayerStation(const InterfaceRef<TK::ITrackItem>& layer) {
    const InterfaceRef<TK::INotification> notification(layer);
    if (!notification) throw NullInterfaceException();
    return notification->GetStationName();
}

inline msg::StationName BackendStation() {
    return StationOf(InterfaceRef<qorcore::classref::Unknown>(TK::GetBackend()));
}

// Makes the conversion explicit, for passing a sequence to StationOf, which takes the base
// interface.
inline InterfaceRef<qorcore::classref::Unknown> AsUnknown(const InterfaceRef<TK::ISequence>& s) {
    return InterfaceRef<qorcore::classref::Unknown>(s);
}

// A key read-only on the property set gets the warning posted instead of being written.
template <class T>
void WriteOrWarn(const InterfaceRef<TK::IProperties>& properties, const char* key, const T& value) {
    // T is spelled out so that the stored type is the one the readers request: 32-bit integer for
    // the header width, float for the scale, double for the zoom, TickTime for the base.
    TK::SetPropertyValue<T>(properties, qorcore::utility::ImmutableString(key), value, true);
}

}  // namespace Vantrel::timelineview
