#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <cstdio>
#include <string>

namespace {
struct HostRun {
    int status;
    std::string output;
};
HostRun RunHost(const std::string& arguments) {
    const std::string command = std::string("'") + TIMELINE_HOST_PATH + "' " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    HostRun run{-1, {}};
    if (!pipe) return run;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}
}  // namespace

TEST(HostProgram, LoadsTheModuleBesideItAndReportsItsRegistrations) {
    const HostRun run = RunHost("");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output, ::testing::HasSubstr("class: ORV::kTimelineClassID"));
    EXPECT_THAT(run.output, ::testing::HasSubstr("(Vantrel::TimelineHandler)"));
    EXPECT_THAT(run.output, ::testing::HasSubstr("menu command ids: 38"));
    EXPECT_THAT(run.output, ::testing::HasSubstr("shortcut context: timeline \"Timeline Window\", 32 declarations"));
}

TEST(HostProgram, AMissingModuleIsOneClearErrorLine) {
    const HostRun run = RunHost("/nonexistent/libTimeline.so");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, "timeline-host: module not found: /nonexistent/libTimeline.so\n");
}
