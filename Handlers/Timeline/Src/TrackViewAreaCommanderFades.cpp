// TrackViewAreaCommander: the nine fade commands (5210 to 5218) on the selected clips.
#include "QV/ComponentChainActions.h"
#include "TK/CompoundAction.h"
#include "TK/IClipTrackItem.h"
#include "TK/ITrackItemGroup.h"
#include "TrackViewArea.h"
#include "TrackViewAreaCommander.h"
#include "qorcore/classref/Exceptions.h"

using qorcore::classref::InterfaceRef;

namespace Vantrel {

namespace {

struct FadeFlags {
    bool video, audio, in, out;
};

// By id, 5210 to 5218: in video, in audio, in both, out video, out audio, out both, in and
// out audio, in and out video, in and out both.
FadeFlags FadeFlagsFor(ZAF::CommandID id) {
    static constexpr FadeFlags kFlags[9] = {
        {true, false, true, false}, {false, true, true, false}, {true, true, true, false},
        {true, false, false, true}, {false, true, false, true}, {true, true, false, true},
        {false, true, true, true},  {true, false, true, true},  {true, true, true, true},
    };
    return id >= 5210 && id <= 5218 ? kFlags[id - 5210] : FadeFlags{false, false, false, false};
}

}  // namespace

bool TrackViewAreaCommander::ApplyFade(const ZAF::Command& command) {
    SequenceRef sequence = mArea->GetSequence();
    if (!sequence || !HasTimedSelection()) return true;
    const FadeFlags flags = FadeFlagsFor(command.GetID());
    const InterfaceRef<TK::ICompoundAction> compound = TK::CompoundAction::Create();
    const InterfaceRef<TK::ITrackItemGroup> group(sequence->GetSelection());
    if (!group) throw qorcore::classref::NullInterfaceException();
    for (const ItemRef& item : group->GetItemsOfType(TK::kTrackItemType_Clip)) {
        const TK::MediaType mediaType = item->GetMediaType();
        const bool video = mediaType == TK::kMediaType_Video;
        if (!(video ? flags.video : mediaType == TK::kMediaType_Audio && flags.audio)) continue;
        const InterfaceRef<TK::IComponentOwner> owner(item);
        if (!InterfaceRef<TK::IClipTrackItem>(item) || !owner) throw qorcore::classref::NullInterfaceException();
        const TickTime start = item->GetStart();
        const TickTime end = item->GetEnd();
        TickTime length;
        GetDefaultTransition(mediaType, length);
        // Without a default transition there is no fade length: no fade at all.
        if (length <= qormediatypes::kTime_Zero) continue;
        // A fade stays inside its clip, and a fade in and out meet at most in its middle.
        const TickTime span = end - start;
        const TickTime room = flags.in && flags.out ? TickTime(span.GetTicks() / 2) : span;
        if (length > room) length = room;
        if (length <= qormediatypes::kTime_Zero) continue;
        const auto chain = QV::ComponentChain::Create(owner->GetComponentChain(), item, sequence);
        const auto fade = video ? &QV::ComponentChainActions::FadeVideoAction : &QV::ComponentChainActions::FadeAudioAction;
        if (flags.in) {
            if (auto action = fade(chain, start, start + length, true)) compound->AddAction(action);
        }
        if (flags.out) {
            if (auto action = fade(chain, end - length, end, false)) compound->AddAction(action);
        }
    }
    if (!compound->IsEmpty()) QV::ComponentChainActions::ExecuteFadeActions(sequence, compound, flags.audio, flags.video, flags.in);
    return true;
}

}  // namespace Vantrel
