/*
 * Makes the marker together with the action, so that apply, revert and a repeated apply all work
 * on the same marker object.
 */
#include "TK/AddMarkerAction.h"

namespace TK {

qorcore::classref::InterfaceRef<IAction> AddMarkerAction::Create(const qorcore::classref::InterfaceRef<Markers>& markers,
                                                                 const MarkerInfo& info) {
    return qorcore::classref::InterfaceRef<IAction>(new AddMarkerAction(markers, info));
}

AddMarkerAction::AddMarkerAction(const qorcore::classref::InterfaceRef<Markers>& markers, const MarkerInfo& info)
    : mMarkers(markers) {
    if (mMarkers) mMarker = mMarkers->MakeMarker(info);
}

// A negative duration is refused like a negative time; zero passes for both. A null marker list
// fails here, not in the constructor.
bool AddMarkerAction::Prepare() {
    if (!mMarkers || !mMarker) return false;
    const MarkerInfo& info = mMarker->GetInfo();
    return mMarkers->AcceptsKind(info.kind) && info.time >= qormediatypes::kTime_Zero && info.duration >= qormediatypes::kTime_Zero;
}

}  // namespace TK
