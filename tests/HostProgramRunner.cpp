/*
 * Builds a shell command for the host program, runs it to its end and collects its exit code and
 * both output streams. The streams go through two files in the test's scratch folder, which must
 * therefore outlive the run. The sample writers edit the view settings of a project in JSON and
 * put the result into the same folder, ready to be passed as an argument.
 */
#include "ScratchFile.h"
#include "HostProgramRunner.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <nlohmann/json.hpp>

namespace hosttest {

namespace {

// Single quotes keep the shell from interpreting anything; a quote inside closes, escapes and
// reopens them: it's becomes 'it'\''s'.
std::string Quote(const std::string& arg) {
    std::string out = "'";
    for (char c : arg) {
        if (c == '\'') out += "'\\''";
        else out += c;
    }
    return out + "'";
}

// A file that cannot be opened yields an empty string.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

ScratchFolder::ScratchFolder(const std::string& name)
    : mPath(testsupport::UniqueScratchPath("host-" + name)) {
    std::filesystem::remove_all(mPath);
    std::filesystem::create_directories(mPath);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    // The error_code form does not throw, which a destructor must not do.
    std::filesystem::remove_all(mPath, ec);
}

std::filesystem::path ScratchFolder::WriteFile(const std::string& file, const std::string& text) const {
    const auto path = mPath / file;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

std::filesystem::path WriteKnownScaleSample(const ScratchFolder& scratch, const std::string& sample) {
    return WriteScaledSample(scratch, sample, 150, 0.1);
}

HostRun RunHost(const std::vector<std::string>& args, const ScratchFolder& scratch) {
    std::string command = "env -u DISPLAY " + Quote(TIMELINE_HOST_PATH);
    for (const auto& arg : args) command += " " + Quote(arg);
    const auto out = scratch / "host.stdout";
    const auto err = scratch / "host.stderr";
    // The redirections truncate, so each run in a folder replaces the previous output.
    command += " >" + Quote(out.string()) + " 2>" + Quote(err.string());
    const int status = std::system(command.c_str());
    HostRun run;
    // -1 marks a shell that did not exit normally.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.outputText = ReadAll(out);
    run.errorText = ReadAll(err);
    return run;
}

std::filesystem::path WriteScaledSample(const ScratchFolder& scratch, const std::string& sample, int headerWidth,
                                        double secondsPerPixel) {
    nlohmann::json project;
    std::ifstream(std::string(TIMELINE_SOURCE_DIR) + "/samples/" + sample) >> project;
    auto& properties = project["metadata"]["qv"]["sequence"]["properties"];
    properties["TL.SQHeaderWidth"] = {{"int32", headerWidth}};
    properties["TL.SQTimePerPixel"] = {{"double", secondsPerPixel}};
    properties["TL.SQVisibleBaseTime"] = {{"ticks", 0}};
    return scratch.WriteFile("in.otio", project.dump(2));
}

}  // namespace hosttest
