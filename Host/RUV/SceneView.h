#pragma once
#include <vector>
#include "HostExport.h"
#include "TK/ISequence.h"
#include "ZAF/SubView.h"
#include "qorcore/classref/InterfaceRef.h"

namespace RUV {

// The host's scene view: the clips of the first video track of a sequence as tiles in time
// order, left to right and row by row, each with its clip's name and duration. It shows in place
// of the timeline's track view (the workspace puts it over the timeline's window).
class HOST_API SceneView : public ZAF::SubView {
public:
    static constexpr int kTileWidth = 128;
    static constexpr int kTileHeight = 80;
    static constexpr int kGap = 8;

    SceneView(ZAF::SubView* parent, qorcore::classref::InterfaceRef<TK::ISequence> sequence);
    // The tiles' rectangles in the view, one a clip of the first video track in time order.
    std::vector<ZAF::Rect> TileRects() const;
    std::size_t TileCount() const;
    void PaintSelf(ZAF::DC& dc) override;

private:
    qorcore::classref::InterfaceRef<TK::ISequence> mSequence;
};

}  // namespace RUV
