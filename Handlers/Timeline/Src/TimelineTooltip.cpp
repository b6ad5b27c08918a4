/*
 * Shows one tool tip for the track area and passes mouse input on to that area in its own
 * coordinates. Text and location are stored first and reach the tool tip window when ShowTooltip
 * creates it.
 */
#include "TimelineTooltip.h"
#include "TrackViewArea.h"

namespace Vantrel {

namespace {

bool HasEndOfLine(const Utf16String& text) { return text.find(ZAF::PersistentToolTip::endOfLine) != Utf16String::npos; }

}  // namespace

TimelineTooltip::TimelineTooltip(ZAF::SubView* parent) : ZAF::SubView(parent), mToolTip(parent) {}

TimelineTooltip::~TimelineTooltip() { mToolTip.Destroy(); }

// Acts on changes of state alone, so repeated calls neither recreate nor destroy the window twice.
void TimelineTooltip::ShowTooltip(bool show) {
    const bool wasShown = mShown;
    mShown = show;
    if (!show && wasShown) {
        mToolTip.Destroy();
    } else if (show && !wasShown) {
        mToolTip.SetText(mText);
        if (HasEndOfLine(mText)) mToolTip.SetMultiLine(true);
        // The location is in the owner's coordinates and needs converting to the screen; without
        // an owner it is used as it stands.
        mToolTip.SetLocation(mOwner != nullptr ? mOwner->ClientToScreen(mLocation) : mLocation);
        mToolTip.Create(this);
    }
}

void TimelineTooltip::SetTooltipText(const Utf16String& text) {
    mText = text;
    // Otherwise the new text waits in mText for the next showing.
    if (mShown && mKeepOpen) {
        mToolTip.SetMultiLine(HasEndOfLine(mText));
        mToolTip.SetText(mText);
    }
}

// Dereferences mOwner, so callers test it for null first.
ZAF::Point TimelineTooltip::ToOwner(const ZAF::Point& p) const { return mOwner->ScreenToClient(ClientToScreen(p)); }

bool TimelineTooltip::LeftButtonDownSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) {
    return mOwner != nullptr && mOwner->LeftButtonDownSelf(ToOwner(p), mods);
}

bool TimelineTooltip::LeftButtonDoubleClickSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) {
    return mOwner != nullptr && mOwner->LeftButtonDoubleClickSelf(ToOwner(p), mods);
}

bool TimelineTooltip::RightButtonDownSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) {
    return mOwner != nullptr && mOwner->RightButtonDownSelf(ToOwner(p), mods);
}

bool TimelineTooltip::MouseMoveSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) {
    return mShown && mOwner != nullptr && mOwner->MouseMoveSelf(ToOwner(p), mods);
}

}  // namespace Vantrel
