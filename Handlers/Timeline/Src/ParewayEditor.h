#pragma once
#include <cstdint>
#include "QV/ParewayManager.h"
#include "TK/IClipTrackItem.h"
#include "TK/ITrackItemSelection.h"
#include "ZAF/DC.h"
#include "ZAF/KeyModifiers.h"
#include "ZAF/Point.h"
#include "ZAF/Rect.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/classref/Unknown.h"
#include "qorcore/utility/Utf16String.h"
#include "qormediatypes/TickTime.h"

namespace Vantrel {

class TrackContentView;
class TrackTypeViewArea;

// The best-scenes section editor: one per process, made on first use. It paints a clip's
// sections, answers hit tests and the tool tip, selects sections on click, drags a section's
// edge inside its valid range (broadcasting QV::ParewaySectionStartEndChangeOccuringMessage at
// the start, each step and the end) and trims the selected sections away. Points are in the
// content view's coordinates.
class ParewayEditor : public qorcore::classref::RefCounted<qorcore::classref::Unknown> {
public:
    using TickTime = qormediatypes::TickTime;
    using ItemRef = qorcore::classref::InterfaceRef<TK::ITrackItem>;

    static qorcore::classref::InterfaceRef<ParewayEditor> GetInstance();
    // Drops the process-wide editor; the next GetInstance makes a new one.
    static void ReleaseInstance();
    static bool HasInstance();

    void DrawTrimmableSections(ZAF::DC& dc, TrackContentView* view, const ItemRef& item, const ZAF::Rect& rect);
    bool IsNearSectionEdge(const ZAF::Point& p, TrackTypeViewArea* stack, const ItemRef& item, std::uint32_t& edgeType,
                           QV::Pareway::SectionRef& section);
    void SetHoverSectionEdge(bool near, const ItemRef& item, const QV::Pareway::SectionRef& section, std::uint32_t edgeType);
    bool IsHoveringSectionEdge() const noexcept { return mNearEdge; }
    std::uint32_t GetHoverEdgeType() const noexcept { return mEdgeType; }
    bool IsDraggingSectionEdge() const noexcept { return mDragActive; }
    bool BeginSectionEdgeDrag(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view,
                              const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& dragRef);
    void DragSectionEdge(const ZAF::Point& p, ZAF::KeyModifiers mods, TrackContentView* view);
    void EndSectionEdgeDrag(TrackContentView* view);
    bool IsPointInSection(const ZAF::Point& p, TrackTypeViewArea* stack, const ItemRef& item) const;
    void PickSectionAtPoint(const ItemRef& item, TrackContentView* view, const ZAF::Point& p);
    bool SelectSectionAtPoint(const ZAF::Point& p, TrackContentView* view, const ItemRef& item);
    void GetSectionTooltipText(const ItemRef& item, TrackContentView* view, const ZAF::Point& p, Utf16String& heading,
                               Utf16String& text) const;
    bool TrimSelectedSections(const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection);

    // The hover timer (best-scenes mode): the unselected section under the pointer gets an
    // outline; the rows of the clip it left and of its linked partner are repainted. The
    // outline is drawn with the clip's sections, so a repaint keeps it.
    void UpdateHoverSections(const ZAF::Point& p, TrackTypeViewArea* stack, std::int32_t hitCode, TrackContentView* view);
    const ItemRef& GetHoverItem() const noexcept { return mHoverItem; }
    // Takes the outline away (view: any row of the track area, for the repaint).
    void ClearHoverSection(TrackContentView* view);
    // The outline's rectangle in the hovered row's coordinates; empty when none is shown.
    const ZAF::Rect& GetHoverOutline() const noexcept { return mHoverOutline; }
    // The linked clip of the other media type, when there is exactly one.
    static ItemRef GetLinkedPartnerItem(const ItemRef& item);

    // The drag's state (checks): the valid range of the dragged edge in sequence time, the
    // feedback rectangle last inverted.
    TickTime GetValidMinimum() const noexcept { return mValidMin; }
    TickTime GetValidMaximum() const noexcept { return mValidMax; }
    const ZAF::Rect& GetFeedbackRect() const noexcept { return mFeedback; }

private:
    ParewayEditor() = default;
    ~ParewayEditor() override = default;
    // The item time under x in a stack (zero point included).
    static TickTime ItemTimeAt(std::int32_t x, double secondsPerPixel, TickTime viewStart, TickTime zeroPoint, const ItemRef& item);
    // The sequence time of a drag point, held in the valid range.
    TickTime DragTime(std::int32_t x, TrackContentView* view) const;
    void SnapToEditLine(TrackContentView* view, TickTime& time, bool keep);
    void Broadcast(TrackContentView* view, std::uint32_t phase, TickTime time) const;
    void InvertFeedback(TrackContentView* view, const ZAF::Rect& rect) const;
    // The outline of the hovered section over the clip's rectangle (left edge at its start).
    ZAF::Rect HoverOutlineIn(const ZAF::Rect& itemRect, double secondsPerPixel) const;
    void RepaintHoverRows(TrackContentView* view) const;

    bool mDragActive = false;
    qorcore::classref::InterfaceRef<TK::ITrackItemSelection> mDragRef;
    ZAF::Point mDragStart{0, 0};
    ZAF::KeyModifiers mModifiers = 0;
    ZAF::Point mDragPoint{0, 0};
    bool mNearEdge = false;
    ItemRef mItem;
    ItemRef mPartner;
    QV::Pareway::SectionRef mSection;
    std::uint32_t mEdgeType = 2;
    TickTime mValidMin = qormediatypes::kTime_Invalid;
    TickTime mValidMax = qormediatypes::kTime_Invalid;
    TickTime mSectionStart = qormediatypes::kTime_Invalid;
    TickTime mSectionEnd = qormediatypes::kTime_Invalid;
    ZAF::Rect mFeedback{};
    bool mSnapShown = false;
    ItemRef mHoverItem;
    QV::Pareway::SectionRef mHoverSection;
    ZAF::Rect mHoverOutline{};
};

}  // namespace Vantrel
