// Images, cached sequence values and small accessors of the content view.
#include <cstdlib>
#include "EditorController.h"
#include "MediaRequestCache.h"
#include "ResourceModule.h"
#include "TK/IChildClip.h"
#include "TK/IClip.h"
#include "TK/IClipTrackItem.h"
#include "TK/ISequence.h"
#include "TrackContentView.h"
#include "TrackTypeViewArea.h"
#include "TrackView.h"
#include "TrackViewArea.h"
#include "QV/ClipKinds.h"
#include "qorcore/classref/Exceptions.h"
#include "qorcore/utility/Localizer.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;

namespace {
// Loads the view's images, name suffixes and frame durations, and answers small questions about
// the row and its items. LoadImages fills the members that other code of the view reads, such as
// the stripes and the transition icon for drawing and the controller that ChoiceApplied prefers.
// It needs a row with a sequence. The remaining methods keep no state of their own apart from the
// memory-reclaim flag.
ZAF::Bitmap Load(const char* name) { return ZAF::Bitmap::GetBitmap(GetResourceModule(), qorcore::utility::ImmutableString(name)); }
}  // namespace

// The sequence is checked last, so when this throws, the images and suffixes are already in place
// but the two frame durations keep their former values.
void TrackContentView::LoadImages() {
    mEditorController = mRow ? mRow->GetEditorController() : nullptr;
    mLinkedAudioSuffix = qorcore::utility::Localize("$$$/Handlers/TimelineHandler/TLLinkedAudioString= [A]");
    mLinkedVideoSuffix = qorcore::utility::Localize("$$$/Handlers/TimelineHandler/TLLinkedVideoString= [V]");
    mLinkImage = Load("P_LinkAV_Lg_N.png");
    mStartIndicator = Load("P_FullClipLeftBig_N.png");
    mEndIndicator = Load("P_FullClipRightBig_N.png");
    mStartIndicatorInverted = Load("P_FullClipLeftBigInvert_N.png");
    mEndIndicatorInverted = Load("P_FullClipRightBigInvert_N.png");
    mStripes = Load("P_DangerStripes.png");
    mStripesInverted = Load("P_DangerStripesInverted.png");
    mMarkerImage = Load("P_Marker_N.png");
    mNestedMarkerImage = Load("P_NestedMarker_N.png");
    // Emptied first so that a second run again leaves exactly ten images, with each digit's image
    // at the index of that digit.
    mDigitImages.clear();
    static const char* const kDigits[10] = {"P_Num0_N.png", "P_Num1_N.png", "P_Num2_N.png", "P_Num3_N.png", "P_Num4_N.png",
                                            "P_Num5_N.png", "P_Num6_N.png", "P_Num7_N.png", "P_Num8_N.png", "P_Num9_N.png"};
    for (const char* digit : kDigits)
        mDigitImages.push_back(ZAF::Bitmap::LoadBitmapW(GetResourceModule(), qorcore::utility::ImmutableString(digit)));
    // The order is the index used by the drawing code. Slots 0 and 2 share an image, as do 1 and
    // 3; only 4 and 5 hold the track key images.
    static const char* const kKeyframes[6] = {"P_TLKey_N.png", "P_TLKey_S.png", "P_TLKey_N.png",
                                              "P_TLKey_S.png", "P_TLTrackKey_N.png", "P_TLTrackKey_S.png"};
    for (int i = 0; i < 6; ++i) mKeyframeImages[i] = Load(kKeyframes[i]);
    mTransitionIcon = Load("E_Transition.png");
    const InterfaceRef<TK::ISequence> sequence = mRow ? mRow->GetSequence() : InterfaceRef<TK::ISequence>();
    if (!sequence) throw qorcore::classref::NullInterfaceException();
    mVideoFrameDuration = sequence->GetVideoFrameRate().FrameDuration();
    mAudioFrameDuration = sequence->GetAudioFrameRate().FrameDuration();
}

// Only the end of the pending state asks for a repaint; setting the flag leaves the screen as it
// is.
void TrackContentView::SetMemoryReclaimPending(bool pending) {
    mMemoryReclaimPending = pending;
    if (!pending) Invalidate();
}

// A view without a row counts as style 0 and gives 2, and an unknown style gives 1. Style 3 gives
// its large count unless the track view area has suspended frames, when it drops to 1.
std::uint32_t TrackContentView::GetThumbnailCount() const {
    switch (mRow ? mRow->GetDisplayStyle() : 0) {
        case 0: return 2;
        case 1: return 1;
        case 2: return 0;
        case 3: {
            const TrackViewArea* area = mStack ? mStack->GetTrackViewArea() : nullptr;
            return area && area->GetSuspendFramesMode() ? 1 : 100000;
        }
        default: return 1;
    }
}

bool TrackContentView::IsLegacyTitle(const ItemRef& item) const {
    return QV::GetClipContentType(item) == QV::ClipContentType::kTitle;
}

// Each missing link in the chain from item to clip counts as uneditable. The speed must be exactly
// 1.0, stricter than the highlight's test: 1.00001 is normal speed there but uneditable here.
bool TrackContentView::IsRichTitleUneditable(const ItemRef& item) const {
    const InterfaceRef<TK::IClipTrackItem> clipItem(item);
    if (!clipItem) return true;
    const InterfaceRef<TK::IChildClip> child = clipItem->GetChildClip();
    if (!child) return true;
    const InterfaceRef<TK::IClip> clip = child->GetClip();
    if (!clip) return true;
    // The item and its clip are one object in this model, so their in points always agree.
    return clip->GetSpeed() != 1.0 || clip->IsReversed();
}

// The frame is cut, not scaled: it is drawn at its full rectangle while the clip box hides the
// rest. A frame at columns 0 to 80 with a clip starting at 50 shows its right 30 columns.
void TrackContentView::DrawThumbnailInRect(ZAF::DC& dc, const ZAF::Rect& clip, const ZAF::Rect& frameRect,
                                           InterfaceRef<qorcore::classref::Unknown> frame) {
    const ZAF::Rect meet = frameRect.Intersect(clip);
    if (meet.IsEmpty() || !dc.IsValid()) return;
    const ZAF::DC::State saved = dc.GetState();
    // Intersecting with the present clip box can only shrink it, so a limit set by the caller
    // still holds; restoring the state keeps the smaller box from affecting later drawing.
    dc.SetClipBox(dc.GetClipBox().Intersect(clip));
    DrawThumbnailFrame(dc, frameRect, std::move(frame));
    dc.RestoreState(saved);
}

}  // namespace Vantrel
