#pragma once
#include <cstdint>
#include <memory>
#include "TK/ISequence.h"
#include "ZAF/PaintWindowBackground.h"
#include "ZAF/SubView.h"
#include "ZAF/ThemeButton.h"
#include "ZAF/ZoomLimiter.h"
#include "ZoomSlider.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/messaging/Listener.h"
#include "qormediatypes/TickTime.h"

namespace Vantrel {

class Notifier;

// A compact zoom control: a zoom-out button, a slider and a zoom-in button. Dragging the
// slider maps its position through the zoom limiter's power curve to a zoom and asks the
// timeline view for it; a zoom set elsewhere moves the slider back by the inverse mapping.
class ZoomSliderArea : public ZAF::SubView, public qorcore::messaging::Listener, public ZAF::PaintWindowBackground {
public:
    ZoomSliderArea(ZAF::SubView* parent, ZAF::ZoomLimiter* zoomLimiter);
    ~ZoomSliderArea() override;

    void SetNotifier(Notifier* notifier) { mNotifier = notifier; }
    // Stores the reference and lays the controls out.
    void SetSequence(const qorcore::classref::InterfaceRef<qorcore::classref::Unknown>& sequence);
    void Relayout();
    void SetVisibleRange(qormediatypes::TickTime base, double timePerPixel);
    void UpdateSliderFromZoom();
    void Enable(bool enable);
    bool IsEnabled() const noexcept { return mEnabled; }

    ZoomSlider& GetSlider() noexcept { return mSlider; }
    ZAF::ThemeButton& GetZoomInButton() noexcept { return mZoomIn; }
    ZAF::ThemeButton& GetZoomOutButton() noexcept { return mZoomOut; }
    // The zoom (pixels per second) of a slider position, and the position of a zoom.
    double ZoomAt(std::int32_t position, std::int32_t range) const;
    // Tool-tip ids 11 (zoom in) and 12 (zoom out): the shortcut manager's label of the command.
    void GetToolTipText(std::int32_t id, Utf16String& text) const;

    void FinishCreateSelf(const ZAF::Rect& bounds) override;
    void DestroySelf() override;
    void PaintSelf(ZAF::DC& dc) override;
    void PaintBackground(ZAF::DC& dc) override { PaintSelf(dc); }
    void ReceiveMessage(const qorcore::messaging::Message& message) override;

private:
    void Place();
    void UpdateZoomFromSlider();

    ZAF::ZoomLimiter* mZoomLimiter;
    ZAF::ThemeButton mZoomIn;
    ZAF::ThemeButton mZoomOut;
    ZoomSlider mSlider;
    Notifier* mNotifier = nullptr;
    qorcore::classref::InterfaceRef<qorcore::classref::Unknown> mSequence;
    qormediatypes::TickTime mVisibleBaseTime{};
    double mTimePerPixel = -1.0;
    bool mEnabled = true;
};

}  // namespace Vantrel
