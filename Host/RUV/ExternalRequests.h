#pragma once
#include <string>
#include <string_view>
#include <vector>
#include "HostExport.h"

namespace RUV {

// Requests that would leave the application: reveal a file in the media catalog application,
// open a file in the application that made it, run the companion photo editor or its installer,
// open a web page. This host starts none of them: each request is recorded with its data (never
// run through a shell or read as a command) and refused, and the status bar says why.
struct ExternalRequest {
    std::string kind;     // "reveal in catalog", "edit original", "photo editor", "install from disc", "open page"
    std::string data;     // the file path or the web address, as data only
    bool started = false; // always false here
    std::string reason;   // why it was refused
};

class HOST_API ExternalRequests {
public:
    // Records the request and answers false; the status bar shows the reason.
    static bool Request(std::string_view kind, std::string_view data);
    static const std::vector<ExternalRequest>& Recorded();
    static void Reset();
};

// The companion photo editor: never installed here.
class HOST_API EditInPelloryTalven {
public:
    static bool QueryPelloryTalvenInstalled() { return false; }
    // A still picture on a video clip can be edited in it.
    static bool CanBeEdited(const std::string& mediaPath, bool still);
    static bool Edit(const std::string& mediaPath);
    static bool InstallPelloryFromDVD();
};

// The web pages of the photo editor's prompt, from a fixed table keyed by the UI language
// ("en_US", ...); a language outside the table gets the English trial page and the rest-of-world
// information page. Only these https addresses are ever asked for.
HOST_API std::string PhotoEditorTrialPage(std::string_view language);
HOST_API std::string PhotoEditorInformationPage(std::string_view language);
// Asks for the page (recorded and refused, see ExternalRequests).
HOST_API bool OpenWebPage(const std::string& address);

// Whether the file can be opened in the application that made it: an existing regular file.
HOST_API bool CanEditOriginal(const std::string& path);
HOST_API bool EditOriginal(const std::string& path);

}  // namespace RUV
