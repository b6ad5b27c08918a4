#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>
#include "HostExport.h"
#include "RL/Keyframe.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/utility/Utf16String.h"
#include "qormediatypes/TickTime.h"

namespace TK {

// Value kinds of parameters: 1 int, 2 and 17 float, 3 an angle (float), 4 bool, 5 and 7 times
// only, 6 a two-dimensional speed, 8 double, 21 the time-remapping (speed) parameter.
enum ParamValueKind : std::int32_t {
    kParamKind_Int = 1,
    kParamKind_Float = 2,
    kParamKind_Angle = 3,
    kParamKind_Bool = 4,
    kParamKind_Velocity = 6,
    kParamKind_Double = 8,
    kParamKind_FloatSlider = 17,
    kParamKind_TimeRemapping = 21,
};

// A parameter of a component. Times are parameter times: the clip's own time for clip
// parameters, sequence time for track parameters. Keyframe queries answer kTime_Invalid when
// there is none.
class HOST_API IComponentParam : public virtual qorcore::classref::Unknown {
public:
    static constexpr qorcore::classref::GUID kIID =
        qorcore::classref::MakeGUID(0x544B0040, 0x0001, 0x0000, 0x504152414D455445ull);
    virtual std::int32_t GetValueKind() const = 0;
    virtual Utf16String GetName() const = 0;
    virtual double GetMinimum() const = 0;
    virtual double GetMaximum() const = 0;
    // The band runs upside down (its maximum at the bottom).
    virtual bool IsInverted() const = 0;
    // Keyframing is switched on.
    virtual bool IsTimeVarying() const = 0;
    // The value without keyframes.
    virtual double GetStaticValue() const = 0;
    virtual double GetValueAt(qormediatypes::TickTime t) const = 0;
    // The keyframes in [start, end], in order.
    virtual std::vector<RL::Keyframe> GetKeyframes(qormediatypes::TickTime start, qormediatypes::TickTime end) const = 0;
    virtual std::size_t GetKeyframeCount() const = 0;
    // The keyframe exactly at the time.
    virtual bool GetKeyframe(qormediatypes::TickTime at, RL::Keyframe& out) const = 0;
    // The keyframe nearest to the time within the tolerance (the earlier on a tie).
    virtual qormediatypes::TickTime FindNearestKeyframe(qormediatypes::TickTime t, qormediatypes::TickTime tolerance) const = 0;
    // The last keyframe strictly before, the first strictly after the time.
    virtual qormediatypes::TickTime GetPreviousKeyframe(qormediatypes::TickTime t) const = 0;
    virtual qormediatypes::TickTime GetNextKeyframe(qormediatypes::TickTime t) const = 0;
};

// A component (an effect, or a fixed one such as Opacity) and its parameters.
class HOST_API IComponent : public virtual qorcore::classref::Unknown {
public:
    static constexpr qorcore::classref::GUID kIID =
        qorcore::classref::MakeGUID(0x544B0040, 0x0002, 0x0000, 0x434F4D504F4E454Eull);
    virtual Utf16String GetDisplayName() const = 0;
    // The name the host knows the component by ("Opacity", "Volume", "AudioFader", "TimeRemapping").
    virtual Utf16String GetMatchName() const = 0;
    virtual std::size_t GetParamCount() const = 0;
    virtual qorcore::classref::InterfaceRef<IComponentParam> GetParam(std::size_t index) const = 0;
};

// The components of a clip or a track, in order, and which one the user works on.
class HOST_API IComponentChain : public virtual qorcore::classref::Unknown {
public:
    static constexpr qorcore::classref::GUID kIID =
        qorcore::classref::MakeGUID(0x544B0040, 0x0003, 0x0000, 0x434F4D50434841Eull);
    virtual std::size_t GetComponentCount() const = 0;
    virtual qorcore::classref::InterfaceRef<IComponent> GetComponent(std::size_t index) const = 0;
    virtual std::size_t GetActiveComponentIndex() const = 0;
    virtual std::size_t GetActiveParamIndex() const = 0;
    virtual void SetActive(std::size_t component, std::size_t param) = 0;
};

// An object that has a component chain: clips and tracks.
class HOST_API IComponentOwner : public virtual qorcore::classref::Unknown {
public:
    static constexpr qorcore::classref::GUID kIID =
        qorcore::classref::MakeGUID(0x544B0040, 0x0004, 0x0000, 0x434F4D504F574E52ull);
    virtual qorcore::classref::InterfaceRef<IComponentChain> GetComponentChain() const = 0;
};

}  // namespace TK
