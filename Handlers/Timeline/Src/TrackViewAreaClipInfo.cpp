// The clip-info tool tip of the track area: what the pointer rests on, as text.
#include <cmath>
#include <cstdio>
#include "EditorController.h"
#include "QV/ClipInfo.h"
#include "QV/SequencePointActions.h"
#include "KEL/Timecode.h"
#include "TK/IChildClip.h"
#include "TK/IClipTrackItem.h"
#include "TK/IProject.h"
#include "TK/ITransitionTrackItem.h"
#include "TimelineHandler.h"
#include "TrackContentView.h"
#include "TrackTypeViewArea.h"
#include "TrackView.h"
#include "TrackViewArea.h"
#include "ZAF/ToolTip.h"
#include "QV/ParewayManager.h"
#include "ParewayEditor.h"
#include "qorcore/utility/Localizer.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using qorcore::utility::Localize;

namespace {

const char16_t kLineBreak[] = u"\r\n";

// The longest value, the smallest long long, takes 20 characters and a terminator, so 32 bytes are
// enough.
Utf16String Number(long long value) {
    char text[32];
    std::snprintf(text, sizeof text, "%lld", value);
    return qorcore::utility::Utf8ToUtf16(text);
}

// Throws instead of returning null, so the callers below use the clip without a test. An item that
// is no clip item, such as a transition, ends in the first throw.
InterfaceRef<TK::IClip> ClipOf(const InterfaceRef<TK::ITrackItem>& item) {
    const InterfaceRef<TK::IClipTrackItem> clipItem(item);
    const InterfaceRef<TK::IChildClip> child = clipItem ? clipItem->GetChildClip() : InterfaceRef<TK::IChildClip>{};
    if (!child) throw qorcore::classref::NullInterfaceException();
    const InterfaceRef<TK::IClip> clip = child->GetClip();
    if (!clip) throw qorcore::classref::NullInterfaceException();
    return clip;
}

}  // namespace

// Gives an empty text for normal forward speed, so an untouched clip shows its name alone. A
// reversed clip at speed 1.0 still gets a text, with -100.00 as its number.
Utf16String TrackViewArea::ClipSpeedText(double speed, bool reversed) {
    if (speed == 1.0 && !reversed) return {};
    // Infinity and NaN have to leave here, because llround has no defined result for them.
    if (!std::isfinite(speed)) return {};
    // Rounded on hundredths of a percent, so that 1.15 reads 115.00 and not 114.99.
    const long long scaled = std::llround(speed * 10000.0);
    long long whole = scaled / 100;
    const long long fraction = scaled % 100;
    // Reverse is shown as a minus on the whole part, after the fraction was split off, so the
    // fraction stays positive. Speed 0.5 reversed gives scaled 5000, whole -50, fraction 0, and
    // reads -50.00.
    if (reversed) whole = -whole;
    Utf16String text = Localize("$$$/Handlers/TimelineHandler/TLSpeedPrefixString= x ") + Number(whole) + u".";
    // Keeps two decimals: speed 1.0005 gives scaled 10005, whole 100 and fraction 5, which must
    // read 100.05 and not 100.5.
    if (fraction < 10) text += u"0";
    return text + Number(fraction) + Localize("$$$/Handlers/TimelineHandler/TLSpeedPostfixString=%");
}

// Modes other than 1 to 3 give an empty text, and the tool tip then leaves the line out.
Utf16String TrackViewArea::FrameHoldText(std::int32_t mode) {
    const char* key = nullptr;
    switch (mode) {
        case 1: key = "$$$/Handlers/TimelineHandler/TLInPointString=In Point"; break;
        case 2: key = "$$$/Handlers/TimelineHandler/TLOutPointString=Out Point"; break;
        case 3: key = "$$$/Handlers/TimelineHandler/TLMarkerZeroString=Marker 0"; break;
        default: return {};
    }
    return Localize("$$$/Handlers/TimelineHandler/TLFrameHoldString=Hold:") + u" " + Localize(key);
}

