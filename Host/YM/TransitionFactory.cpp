#include "YM/TransitionFactory.h"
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
    return InterfaceRef<ITransition>(new Transition(module->GetDisplayName()));
}

class VideoFactory : public qorcore::classref::RefCounted<IVideoTransitionFactory> {
public:
    InterfaceRef<ITransition> GetTransition(const InterfaceRef<ITransitionModule>& module) const override {
        return TransitionFor(module);
    }
};

class AudioFactory : public qorcore::classref::RefCounted<IAudioTransitionFactory> {
public:
    InterfaceRef<ITransition> GetTransition(const InterfaceRef<ITransitionModule>& module) const override {
        return TransitionFor(module);
    }
};

void CreateVideoFactory(InterfaceRef<qorcore::classref::Unknown>& out) {
    out = InterfaceRef<qorcore::classref::Unknown>(static_cast<IVideoTransitionFactory*>(new VideoFactory()));
}

void CreateAudioFactory(InterfaceRef<qorcore::classref::Unknown>& out) {
    out = InterfaceRef<qorcore::classref::Unknown>(static_cast<IAudioTransitionFactory*>(new AudioFactory()));
}

}  // namespace

void RegisterTransitionFactories() {
    using qorcore::classref::ClassFactory;
    if (!ClassFactory::IsRegistered(kVideoTransitionFactoryClassID))
        ClassFactory::RegisterClassW(kVideoTransitionFactoryClassID, L"YM::kVideoTransitionFactoryClassID",
                                     L"YM::VideoTransitionFactory", &CreateVideoFactory);
    if (!ClassFactory::IsRegistered(kAudioTransitionFactoryClassID))
        ClassFactory::RegisterClassW(kAudioTransitionFactoryClassID, L"YM::kAudioTransitionFactoryClassID",
                                     L"YM::AudioTransitionFactory", &CreateAudioFactory);
}

}  // namespace YM
