#pragma once
#include <cstdint>
#include "TK/ISequence.h"
#include "TK/ITrackItem.h"
#include "ZAF/DC.h"
#include "ZAF/KeyModifiers.h"
#include "ZAF/Point.h"
#include "ZAF/Rect.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/utility/Utf16String.h"
#include "qormediatypes/FrameRate.h"
#include "qormediatypes/TickTime.h"

namespace Vantrel {

class TrackContentView;

// The out-of-sync badge of a linked clip: by how much it plays out of sync with its partner
// ("+5", "-1:12"), or "+/-" on the anchor of a larger group. Built from values its content
// view computes, used once and thrown away.
class SyncIndicator {
public:
    SyncIndicator(qorcore::classref::InterfaceRef<TK::ITrackItem> item, bool isAnchor, TrackContentView* owner, const ZAF::Rect& rect,
                  qormediatypes::TickTime offset, std::int32_t timeDisplay, qormediatypes::FrameRate frameRate);
    virtual ~SyncIndicator();

    // The label; false when there is none.
    bool BuildLabel(Utf16String& text) const;
    // The badge's rectangle: the label's width plus 5 pixels, at most 16 pixels high and then
    // centred (the odd pixel above); empty without a label or an area.
    virtual void GetBounds(ZAF::Rect& bounds) const;
    // Draws the badge, touching only the x range of clip; inverted inverts every colour.
    virtual void Paint(ZAF::DC& dc, const ZAF::Rect& clip, bool inverted) const;
    void DrawLabel(ZAF::DC& dc, ZAF::Rect textRect, const ZAF::Rect& clip, const Utf16String& text, const ZAF::Color& color) const;
    // Records the point and the modifiers; the badge does nothing else on a click.
    virtual bool MouseDown(std::int32_t ignored, const ZAF::Point& screenPoint, ZAF::KeyModifiers modifiers,
                           qorcore::classref::InterfaceRef<TK::ISequence> sequence);

    const ZAF::Point& GetClickPoint() const noexcept { return mClickPoint; }
    ZAF::KeyModifiers GetModifiers() const noexcept { return mModifiers; }

private:
    qorcore::classref::InterfaceRef<TK::ITrackItem> mItem;
    bool mIsAnchor;
    TrackContentView* mOwner;  // not owned
    ZAF::Rect mRect;
    qormediatypes::TickTime mOffset;
    std::int32_t mTimeDisplay;
    qormediatypes::FrameRate mFrameRate;
    ZAF::Point mClickPoint{0, 0};
    ZAF::KeyModifiers mModifiers{};
};

}  // namespace Vantrel
