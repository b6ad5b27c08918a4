/*
 * Lets the user edit the mask rectangle of a selected clip as four text fields. EditEffectMask
 * finds the clip, turns its edges into text, passes them to the installed dialog runner, then
 * parses and checks the answers before it sets the new mask. The runner is shared by the whole
 * process and has to be set beforehand, or no edit takes place.
 */
#include "RUV/EffectsMaskEditor.h"
#include <cstdio>
#include <cstdlib>
#include <memory>
#include "QV/ClipEffectActions.h"
#include "TK/ITrackItemGroup.h"
#include "ZAF/MessageBox.h"
#include "qorcore/utility/Localizer.h"

namespace RUV {

namespace {

std::unique_ptr<EffectsMaskEditor::DialogRunner>& Runner() {
    static std::unique_ptr<EffectsMaskEditor::DialogRunner> runner;
    return runner;
}

// Keeps six significant digits, so an edge of 33.333333 is shown, and on acceptance stored, as
// 33.3333.
std::string Text(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", v);
    return buffer;
}

// The whole text has to be a number: "12.5" passes, while "12%" stops at the percent sign and
// fails.
bool Number(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end && *end == '\0';
}

std::wstring Wide(const char* key) {
    return qorcore::utility::Utf8ToWide(qorcore::utility::Utf16ToUtf8(qorcore::utility::Localize(key)));
}

}  // namespace

void EffectsMaskEditor::SetDialogRunner(DialogRunner runner) {
    Runner() = runner ? std::make_unique<DialogRunner>(std::move(runner)) : nullptr;
}

bool EffectsMaskEditor::EditEffectMask(const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection,
                                       const qorcore::classref::InterfaceRef<TK::ISequence>& sequence) {
    const qorcore::classref::InterfaceRef<TK::ITrackItemGroup> group(selection);
    if (!group || !sequence) return false;
    qorcore::classref::InterfaceRef<TK::ITrackItem> masked;
    QV::MaskRect rect;
    // The first clip with a mask wins; masks on later clips of the selection are not touched.
    for (const auto& clip : group->GetItemsOfType(TK::kTrackItemType_Clip))
        if (QV::EffectsMasks::GetMask(clip, rect)) {
            masked = clip;
            break;
        }
    if (!masked || !Runner()) return false;
    std::vector<Field> fields{{"Left (%)", Text(rect.left)}, {"Top (%)", Text(rect.top)},
                              {"Right (%)", Text(rect.right)}, {"Bottom (%)", Text(rect.bottom)}};
    const std::string title = qorcore::utility::Utf16ToUtf8(
        qorcore::utility::Localize("$$$/Handlers/TimelineHandler/EffectsMaskDialogTitle=Effects Mask"));
    // The runner gets the vector itself and could resize it, so the count is checked before the
    // fields are indexed.
    if (!(*Runner())(title, fields) || fields.size() != 4) return false;
    QV::MaskRect edited;
    // Same order as the fields above; the loop pairs them by index.
    double* edges[4] = {&edited.left, &edited.top, &edited.right, &edited.bottom};
    bool valid = true;
    for (int i = 0; i < 4; ++i) valid = valid && Number(fields[i].value, *edges[i]);
    if (!valid || !edited.IsValid()) {
        ZAF::MessageBoxW(Wide("$$$/Handlers/TimelineHandler/EffectsMaskInvalid=The mask needs edges from 0 to 100 %, "
                              "left before right and top above bottom."),
                         Wide("$$$/Handlers/TimelineHandler/EffectsMaskDialogTitle=Effects Mask"), 1, 48, 0);
        return false;
    }
    QV::EffectsMasks::SetMask(sequence, masked, edited);
    return true;
}

}  // namespace RUV
