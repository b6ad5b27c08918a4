#pragma once
// Runs the host program as a child process without a display and captures what it reports.
#include <filesystem>
#include <string>
#include <vector>

namespace hosttest {

struct HostRun {
    int exitCode = -1;
    std::string errorText;   // standard error
    std::string outputText;  // standard output
};

// A scratch folder for one test, removed afterwards.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    std::filesystem::path operator/(const std::string& file) const { return mPath / file; }
    std::filesystem::path WriteFile(const std::string& file, const std::string& text) const;
    const std::filesystem::path& Path() const { return mPath; }

private:
    std::filesystem::path mPath;
};

// Writes the sample project (a path under samples/) into the scratch folder as in.otio, shown
// from time zero at a known scale: the header width in pixels and the seconds per pixel.
std::filesystem::path WriteScaledSample(const ScratchFolder& scratch, const std::string& sample, int headerWidth,
                                        double secondsPerPixel);
// A sample project written into the scratch folder at a known scale: a 150-pixel header and
// 0.1 s per pixel from time zero. Answers the written file.
std::filesystem::path WriteKnownScaleSample(const ScratchFolder& scratch, const std::string& sample = "garden-walk.otio");

// Runs TIMELINE_HOST_PATH with the arguments, DISPLAY unset.
HostRun RunHost(const std::vector<std::string>& args, const ScratchFolder& scratch);

}  // namespace hosttest
