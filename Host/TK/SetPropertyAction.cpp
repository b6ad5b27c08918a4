/*
 * Sets one property entry and remembers whether it existed, so that undo can either restore or
 * remove it.
 */
#include "TK/SetPropertyAction.h"

namespace TK {

qorcore::classref::InterfaceRef<IAction> SetPropertyAction::Create(const qorcore::classref::InterfaceRef<IProperties>& properties,
                                                                   const qorcore::utility::ImmutableString& key,
                                                                   const PropertyValue& value, bool flag) {
    return qorcore::classref::InterfaceRef<IAction>(new SetPropertyAction(properties, key, value, flag));
}

bool SetPropertyAction::Prepare() {
    if (!mProperties || mProperties->IsReadOnly(mKey)) return false;
    mHadOld = mProperties->GetEntry(mKey, mOldValue, mOldFlag);
    // An unchanged value and flag give false, as a refusal does. The stored type counts too: an
    // int32 5 and a double 5.0 differ.
    return !(mHadOld && mOldValue == mValue && mOldFlag == mFlag);
}

void SetPropertyAction::Apply() { mProperties->SetEntry(mKey, mValue, mFlag); }

void SetPropertyAction::Revert() {
    // Writing mOldValue for a property that was absent would leave a new entry behind.
    if (mHadOld) mProperties->SetEntry(mKey, mOldValue, mOldFlag);
    else mProperties->RemoveProperty(mKey);
}

}  // namespace TK
