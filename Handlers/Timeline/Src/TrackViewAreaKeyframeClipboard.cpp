// TrackViewAreaCommander: the keyframe half of cut, copy and paste.
#include <atomic>
#include <memory>
#include <mutex>
#include "EditorController.h"
#include "QV/ComponentChain.h"
#include "QV/KeyframeSelectionEditor.h"
#include "RUV/Player.h"
#include "TK/ComponentParam.h"
#include "TrackContentView.h"
#include "TrackTypeViewArea.h"
#include "TrackView.h"
#include "TrackViewArea.h"
#include "TrackViewAreaCommander.h"
#include "qorcore/threads/Threads.h"

using qorcore::classref::InterfaceRef;

namespace Vantrel {

namespace {

// The component of the chain with the match name, and its parameter with the name.
bool FindParam(const InterfaceRef<TK::IComponentChain>& chain, const Utf16String& match, const Utf16String& name,
               InterfaceRef<TK::IComponent>& component, InterfaceRef<TK::IComponentParam>& param) {
    // The outputs are written only on success. A component that has the match name but lacks the
    // parameter does not end the search, so a later component with the same match name can still
    // supply it.
    if (!chain) return false;
    for (std::size_t i = 0; i < chain->GetComponentCount(); ++i) {
        auto c = chain->GetComponent(i);
        if (!c || c->GetMatchName() != match) continue;
        for (std::size_t j = 0; j < c->GetParamCount(); ++j) {
            auto p = c->GetParam(j);
            if (p && p->GetName() == name) {
                component = c;
                param = p;
                return true;
            }
        }
    }
    return false;
}

}  // namespace

// One editor is shared by all commanders, which lets a copy made through one be pasted through
// another. It is created on first use, and the reference stays valid after the lock is gone
// because the instance is never replaced.
QV::KeyframeSelectionEditor& TrackViewAreaCommander::GetKeyframeSelectionEditor() {
    // Kept until the library is unloaded, so a host that lets the module go leaks nothing.
    static std::unique_ptr<QV::KeyframeSelectionEditor> instance;
    static std::atomic<bool> created{false};
    static qorcore::threads::RecursiveMutex mutex;
    if (!created.load()) {
        std::lock_guard<qorcore::threads::RecursiveMutex> lock(mutex);
        // The second test is needed because another thread may have created the editor while this
        // one waited for the lock.
        if (!created.load()) {
            instance = std::make_unique<QV::KeyframeSelectionEditor>();
            // The flag is set after the pointer, so a thread that reads true without taking the
            // lock finds a finished editor.
            created.store(true);
        }
    }
    return *instance;
}

// All parts of the target must be present before the shared editor is touched, so a call without a
// usable keyframe selection leaves its track and item references as they were.
bool TrackViewAreaCommander::CopyOrCutKeyframes(bool cut) {
    if (!mController) return false;
    ItemRef item;
    ControlPointEditor::ChainPtr chain;
    ControlPointEditor::ComponentPtr component;
    ControlPointEditor::ParamRef param;
    TickTime start, end;
    TrackContentView* view = mController->GetKeyframeTarget(item, chain, component, param, start, end);
    const auto selection = mController->GetKeyframeSelection();
    if (!view || !chain || !component || !param || !selection) return false;
    QV::KeyframeSelectionEditor& editor = GetKeyframeSelectionEditor();
    editor.SetTrackRef(view->GetTrackView()->GetTrack());
    editor.SetTrackItemRef(item);
    if (!cut) return editor.Copy(component->GetComponent(), selection);
    const bool done = editor.Cut(mArea->GetSequence(), component->GetComponent(), selection);
    // The selection is cleared only after a successful cut, since its keyframes are then gone. A
    // failed cut keeps it.
    if (done) mController->ClearKeyframeSelection();
    return done;
}

// The source of the clipboard decides where to look. Keyframes that came from a clip go to the
// selected clip or its link group; those without a source item go to a track. The target is
// written only when a row passes every test, so it must not be read after false.
bool TrackViewAreaCommander::FindKeyframePasteTarget(TickTime cti, KeyframePasteTarget& target) const {
    const QV::KeyframeSelectionEditor& editor = GetKeyframeSelectionEditor();
    Utf16String match, name;
    InterfaceRef<TK::ITrack> sourceTrack;
    ItemRef sourceItem;
    if (!editor.GetClipboardParameters(match, name, sourceTrack, sourceItem)) return false;
    TrackTypeViewArea* rows = mArea->GetVideoTrackTypeViewArea();
    // Tests a row: its content view's band, the time on the parameter and the paste's validity.
    auto tryRow = [&](TrackView* row, const ItemRef& item) {
        if (!row || !row->IsExpanded()) return false;
        TrackContentView* view = row->GetContentView();
        if (!view) return false;
        // The component chain searched belongs to the clip if there is one, and otherwise to the
        // track itself.
        const InterfaceRef<TK::IComponentOwner> owner = item ? InterfaceRef<TK::IComponentOwner>(item)
                                                             : InterfaceRef<TK::IComponentOwner>(row->GetTrack());
        if (!owner) return false;
        // Both ends count as inside: a clip from 100 to 200 takes a paste at 100 and at 200, but
        // not at 201.
        if (item && (item->GetStart() > cti || item->GetEnd() < cti)) return false;
        bool found = false;
        // The view's rubber band parameter is prepared before the time is converted and released
        // after the last use. The release below runs on success and failure alike, so a return
        // added between the two would skip it.
        if (view->PrepareRubberBandParam(item)) {
            InterfaceRef<TK::IComponent> component;
            InterfaceRef<TK::IComponentParam> param;
            const TickTime paramTime = view->SequenceTimeToParamTime(cti);
            if (FindParam(owner->GetComponentChain(), match, name, component, param) &&
                editor.PasteValid(component, param, paramTime)) {
                target = {component, param, item, paramTime};
                found = true;
            }
        }
        view->ReleaseRubberBandParam();
        return found;
    };
    if (sourceItem) {
        ItemRef clip;
        SelectionRef linkGroup;
        if (!IsSingleClipSelection(clip, linkGroup)) return false;
        std::vector<ItemRef> members;
        // With a link group every member is a candidate, and the first whose row accepts wins. For
        // a linked video and audio clip, volume keyframes pass over the video if its chain has no
        // such parameter and reach the audio clip.
        if (InterfaceRef<TK::ITrackItemGroup> group{linkGroup}) members = group->GetItems();
        else members.push_back(clip);
        for (const auto& member : members) {
            if (tryRow(rows->FindTrackViewForTrack(member->GetTrack()), member)) return true;
        }
        return false;
    }
    std::int32_t index = 0;
    if (auto targeted = mArea->GetTargetedTrack(TK::kMediaType_Audio, index)) {
        if (tryRow(rows->FindTrackViewForTrack(targeted), {})) return true;
    }
    // The source track is tried only if there is no targeted audio track or its row refused the
    // paste.
    return sourceTrack && tryRow(rows->FindTrackViewForTrack(sourceTrack), {});
}

// The playhead must be visible, and the search must find a target before anything is changed. The
// paste uses the converted parameter time from that search, not the sequence time passed in.
bool TrackViewAreaCommander::PasteKeyframes(TickTime cti) {
    KeyframePasteTarget target;
    if (!mArea->IsCTIVisible() || !FindKeyframePasteTarget(cti, target)) return false;
    return GetKeyframeSelectionEditor().Paste(mArea->GetSequence(), target.component, target.param, target.paramTime);
}

}  // namespace Vantrel
