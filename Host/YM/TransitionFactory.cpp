/*
 * Answers with transition modules for match names and with named transitions for modules, for
 * video and audio separately. Two constant tables pair match names with display names; a factory
 * searches its own table and wraps the display name it finds in a module, and the transition later
 * made from a module takes that name over. The factories hold no state of their own. Clients reach
 * them through the class factory, so RegisterTransitionFactories has to run first.
 */
#include "YM/TransitionFactory.h"
#include <string_view>
#include "YM/TransitionModule.h"
#include "qorcore/classref/ClassFactory.h"

using qorcore::classref::InterfaceRef;

namespace YM {

namespace {

class Transition : public qorcore::classref::RefCounted<ITransition> {
public:
    explicit Transition(Utf16String name) : mName(std::move(name)) {}
    Utf16String GetName() const override { return mName; }

private:
    Utf16String mName;
};

InterfaceRef<ITransition> TransitionFor(const InterfaceRef<ITransitionModule>& module) {
    if (!module) return {};
    // The name is read once, here; the transition keeps no reference to the module.
    return InterfaceRef<ITransition>(new Transition(module->GetDisplayName()));
}

// The transitions the effect library offers: match name and the name the user sees.
struct KnownTransition {
    std::string_view matchName;
    const char16_t* displayName;
};
constexpr KnownTransition kVideoTransitions[] = {
    {"YM.CrossDissolve", u"Cross Dissolve"}, {"YM.DipToBlack", u"Dip to Black"}, {"YM.DipToWhite", u"Dip to White"}};
constexpr KnownTransition kAudioTransitions[] = {{"YM.ConstantPower", u"Constant Power"}, {"YM.ConstantGain", u"Constant Gain"}};

// N comes from the table, so tables of different lengths share this one search. The match must be
// exact: "YM.DipToBlack" gives a module named "Dip to Black" from the video table, and an empty
// reference from the audio table.
template <std::size_t N>
InterfaceRef<ITransitionModule> ModuleFor(const KnownTransition (&known)[N], const qorcore::utility::ImmutableString& name) {
    for (const auto& t : known)
        if (t.matchName == name.str()) return TransitionModule::Create(t.displayName);
    return {};
}

class VideoFactory : public qorcore::classref::RefCounted<IVideoTransitionFactory> {
public:
    InterfaceRef<ITransition> GetTransition(const InterfaceRef<ITransitionModule>& module) const override {
        return TransitionFor(module);
    }
    InterfaceRef<ITransitionModule> GetTransitionModule(const qorcore::utility::ImmutableString& matchName) const override {
        return ModuleFor(kVideoTransitions, matchName);
    }
};

class AudioFactory : public qorcore::classref::RefCounted<IAudioTransitionFactory> {
public:
    InterfaceRef<ITransition> GetTransition(const InterfaceRef<ITransitionModule>& module) const override {
        return TransitionFor(module);
    }
    InterfaceRef<ITransitionModule> GetTransitionModule(const qorcore::utility::ImmutableString& matchName) const override {
        return ModuleFor(kAudioTransitions, matchName);
    }
};

void CreateVideoFactory(InterfaceRef<qorcore::classref::Unknown>& out) {
    out = InterfaceRef<qorcore::classref::Unknown>(static_cast<IVideoTransitionFactory*>(new VideoFactory()));
}

void CreateAudioFactory(InterfaceRef<qorcore::classref::Unknown>& out) {
    out = InterfaceRef<qorcore::classref::Unknown>(static_cast<IAudioTransitionFactory*>(new AudioFactory()));
}

}  // namespace

// Compares what the user sees, not the match name: "Constant Gain" is found, "YM.ConstantGain" is
// not.
bool IsAudioTransitionName(const Utf16String& displayName) {
    for (const auto& t : kAudioTransitions)
        if (displayName == t.displayName) return true;
    return false;
}

void RegisterTransitionFactories() {
    using qorcore::classref::ClassFactory;
    // Each class ID is tested by itself, so a repeated call restores just the registration that is
    // gone and leaves the other as it stands.
    if (!ClassFactory::IsRegistered(kVideoTransitionFactoryClassID))
        ClassFactory::RegisterClassW(kVideoTransitionFactoryClassID, L"YM::kVideoTransitionFactoryClassID",
                                     L"YM::VideoTransitionFactory", &CreateVideoFactory);
    if (!ClassFactory::IsRegistered(kAudioTransitionFactoryClassID))
        ClassFactory::RegisterClassW(kAudioTransitionFactoryClassID, L"YM::kAudioTransitionFactoryClassID",
                                     L"YM::AudioTransitionFactory", &CreateAudioFactory);
}

}  // namespace YM
