/*
 * Listens on the idle station for as long as it lives and passes three kinds of message, told
 * apart by ID, to their handler functions; a message of another kind is dropped.
 */
#include "AsyncRequestNotifier.h"
#include "KEL/IdleMessages.h"
#include "MediaRequestCache.h"
#include "XW/IAudioWaveformGenerator.h"
#include "YM/IRenderFrame.h"
#include "qorcore/messaging/Messaging.h"

namespace Vantrel {

AsyncRequestNotifier::AsyncRequestNotifier() {
    KEL::EnsureIdleMessages();
    qorcore::messaging::AddListener(KEL::kStation_Idle, this);
}

AsyncRequestNotifier::~AsyncRequestNotifier() { qorcore::messaging::RemoveListener(KEL::kStation_Idle, this); }

void AsyncRequestNotifier::ReceiveMessage(const qorcore::messaging::Message& message) {
    // The IDs are compared one by one, so a new message kind needs its own branch here.
    const auto id = message.GetMessageID();
    if (id == YM::RenderFrameCompletionMessage::ID())
        OnRenderFrameCompletion(message);
    else if (id == XW::AudioWaveformUpdate::ID())
        OnAudioWaveformUpdate(message);
    else if (id == KEL::ApplicationIdleMessage::ID())
        OnMediaRequestIdle(message);
}

}  // namespace Vantrel