// Turns a linear gain into decibels with one decimal. Values within 0.01 dB of zero give an empty
// text. Gain 2.0 is about 6.02 dB and reads +6.0, and gain 0.5 reads -6.0.
Utf16String TrackViewArea::ClipGainText(float gain) {
    double d = 20.0 * std::log10(static_cast<double>(gain));
    // A gain that is no number has no decibels to show.
    if (std::isnan(d) || (d >= -0.01 && d <= 0.01)) return {};
    const char16_t* sign = u"+";
    // The sign is taken off first, so that the rounding below treats cuts and boosts alike.
    if (d < 0) {
        sign = u"-";
        d = -d;
    }
    // Adding 0.05 before cutting off rounds to the nearest tenth. The cap at 96 also catches gain
    // 0, whose logarithm is minus infinity: it reads -96.0, and no infinite value reaches the
    // integer casts.
    const double m = std::min(d + 0.05, 96.0);
    const long long whole = static_cast<long long>(std::trunc(m));
    // For 6.07 the product is 60.7, cut to 60, and the remainder 0 is the digit after the point.
    const long long tenth = static_cast<long long>(std::trunc(m * 10.0)) % 10;
    return Localize("$$$/Handlers/TimelineHandler/TLAudioGainString=Gain:") + u" " + sign + Number(whole) + u"." + Number(tenth) +
           u" " + Localize("$$$/Handlers/TimelineHandler/TLDecibelString=dB");
}

void TrackViewArea::GetClipSpeedText(ItemRef item, Utf16String& text) {
    const InterfaceRef<TK::IClip> clip = ClipOf(item);
    text = ClipSpeedText(clip->GetSpeed(), clip->IsReversed());
}

// Frame hold is asked for video clips alone; for other media the text is set to empty. The caller
// reuses one string for several parts, so it must be overwritten in either case.
void TrackViewArea::GetFrameHoldText(ItemRef item, Utf16String& text) {
    const InterfaceRef<TK::IClip> clip = ClipOf(item);
    text = clip->GetMediaType() == TK::kMediaType_Video ? FrameHoldText(QV::GetFrameHoldMode(clip)) : Utf16String{};
}

// Where no gain can be read the text becomes empty, and the starting value 1.0 is not shown.
void TrackViewArea::GetClipGainText(ItemRef item, Utf16String& text) {
    float gain = 1.0f;
    text = QV::GetClipAudioGain(ClipOf(item), gain) ? ClipGainText(gain) : Utf16String{};
}

// Display is written on each call, but rate only when there is a sequence, so callers set rate to
// a usable value beforehand. The current project comes first, then the sequence's own, then
// default settings.
void TrackViewArea::TimeDisplayFor(bool audio, std::int32_t& display, qormediatypes::FrameRate& rate) const {
    InterfaceRef<TK::IProject> project = GetCurrentProject();
    if (!project && mSequence) project = mSequence->GetProject();
    const TK::ProjectSettings settings = project ? project->GetSettings() : TK::ProjectSettings{};
    display = static_cast<std::int32_t>(audio ? settings.audioTimeDisplay : settings.videoTimeDisplay);
    // The track groups of this model keep the sequence's rates.
    if (mSequence) rate = audio ? mSequence->GetAudioFrameRate() : mSequence->GetVideoFrameRate();
}

// An empty result tells the caller that there are no times to add. Start and end are shifted by
// the sequence's zero point, which cancels out in the duration.
void TrackViewArea::GetItemTimesText(ItemRef item, Utf16String& text) {
    text.clear();
    if (!item || !mSequence) return;
    // Audio units need both conditions: the area aligns to audio frames and the item is not video.
    // A video clip therefore keeps video timecode even while audio alignment is on.
    const bool audio = mVideoStack.GetAudioFrameAlignment() != 0 && item->GetMediaType() != TK::kMediaType_Video;
    std::int32_t display = 0;
    qormediatypes::FrameRate rate = mSequence->GetVideoFrameRate();
    TimeDisplayFor(audio, display, rate);
    const TickTime zero = QV::SequenceActions::GetZeroPoint(mSequence);
    const TickTime start = item->GetStart() + zero;
    const TickTime end = item->GetEnd() + zero;
    text = Localize("$$$/Handlers/TimelineHandler/TLStartTimecodeString=Start:") + u" " + KEL::Timecode::ToText(start, rate, display) +
           kLineBreak + Localize("$$$/Handlers/TimelineHandler/TLEndTimecodeString=End:") + u" " +
           KEL::Timecode::ToText(end, rate, display) + kLineBreak +
           Localize("$$$/Handlers/TimelineHandler/TLDurationTimecodeString=Duration:") + u" " +
           KEL::Timecode::ToText(end - start, rate, display);
}

