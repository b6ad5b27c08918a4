#pragma once
#include <vector>
#include "HostExport.h"
#include "RL/Keyframe.h"
#include "TK/ComponentParam.h"
#include "TK/ISequence.h"
#include "TK/ITrack.h"
#include "TK/ITrackItem.h"
#include "TK/KeyframeSelection.h"
#include "qorcore/classref/InterfaceRef.h"

namespace QV {

// The clipboard of keyframes: the selected keyframes of one parameter, their times kept
// relative to the first, with what they were copied from (the component by match name, the
// parameter by name, the clip or the track). A paste puts them on a parameter of the same name
// and component from a parameter time; it replaces keyframes it lands on and is one undo step.
class HOST_API KeyframeSelectionEditor {
public:
    using ParamRef = qorcore::classref::InterfaceRef<TK::IComponentParam>;
    using ComponentRef = qorcore::classref::InterfaceRef<TK::IComponent>;

    void SetTrackRef(qorcore::classref::InterfaceRef<TK::ITrack> track) { mTrack = std::move(track); }
    void SetTrackItemRef(qorcore::classref::InterfaceRef<TK::ITrackItem> item) { mItem = std::move(item); }

    // False, the clipboard unchanged, when no selected keyframe is on the parameter.
    bool Copy(const ComponentRef& component, const qorcore::classref::InterfaceRef<TK::IKeyframeSelection>& selection);
    // Copies, then removes the selected keyframes as one undo step.
    bool Cut(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence, const ComponentRef& component,
             const qorcore::classref::InterfaceRef<TK::IKeyframeSelection>& selection);
    bool HasKeyframes() const noexcept { return !mKeys.empty(); }
    // What the keyframes were copied from; false when there are none.
    bool GetClipboardParameters(Utf16String& componentMatchName, Utf16String& paramName,
                                qorcore::classref::InterfaceRef<TK::ITrack>& track,
                                qorcore::classref::InterfaceRef<TK::ITrackItem>& item) const;
    bool PasteValid(const ComponentRef& component, const ParamRef& param, TK::TickTime paramTime) const;
    bool Paste(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence, const ComponentRef& component, const ParamRef& param,
               TK::TickTime paramTime);
    void Clear();

private:
    std::vector<RL::Keyframe> mKeys;  // positions relative to the first
    Utf16String mComponentMatchName;
    Utf16String mParamName;
    qorcore::classref::InterfaceRef<TK::ITrack> mTrack;
    qorcore::classref::InterfaceRef<TK::ITrackItem> mItem;
};

}  // namespace QV
