#pragma once
#include <climits>
#include <cstdint>
#include <memory>
#include <vector>
#include "QV/EdgeSnapInfoSet.h"
#include "ZAF/Bitmap.h"
#include "ZAF/DC.h"
#include "ZAF/Rect.h"
#include "ZAF/ScaleFactor.h"

namespace Vantrel {

// Saved pixels of one drawn piece: where they came from and a copy of them.
struct BackgroundPatch {
    BackgroundPatch(int width, int height) : image(width, height, static_cast<int>(ZAF::GetScaleFactor())) {}
    ZAF::Rect rect;
    ZAF::DC image;
};

struct EditFeedbackState {
    QV::EdgeSnapInfoSet editFeedback;
    QV::EdgeSnapInfoSet hoverFeedback;
    bool snapAligned = true;
    std::int32_t snapLineColumn = INT32_MIN;
    ZAF::DC snapLinePatch, topSnapPatch, snapClipTopPatch, snapClipBottomPatch;
    std::vector<std::shared_ptr<BackgroundPatch>> rowMarkerPatches;
    ZAF::Bitmap rowSnap, rowSnapNonAligned, rowMarker, topSnap, topSnapNonAligned, pairTop, pairTopNonAligned, pairBottom,
        pairBottomNonAligned;
    bool imagesLoaded = false;

    static ZAF::Bitmap Image(const char* name);

    void LoadImages() {
        if (imagesLoaded) return;
        imagesLoaded = true;
        rowSnap = Image("P_SnapClip_S.png");
        rowSnapNonAligned = Image("P_NonAlignedSnapClip_S.png");
        rowMarker = Image("P_Marker_S.png");
        topSnap = Image("P_SnapClipFlipped_S.png");
        topSnapNonAligned = Image("P_NonAlignedSnapClipFlipped_S.png");
        pairTop = Image("P_SnapClip_S.png");
        pairTopNonAligned = Image("P_NonAlignedSnapClip_S.png");
        pairBottom = Image("P_SnapClipFlipped_S.png");
        pairBottomNonAligned = Image("P_NonAlignedSnapClipFlipped_S.png");
    }
};

}  // namespace Vantrel
