#include "VideoTrackContentView.h"

namespace Vantrel {

VideoTrackContentView::~VideoTrackContentView() = default;


}  // namespace Vantrel
