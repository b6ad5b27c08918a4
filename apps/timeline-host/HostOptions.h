#pragma once
#include <optional>
#include <string>
#include <vector>

namespace timelinehost {

// The command line of the host program:
//   timeline-host [--size WxH] [--screenshot FILE] [--script FILE] [--save FILE]
//                 [--module PATH] [--render-root DIR] [--workflow FILE] [--application-type N] PROJECT
struct HostOptions {
    std::string projectPath;
    // The folder that holds the render folders (video and audio); none: no render files.
    std::string renderRoot;
    std::string modulePath;       // empty: the panel module beside the executable
    std::string screenshotPath;   // non-empty: render once without a window and write this PNG
    std::string scriptPath;
    std::string savePath;
    std::string workflowPath;     // non-empty: a guided workflow (see WorkflowFile) starts on the panel
    int applicationType = 0;      // 0: the host's default
    int width = 0;                // the panel size in pixels
    int height = 0;
    bool help = false;

    // Parses the arguments after the program name. Throws HostError naming the problem.
    static HostOptions Parse(const std::vector<std::string>& args);
    static const char* Usage();
};

// Reads "WxH" (each side a positive integer within the host's size limit); nullopt otherwise.
std::optional<std::pair<int, int>> ParsePanelSize(const std::string& text);

}  // namespace timelinehost
