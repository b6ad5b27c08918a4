#pragma once
#include <cstdint>
#include <functional>
#include <vector>
#include "HostExport.h"
#include "TK/ITrackItem.h"
#include "qorcore/classref/InterfaceRef.h"

namespace QV {

// Whether a picture (straight 0xAARRGGBB words, row by row) shows something in front of one
// plain colour: all but 5 in 100 pixels of its border (the outer sixteenth of its width and
// height) lie within 24 levels in each channel of the border's middle colour, and at least 2 in
// 100 pixels inside it do not. Pictures under 8 by 8 pixels have none.
HOST_API bool HasSolidBackground(const std::vector<std::uint32_t>& pixels, int width, int height);

// Whether the clip is a still picture whose decoded pixels have a plain background. The file is
// decoded on a worker and the answer arrives through the UI loop; anything but a still of a
// readable regular file answers false.
HOST_API void ClipHasSolidBackground(const qorcore::classref::InterfaceRef<TK::ITrackItem>& clip,
                                     std::function<void(bool)> answer);

}  // namespace QV
