/*
 * Covers two ways to get a timeline colour: by numeric id through the registered panel table, and
 * by name from the values stored in the backend. The named lookup keeps its results in a cache
 * that does not notice later stores. The backend and that cache outlive a single test, so the
 * fixture for named colours resets both before and after each one.
 */
#include <gtest/gtest.h>
#include <string>
#include "PanelResources.h"
#include "TK/Backend.h"
#include "TK/IProperties.h"
#include "TimelineColors.h"
#include "ZAF/ColorManager.h"
#include "qorcore/classref/Exceptions.h"

using Rgb = KEL::ParamColor<unsigned char>;
using Vantrel::GetTimelineColor;

namespace {

// Ids resolve through the panel's resources, which have to be in place before the first lookup.
struct TimelineColorsTest : ::testing::Test {
    void SetUp() override { EnsurePanelResourcesInTests(); }
};

struct LabelColorsTest : ::testing::Test {
    void SetUp() override {
        TK::ResetBackend();
        Vantrel::ClearTimelineColorByNameCache();
    }
    // Clearing the cache as well as the backend keeps a colour read here from being returned to a
    // later test.
    void TearDown() override {
        TK::ResetBackend();
        Vantrel::ClearTimelineColorByNameCache();
    }
    // Writes straight to the backend and leaves the colour cache alone, so a test can tell a
    // cached colour from a fresh one. The value is stored as a signed 32-bit integer, hence the
    // cast.
    static void Store(const std::string& name, std::uint32_t value) {
        qorcore::classref::InterfaceRef<TK::IProperties> properties(TK::GetBackend());
        properties->SetValue(name.c_str(), TK::SerializeableValue<std::int32_t>(static_cast<std::int32_t>(value)), true);
    }
};

}  // namespace

TEST_F(TimelineColorsTest, IdsResolveThroughThePanelTable) {
    EXPECT_EQ(Vantrel::GetOwnModuleHandle(), Vantrel::resources::kEmbeddedFiles);
    // Colours as drawn are checked in the rows; here the ids' reach: through two maps into the
    // framework's table, every id of the range, and nothing outside it.
    EXPECT_EQ(GetTimelineColor(5037), ZAF::ColorManager::GetColor("colors.app.Formula.F"));
    EXPECT_EQ(GetTimelineColor(5005), GetTimelineColor(5035));
    // Magenta is what an unresolved id gives, so any other colour means the id was found.
    for (std::int32_t id = 5001; id <= 5047; ++id) EXPECT_NE(GetTimelineColor(id), Rgb(255, 0, 255)) << id;
    // 5000 and 5048 sit just outside the two ends of the range.
    for (std::int32_t id : {5000, 5048, 0, -5005}) EXPECT_EQ(GetTimelineColor(id), Rgb(255, 0, 255)) << id;
}

TEST_F(TimelineColorsTest, TheTableIsRegisteredOnce) {
    // Makes sure the table is registered before the count is taken; the lookups below must then
    // add nothing.
    GetTimelineColor(5005);
    const std::size_t count = ZAF::ColorManager::RegistrationCount("timelinecolors");
    EXPECT_GE(count, 1u);
    for (int i = 0; i < 3; ++i) Vantrel::ResolveTimelineColorID("colors.timeline.EditLine");
    EXPECT_EQ(ZAF::ColorManager::RegistrationCount("timelinecolors"), count);
}

// The lowest byte is red: 0x00332211 gives red 0x11, green 0x22, blue 0x33. A name with no stored
// value gives grey 200.
TEST_F(LabelColorsTest, StoredColoursReadLowestByteFirstAndStayCachedUntilCleared) {
    Store("TL.LabelTest.A", 0x00332211);
    EXPECT_EQ(Vantrel::GetTimelineColorByName(L"TL.LabelTest.A"), Rgb(0x11, 0x22, 0x33));
    EXPECT_EQ(Vantrel::GetTimelineColorByName(L"TL.LabelTest.Missing"), Rgb(200, 200, 200));

    // Both names get new values, yet the old colours must come back. The grey fallback is cached
    // like a found colour, so storing a missing name later has no effect until the cache is
    // cleared.
    Store("TL.LabelTest.A", 0x00665544);
    Store("TL.LabelTest.Missing", 0x000000FF);
    EXPECT_EQ(Vantrel::GetTimelineColorByName(L"TL.LabelTest.A"), Rgb(0x11, 0x22, 0x33));
    EXPECT_EQ(Vantrel::GetTimelineColorByName(L"TL.LabelTest.Missing"), Rgb(200, 200, 200));
    Vantrel::ClearTimelineColorByNameCache();
    EXPECT_EQ(Vantrel::GetTimelineColorByName(L"TL.LabelTest.A"), Rgb(0x44, 0x55, 0x66));
    EXPECT_EQ(Vantrel::GetTimelineColorByName(L"TL.LabelTest.Missing"), Rgb(255, 0, 0));
}

// The failed lookup must not leave a fallback in the cache. No clear is called before the second
// lookup, so getting the stored colour proves that nothing was kept.
TEST_F(LabelColorsTest, WithoutABackEndNothingIsCached) {
    TK::SetBackend({});
    EXPECT_THROW(Vantrel::GetTimelineColorByName(L"TL.LabelTest.NoBackend"), qorcore::classref::NullInterfaceException);
    TK::ResetBackend();
    Store("TL.LabelTest.NoBackend", 0x00010203);
    EXPECT_EQ(Vantrel::GetTimelineColorByName(L"TL.LabelTest.NoBackend"), Rgb(3, 2, 1));
}
