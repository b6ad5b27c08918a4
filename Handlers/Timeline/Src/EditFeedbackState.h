#pragma once
#include <cstdint>
#include <memory>
#include <vector>
#include "QV/EdgeSnapInfoSet.h"
#include "ZAF/Bitmap.h"
#include "ZAF/Color.h"
#include "ZAF/DC.h"
#include "ZAF/Point.h"
#include "ZAF/Rect.h"
#include "ZAF/ScaleFactor.h"

namespace Vantrel {

// One drawn piece of edit feedback: where it lies (area coordinates), what it draws there (an
// image, or a fill in a colour) and the pixels it covers, saved before it was drawn.
struct BackgroundPatch {
    BackgroundPatch(int width, int height) : image(width, height, static_cast<int>(ZAF::GetScaleFactor())) {}
    ZAF::Rect rect;
    ZAF::DC image;
    ZAF::Bitmap bitmap;  // empty: a fill in color
    ZAF::Point at{0, 0};  // where the image's corner lies (it may reach past rect)
    ZAF::Color color{0, 0, 0, 255};

    void Draw(ZAF::DC& dc) const {
        const ZAF::DC::State state = dc.GetState();
        dc.SetClipBox(rect.Intersect(dc.GetClipBox()));
        if (bitmap.IsValid()) {
            dc.DrawImage(bitmap, at, 1.0f);
        } else {
            dc.FillRect(rect, color);
        }
        dc.RestoreState(state);
    }
};

// The edit feedback of a track area: the maps, the pieces drawn on the window for the map on
// screen (in drawing order), and the images they use.
struct EditFeedbackState {
    QV::EdgeSnapInfoSet editFeedback;
    QV::EdgeSnapInfoSet hoverFeedback;
    bool snapAligned = true;
    std::int32_t snapLineColumn = INT32_MIN;
    std::vector<std::shared_ptr<BackgroundPatch>> pieces;
    // The ghost of a dropped group (outlines of its items at their would-be places).
    std::vector<std::shared_ptr<BackgroundPatch>> ghostPieces;
    ZAF::Bitmap snapClip, snapClipNonAligned, snapClipFlipped, snapClipFlippedNonAligned, marker;
    bool imagesLoaded = false;

    static ZAF::Bitmap Image(const char* name);
    void LoadImages() {
        if (imagesLoaded) return;
        imagesLoaded = true;
        snapClip = Image("P_SnapClip_S.png");
        snapClipNonAligned = Image("P_NonAlignedSnapClip_S.png");
        snapClipFlipped = Image("P_SnapClipFlipped_S.png");
        snapClipFlippedNonAligned = Image("P_NonAlignedSnapClipFlipped_S.png");
        marker = Image("P_Marker_S.png");
    }
};

}  // namespace Vantrel
