/*
 * Keeps one record for the whole process of whether tracking is on and which item is tracked.
 * Callers write it through SetObjectTrackingMode and read it back through the two getters; Reset
 * clears it and sends no message.
 */
#include "QV/ObjectTrackingHelper.h"
#include "QV/ObjectTrackingMessages.h"
#include "qorcore/messaging/Messaging.h"

namespace QV::ObjectTrackingHelper {

namespace {
struct State {
    bool on = false;
    qorcore::classref::InterfaceRef<TK::ITrackItem> item;
};
State& S() {
    static State state;
    return state;
}
}  // namespace

void SetObjectTrackingMode(const qorcore::classref::InterfaceRef<TK::ISequence>&,
                           const qorcore::classref::InterfaceRef<TK::ITrackItem>& item, bool on, bool announce, bool second) {
    // Compared before the state is overwritten. Switching off counts the item as null, so a second
    // switch-off is no change whatever item it passes.
    const bool changed = S().on != on || !qorcore::classref::IsSameObject(S().item, on ? item : qorcore::classref::InterfaceRef<TK::ITrackItem>{});
    S().on = on;
    S().item = on ? item : qorcore::classref::InterfaceRef<TK::ITrackItem>{};
    if (!changed || !announce) return;
    ObjectTrackingModeChangedMessage message;
    message.on = on;
    message.second = second;
    qorcore::messaging::BroadcastMessage(qorcore::messaging::StationName(kStation_ObjectTrackingActivation), message);
}

bool IsObjectTrackingOn() { return S().on; }
qorcore::classref::InterfaceRef<TK::ITrackItem> GetTrackedItem() { return S().item; }
void Reset() { S() = State{}; }

}  // namespace QV::ObjectTrackingHelper
