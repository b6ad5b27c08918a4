#pragma once
#include "HostExport.h"
#include "TK/IProperties.h"
#include "TK/ModelAction.h"
#include "TK/SerializeableValue.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/utility/ImmutableString.h"

namespace TK {

// Writes one property of a property set (kept with the owner when flag is true) as an
// undoable change; undo gives back the entry as it was, or no entry. Refused when the key is
// read-only or the entry would not change.
class HOST_API SetPropertyAction : public ModelAction {
public:
    static qorcore::classref::InterfaceRef<IAction> Create(const qorcore::classref::InterfaceRef<IProperties>& properties,
                                                           const qorcore::utility::ImmutableString& key,
                                                           const PropertyValue& value, bool flag = true);

protected:
    bool Prepare() override;
    void Apply() override;
    void Revert() override;

private:
    SetPropertyAction(const qorcore::classref::InterfaceRef<IProperties>& properties, const qorcore::utility::ImmutableString& key,
                      const PropertyValue& value, bool flag)
        : mProperties(properties), mKey(key), mValue(value), mFlag(flag) {}
    qorcore::classref::InterfaceRef<IProperties> mProperties;
    qorcore::utility::ImmutableString mKey;
    PropertyValue mValue;
    bool mFlag;
    bool mHadOld = false;
    PropertyValue mOldValue;
    bool mOldFlag = true;
};

}  // namespace TK
