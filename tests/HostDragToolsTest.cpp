// The drag tools through the host program: a script drags a clip of a sample with one tool and
// saves; in the saved project exactly the expected clips changed, by the dragged amount or by
// the limit the model sets.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "HostProgramRunner.h"
#include "QV/ProjectFileReader.h"
#include "TK/ClipTrackItem.h"
#include "TK/IClipTrack.h"
#include "TK/ITrackGroup.h"
#include "TK/Project.h"

namespace {

using hosttest::HostRun;
using hosttest::RunHost;
using hosttest::ScratchFolder;
using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

struct Clip {
    double start, end, in, out, speed;
    bool operator==(const Clip&) const = default;
};
using Tracks = std::map<std::string, std::vector<Clip>>;  // "V0", "A0", ... (regular tracks)

double Seconds(TickTime t) { return t.GetSeconds(); }

Tracks ClipsOf(const std::string& path) {
    const QV::ProjectFileResult read = QV::ProjectFileReader::ReadFile(path);
    EXPECT_TRUE(read.Ok()) << path;
    Tracks tracks;
    if (!read.Ok()) return tracks;
    const InterfaceRef<TK::ISequence> sequence = read.project->GetSequence(0);
    for (const auto& [letter, type] : {std::pair{"V", TK::kMediaType_Video}, std::pair{"A", TK::kMediaType_Audio}}) {
        const auto group = sequence->GetTrackGroup(type);
        for (std::int32_t i = 0; i < group->GetTrackCount(); ++i) {
            const InterfaceRef<TK::IClipTrack> track(group->GetTrack(i));
            auto& clips = tracks[letter + std::to_string(i)];
            for (const auto& item : track->GetClips()) {
                const auto* clip = dynamic_cast<const TK::ClipTrackItem*>(item.Get());
                const auto& g = clip->GetTiming();
                clips.push_back(Clip{Seconds(g.start), Seconds(g.end), Seconds(g.inPoint), Seconds(g.outPoint), g.speed});
            }
        }
    }
    return tracks;
}

std::string Text(const Tracks& tracks) {
    std::ostringstream out;
    for (const auto& [name, clips] : tracks) {
        out << name << ":";
        for (const Clip& c : clips) out << " [" << c.start << "," << c.end << " in " << c.in << " out " << c.out << " x" << c.speed << "]";
        out << "\n";
    }
    return out.str();
}

// The sample at 20 pixels a second from time zero behind a 150-pixel header: Cake lies on
// video 1 (panel y 240 to 295) from 3 s to 11 s (x 210 to 370), linked with its audio on audio 1;
// Games follows it at once; The End lies alone on video 2 (y 148 to 204) from 16 s to 18 s.
struct Case {
    const char* name;
    const char* tool;
    int x0, x1, y;
    std::function<void(Tracks&)> expect;
};

class HostDragTools : public ::testing::TestWithParam<Case> {};

TEST_P(HostDragTools, AScriptedDragChangesExactlyTheExpectedClips) {
    const Case& c = GetParam();
    ScratchFolder scratch(std::string("drag-") + c.tool);
    const auto input = hosttest::WriteScaledSample(scratch, "birthday-party.otio", 150, 0.05);
    std::ostringstream script;
    script << "tool " << c.tool << "\ndown " << c.x0 << " " << c.y << "\nadvance 16\nmove " << (c.x0 + c.x1) / 2 << " " << c.y
           << "\nadvance 16\nmove " << c.x1 << " " << c.y << "\nup " << c.x1 << " " << c.y << "\n";
    const auto scriptFile = scratch.WriteFile("drag.txt", script.str());
    const auto saved = scratch / "out.otio";
    const HostRun run = RunHost({"--script", scriptFile.string(), "--save", saved.string(), input.string()}, scratch);
    ASSERT_EQ(run.exitCode, 0) << run.errorText;

    Tracks expected = ClipsOf(input.string());
    c.expect(expected);
    EXPECT_EQ(Text(ClipsOf(saved.string())), Text(expected));
}

// Cake is V0[1] and A0[0] (the regular tracks count from 0); Games V0[2] and A0[1].
const Case kCases[] = {
    {"trim", "pointer", 366, 346, 270,
     [](Tracks& t) {
         for (Clip* cake : {&t["V0"][1], &t["A0"][0]}) {
             cake->end -= 1;
             cake->out -= 1;
         }
     }},
    {"trim into the neighbour stops there", "pointer", 366, 406, 270, [](Tracks&) {}},
    {"ripple", "ripple", 366, 346, 270,
     [](Tracks& t) {
         for (const char* track : {"V0", "A0"})
             for (Clip& clip : t[track]) {
                 if (clip.start >= 11) {
                     clip.start -= 1;
                     clip.end -= 1;
                 } else if (clip.end == 11) {
                     clip.end -= 1;
                     clip.out -= 1;
                 }
             }
     }},
    {"rolling", "rolling", 366, 386, 270,
     [](Tracks& t) {
         for (const char* track : {"V0", "A0"})
             for (Clip& clip : t[track]) {
                 if (clip.end == 11) {
                     clip.end += 1;
                     clip.out += 1;
                 } else if (clip.start == 11) {
                     clip.start += 1;
                     clip.in += clip.speed;
                 }
             }
     }},
    {"rate stretch", "ratestretch", 366, 326, 270,
     [](Tracks& t) {
         for (const char* track : {"V0", "A0"}) {
             Clip& cake = t[track][track[0] == 'V' ? 1 : 0];
             cake.end = 9;
             cake.speed = 8.0 / 6.0;
         }
     }},
    {"slip", "slip", 300, 320, 270,
     [](Tracks& t) {
         for (const char* track : {"V0", "A0"}) {
             Clip& cake = t[track][track[0] == 'V' ? 1 : 0];
             cake.in += 1;
             cake.out += 1;
         }
     }},
    {"slide", "slide", 490, 510, 180,
     [](Tracks& t) {
         t["V1"][0].start += 1;
         t["V1"][0].end += 1;
     }},
};

INSTANTIATE_TEST_SUITE_P(Tools, HostDragTools, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name;
    for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

}  // namespace
