/*
 * Shows clip settings as dialogs of text fields and turns the answers back into values. Each
 * dialog fills its fields from the present state, runs ZAF::RunModalDialog and reads the fields by
 * index, so a field moved in the list must be moved in the reading too. The answers are all read
 * before anything is stored. Speed, gain and rename only hand values back; field options and frame
 * hold change the clip through QV::ClipActions.
 */
#include "RUV/ClipDialogs.h"
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>
#include "QV/ClipActions.h"
#include "TK/ClipTrackItem.h"
#include "TK/ModelAccess.h"
#include "ZAF/MessageBox.h"
#include "ZAF/ModalDialog.h"
#include "qorcore/utility/Utf16String.h"

namespace RUV {

namespace {

using qorcore::classref::InterfaceRef;

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Tells why a value was not taken; the dialog is then cancelled.
bool Refuse(const std::string& field, const std::string& value, const std::string& expected) {
    // Only the first 40 bytes are quoted, so a long entry cannot swell the message. The result is
    // false in every case, which lets a dialog return it directly.
    ZAF::MessageBoxW(qorcore::utility::Utf8ToWide("\"" + value.substr(0, 40) + "\" is no " + expected + " for " + field + "."),
                     L"Error", 0, 0x40, 1);
    return false;
}

// The whole text must be a number: "50%" fails because parsing stops at the sign. Both limits are
// allowed; an empty text, nan and inf are not.
std::optional<double> Number(const std::string& text, double low, double high) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(v) || v < low || v > high) return std::nullopt;
    return v;
}

std::optional<bool> YesNo(const std::string& text) {
    const std::string t = Lower(text);
    if (t == "yes" || t == "on" || t == "true") return true;
    if (t == "no" || t == "off" || t == "false") return false;
    return std::nullopt;
}

std::string Decimal(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// A name's position is the value kept in fieldProcessing: it indexes this array to fill the field,
// and the loop over the names turns the answer back into it, so flicker is 3. The order must not
// change.
constexpr const char* kProcessing[] = {"none", "interlace", "deinterlace", "flicker"};

}  // namespace

bool ClipSpeedDialog::DoClipSpeedDialog(double& speedPercent, bool& reversed) {
    std::vector<ZAF::DialogField> fields{{"Speed (%)", Decimal(speedPercent)}, {"Reverse", reversed ? "yes" : "no"}};
    if (!ZAF::RunModalDialog("Clip Speed", fields)) return false;
    const auto speed = Number(fields[0].value, 10.0, 1000.0);
    if (!speed) return Refuse("Speed (%)", fields[0].value, "speed from 10 to 1000");
    const auto reverse = YesNo(fields[1].value);
    if (!reverse) return Refuse("Reverse", fields[1].value, "yes or no");
    speedPercent = *speed;
    reversed = *reverse;
    return true;
}

// One gain replaces every level, whatever the clips had: levels 3 and -6 with the answer 2 become
// 2 and 2. On false the levels stay as they were.
bool ClipGainDialog::DoClipGainDialog(const std::vector<InterfaceRef<TK::ITrackItem>>& clips, std::vector<double>& levels) {
    if (clips.empty() || levels.size() != clips.size()) return false;
    std::vector<ZAF::DialogField> fields{{"Gain (dB)", Decimal(levels.front())}};
    if (!ZAF::RunModalDialog("Audio Gain", fields)) return false;
    const auto gain = Number(fields[0].value, -TK::kMaxClipGain, TK::kMaxClipGain);
    if (!gain) return Refuse("Gain (dB)", fields[0].value, "gain from -96 to 96 dB");
    for (double& level : levels) level = *gain;
    return true;
}

// The text is taken as typed, even when empty; after a cancel GetClipName still gives the old
// name.
std::int32_t RenameClipDialog::DoModal() {
    std::vector<ZAF::DialogField> fields{{"Name", qorcore::utility::Utf16ToUtf8(mName)}};
    if (!ZAF::RunModalDialog("Rename Clip", fields)) return 1;
    mName = qorcore::utility::Utf8ToUtf16(fields[0].value);
    return 0;
}

