#pragma once
#include <cstdint>
#include "qormediatypes/FrameRate.h"

namespace TK {

// The settings of a project: frame rates and time display kinds, frame size and pixel aspect.
struct ProjectSettings {
    qormediatypes::FrameRate videoFrameRate = qormediatypes::kFrameRate_Video30;
    qormediatypes::FrameRate audioFrameRate = qormediatypes::kFrameRate_Audio48000;
    qormediatypes::TimeDisplay videoTimeDisplay = qormediatypes::TimeDisplay::kTimeDisplay_30Timecode;
    qormediatypes::TimeDisplay audioTimeDisplay = qormediatypes::TimeDisplay::kTimeDisplay_AudioSamples;
    std::int32_t frameWidth = 1920;
    std::int32_t frameHeight = 1080;
    double pixelAspectRatio = 1.0;
    bool operator==(const ProjectSettings&) const = default;
};

}  // namespace TK
