/*
 * Checks the way from the text of a colour table to a resolved colour. The parser turns text into
 * entries, each a plain colour or a reference to another key, and collects errors for lines it
 * cannot read; the colour manager registers such tables by name and follows the references when a
 * colour is asked for. Since the manager keeps its tables and errors for the whole process, the
 * tests use keys of their own and compare its counts with values read beforehand. Failed lookups
 * are checked through both the error colour and the debug trace.
 */
#include <gtest/gtest.h>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include "ZAF/ColorManager.h"
#include "ZAF/ColorTableParser.h"
#include "qorcore/utility/DebugTrace.h"

using ZAF::ColorManager;
using ZAF::ColorTableParser;
using Rgb = KEL::ParamColor<unsigned char>;

namespace {

// Opened as binary so that the line ends arrive unchanged, which the first test counts byte by
// byte. A file that cannot be opened gives an empty text, not an error.
std::string ReadPanelColorTable() {
    std::ifstream in(TIMELINE_SOURCE_DIR "/Handlers/Timeline/Resources/TIMELINECOLORS.TABLE", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Collects the debug trace while alive.
struct TraceCapture {
    std::vector<std::string> lines;
    TraceCapture() {
        qorcore::utility::SetDebugTraceEnabled(true);
        // The sink keeps a pointer to this object, so the capture must stay where it was created,
        // and its destructor removes the sink before the lines go away. Setting a sink replaces
        // the one before, so use one capture at a time.
        qorcore::utility::SetDebugTraceSink([this](std::string_view l) { lines.emplace_back(l); });
    }
    ~TraceCapture() {
        qorcore::utility::SetDebugTraceSink({});
        qorcore::utility::SetDebugTraceEnabled(false);
    }
    bool Has(std::string_view part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

// Tables and keys of each test have names of their own: the colour manager is process-wide.
using ColorManagerTest = ::testing::Test;

}  // namespace

TEST(ColorTableParser, PanelTableIsReadWhole) {
    const std::string text = ReadPanelColorTable();
    ASSERT_FALSE(text.empty());
    // CR LF at every line end but the last, and no bare LF.
    EXPECT_NE(text.back(), '\n');
    std::size_t lf = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') {
            ++lf;
            ASSERT_GT(i, 0u);
            EXPECT_EQ(text[i - 1], '\r') << "bare line feed at " << i;
        }
    // The last line has no line feed, so 111 of them mean 112 lines. This agrees with the last
    // entry's line number; with 109 entries, three lines hold none.
    EXPECT_EQ(lf, 111u);

    const auto parsed = ColorTableParser::Parse(text, "timelinecolors");
    // The streamed part is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(parsed.errors.empty()) << parsed.errors.front();
    ASSERT_EQ(parsed.entries.size(), 109u);
    EXPECT_EQ(parsed.entries.front().key, "colors.timeline.base");
    EXPECT_EQ(parsed.entries.front().color, Rgb(41, 41, 41));
    EXPECT_EQ(parsed.entries.back().key, "colors.timeline.RemixTrackItemSelectedBottom");
    EXPECT_EQ(parsed.entries.back().line, 112);
    EXPECT_EQ(parsed.entries.back().color, Rgb(58, 180, 164));
}

TEST(ColorTableParser, ToleratesSpacingAndReportsUnreadableLines) {
    const char* text =
        "a.one\t\t\t=  $RGB(1,2,3);   \r\n"
        "  a.two =\t$map( a.one )\n"
        "\r\n"
        "a.three\t= $RGB(10, 20, 30)\r"
        "bad.no.equals $RGB(1, 2, 3)\r\n"
        "bad.range\t= $RGB(1, 2, 256)\r\n"
        "bad.count\t= $RGB(1, 2)\r\n"
        "bad.extra\t= $RGB(1, 2, 3, 4)\r\n"
        "bad.sign\t= $RGB(-1, 2, 3)\r\n"
        "bad.kind\t= #102030\r\n"
        "bad.open\t= $MAP(a.one\r\n"
        "bad.empty\t= $MAP()\r\n"
        "= $RGB(1, 2, 3)\r\n"
        "bad.value\t=";
    const auto parsed = ColorTableParser::Parse(text, "t");
    ASSERT_EQ(parsed.entries.size(), 3u);
    EXPECT_EQ(parsed.entries[0].color, Rgb(1, 2, 3));
    EXPECT_TRUE(parsed.entries[1].isMap);
    EXPECT_EQ(parsed.entries[1].key, "a.two");
    EXPECT_EQ(parsed.entries[1].mapKey, "a.one");
    EXPECT_EQ(parsed.entries[2].color, Rgb(10, 20, 30));
    EXPECT_EQ(parsed.entries[2].line, 4);
    // One error for each of the ten unreadable lines, in the order of the text, so index 1 is the
    // value 256 that is out of range.
    ASSERT_EQ(parsed.errors.size(), 10u);
    EXPECT_NE(parsed.errors[0].find("\"t\" line 5"), std::string::npos) << parsed.errors[0];
    EXPECT_NE(parsed.errors[1].find("0 to 255"), std::string::npos) << parsed.errors[1];
}

TEST_F(ColorManagerTest, ResolvesThePanelTableThroughMapChains) {
    EXPECT_TRUE(ColorManager::RegisterColorTable("timelinecolors", ReadPanelColorTable()));
    EXPECT_EQ(ColorManager::GetColor("colors.timeline.EditLine"), Rgb(255, 32, 32));
    EXPECT_EQ(ColorManager::GetColor("colors.timeline.WindowBack"), Rgb(41, 41, 41));
    EXPECT_EQ(ColorManager::GetColor("colors.timeline.TrackHeaderNormalBack"), Rgb(180, 180, 180));
    // Two steps: LockSlash -> timeline Formula.J -> the framework's Formula.J.
    EXPECT_EQ(ColorManager::GetColor("colors.timeline.LockSlash"), ColorManager::GetColor("colors.app.Formula.J"));
    // The comparison before would also hold if both lookups had failed, as each would then give
    // this same magenta; this line rules that out.
    EXPECT_NE(ColorManager::GetColor("colors.timeline.LockSlash"), Rgb(255, 0, 255));
    // Keys compare without regard to case.
    EXPECT_EQ(ColorManager::GetColor("colors.timeline.Base"), Rgb(41, 41, 41));
    // Every key of the table resolves, none to the error colour.
    for (const auto& e : ColorTableParser::Parse(ReadPanelColorTable(), "timelinecolors").entries)
        EXPECT_TRUE(ColorManager::HasColor(e.key)) << e.key;
}

TEST_F(ColorManagerTest, FailuresGiveMagentaAndATrace) {
    // The table holds a loop of two keys, a key that maps to itself and one that leads nowhere.
    // All of these lines can be read; the trouble shows only when a key is looked up.
    ColorManager::RegisterColorTable("loops", "x.a\t= $MAP(x.b)\r\nx.b\t= $MAP(x.a)\r\nx.self = $MAP(x.self)\r\n"
                                              "x.dangling = $MAP(x.nowhere)");
    // Created after the registration, so that it holds only what the lookups trace.
    TraceCapture trace;
    // The trace shows keys in lower case, whatever the spelling in the request.
    const struct {
        const char* key;
        const char* traced;
    } cases[] = {
        {"colors.timeline.NoSuchKey", "unknown colour key \"colors.timeline.nosuchkey\""},
        {"x.a", "cycle"},
        {"x.self", "cycle"},
        {"x.dangling", "maps to the unknown key \"x.nowhere\""},
        {"", "unknown colour key"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ColorManager::GetColor(c.key), Rgb(255, 0, 255)) << c.key;
        EXPECT_EQ(ColorManager::GetRGBA(c.key), ZAF::kErrorColor) << c.key;
        EXPECT_TRUE(trace.Has(c.traced)) << c.traced;
    }
}

TEST_F(ColorManagerTest, UnreadableLinesAreTracedAndTheRestRegistered) {
    TraceCapture trace;
    // Errors of earlier registrations stay in the list, so only the growth is checked.
    const std::size_t errorsBefore = ColorManager::TableErrors().size();
    // A false result does not mean that the table was dropped: its readable lines are in use.
    // Within one table the first definition of a key wins, so p.good stays (1, 2, 3).
    EXPECT_FALSE(ColorManager::RegisterColorTable("partly", "p.good = $RGB(1, 2, 3)\r\np.bad = $RGB(1, 2)\r\n"
                                                            "p.good = $RGB(9, 9, 9)"));
    EXPECT_TRUE(trace.Has("\"partly\" line 2: cannot read"));
    EXPECT_TRUE(trace.Has("\"p.good\" is defined again"));
    EXPECT_EQ(ColorManager::GetColor("p.good"), Rgb(1, 2, 3));
    // One error for the line with two numbers and one for the repeated key.
    EXPECT_EQ(ColorManager::TableErrors().size(), errorsBefore + 2);
}

TEST_F(ColorManagerTest, LaterTablesOverrideAndReregistrationReplaces) {
    // The counts are read first because registrations last for the whole process, for instance
    // when the tests are repeated in one run.
    const std::size_t first = ColorManager::RegistrationCount("override.first");
    const std::size_t second = ColorManager::RegistrationCount("override.second");
    ColorManager::RegisterColorTable("override.first", "k.shared = $RGB(1, 1, 1)\r\nk.only = $RGB(2, 2, 2)");
    ColorManager::RegisterColorTable("override.second", "K.Shared = $RGB(3, 3, 3)");
    EXPECT_EQ(ColorManager::GetColor("k.shared"), Rgb(3, 3, 3));
    // Table names ignore case as keys do, so this replaces "override.first" instead of adding a
    // third table, and raises its count to two more than at the start.
    ColorManager::RegisterColorTable("OVERRIDE.FIRST", "k.only = $RGB(4, 4, 4)");
    EXPECT_EQ(ColorManager::GetColor("k.only"), Rgb(4, 4, 4));
    EXPECT_EQ(ColorManager::RegistrationCount("override.first"), first + 2);
    EXPECT_EQ(ColorManager::RegistrationCount("override.second"), second + 1);
    EXPECT_TRUE(ColorManager::IsTableRegistered("Override.First"));
}
