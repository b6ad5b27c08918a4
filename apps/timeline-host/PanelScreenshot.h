#pragma once
#include <string>

// Opens the timeline panel through the workspace on an empty project, in a window of the
// given size, paints it and writes the window to a PNG file. Returns an empty text on
// success, else a one-line reason.
std::string WritePanelScreenshot(const std::string& path, int width, int height);
