#include "VideoTrackHeaderView.h"

namespace Vantrel {

VideoTrackHeaderView::~VideoTrackHeaderView() = default;

}  // namespace Vantrel
