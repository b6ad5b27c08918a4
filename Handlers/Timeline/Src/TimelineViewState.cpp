/*
 * Restores and stores the view state held in a sequence's property set: the header width with the
 * scale it was measured at, the zoom as seconds per pixel, and the time at the left edge.
 * RestoreSequenceViewState drives this for a new sequence: it sets up the zoom limiter, then reads
 * the values and writes a corrected zoom or base time back. The getters store a fallback when
 * nothing usable is found, so reading can also write. Property access goes through
 * SequenceProperties, which throws when there is no property set, so mSequence has to be tested
 * beforehand.
 */
#include "TimelineView.h"
#include "TimelineViewSupport.h"

// The timeline view: the view state each sequence keeps (header width, zoom, scroll position).
namespace Vantrel {

using namespace timelineview;

// ---------------------------------------------------------------- per-sequence view state

InterfaceRef<TK::IProperties> TimelineView::SequenceProperties() const {
    InterfaceRef<TK::IProperties> properties(mSequence);
    if (!properties) throw NullInterfaceException();
    return properties;
}

// Each Scaled part is truncated on its own, while 85.0 * s keeps its fraction until the final
// cast. At scale 1 the sum is 146; at 1.5 it is 27 + 1 + 21 + 12 + 21 + 127.5 + 9 = 218.5,
// returned as 218.
std::int32_t TimelineView::DefaultHeaderWidthBase() {
    const double s = Scale();
    const double sum = Scaled(18) + 1 + Scaled(14) + 4 * Scaled(2) + Scaled(14) + 85.0 * s + Scaled(6);
    return static_cast<std::int32_t>(sum);
}

std::int32_t TimelineView::MinimumHeaderWidth() { return TrackHeaderView::GetDefaultWidth(); }

std::int32_t TimelineView::MaximumHeaderWidth() {
    return static_cast<std::int32_t>(DefaultHeaderWidthBase() + 100.0 * Scale());
}

// The width is in pixels of the current scale, so that scale is stored beside it; GetHeaderWidth
// needs the pair to convert the width on a display with another scale.
void TimelineView::SaveHeaderWidth(std::int32_t width) {
    auto properties = SequenceProperties();
    WriteOrWarn<std::int32_t>(properties, kKeyHeaderWidth, width);
    WriteOrWarn<float>(properties, kKeyMonitorDPI, Scale());
}

// Returns the width unclamped; RestoreSequenceViewState applies the limits. At scale 1 the
// fallback is 146 for English and 176 for other languages.
std::int32_t TimelineView::GetHeaderWidth() {
    std::int32_t d = DefaultHeaderWidthBase();
    if (KEL::GetPrimaryLanguageID() != KEL::kLanguage_English) d = static_cast<std::int32_t>(d + 30.0 * Scale());
    auto properties = SequenceProperties();
    properties->PrepareProperties();
    TK::SerializeableValue<std::int32_t> stored(d);
    if (!properties->GetValue(kKeyHeaderWidth, stored)) {
        SaveHeaderWidth(d);
        return d;
    }
    const double w = stored.GetValue();
    const float s = Scale();
    TK::SerializeableValue<float> dpi(1.0f);
    const bool hasDpi = properties->GetValue(kKeyMonitorDPI, dpi);
    // A stored scale that is not a positive number counts as missing: the width is then taken
    // as design pixels, never divided by it.
    if (hasDpi && std::isfinite(dpi.GetValue()) && dpi.GetValue() > 0.0f) {
        // A width of 200 saved at scale 1.0 comes back as 300 at scale 1.5. Differences below 0.05
        // count as the same scale. The clamp keeps the cast to 32 bits defined for extreme stored
        // values.
        if (std::fabs(dpi.GetValue() - s) >= 0.05f) {
            const double scaled = std::clamp(s * w / dpi.GetValue(), -1.0e9, 1.0e9);
            return static_cast<std::int32_t>(scaled);
        }
        return static_cast<std::int32_t>(w);
    }
    // Saving here also records the scale, so the next read takes the branch above and does not
    // multiply the width again.
    const auto scaled = static_cast<std::int32_t>(std::clamp(s * w, -1.0e9, 1.0e9));
    SaveHeaderWidth(scaled);
    return scaled;
}

double TimelineView::GetTimePerPixel() {
    auto properties = SequenceProperties();
    properties->PrepareProperties();
    TK::SerializeableValue<double> stored(kDefaultTimePerPixel);
    if (properties->GetValue(kKeyTimePerPixel, stored) && IsUsableZoom(stored.GetValue())) {
        const double t = stored.GetValue();
        double k = t;
        ConstrainTimePerPixel(t, k);
        if (k == t) return t;
        SaveTimePerPixel(k);
        return k;
    }
    // Missing, or not a usable zoom (zero, negative, NaN, infinite): the current zoom, else the
    // default, constrained, written back.
    double k;
    if (mTimePerPixel != -1.0 && IsUsableZoom(mTimePerPixel)) {
        k = mTimePerPixel;
    } else {
        ConstrainTimePerPixel(kDefaultTimePerPixel, k);
    }
    SaveTimePerPixel(k);
    return k;
}

void TimelineView::SaveTimePerPixel(double timePerPixel) {
    WriteOrWarn<double>(SequenceProperties(), kKeyTimePerPixel, timePerPixel);
}

void TimelineView::SaveVisibleBaseTime(TickTime base) {
    WriteOrWarn<TickTime>(SequenceProperties(), kKeyVisibleBaseTime, base);
}

void TimelineView::RecomputePaddedEndTime() {
    if (!mSequence) {
        mPaddedEndTime = qormediatypes::kTime_Zero;
        return;
    }
    mPaddedEndTime = RUV::PaddedEndTime(mSequence->GetEndTime());
}

void TimelineView::RestoreSequenceViewState() {
    if (!mSequence) {
        mVisibleBaseTime = qormediatypes::kTime_Zero;
        // -1.0 marks "no zoom yet". It fails IsUsableZoom, so the zoom and scroll methods leave
        // the view alone until a sequence is restored.
        mTimePerPixel = -1.0;
        mPaddedEndTime = qormediatypes::kTime_Zero;
        return;
    }
    // The limiter must know the sequence, alignment and width before GetTimePerPixel below, which
    // constrains the stored zoom through it.
    mZoomLimiter->SetSequence(mSequence);
    mZoomLimiter->SetAudioFrameAlignment(QV::SequenceActions::GetFrameAlignment(mSequence));
    mZoomLimiter->SetScrollWidthInPixels(
        std::max(ClientRect().Width() - mHeaderWidth - ZAF::ScrollBar::GetDefaultSize(), MinimumContentWidth()));

    const std::int32_t h = GetHeaderWidth();
    if (h != mHeaderWidth) mHeaderWidth = std::clamp(h, MinimumHeaderWidth(), MaximumHeaderWidth());

    // Needed before the stored base is read, because the padded end is the upper bound of its
    // clamp.
    RecomputePaddedEndTime();
    auto properties = SequenceProperties();
    TK::SerializeableValue<TickTime> base(mVisibleBaseTime);
    if (properties->GetValue(kKeyVisibleBaseTime, base)) {
        // A stored base outside [0, padded end] (or not a time) is held at the nearer end and
        // written back.
        TickTime b = base.GetValue();
        const TickTime clamped = b == qormediatypes::kTime_Invalid
                                     ? qormediatypes::kTime_Zero
                                     : std::clamp(b, qormediatypes::kTime_Zero, mPaddedEndTime);
        if (clamped != b) SaveVisibleBaseTime(clamped);
        mVisibleBaseTime = clamped;
        mRestoredStoredBase = true;
    } else {
        SaveVisibleBaseTime(mVisibleBaseTime);
    }
    mTimePerPixel = GetTimePerPixel();

    msg::AddListener(StationOf(AsUnknown(mSequence)), this);
    // Comes after mTimePerPixel is restored, since ApplyFrameAlignment compares that zoom with the
    // limit and may change it.
    ApplyFrameAlignment(QV::SequenceActions::GetFrameAlignment(mSequence));
    ConfigureTimecodeEntry(mSequence);
}

// Stores the clamped width, not the requested one. Without a sequence the layout still follows but
// nothing is saved.
void TimelineView::AdjustHeaderWidth(std::int32_t width) {
    if (width != mHeaderWidth) mHeaderWidth = std::clamp(width, MinimumHeaderWidth(), MaximumHeaderWidth());
    if (mSequence) SaveHeaderWidth(mHeaderWidth);
    UpdateLayout(mSequence, false);
}

}  // namespace Vantrel
