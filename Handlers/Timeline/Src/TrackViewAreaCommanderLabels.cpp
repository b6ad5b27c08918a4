// TrackViewAreaCommander: the label colours of the selected clips ('Lbl0' to 'Lbl7'), kept on
// their master clips, and the label of the selected clip (check marks, 'SLbG').
#include <set>
#include <vector>
#include "EditorController.h"
#include "QV/ExecuteAction.h"
#include "TK/CompoundAction.h"
#include "TK/IChildClip.h"
#include "TK/IClipTrackItem.h"
#include "TK/IMasterClip.h"
#include "TK/ITrackItemGroup.h"
#include "TK/Preferences.h"
#include "TK/PropertiesMessages.h"
#include "TK/SetPropertyAction.h"
#include "TrackViewArea.h"
#include "TrackViewAreaCommander.h"
#include "qorcore/classref/Exceptions.h"
#include "qorcore/messaging/Messaging.h"
#include "qorcore/utility/Localizer.h"

using qorcore::classref::InterfaceRef;
using qorcore::classref::NullInterfaceException;

namespace Vantrel {

namespace {

// Reading, writing, the read-only test and the warning all use this one key; a differing key in
// any of them would address another property.
const qorcore::utility::ImmutableString kLabelKey("kel.clip.label.name");

// Goes from the track item through its child clip to the master clip. A missing link throws, as
// does an item that is not a clip track item, so callers use the result without a null test.
InterfaceRef<TK::IProperties> MasterPropertiesOf(const InterfaceRef<TK::ITrackItem>& item) {
    const InterfaceRef<TK::IClipTrackItem> clipItem(item);
    if (!clipItem) throw NullInterfaceException();
    const InterfaceRef<TK::IChildClip> child = clipItem->GetChildClip();
    if (!child) throw NullInterfaceException();
    const InterfaceRef<TK::IMasterClip> master = child->GetMasterClip();
    if (!master) throw NullInterfaceException();
    const InterfaceRef<TK::IProperties> properties(master);
    if (!properties) throw NullInterfaceException();
    return properties;
}

// Returns false when the master clip holds no label value, and label then keeps what the caller
// put in it. The properties are prepared before the value is asked for.
bool ReadLabel(const InterfaceRef<TK::ITrackItem>& item, std::string& label) {
    const InterfaceRef<TK::IProperties> properties = MasterPropertiesOf(item);
    properties->PrepareProperties();
    TK::SerializeableValue<std::string> value;
    if (!properties->GetValue(kLabelKey, value)) return false;
    label = value.GetValue();
    return true;
}

}  // namespace

// The base text followed by the decimal number: 3 gives the base with "3" appended. SetLabelColor
// stores this form and IsSelectedClipLabel compares against it, so both must keep using it.
Utf16String TrackViewAreaCommander::LabelValue(int n) {
    return TK::GetLabelColorBase() + qorcore::utility::Utf8ToUtf16(std::to_string(n));
}

// Collects the changes of all selected clips in one compound action, so they are executed together
// under one name.
bool TrackViewAreaCommander::SetLabelColor(const ZAF::Command& command) {
    SequenceRef sequence = mArea->GetSequence();
    if (!sequence || !HasTimedSelection()) return true;
    // The ids run consecutively from 'Lbl0', so the difference is the label's number: 'Lbl3' gives
    // 3.
    const int n = static_cast<int>(command.GetID() - ZAF::FourCC("Lbl0"));
    const std::string label = qorcore::utility::Utf16ToUtf8(LabelValue(n));
    const InterfaceRef<TK::ITrackItemGroup> group(sequence->GetSelection());
    if (!group) throw NullInterfaceException();
    const TK::TrackItemList clips = group->GetItemsOfType(TK::kTrackItemType_Clip);
    const InterfaceRef<TK::ICompoundAction> compound = TK::CompoundAction::Create(
        qorcore::utility::Localize("$$$/Handlers/TimelineHandler/TLLabelUndoString=Label"));
    // Clips of one source share their master clip: it is labelled once.
    std::set<const void*> seen;
    for (const ItemRef& item : clips) {
        const InterfaceRef<TK::IProperties> properties = MasterPropertiesOf(item);
        // A read-only label is left alone and reported to the properties' own station. The loop
        // goes on, so the other clips still get their label.
        if (properties->IsReadOnly(kLabelKey)) {
            TK::OverrideReadOnlyPropertyWarningMessage warning;
            warning.key = kLabelKey;
            qorcore::messaging::PostMessageToUIThread(properties->GetPropertiesStationName(), warning, false);
            continue;
        }
        // The pointer serves only as an identity and is never dereferenced through the set. For
        // two clips with the same properties object, the second insert reports false and adds no
        // second action.
        if (!seen.insert(properties.Get()).second) continue;
        std::string current;
        // A label that already matches adds no action, so choosing the current colour again can
        // leave the compound empty and nothing is executed. A clip without a label fails the read
        // and does get one.
        if (ReadLabel(item, current) && current == label) continue;
        compound->AddAction(TK::SetPropertyAction::Create(properties, kLabelKey, TK::PropertyValue(label), true));
    }
    if (!compound->IsEmpty())
        QV::ExecuteAction(InterfaceRef<TK::IExecutor>(sequence), InterfaceRef<TK::IAction>(compound), "TL.SetLabel",
                          compound->GetName());
    // Runs over all clips, not just those that added an action: a clip skipped as a duplicate
    // takes its label from the same master clip and has to be redrawn too.
    for (const ItemRef& item : clips) mArea->RedrawTrackItem(item->GetMediaType(), item->GetTrackIndex(), item);
    return true;
}

// Reports a label only when the clip and all members of its link group agree. If the picture has
// label 2 and its linked sound label 5, or none, the result is false and label stays unwritten.
bool TrackViewAreaCommander::GetSelectedClipLabel(const ItemRef& item, const SelectionRef& linkGroup, Utf16String& label) const {
    if (!item || item->GetType() != TK::kTrackItemType_Clip) return false;
    std::string found;
    if (!ReadLabel(item, found)) return false;
    if (const InterfaceRef<TK::ITrackItemGroup> members(linkGroup); members) {
        for (const ItemRef& member : members->GetItems()) {
            std::string other;
            if (!ReadLabel(member, other) || other != found) return false;
        }
    }
    label = qorcore::utility::Utf8ToUtf16(found);
    return true;
}

// Fails for anything but a single clip selection, since the comparison above needs one clip and
// its link group.
bool TrackViewAreaCommander::GetSelectedClipLabel(Utf16String& label) const {
    ItemRef item;
    SelectionRef linkGroup;
    return IsSingleClipSelection(item, linkGroup) && GetSelectedClipLabel(item, linkGroup, label);
}

bool TrackViewAreaCommander::IsSelectedClipLabel(int n) const {
    Utf16String label;
    return GetSelectedClipLabel(label) && label == LabelValue(n);
}

// When the selected clip and its linked members have no common label, nothing is called and the
// selection stays as it is.
void TrackViewAreaCommander::SelectLabelGroupOfSelection() {
    if (!mController || !HasTimedSelection()) return;
    Utf16String label;
    if (GetSelectedClipLabel(label)) mController->GetSelectionEditor().SelectLabelGroup(label);
}

}  // namespace Vantrel
