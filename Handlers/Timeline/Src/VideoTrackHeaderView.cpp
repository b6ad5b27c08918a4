#include "VideoTrackHeaderView.h"

namespace Vantrel {

VideoTrackHeaderView::~VideoTrackHeaderView() = default;

void VideoTrackHeaderView::StartNameEdit() { ++mNameEdits; }

}  // namespace Vantrel
