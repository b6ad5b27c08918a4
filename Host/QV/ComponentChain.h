#pragma once
#include <cstddef>
#include <memory>
#include "HostExport.h"
#include "TK/IComponentParam.h"
#include "TK/ISequence.h"
#include "TK/ITrack.h"
#include "TK/ITrackItem.h"
#include "qorcore/classref/InterfaceRef.h"

namespace QV {

// A component of a chain as the editing model hands it out.
class HOST_API Component {
public:
    static std::shared_ptr<Component> Create(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                                             const qorcore::classref::InterfaceRef<TK::IComponent>& component);
    std::size_t GetParamCount() const;
    qorcore::classref::InterfaceRef<TK::IComponentParam> GetParam(std::size_t index) const;
    // The index of the parameter in the component, or the count when it is none of its own.
    std::size_t FindParam(const qorcore::classref::InterfaceRef<TK::IComponentParam>& param) const;
    Utf16String GetDisplayName() const;
    Utf16String GetMatchName() const;
    // The speed component of a clip: its band is edited in the lower area, never chosen.
    bool IsTimeRemapping() const;
    // This model applies every component it holds and finds every one: none is switched off
    // or missing.
    bool IsBypassed() const { return false; }
    bool IsOffline() const { return false; }
    const qorcore::classref::InterfaceRef<TK::IComponent>& GetComponent() const noexcept { return mComponent; }
    const qorcore::classref::InterfaceRef<TK::ISequence>& GetSequence() const noexcept { return mSequence; }

private:
    qorcore::classref::InterfaceRef<TK::ISequence> mSequence;
    qorcore::classref::InterfaceRef<TK::IComponent> mComponent;
};

// The component chain of a clip item or a track, with the lookups of the fixed parameters.
class HOST_API ComponentChain {
public:
    static std::shared_ptr<ComponentChain> Create(const qorcore::classref::InterfaceRef<TK::IComponentChain>& chain,
                                                  const qorcore::classref::InterfaceRef<TK::ITrackItem>& item,
                                                  const qorcore::classref::InterfaceRef<TK::ISequence>& sequence);
    static std::shared_ptr<ComponentChain> Create(const qorcore::classref::InterfaceRef<TK::IComponentChain>& chain,
                                                  const qorcore::classref::InterfaceRef<TK::ITrack>& track);

    // Each finds its component by match name; false when the chain has none.
    bool GetVideoTrackItemOpacityParameter(qorcore::classref::InterfaceRef<TK::IComponentParam>& param,
                                           std::shared_ptr<Component>& component) const;
    bool GetAudioTrackItemVolumeParameter(qorcore::classref::InterfaceRef<TK::IComponentParam>& param,
                                          std::shared_ptr<Component>& component) const;
    bool GetAudioTrackFaderParameter(qorcore::classref::InterfaceRef<TK::IComponentParam>& param,
                                     std::shared_ptr<Component>& component) const;
    bool GetTimeRemappingParameter(qorcore::classref::InterfaceRef<TK::IComponentParam>& param,
                                   std::shared_ptr<Component>& component) const;
    std::shared_ptr<Component> GetActiveUIComponent() const;
    std::size_t GetActiveUIComponentParam() const;
    // Makes the component with that match name the active one (its first parameter).
    bool SetActiveUIComponent(const Utf16String& matchName);
    // Makes the component the active one (its first parameter); false when the chain does not
    // hold it.
    bool SetActiveUIComponent(const std::shared_ptr<Component>& component);
    // The active component's parameter at the index becomes the active one; false past its
    // parameters.
    bool SetActiveUIComponentParam(std::size_t index);
    std::size_t GetComponentCount() const;
    std::shared_ptr<Component> GetComponent(std::size_t index) const;
    const qorcore::classref::InterfaceRef<TK::IComponentChain>& GetChain() const noexcept { return mChain; }
    const qorcore::classref::InterfaceRef<TK::ITrackItem>& GetItem() const noexcept { return mItem; }
    const qorcore::classref::InterfaceRef<TK::ITrack>& GetTrack() const noexcept { return mTrack; }
    qorcore::classref::InterfaceRef<TK::ISequence> GetSequence() const;

private:
    bool Find(const char16_t* matchName, qorcore::classref::InterfaceRef<TK::IComponentParam>& param,
              std::shared_ptr<Component>& component) const;
    qorcore::classref::InterfaceRef<TK::IComponentChain> mChain;
    qorcore::classref::InterfaceRef<TK::ITrackItem> mItem;
    qorcore::classref::InterfaceRef<TK::ITrack> mTrack;
    qorcore::classref::InterfaceRef<TK::ISequence> mSequence;
};

}  // namespace QV
