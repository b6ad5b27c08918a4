/*
 * Checks Timecode in both directions, from time to text and back, for each display kind in the
 * table, then the looser forms a user may type. TimecodeEntryManager is tested on top of that: it
 * collects characters, then turns the buffer into a time using its own rate, display and offset.
 * Its instances are shared by id and counted, so the test that takes one also has to give it back.
 */
#include <gtest/gtest.h>
#include "KEL/Timecode.h"
#include "RUV/TimecodeEntryManager.h"

using KEL::Timecode;
using qormediatypes::FrameRate;
using qormediatypes::TickTime;
namespace mt = qormediatypes;

namespace {

TickTime Frames(FrameRate rate, std::int64_t n) { return rate.FramesToTime(n); }

// The text is used both ways: as the expected output for the time and as the input that must parse
// back to exactly that time.
struct FormatCase {
    int kind;
    FrameRate rate;
    TickTime time;
    const char* text;
};

}  // namespace

// The kind decides the last field and the separators. Kind 200 counts samples, so 2.5 s at 48000
// reads 2 s and 24000; kind 201 counts milliseconds; kind 110 is a bare frame number. Kinds 102
// and 103 label the same frame 1800 differently, with and without drop frame.
TEST(Timecode, FormatsEveryDisplayKindAndParsesItBack) {
    const TickTime oneHourPlus = TickTime(3723 * TickTime::kTicksPerSecond);  // 01:02:03
    // Drop frame skips two labels at each minute except every tenth, so ten minutes hold 18000 -
    // 18 = 17982 frames. The negative row checks that the sign applies to the whole value: 26
    // frames at 25 fps are one second and one frame.
    const FormatCase cases[] = {
        {100, mt::kFrameRate_Video24, oneHourPlus + Frames(mt::kFrameRate_Video24, 5), "01:02:03:05"},
        {101, mt::kFrameRate_Video25, Frames(mt::kFrameRate_Video25, 24), "00:00:00:24"},
        {104, mt::kFrameRate_Video30, Frames(mt::kFrameRate_Video30, 30 * 61 + 2), "00:01:01:02"},
        {103, mt::kFrameRate_Video2997, Frames(mt::kFrameRate_Video2997, 1800), "00:01:00:00"},
        // Drop frame: frame 1800 is labelled 00;01;00;02, frame 17982 is exactly ten minutes.
        {102, mt::kFrameRate_Video2997, Frames(mt::kFrameRate_Video2997, 1800), "00;01;00;02"},
        {102, mt::kFrameRate_Video2997, Frames(mt::kFrameRate_Video2997, 17982), "00;10;00;00"},
        {102, mt::kFrameRate_Video2997, Frames(mt::kFrameRate_Video2997, 1799), "00;00;59;29"},
        {110, mt::kFrameRate_Video25, Frames(mt::kFrameRate_Video25, 1234), "1234"},
        {200, mt::kFrameRate_Audio48000, TickTime::FromSeconds(2.5), "00:00:02:24000"},
        {201, mt::kFrameRate_Audio48000, TickTime(TickTime::kTicksPerSecond * 61 + TickTime::kTicksPerSecond / 1000 * 7),
         "00:01:01.007"},
        {101, mt::kFrameRate_Video25, -Frames(mt::kFrameRate_Video25, 26), "-00:00:01:01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Timecode::ToString(c.time, c.rate, c.kind), c.text);
        const auto back = Timecode::Parse(std::string_view(c.text), c.rate, c.kind);
        // Fatal, because the next line dereferences the result.
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, c.time);
    }
}

TEST(Timecode, FloorsToWholeUnitsAndKeepsDropFrameRoundTripsOverAnHour) {
    const FrameRate r = mt::kFrameRate_Video25;
    // One tick past frame 3 still reads as frame 3.
    EXPECT_EQ(Timecode::ToString(Frames(r, 3) + TickTime(1), r, 101), "00:00:00:03");
    const FrameRate ntsc = mt::kFrameRate_Video2997;
    // A drop-frame hour is 107892 frames, so the loop runs just past it. The step of 7 shares no
    // factor with 30, so the samples don't keep landing on the same frame of each second.
    for (std::int64_t f = 0; f < 108000; f += 7) {
        const auto text = Timecode::ToString(Frames(ntsc, f), ntsc, 102);
        const auto back = Timecode::Parse(std::string_view(text), ntsc, 102);
        ASSERT_TRUE(back.has_value()) << text;
        ASSERT_EQ(*back, Frames(ntsc, f)) << text;
    }
}

