#pragma once
#include <vector>
#include "HostExport.h"
#include "TK/IComponentParam.h"
#include "qorcore/classref/InterfaceRef.h"

namespace TK {

// The selected keyframes of one parameter, by their parameter times.
class HOST_API IKeyframeSelection : public virtual qorcore::classref::Unknown {
public:
    static constexpr qorcore::classref::GUID kIID =
        qorcore::classref::MakeGUID(0x544B0041, 0x0001, 0x0000, 0x4B455953454C4543ull);
    virtual qorcore::classref::InterfaceRef<IComponentParam> GetParam() const = 0;
    virtual bool Contains(qormediatypes::TickTime t) const = 0;
    virtual void Add(qormediatypes::TickTime t) = 0;
    virtual void Remove(qormediatypes::TickTime t) = 0;
    virtual void Clear() = 0;
    virtual std::size_t GetCount() const = 0;
    // In time order.
    virtual std::vector<qormediatypes::TickTime> GetTimes() const = 0;
    virtual qorcore::classref::InterfaceRef<IKeyframeSelection> Clone() const = 0;
};

namespace KeyframeSelectionFactory {
// A new empty selection of the parameter's keyframes.
HOST_API qorcore::classref::InterfaceRef<IKeyframeSelection> CreateSelection(const qorcore::classref::InterfaceRef<IComponentParam>& param);
}  // namespace KeyframeSelectionFactory

}  // namespace TK
