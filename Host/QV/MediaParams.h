#pragma once
#include "HostExport.h"
#include "TK/ProjectSettings.h"

namespace QV {

// The media parameters of new media made for a project: its frame rates and frame size.
struct HOST_API MediaParams {
    qormediatypes::FrameRate videoFrameRate;
    qormediatypes::FrameRate audioFrameRate;
    std::int32_t frameWidth = 0;
    std::int32_t frameHeight = 0;
    double pixelAspectRatio = 1.0;

    static MediaParams Create(const TK::ProjectSettings& settings) {
        return MediaParams{settings.videoFrameRate, settings.audioFrameRate, settings.frameWidth, settings.frameHeight,
                           settings.pixelAspectRatio};
    }
};

}  // namespace QV
