#pragma once
// The shared folder beside the repository holds sample files of other tools. A fresh clone has
// nothing beside it: tests that read the folder then skip, naming what is missing, except under
// CI (CI=true), where its absence is a failure.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace sharedtest {

enum class Absence { Skip, Fail };

// What a test does when the folder is absent, given the CI variable's value (null when unset).
inline Absence WhenAbsent(const char* ciValue) {
    return ciValue && std::string(ciValue) == "true" ? Absence::Fail : Absence::Skip;
}

// The shared folder's subfolder SUB, where it exists; a worktree may sit one level deeper.
inline std::optional<std::filesystem::path> Find(const std::string& sub) {
    for (const char* dir : {TIMELINE_SHARED_DIR, TIMELINE_SOURCE_DIR "/../../shared"}) {
        const std::filesystem::path path = std::filesystem::path(dir) / sub;
        std::error_code ec;
        if (std::filesystem::is_directory(path, ec)) return path.lexically_normal();
    }
    return std::nullopt;
}

inline std::string AbsentMessage(const std::string& sub) {
    return "the shared folder '" + (std::filesystem::path(TIMELINE_SHARED_DIR) / sub).lexically_normal().string() +
           "' is absent";
}

}  // namespace sharedtest

// In a test body: declares PATH as the shared folder's subfolder SUB, or ends the test when the
// folder is absent (skipped, or failed under CI).
#define TIMELINE_SHARED_FOLDER(PATH, SUB)                                                    \
    const std::optional<std::filesystem::path> PATH##Found = sharedtest::Find(SUB);          \
    if (!PATH##Found) {                                                                      \
        if (sharedtest::WhenAbsent(std::getenv("CI")) == sharedtest::Absence::Fail) {        \
            FAIL() << sharedtest::AbsentMessage(SUB) << " (required under CI)";              \
        }                                                                                    \
        GTEST_SKIP() << sharedtest::AbsentMessage(SUB);                                      \
    }                                                                                        \
    const std::filesystem::path PATH = *PATH##Found
