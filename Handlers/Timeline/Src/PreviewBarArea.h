#pragma once
#include <cstdint>
#include "TK/ISequence.h"
#include "ZAF/DC.h"
#include "ZAF/SubView.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qormediatypes/TickTime.h"

namespace Vantrel {

class Notifier;
class TimelineView;

// The render-status bar: a thin strip over the time area that shows which parts of the
// sequence have rendered previews.
class PreviewBarArea : public ZAF::SubView {
public:
    explicit PreviewBarArea(TimelineView* parent);
    ~PreviewBarArea() override;

    void SetTimelineView(TimelineView* view) { mTimelineView = view; }
    TimelineView* GetTimelineView() const noexcept { return mTimelineView; }
    void SetNotifier(Notifier* notifier) { mNotifier = notifier; }
    Notifier* GetNotifier() const noexcept { return mNotifier; }

    // Follows the sequence (its stations and render status).
    void SetSequence(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence);
    const qorcore::classref::InterfaceRef<TK::ISequence>& GetSequence() const noexcept { return mSequence; }
    // Stored when it changed.
    void SetContentWidth(std::int32_t width);
    std::int32_t GetContentWidth() const noexcept { return mContentWidth; }
    // Stores base and zoom; with redraw, marks itself for refresh and invalidates. The fourth
    // argument is ignored.
    void SetVisibleRange(qormediatypes::TickTime base, double timePerPixel, bool redraw, bool ignored);
    qormediatypes::TickTime GetVisibleBaseTime() const noexcept { return mBase; }
    double GetTimePerPixel() const noexcept { return mTimePerPixel; }
    void SetCTITime(qormediatypes::TickTime time) { mCTITime = time; }
    qormediatypes::TickTime GetCTITime() const noexcept { return mCTITime; }
    // Invalidates the strip's column at the stored current time.
    void MoveCTI();

    void PaintSelf(ZAF::DC& dc) override;

private:
    TimelineView* mTimelineView = nullptr;
    Notifier* mNotifier = nullptr;
    qorcore::classref::InterfaceRef<TK::ISequence> mSequence;
    std::int32_t mContentWidth = 0;
    qormediatypes::TickTime mBase{};
    double mTimePerPixel = -1.0;
    qormediatypes::TickTime mCTITime{};
};

}  // namespace Vantrel
