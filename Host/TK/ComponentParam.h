#pragma once
#include <functional>
#include <memory>
#include "HostExport.h"
#include "RL/IControl.h"
#include "TK/IAction.h"
#include "TK/IComponentParam.h"
#include "TK/INotification.h"
#include "TK/ISequence.h"
#include <optional>
#include "TK/ParamData.h"
#include "qorcore/classref/InterfaceRef.h"

namespace TK {

// What a parameter is, apart from its data.
struct ParamInfo {
    std::int32_t kind = kParamKind_Double;
    Utf16String name;
    double minimum = 0.0;
    double maximum = 1.0;
    bool inverted = false;
    Utf16String unit;
    // Shown value = stored × scale + offset.
    double displayScale = 1.0;
    double displayOffset = 0.0;
};

// Where a parameter's data lives: read from its owner, written by an undoable action of the
// owner (a detached copy has none).
class HOST_API ParamSlot {
public:
    virtual ~ParamSlot() = default;
    virtual const ParamData& Read() const = 0;
    virtual qorcore::classref::InterfaceRef<IAction> Write(const ParamData& data) const = 0;
    // The sequence whose journal takes the parameter's changes and whose playhead is the time of
    // its current value; empty when it belongs to none.
    virtual qorcore::classref::InterfaceRef<ISequence> OwnerSequence() const { return {}; }
};

// A parameter of the model: its owner keeps one object per parameter, so the object is its
// identity. Answers its display control and its station.
class HOST_API ComponentParam : public qorcore::classref::RefCounted<IComponentParam, INotification, RL::IControl> {
public:
    static qorcore::classref::InterfaceRef<ComponentParam> Create(const ParamInfo& info, std::unique_ptr<ParamSlot> slot);
    // A parameter of no owner holding a copy of the data (feedback of a drag).
    static qorcore::classref::InterfaceRef<ComponentParam> CreateCopy(const ParamInfo& info, const ParamData& data);
    ~ComponentParam() override;

    // IComponentParam
    std::int32_t GetValueKind() const override { return mInfo.kind; }
    Utf16String GetName() const override { return mInfo.name; }
    double GetMinimum() const override { return mInfo.minimum; }
    double GetMaximum() const override { return mInfo.maximum; }
    bool IsInverted() const override { return mInfo.inverted; }
    bool IsTimeVarying() const override { return true; }
    double GetStaticValue() const override { return Data().value; }
    double GetValueAt(qormediatypes::TickTime t) const override;
    std::vector<RL::Keyframe> GetKeyframes(qormediatypes::TickTime start, qormediatypes::TickTime end) const override;
    std::size_t GetKeyframeCount() const override { return Data().keyframes.size(); }
    bool GetKeyframe(qormediatypes::TickTime at, RL::Keyframe& out) const override;
    qormediatypes::TickTime FindNearestKeyframe(qormediatypes::TickTime t, qormediatypes::TickTime tolerance) const override;
    qormediatypes::TickTime GetPreviousKeyframe(qormediatypes::TickTime t) const override;
    qormediatypes::TickTime GetNextKeyframe(qormediatypes::TickTime t) const override;
    // INotification
    qorcore::utility::ImmutableString GetStationName() const override;
    // RL::IControl
    double ToDisplay(double value) const override { return value * mInfo.displayScale + mInfo.displayOffset; }
    double FromDisplay(double shown) const override { return (shown - mInfo.displayOffset) / mInfo.displayScale; }
    Utf16String GetDisplayText(double shown) const override;
    Utf16String GetUnitText() const override { return mInfo.unit; }
    double GetCurrentValue() const override;
    void SetCurrentValue(const RL::ParamValue<double>& value) override;
    using RL::IControl::SetCurrentValue;
    bool EndChange() override;

    // Model side.
    // What playback uses at a time: the written current value while a change is open, else the
    // model's value there.
    double GetPlaybackValueAt(qormediatypes::TickTime t) const { return mLive ? *mLive : GetValueAt(t); }
    // The playhead of the owner sequence (kTime_Invalid without one).
    qormediatypes::TickTime GetCurrentTime() const;
    const ParamInfo& GetInfo() const noexcept { return mInfo; }
    const ParamData& Data() const { return mSlot ? mSlot->Read() : mCopy; }
    // The action that gives the parameter this data; empty for a copy. The value and keyframe
    // values are clamped to the range; keyframes are put in order.
    qorcore::classref::InterfaceRef<IAction> CreateSetDataAction(ParamData data) const;
    // Puts data in the form the parameter keeps (ordered keyframes, values in range).
    ParamData Normalized(ParamData data) const;
    // A copy of this parameter with other data.
    qorcore::classref::InterfaceRef<ComponentParam> CopyWith(const ParamData& data) const;
    // Broadcasts ParamChangedMessage on the station (through the model's change batch) when
    // someone listens there.
    void NoteChanged();
    // The owner goes away: the parameter keeps its last data.
    void Detach();

private:
    ComponentParam(const ParamInfo& info, std::unique_ptr<ParamSlot> slot) : mInfo(info), mSlot(std::move(slot)) {}
    ParamInfo mInfo;
    std::unique_ptr<ParamSlot> mSlot;
    ParamData mCopy;
    // The current value written since the last end of change (stored units) and where.
    std::optional<double> mLive;
    qormediatypes::TickTime mLiveTime = qormediatypes::kTime_Invalid;
    mutable qorcore::utility::ImmutableString mStation;
};

// The parameter as the model's own object, or null when it is none.
HOST_API ComponentParam* AsComponentParam(const qorcore::classref::InterfaceRef<IComponentParam>& param);

}  // namespace TK
