/*
 * Checks which font each timeline text kind gets, that the fonts are loaded together and then
 * reused, and that text widths are cut to whole pixels. The loaded fonts are shared by all callers
 * until ResetTimelineFonts drops them.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include "TimelineFonts.h"
#include "ZAF/FontManager.h"
#include "qorcore/utility/Utf16String.h"

using Vantrel::GetTimelineFont;

// Kinds 3 and 7 are bold and 2 is small; the other kinds tried, including the out-of-range 1000,
// fall back to normal.
TEST(TimelineFonts, KindsMapToTheirSlots) {
    const ZAF::Font normal = ZAF::Font::GetFont("fonts.kel.normal");
    const ZAF::Font bold = ZAF::Font::GetFont("fonts.kel.bold");
    const ZAF::Font small = ZAF::Font::GetFont(ZAF::FontManager::GetFontID(1, 0));
    // If these fonts were equal, the mapping checks below could pass with the wrong slot.
    ASSERT_FALSE(normal == bold);
    ASSERT_FALSE(normal == small);
    for (std::uint32_t kind : {3u, 7u}) EXPECT_TRUE(GetTimelineFont(kind) == bold) << kind;
    for (std::uint32_t kind : {0u, 1u, 4u, 5u, 6u, 8u, 1000u}) EXPECT_TRUE(GetTimelineFont(kind) == normal) << kind;
    EXPECT_TRUE(GetTimelineFont(2) == small);
}

TEST(TimelineFonts, FontsAreReadOnceUntilReset) {
    // The first call loads the fonts, so the count taken next is a settled baseline.
    GetTimelineFont(0);
    const unsigned read = ZAF::FontManager::GetFontCount();
    GetTimelineFont(7);
    Vantrel::GetTimelineStringWidth(2, L"x");
    EXPECT_EQ(ZAF::FontManager::GetFontCount(), read);
    Vantrel::ResetTimelineFonts();
    // The reset itself loads nothing; reading waits for the next request.
    EXPECT_EQ(ZAF::FontManager::GetFontCount(), read);
    GetTimelineFont(0);
    // Asking for one kind reads all three fonts again.
    EXPECT_EQ(ZAF::FontManager::GetFontCount(), read + 3);
}

TEST(TimelineFonts, WidthsAreTruncatedTowardZero) {
    bool sawFraction = false;
    for (const wchar_t* text : {L"Timeline", L"Audio 1", L"00;00;12;03", L"i", L"Video track with a long name"}) {
        for (std::uint32_t kind : {0u, 2u, 7u}) {
            const float measured = GetTimelineFont(kind).StringWidth(qorcore::utility::WideToUtf8(text));
            const std::int32_t width = Vantrel::GetTimelineStringWidth(kind, text);
            // Widths are not negative, so floor and truncation agree: 10.7 becomes 10, where
            // rounding would give 11.
            EXPECT_EQ(width, static_cast<std::int32_t>(std::floor(measured))) << measured;
            if (measured != std::floor(measured)) sawFraction = true;
        }
    }
    // If every width were whole, rounding would pass the loop too, so at least one fraction is
    // required.
    EXPECT_TRUE(sawFraction) << "no measured width had a fraction to cut";
    EXPECT_EQ(Vantrel::GetTimelineStringWidth(0, L""), 0);
}
