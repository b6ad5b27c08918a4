// Keyframes through the host program: a script selects a video clip, Ctrl-clicks its opacity
// band twice and drags the second keyframe down; the saved file holds both keyframes, the
// screenshot shows them, and undo takes the steps back one by one.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "HostProgramRunner.h"
#include "PngImage.h"
#include "QV/ProjectFileReader.h"
#include "TK/IComponentParam.h"
#include "TK/IClipTrack.h"
#include "TK/Project.h"

namespace {

using hosttest::HostRun;
using hosttest::RunHost;
using hosttest::ScratchFolder;
using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

const std::string kSample = std::string(TIMELINE_SOURCE_DIR) + "/samples/garden-walk.otio";

// The sample at 100 pixels a second after a 150-pixel header, from time zero.
std::filesystem::path WriteScaledSample(const ScratchFolder& scratch) {
    nlohmann::json project;
    std::ifstream(kSample) >> project;
    auto& properties = project["metadata"]["qv"]["sequence"]["properties"];
    properties["TL.SQHeaderWidth"] = {{"int32", 150}};
    properties["TL.SQTimePerPixel"] = {{"double", 0.01}};
    properties["TL.SQVisibleBaseTime"] = {{"ticks", 0}};
    return scratch.WriteFile("in.otio", project.dump(2));
}

// The opacity keyframes (parameter time, value) of the first clip of video track 1.
std::vector<std::pair<TickTime, double>> OpacityKeys(const std::filesystem::path& path) {
    const QV::ProjectFileResult read = QV::ProjectFileReader::ReadFile(path.string());
    EXPECT_TRUE(read.Ok()) << path;
    std::vector<std::pair<TickTime, double>> keys;
    if (!read.Ok()) return keys;
    const InterfaceRef<TK::IClipTrack> track(read.project->GetSequence(0)->GetTrack(TK::kMediaType_Video, 0));
    const InterfaceRef<TK::IComponentOwner> clip(track->GetClips().front());
    const auto param = clip->GetComponentChain()->GetComponent(0)->GetParam(0);
    for (const RL::Keyframe& k : param->GetKeyframes(qormediatypes::kTime_Min, qormediatypes::kTime_Max))
        keys.emplace_back(k.position, k.value);
    return keys;
}

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Panel y 283 is the top of video track 1's band (100 % opacity): the row starts at y 262, its
// band 21 pixels lower and 26 pixels high. x 350 and 450 are 2 s and 3 s; the clip's media
// starts at 0, so parameter time equals sequence time.
const char* const kScript =
    "click 400 300\n"
    "click 350 283 ctrl\n"
    "click 450 283 ctrl\n"
    "down 450 283\n"
    "move 450 293\n"
    "move 450 303\n"
    "up 450 303\n";

TEST(HostProgramKeyframes, TwoCtrlClicksAndADragAreSavedAndShown) {
    ScratchFolder scratch("keyframes");
    const auto input = WriteScaledSample(scratch);
    const auto shot = scratch / "shot.png";
    const auto script = scratch.WriteFile("keys.txt", std::string(kScript) + "screenshot " + shot.string() + "\n");
    const auto saved = scratch / "out.otio";
    const HostRun run = RunHost({"--script", script.string(), "--save", saved.string(), input.string()}, scratch);
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    const auto keys = OpacityKeys(saved);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0], std::make_pair(TickTime::FromSeconds(2), 100.0));
    EXPECT_EQ(keys[1].first, TickTime::FromSeconds(3));
    EXPECT_NEAR(keys[1].second, 100.0 - 20.0 * 100.0 / 26.0, 1e-9) << "20 of the band's 26 pixels down";

    const hosttest::PngImage image(shot.string());
    ASSERT_TRUE(image.Valid());
    EXPECT_EQ(image.At(350, 283), (ZAF::Color{200, 200, 200, 255})) << "the first keyframe's image";
    EXPECT_EQ(image.At(450, 303), (ZAF::Color{90, 160, 255, 255})) << "the dragged keyframe, selected";
}

