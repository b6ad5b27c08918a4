/*
 * Wraps the model's components and component chains, adding the sequence and track they belong to.
 * The Create functions refuse a null model object, which is why the other methods use theirs
 * without a test. Lookups walk the chain by index and compare match names or model objects. The
 * active component and parameter are kept in the model chain, not in the wrapper, so wrappers of
 * the same chain see the same choice.
 */
#include "QV/ComponentChain.h"

namespace QV {

using qorcore::classref::InterfaceRef;

std::shared_ptr<Component> Component::Create(const InterfaceRef<TK::ISequence>& sequence, const InterfaceRef<TK::IComponent>& component) {
    if (!component) return {};
    auto c = std::make_shared<Component>();
    c->mSequence = sequence;
    c->mComponent = component;
    return c;
}

std::size_t Component::GetParamCount() const { return mComponent->GetParamCount(); }
InterfaceRef<TK::IComponentParam> Component::GetParam(std::size_t index) const { return mComponent->GetParam(index); }
Utf16String Component::GetDisplayName() const { return mComponent->GetDisplayName(); }
Utf16String Component::GetMatchName() const { return mComponent->GetMatchName(); }
bool Component::IsTimeRemapping() const { return mComponent->GetMatchName() == u"TimeRemapping"; }

// Answers the parameter count when the parameter is not found, so callers compare the result with
// GetParamCount before using it as an index.
std::size_t Component::FindParam(const InterfaceRef<TK::IComponentParam>& param) const {
    const std::size_t n = mComponent->GetParamCount();
    for (std::size_t i = 0; i < n; ++i)
        if (mComponent->GetParam(i) == param) return i;
    return n;
}

// The item may be null; the chain then has no track, and its sequence is the one passed in.
std::shared_ptr<ComponentChain> ComponentChain::Create(const InterfaceRef<TK::IComponentChain>& chain, const InterfaceRef<TK::ITrackItem>& item,
                                                       const InterfaceRef<TK::ISequence>& sequence) {
    if (!chain) return {};
    auto c = std::make_shared<ComponentChain>();
    c->mChain = chain;
    c->mItem = item;
    c->mSequence = sequence;
    if (item) c->mTrack = item->GetTrack();
    return c;
}

std::shared_ptr<ComponentChain> ComponentChain::Create(const InterfaceRef<TK::IComponentChain>& chain, const InterfaceRef<TK::ITrack>& track) {
    if (!chain) return {};
    auto c = std::make_shared<ComponentChain>();
    c->mChain = chain;
    c->mTrack = track;
    if (track) c->mSequence = track->GetSequence();
    return c;
}

// Prefers the stored sequence and asks the track only when there is none, as when the track had no
// sequence yet at creation.
InterfaceRef<TK::ISequence> ComponentChain::GetSequence() const {
    if (mSequence) return mSequence;
    return mTrack ? mTrack->GetSequence() : InterfaceRef<TK::ISequence>();
}

// Takes the first component with this match name that has a parameter, and hands out its parameter
// 0. One without parameters is passed over and the search goes on. When nothing fits, both outputs
// keep what the caller had in them.
bool ComponentChain::Find(const char16_t* matchName, InterfaceRef<TK::IComponentParam>& param, std::shared_ptr<Component>& component) const {
    const std::size_t n = mChain->GetComponentCount();
    for (std::size_t i = 0; i < n; ++i) {
        InterfaceRef<TK::IComponent> c = mChain->GetComponent(i);
        if (c && c->GetMatchName() == matchName && c->GetParamCount() > 0) {
            component = Component::Create(GetSequence(), c);
            param = c->GetParam(0);
            return true;
        }
    }
    return false;
}

bool ComponentChain::GetVideoTrackItemOpacityParameter(InterfaceRef<TK::IComponentParam>& p, std::shared_ptr<Component>& c) const {
    return Find(u"Opacity", p, c);
}
bool ComponentChain::GetAudioTrackItemVolumeParameter(InterfaceRef<TK::IComponentParam>& p, std::shared_ptr<Component>& c) const {
    return Find(u"Volume", p, c);
}
bool ComponentChain::GetAudioTrackFaderParameter(InterfaceRef<TK::IComponentParam>& p, std::shared_ptr<Component>& c) const {
    return Find(u"AudioFader", p, c);
}
bool ComponentChain::GetTimeRemappingParameter(InterfaceRef<TK::IComponentParam>& p, std::shared_ptr<Component>& c) const {
    return Find(u"TimeRemapping", p, c);
}

// Null when the model chain gives no component for its active index, since Component::Create
// passes a null on.
std::shared_ptr<Component> ComponentChain::GetActiveUIComponent() const {
    return Component::Create(GetSequence(), mChain->GetComponent(mChain->GetActiveComponentIndex()));
}

std::size_t ComponentChain::GetActiveUIComponentParam() const { return mChain->GetActiveParamIndex(); }

// Choosing a component also makes its parameter 0 the active one; an unknown name leaves the
// current choice as it was.
bool ComponentChain::SetActiveUIComponent(const Utf16String& matchName) {
    const std::size_t n = mChain->GetComponentCount();
    for (std::size_t i = 0; i < n; ++i) {
        if (mChain->GetComponent(i)->GetMatchName() == matchName) {
            mChain->SetActive(i, 0);
            return true;
        }
    }
    return false;
}

// Compares the model objects inside the wrappers, because GetComponent makes a new wrapper on each
// call and the wrapper pointers would differ.
bool ComponentChain::SetActiveUIComponent(const std::shared_ptr<Component>& component) {
    if (!component) return false;
    const std::size_t n = mChain->GetComponentCount();
    for (std::size_t i = 0; i < n; ++i) {
        if (mChain->GetComponent(i) == component->GetComponent()) {
            mChain->SetActive(i, 0);
            return true;
        }
    }
    return false;
}

// The index counts within the active component, so the component has to be chosen first. With
// three parameters, 0 to 2 are accepted and 3 is refused without a change.
bool ComponentChain::SetActiveUIComponentParam(std::size_t index) {
    const std::size_t active = mChain->GetActiveComponentIndex();
    const InterfaceRef<TK::IComponent> component = mChain->GetComponent(active);
    if (!component || index >= component->GetParamCount()) return false;
    mChain->SetActive(active, index);
    return true;
}

std::size_t ComponentChain::GetComponentCount() const { return mChain->GetComponentCount(); }

std::shared_ptr<Component> ComponentChain::GetComponent(std::size_t index) const {
    return Component::Create(GetSequence(), mChain->GetComponent(index));
}

}  // namespace QV
