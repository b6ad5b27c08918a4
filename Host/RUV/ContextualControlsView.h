#pragma once
#include <memory>
#include "HostExport.h"
#include "TK/ITrackItem.h"
#include "ZAF/Point.h"
#include "ZAF/Rect.h"
#include "ZAF/ScreenOverlay.h"
#include "ZAF/SubView.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/utility/Utf16String.h"
#include "qormediatypes/TickTime.h"

namespace RUV {

// A small pop-up control beside an item of the timeline, drawn over the panels: a heading with
// the item's name, its duration with a shorter and a longer button, Done (saves what it shows
// as one undo step, and closes) and a close box (closes, the item as it was). The duration
// changes in steps of a quarter second (whole frames of the item's sequence).
class HOST_API ContextualControlsView : public ZAF::SubView {
public:
    using ItemRef = qorcore::classref::InterfaceRef<TK::ITrackItem>;
    using TickTime = qormediatypes::TickTime;
    enum class Button { Shorter, Longer, Done, Close };

    // Makes the view, held by its overlay.
    template <class View>
    static std::unique_ptr<ZAF::ScreenOverlay> MakeOverlay() {
        auto view = std::make_unique<View>();
        View* raw = view.get();
        auto overlay = std::make_unique<ZAF::ScreenOverlay>(std::move(view), false);
        raw->mOverlay = overlay.get();
        return overlay;
    }

    // Opens for the item below the screen point (kept inside the window); false when no
    // window is shown or the control cannot edit the item.
    bool Open(const ItemRef& item, const ZAF::Point& screenPoint);
    bool IsOpen() const;
    const ItemRef& GetItem() const noexcept { return mItem; }
    TickTime GetDuration() const noexcept { return mDuration; }
    // The duration shown, held between the control's shortest and longest.
    void SetDuration(TickTime duration);
    void StepDuration(int steps);
    // Saves what it shows (a step only when it differs from the item) and closes; answers
    // whether the item changed.
    bool SaveAndClosePanel();
    // Closes; the item stays as it is.
    void ClosePanel();
    // A button in screen coordinates (empty while closed).
    ZAF::Rect GetButtonScreenRect(Button button) const;

    void PaintSelf(ZAF::DC& dc) override;
    bool LeftButtonDownSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) override;

protected:
    virtual bool CanEdit(const ItemRef& item) const = 0;
    virtual Utf16String Heading() const = 0;
    virtual Utf16String ItemName() const = 0;
    virtual TickTime Shortest() const = 0;
    virtual TickTime Longest() const = 0;
    // Gives the item the duration as one undoable step; whether it changed.
    virtual bool Save(TickTime duration) = 0;
    TickTime ItemDuration() const;
    // One frame of the item's sequence (video or audio by the item's kind).
    TickTime Frame() const;

private:
    ZAF::Rect ButtonRect(Button button) const;
    ZAF::ScreenOverlay* mOverlay = nullptr;
    ItemRef mItem;
    TickTime mDuration{0};
};

}  // namespace RUV