TEST(HostProgramKeyframes, UndoTakesTheStepsBack) {
    ScratchFolder scratch("keyframes-undo");
    const auto input = WriteScaledSample(scratch);
    const auto original = scratch / "original.otio";
    ASSERT_EQ(RunHost({"--save", original.string(), input.string()}, scratch).exitCode, 0);
    struct Case {
        int undos;
        std::vector<double> values;
    } cases[] = {{1, {100.0, 100.0}}, {3, {}}};
    for (const Case& c : cases) {
        std::string text = kScript;
        for (int i = 0; i < c.undos; ++i) text += "undo\n";
        const auto script = scratch.WriteFile("undo.txt", text);
        const auto saved = scratch / "undone.otio";
        const HostRun run = RunHost({"--script", script.string(), "--save", saved.string(), input.string()}, scratch);
        ASSERT_EQ(run.exitCode, 0) << run.errorText;
        std::vector<double> values;
        for (const auto& k : OpacityKeys(saved)) values.push_back(k.second);
        EXPECT_EQ(values, c.values) << c.undos;
        if (c.values.empty()) {
            EXPECT_EQ(Read(saved), Read(original)) << "three undos give the original file";
        }
    }
}

TEST(HostProgramKeyframes, ARightClickOnTheSelectedKeyframeSetsItsInterpolation) {
    ScratchFolder scratch("keyframes-menu");
    const auto input = WriteScaledSample(scratch);
    // The dragged keyframe stays selected at (450, 303); its menu's "Hold" holds both sides.
    const auto script = scratch.WriteFile("menu.txt", std::string(kScript) + "rdown 450 303\nrup 450 303\nmenu Hold\n");
    const auto saved = scratch / "held.otio";
    const HostRun run = RunHost({"--script", script.string(), "--save", saved.string(), input.string()}, scratch);
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    const QV::ProjectFileResult read = QV::ProjectFileReader::ReadFile(saved.string());
    ASSERT_TRUE(read.Ok());
    const InterfaceRef<TK::IClipTrack> track(read.project->GetSequence(0)->GetTrack(TK::kMediaType_Video, 0));
    const InterfaceRef<TK::IComponentOwner> clip(track->GetClips().front());
    const auto keys = clip->GetComponentChain()->GetComponent(0)->GetParam(0)->GetKeyframes(qormediatypes::kTime_Min,
                                                                                            qormediatypes::kTime_Max);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].outCode, RL::kInterpolation_Linear) << "the other keyframe is untouched";
    EXPECT_EQ(keys[1].inCode, RL::kInterpolation_Hold);
    EXPECT_EQ(keys[1].outCode, RL::kInterpolation_Hold);
}

// An effect dropped on the clip, its parameter chosen on the clip's badge (the label band at
// y 270, after the name), is what the band keyframes: value 10 of its 0 to 100 lies 23 pixels
// down the band, and the saved file keeps the keyframe with the effect.
TEST(HostProgramKeyframes, AnEffectParameterChosenOnTheBadgeIsKeyframedAndSaved) {
    ScratchFolder scratch("keyframes-effect");
    const auto input = WriteScaledSample(scratch);
    const auto script = scratch.WriteFile("effect.txt", "drageffect Glow 400 300\ndrop 400 300\nclick 400 270\nmenu radius\n"
                                                        "click 450 306 ctrl\n");
    const auto saved = scratch / "effect.otio";
    const HostRun run = RunHost({"--script", script.string(), "--save", saved.string(), input.string()}, scratch);
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    EXPECT_TRUE(OpacityKeys(saved).empty());
    const QV::ProjectFileResult read = QV::ProjectFileReader::ReadFile(saved.string());
    ASSERT_TRUE(read.Ok());
    const InterfaceRef<TK::IClipTrack> track(read.project->GetSequence(0)->GetTrack(TK::kMediaType_Video, 0));
    const InterfaceRef<TK::IComponentOwner> clip(track->GetClips().front());
    const auto chain = clip->GetComponentChain();
    ASSERT_EQ(chain->GetComponentCount(), 3u);
    EXPECT_EQ(chain->GetComponent(2)->GetDisplayName(), u"Glow");
    const auto keys = chain->GetComponent(2)->GetParam(0)->GetKeyframes(qormediatypes::kTime_Min, qormediatypes::kTime_Max);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].position, TickTime(3 * 254016000000LL));
    EXPECT_EQ(keys[0].value, 10.0);
}

}  // namespace