// Digits without separators fill the fields from the right, two at a time: 1000 is 10 seconds and
// 0 frames, or 250 frames. Outer spaces are ignored, and a last field above the rate is carried
// over, so 0:90 is 90 frames.
TEST(Timecode, ParsesShortAndDigitOnlyEntriesAndRejectsJunk) {
    const FrameRate r = mt::kFrameRate_Video25;
    EXPECT_EQ(*Timecode::Parse(std::string_view("1000"), r, 101), Frames(r, 250));    // 00:00:10:00
    EXPECT_EQ(*Timecode::Parse(std::string_view("5"), r, 101), Frames(r, 5));
    EXPECT_EQ(*Timecode::Parse(std::string_view(" 2:00 "), r, 101), Frames(r, 50));
    EXPECT_EQ(*Timecode::Parse(std::string_view("0:90"), r, 101), Frames(r, 90));
    for (const char* bad : {"", "-", "1:2:3:4:5", "12a", "1::2", ":", "99999999999999", "1:2"}) {
        SCOPED_TRACE(bad);
        // This entry is well formed for kind 101, so it is tried with the frame-count kind
        // instead.
        if (std::string_view(bad) == "1:2") {
            EXPECT_FALSE(Timecode::Parse(std::string_view(bad), r, 110).has_value());  // frames take no fields
        } else {
            EXPECT_FALSE(Timecode::Parse(std::string_view(bad), r, 101).has_value());
        }
    }
}

TEST(TimecodeEntryManager, IsSharedPerIdAndTurnsTypedTextIntoTimes) {
    auto* m = RUV::TimecodeEntryManager::Instance(7);
    EXPECT_EQ(RUV::TimecodeEntryManager::Instance(7), m);
    // Each Instance call counts as one user, even when it returns an existing object, and needs
    // its own DeleteInstance.
    EXPECT_EQ(RUV::TimecodeEntryManager::UserCount(7), 2);
    m->SetFrameRate(mt::kFrameRate_Video25);
    m->SetTimeDisplay(101);
    m->SetOffsetTime(TickTime(3600 * TickTime::kTicksPerSecond));

    TickTime t;
    // A value the manager would not return, so the check below shows that kind is written even
    // when there is no input.
    unsigned kind = 99;
    EXPECT_FALSE(m->GetInputAsTime(t, kind));
    EXPECT_EQ(kind, RUV::TimecodeEntryManager::kEntry_None);

    for (char16_t c : std::u16string(u"1:00:00:10")) EXPECT_TRUE(m->AppendInput(c));
    // A refused character leaves the buffer as it was, which the buffer check below confirms.
    EXPECT_FALSE(m->AppendInput(u'x'));
    EXPECT_FALSE(m->AppendInput(u'-'));  // a sign only comes first
    EXPECT_EQ(m->GetInputBuffer(), u"1:00:00:10");
    ASSERT_TRUE(m->GetInputAsTime(t, kind));
    EXPECT_EQ(kind, RUV::TimecodeEntryManager::kEntry_Absolute);
    EXPECT_EQ(t, Frames(mt::kFrameRate_Video25, 10));  // the zero point is taken off

    m->ClearInput();
    for (char16_t c : std::u16string(u"-100")) m->AppendInput(c);
    ASSERT_TRUE(m->GetInputAsTime(t, kind));
    EXPECT_EQ(kind, RUV::TimecodeEntryManager::kEntry_Backward);
    // 100 reads as one second, 25 frames. A relative entry is a distance, so the one-hour offset
    // is not taken off.
    EXPECT_EQ(t, -Frames(mt::kFrameRate_Video25, 25));
    m->ClearInput();

    // Gives back both uses taken above, so the shared count for this id ends at 0 for later tests.
    RUV::TimecodeEntryManager::DeleteInstance(7);
    EXPECT_EQ(RUV::TimecodeEntryManager::UserCount(7), 1);
    RUV::TimecodeEntryManager::DeleteInstance(7);
    EXPECT_EQ(RUV::TimecodeEntryManager::UserCount(7), 0);
}
