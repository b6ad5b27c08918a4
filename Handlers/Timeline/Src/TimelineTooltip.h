#pragma once
#include "ZAF/PersistentToolTip.h"
#include "ZAF/SubView.h"
#include "qorcore/utility/Utf16String.h"

namespace Vantrel {

class TrackViewArea;

// The track area's tool tip: a small child view that owns one persistent tool tip and shows it
// at a point of the track area (the drag tools' signed offset, the clip information). The mouse
// input the view receives goes on to the track area (moves only while the tool tip is up).
class TimelineTooltip : public ZAF::SubView {
public:
    explicit TimelineTooltip(ZAF::SubView* parent);
    ~TimelineTooltip() override;

    void SetOwner(TrackViewArea* owner) noexcept { mOwner = owner; }
    // Creates (true) or destroys (false) the tool tip window; no change when already so.
    virtual void ShowTooltip(bool show);
    virtual bool IsTooltipShown() const { return mShown; }
    // A kept-open tool tip survives clears that are not forced and takes new texts at once.
    virtual void SetKeepOpen(bool keepOpen) { mKeepOpen = keepOpen; }
    virtual bool IsKeepOpen() const { return mKeepOpen; }
    // In the owner's client coordinates; a shown tool tip moves at its next showing.
    virtual void SetTooltipLocation(const ZAF::Point& location) { mLocation = location; }
    virtual void SetTooltipText(const Utf16String& text);

    const Utf16String& GetTooltipText() const noexcept { return mText; }
    const ZAF::PersistentToolTip& GetToolTip() const noexcept { return mToolTip; }

    bool LeftButtonDownSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) override;
    bool LeftButtonDoubleClickSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) override;
    bool RightButtonDownSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) override;
    bool MouseMoveSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) override;

private:
    ZAF::Point ToOwner(const ZAF::Point& p) const;

    TrackViewArea* mOwner = nullptr;
    ZAF::PersistentToolTip mToolTip;
    ZAF::Point mLocation{0, 0};
    Utf16String mText;
    bool mShown = false;
    bool mKeepOpen = false;
};

}  // namespace Vantrel