void TrackViewArea::GetKeyframeTooltipText(TrackContentView* view, ItemRef item, TickTime keyframeTime, Utf16String& text) {
    text.clear();
    if (view == nullptr || !mSequence) return;
    // The item is this method's own copy, so clearing it does not touch the caller's. With
    // keyframes displayed for the track, the view is then asked with a null item.
    if (view->GetTrackView() != nullptr && view->GetTrackView()->UsesKeyframeDisplay()) item.Reset();
    if (!view->ShowsKeyframesForItem(item)) return;
    std::int32_t display = 0;
    qormediatypes::FrameRate rate = mSequence->GetVideoFrameRate();
    // The item may be null by now, so the choice of units rests on the area's alignment alone,
    // unlike in GetItemTimesText.
    TimeDisplayFor(mVideoStack.GetAudioFrameAlignment() != 0, display, rate);
    // A keyframe time before zero is raised to zero before the zero point is added.
    const TickTime at = (keyframeTime < qormediatypes::kTime_Zero ? qormediatypes::kTime_Zero : keyframeTime) +
                        QV::SequenceActions::GetZeroPoint(mSequence);
    text = KEL::Timecode::ToText(at, rate, display);
}

// A keyframe under the pointer comes first, then a transition or clip. At most one tool tip
// results: the best-scenes reason, or the collected text at the end.
void TrackViewArea::ShowClipInfoTooltip(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view) {
    if (view == nullptr || view->GetTrackView() == nullptr) return;
    const ZAF::Point anchor = mEditorController->ContentPointToAreaPoint(p, view);
    ItemRef item;
    std::int32_t kind = 0;
    mEditorController->GetSelectionEditor().HitTestTrackItem(p, mods, view, item, kind);
    Utf16String text;
    bool keyframe = false;
    const std::uint32_t tool = mEditorController->GetToolManager().GetToolVariant(mods);
    if (IsSelectionTool(tool) && kind != TK::kTrackItemType_Transition) {
        ControlPointEditor::KeyframeHit hit;
        // Only a hit on the keyframe point itself counts; its handles and the connecting line fall
        // through to the clip's text.
        if (mEditorController->GetControlPointEditor().HitTestKeyframe(p, mods, view, hit) && !hit.onConnectorLine &&
            !hit.onHandleEnd && !hit.onHandleLine) {
            GetKeyframeTooltipText(view, item, hit.keyframeTime, text);
            // Set even if the text came back empty. The clip's text does not step in then, and no
            // tool tip is shown.
            keyframe = true;
        }
    }
    if (!keyframe) {
        if (!item) return;
        if (kind == TK::kTrackItemType_Transition) {
            const InterfaceRef<TK::ITransitionTrackItem> transition(item);
            if (!transition) return;
            text = transition->GetTransitionName();
        } else if (kind == TK::kTrackItemType_Clip) {
            // Over a best-scenes section its reason shows instead, in the hover window of its own.
            const QV::Pareway::ParewayManager* manager = QV::Pareway::GetParewayManagerInstance();
            if (manager && manager->IsParewayModeOn() && QV::Pareway::IsItemValidToPareway(item) && !mHoverTooltipShown) {
                Utf16String heading;
                Utf16String reason;
                ParewayEditor::GetInstance()->GetSectionTooltipText(item, view, p, heading, reason);
                if (!reason.empty()) {
                    // Setting the flag here makes the test at the end drop the ordinary text built
                    // below, so the two do not appear together. With an empty reason the flag
                    // stays as it was and the clip's text can show.
                    ZAF::ToolTip::Show(*this, anchor, heading.empty() ? reason : heading + kLineBreak + reason);
                    mHoverTooltipShown = true;
                }
            }
            const InterfaceRef<TK::IClipTrackItem> clipItem(item);
            const InterfaceRef<TK::IChildClip> child = clipItem ? clipItem->GetChildClip() : InterfaceRef<TK::IChildClip>{};
            if (!child) throw qorcore::classref::NullInterfaceException();
            Utf16String part;
            GetClipSpeedText(item, part);
            // The speed joins the name on the same line, set apart by its own prefix. Hold and
            // gain get a line each, and only when they are not empty.
            text = child->GetName() + part;
            GetFrameHoldText(item, part);
            if (!part.empty()) text += kLineBreak + part;
            GetClipGainText(item, part);
            if (!part.empty()) text += kLineBreak + part;
        } else {
            return;
        }
        // Reached for clips and transitions alike; a keyframe has its time as its whole text
        // already.
        Utf16String times;
        GetItemTimesText(item, times);
        if (!times.empty()) text += kLineBreak + times;
    }
    if (text.empty() || mTimelineTooltipShown || mHoverTooltipShown) return;
    // Hangs two pixels below the pointer.
    ActivateToolTip(ZAF::Point{anchor.x, anchor.y + 2}, view, text, false);
}

}  // namespace Vantrel