bool FieldOptionsDialog::DoFieldOptionsDialog(const InterfaceRef<TK::ISequence>& sequence, const InterfaceRef<TK::ITrackItem>& clip) {
    const TK::ClipTrackItem* c = TK::AsClipObject(clip);
    if (!c) return false;
    const TK::ClipAttributes& a = c->GetAttributes();
    std::vector<ZAF::DialogField> fields{{"Reverse field dominance", a.reverseFieldDominance ? "yes" : "no"},
                                         {"Processing", kProcessing[a.fieldProcessing]}};
    if (!ZAF::RunModalDialog("Field Options", fields)) return false;
    const auto reverse = YesNo(fields[0].value);
    if (!reverse) return Refuse("Reverse field dominance", fields[0].value, "yes or no");
    std::int32_t processing = -1;
    for (std::int32_t i = 0; i < 4; ++i)
        if (Lower(fields[1].value) == kProcessing[i]) processing = i;
    if (processing < 0) return Refuse("Processing", fields[1].value, "none, interlace, deinterlace or flicker");
    QV::ClipActions::SetFieldOptions(sequence, clip, *reverse, processing);
    return true;
}

bool FrameHoldOptionsDialog::DoFrameHoldOptionsDialog(const InterfaceRef<TK::ISequence>& sequence,
                                                      const InterfaceRef<TK::ITrackItem>& clip) {
    const TK::ClipTrackItem* c = TK::AsClipObject(clip);
    if (!c) return false;
    const TK::ClipAttributes& a = c->GetAttributes();
    const TK::ClipTiming& t = c->GetTiming();
    std::vector<ZAF::DialogField> fields{{"Hold frame", a.frameHold ? "yes" : "no"},
                                         {"Frame", a.frameHold ? Decimal(a.frameHoldTime.GetSeconds()) : "in"}};
    if (!ZAF::RunModalDialog("Frame Hold Options", fields)) return false;
    const auto hold = YesNo(fields[0].value);
    if (!hold) return Refuse("Hold frame", fields[0].value, "yes or no");
    qormediatypes::TickTime at = t.inPoint;
    const std::string frame = Lower(fields[1].value);
    if (frame == "out") {
        // The last frame the clip shows.
        const auto rate = sequence ? sequence->GetVideoFrameRate() : qormediatypes::FrameRate{};
        // The out point is exclusive, so one frame is taken off: out at 10 s at 25 frames per
        // second gives 9.96 s. Without a valid rate a single tick is taken off. A clip shorter
        // than a frame falls back to its in point.
        at = t.outPoint - (rate.IsValid() ? rate.FrameDuration() : qormediatypes::TickTime(1));
        if (at < t.inPoint) at = t.inPoint;
    } else if (frame != "in") {
        // Read even when the hold is switched off, so an unreadable frame refuses the dialog then
        // too.
        const auto seconds = Number(fields[1].value, 0.0, 1e7);
        if (!seconds) return Refuse("Frame", fields[1].value, "frame (in, out or a media time in seconds)");
        at = qormediatypes::TickTime(static_cast<std::int64_t>(std::llround(*seconds * static_cast<double>(qormediatypes::TickTime::kTicksPerSecond))));
    }
    // A false from SetFrameHold is a refusal only if a change was asked for; a clip that already
    // holds this very time counts as accepted.
    if (*hold && !QV::ClipActions::SetFrameHold(sequence, clip, true, at)) {
        if (at != a.frameHoldTime || !a.frameHold) return Refuse("Frame", fields[1].value, "media time of this clip");
    }
    if (!*hold) QV::ClipActions::SetFrameHold(sequence, clip, false, qormediatypes::kTime_Zero);
    return true;
}

}  // namespace RUV
