#pragma once
#include <string>

// A sample video: moving pictures drawn with Cairo (a sky of the given colour, a sun crossing it,
// the seconds counting) and, when asked, a hum of sound, encoded with the encoders of FFmpeg's
// libraries into the container the file name asks for. Small on purpose: a low picture size and
// frame rate, so that sample projects can carry minutes of it.
struct SampleVideoSpec {
    std::string path;
    double seconds = 5.0;
    double red = 0.3, green = 0.5, blue = 0.8;
    bool withSound = true;
    int width = 192;
    int height = 108;
    int framesPerSecond = 6;
};

// False, with the reason on stderr, when the file could not be written.
bool WriteSampleVideo(const SampleVideoSpec& spec);
// A single JPEG picture of the same kind.
bool WriteSamplePhoto(const std::string& path, double red, double green, double blue);
