#pragma once
// A file of one test under the temporary folder, under a name no other test shares: the process
// and a running number are part of it, so tests running side by side, or again in one process,
// never meet in one file. The file is removed when the ScratchFile goes.
#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>

namespace testsupport {

// A name of its own for a scratch file or folder ending in the given name.
inline std::filesystem::path UniqueScratchPath(std::string_view name) {
    static std::atomic<unsigned> next{0};
    return std::filesystem::temp_directory_path() /
           ("timeline-test-" + std::to_string(::getpid()) + "-" + std::to_string(next++) + "-" + std::string(name));
}

class ScratchFile {
public:
    explicit ScratchFile(std::string_view name) : mPath(UniqueScratchPath(name).string()) {}
    ~ScratchFile() {
        std::error_code ec;
        std::filesystem::remove(mPath, ec);
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    const std::string& Path() const { return mPath; }
    operator const std::string&() const { return mPath; }

private:
    std::string mPath;
};

}  // namespace testsupport
