#pragma once
#include <cstdint>
#include <memory>
#include "TK/ISequence.h"
#include "TK/IVideoTrackGroup.h"
#include "ZAF/DC.h"
#include "ZAF/SubView.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/messaging/Listener.h"
#include "qormediatypes/TickTime.h"

namespace Vantrel {

class Notifier;
class TimelineView;

// The render-status bar: a thin strip over the time area that shows, for every stretch of the
// sequence, whether its video preview is rendered, needs rendering or is disabled, and the
// playhead as a one-pixel line. It follows the back end's render-status messages.
class PreviewBarArea : public ZAF::SubView, public qorcore::messaging::Listener {
public:
    explicit PreviewBarArea(TimelineView* parent);
    ~PreviewBarArea() override;

    void SetTimelineView(TimelineView* view) { mTimelineView = view; }
    TimelineView* GetTimelineView() const noexcept { return mTimelineView; }
    void SetNotifier(Notifier* notifier) { mNotifier = notifier; }
    Notifier* GetNotifier() const noexcept { return mNotifier; }

    // Leaves the old sequence's stations, joins the new one's and reads its render status.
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
    // Invalidates the columns of the old and the new playhead.
    void MoveCTI();
    const std::shared_ptr<TK::WrappedPreviewInfoVector>& GetPreviewInfo() const noexcept { return mPreviewInfo; }

    std::uint32_t RefreshState() const override { return mRefreshState; }
    // A state of 4 takes only 1; a state of 3 refuses 2. Answers the state before.
    std::uint32_t SetRefreshState(std::uint32_t state) override;
    void FinishCreateSelf(const ZAF::Rect& bounds) override;
    void SetBoundsSelf(const ZAF::Rect& bounds) override;
    void PaintSelf(ZAF::DC& dc) override;
    void AddendumPaintSelf(ZAF::DC& dc) override;
    void ReceiveMessage(const qorcore::messaging::Message& message) override;

private:
    void Bind(bool join);
    qormediatypes::TickTime PixelSpan() const;
    std::int64_t ColumnOf(qormediatypes::TickTime t) const;
    qormediatypes::TickTime VisibleEnd() const;
    bool IsCTIVisible() const;
    void PaintPreviewSegments(ZAF::DC& dc, const ZAF::Rect& client);

    TimelineView* mTimelineView = nullptr;
    Notifier* mNotifier = nullptr;
    qorcore::classref::InterfaceRef<TK::ISequence> mSequence;
    qormediatypes::TickTime mBase{};
    double mTimePerPixel = 0.0;
    std::int32_t mContentWidth = 0;
    qormediatypes::TickTime mCTITime{};
    std::shared_ptr<TK::WrappedPreviewInfoVector> mPreviewInfo;
    std::int32_t mCTIColumn = 0;
    bool mPainted = false;
    std::uint32_t mRefreshState = 0;
};

}  // namespace Vantrel
