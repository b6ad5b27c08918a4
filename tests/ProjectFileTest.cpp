#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include "ModelTestSupport.h"
#include "QV/ProjectFileReader.h"
#include "QV/ProjectFileWriter.h"

using namespace modeltest;

namespace {
std::string SamplePath(const char* name) { return std::string(TIMELINE_SOURCE_DIR) + "/samples/" + name; }
// The shared folder lies beside the repository; a worktree may sit one level deeper.
std::string OtioSamplePath(const char* name) {
    for (std::string dir : {std::string(TIMELINE_SHARED_DIR), std::string(TIMELINE_SOURCE_DIR) + "/../../shared"}) {
        const std::string path = dir + "/otio-samples/" + name;
        if (std::filesystem::exists(path)) return path;
    }
    return std::string(TIMELINE_SHARED_DIR) + "/otio-samples/" + name;
}

std::string Write(const InterfaceRef<TK::Project>& project) {
    QV::ProjectFileError error;
    auto text = QV::ProjectFileWriter::WriteText(InterfaceRef<TK::IProject>(project), &error);
    EXPECT_TRUE(text.has_value()) << error.Message();
    return text.value_or("");
}
}  // namespace

TEST(ProjectFile, DebugLoadAll) {
    for (const char* s : {"lake-holiday.otio", "birthday-party.otio", "garden-walk.otio"}) {
        auto r = QV::ProjectFileReader::ReadFile(SamplePath(s));
        EXPECT_TRUE(r.Ok()) << s << ": " << (r.error ? r.error->Message() : "");
        if (r.Ok()) {
            auto again = QV::ProjectFileReader::ReadText(Write(r.project));
            EXPECT_TRUE(again.Ok()) << (again.error ? again.error->Message() : "");
            if (again.Ok()) {
                EXPECT_EQ(Write(r.project), Write(again.project));
            }
        }
    }
    for (const char* s : {"big_int.otio", "multitrack.otio", "nested_example.otio", "preflattened.otio", "simple_cut.otio", "transition.otio"}) {
        auto r = QV::ProjectFileReader::ReadFile(OtioSamplePath(s));
        std::cout << s << ": " << (r.Ok() ? "ok" : r.error->Message()) << "\n";
    }
}
