// The rubber-band badge and its chooser: the badge's geometry, which components and parameters
// the chooser lists under which ids, and a choice making another parameter the band's, on a
// chain of its own and on a clip in a row.
#include <gtest/gtest.h>

#include "ContentViewTestSupport.h"
#include "EffectsPopup.h"
#include "TK/ComponentChain.h"
#include "TimelineFonts.h"
#include "ZAF/MenuUtils.h"

namespace {

using namespace contenttest;
using Vantrel::EffectsPopup;

InterfaceRef<TK::ComponentParam> Param(const char16_t* name, std::int32_t kind = TK::kParamKind_Double) {
    TK::ParamInfo info;
    info.kind = kind;
    info.name = name;
    return TK::ComponentParam::CreateCopy(info, TK::ParamData{});
}

InterfaceRef<TK::Component> Component(const char16_t* name, std::vector<InterfaceRef<TK::ComponentParam>> params) {
    return TK::Component::Create(name, name, std::move(params));
}

struct Chooser : testing::Test {
    Chooser() {
        ZAF::MenuAnswers::Clear();
        std::vector<InterfaceRef<TK::ComponentParam>> many;
        for (int i = 0; i < 450; ++i) many.push_back(Param(u"P"));
        raw = TK::ComponentChain::Create({Component(u"Opacity", {Param(u"Opacity")}),
                                          TK::Component::Create(u"Time Remapping", u"TimeRemapping", {Param(u"Speed", 21)}),
                                          Component(u"QO.VEXA QOTonewise", {Param(u"Tone")}),
                                          Component(u"Blur", {Param(u"Amount"), Param(u"Mask", 10), Param(u"Radius")}),
                                          Component(u"Many", std::move(many))});
        chain = QV::ComponentChain::Create(InterfaceRef<TK::IComponentChain>(raw), InterfaceRef<TK::ITrackItem>(),
                                           InterfaceRef<TK::ISequence>());
    }
    ~Chooser() override { ZAF::MenuAnswers::Clear(); }
    InterfaceRef<TK::ComponentChain> raw;
    std::shared_ptr<QV::ComponentChain> chain;
};

TEST_F(Chooser, ListsTheEditableComponentsUnderBlocksOfIds) {
    const EffectsPopup popup(chain, nullptr, ZAF::Rect::FromXYWH(0, 0, 300, 16));
    std::vector<Utf16String> names;
    for (const auto& c : popup.ListedComponents()) names.push_back(c->GetDisplayName());
    EXPECT_EQ(names, (std::vector<Utf16String>{u"Opacity", u"Blur", u"Many"})) << "no speed, no automatic tone";
    ZAF::Menu::Ref menu;
    std::uint32_t first = 0, last = 0;
    popup.BuildMenu(menu, first, last);
    ASSERT_EQ(menu->GetItemCount(), 3u);
    std::vector<ZAF::CommandID> blur;
    menu->GetSubMenu(1)->CollectCommandIDs(blur);
    EXPECT_EQ(blur, (std::vector<ZAF::CommandID>{1801, 1803})) << "a parameter without a band gets no entry";
    std::vector<ZAF::CommandID> many;
    menu->GetSubMenu(2)->CollectCommandIDs(many);
    EXPECT_EQ(many.size(), 400u) << "parameters past 399 get none";
    EXPECT_EQ(first, 1001u);
    EXPECT_EQ(last, 1001u + 1200u + 399u);
    EXPECT_TRUE(menu->GetSubMenu(0)->GetItem(0).checked) << "the active parameter is marked";

    struct Case {
        std::uint32_t id;
        bool resolves;
        const char16_t* component;
        std::size_t parameter;
    };
    const Case cases[] = {{1803, true, u"Blur", 2}, {1401, false, nullptr, 0} /* the active one */, {0, false, nullptr, 0},
                          {1805, false, nullptr, 0}, {2601, false, nullptr, 0}, {2600, true, u"Many", 399}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        std::shared_ptr<QV::Component> component;
        std::size_t parameter = 99;
        ASSERT_EQ(popup.ResolveMenuChoice(c.id, component, parameter), c.resolves);
        if (!c.resolves) continue;
        EXPECT_EQ(component->GetDisplayName(), c.component);
        EXPECT_EQ(parameter, c.parameter);
    }
}

TEST_F(Chooser, AChoiceMakesItsParameterTheBandsAndTheLabelFollows) {
    EffectsPopup popup(chain, nullptr, ZAF::Rect::FromXYWH(10, 0, 400, 16));
    ZAF::Rect badge;
    Utf16String label;
    const std::int32_t width = popup.GetLabelText(badge, label);
    EXPECT_EQ(label, u"Rubberband:Opacity: Opacity");
    EXPECT_EQ(width, Vantrel::GetTimelineStringWidth(3, L"Rubberband:Opacity: Opacity"));
    EXPECT_EQ(badge, ZAF::Rect::FromXYWH(10, 0, width + 9, 16));
    ZAF::MenuAnswers::Push("none");
    EXPECT_FALSE(popup.ShowMenu(nullptr, ZAF::Point{0, 0}, 0));
    ZAF::MenuAnswers::Push("Radius");
    ASSERT_TRUE(popup.ShowMenu(nullptr, ZAF::Point{0, 0}, 0));
    EXPECT_EQ(raw->GetActiveComponentIndex(), 3u);
    EXPECT_EQ(raw->GetActiveParamIndex(), 2u);
    popup.GetLabelText(badge, label);
    EXPECT_EQ(label, u"Rubberband:Blur: Radius");
    // Narrow areas: cut at the area, the triangle alone without a choice, nothing under 7 pixels.
    EffectsPopup(chain, nullptr, ZAF::Rect::FromXYWH(0, 0, 40, 16)).GetLabelText(badge, label);
    EXPECT_EQ(badge.Width(), 40);
    const auto empty = QV::ComponentChain::Create(InterfaceRef<TK::IComponentChain>(TK::ComponentChain::Create({})),
                                                  InterfaceRef<TK::ITrackItem>(), InterfaceRef<TK::ISequence>());
    EXPECT_EQ(EffectsPopup(empty, nullptr, ZAF::Rect::FromXYWH(0, 0, 40, 16)).GetLabelText(badge, label), 0);
    EXPECT_EQ(badge.Width(), 7);
    EffectsPopup(chain, nullptr, ZAF::Rect::FromXYWH(0, 0, 6, 16)).GetLabelText(badge, label);
    EXPECT_EQ(badge.Width(), 0);
}

// In a row: the badge sits after the clip's label, hits and clicks there, and a choice is
// painted at once; a row too narrow for label and badge shows none.
struct ClipBadge : AreaFixture, testing::Test {
    ClipBadge() { ZAF::MenuAnswers::Clear(); }
    ~ClipBadge() override { ZAF::MenuAnswers::Clear(); }
};

TEST_F(ClipBadge, SitsAfterTheLabelAndOpensTheChooser) {
    auto wide = PlaceClip(Generated("w", true, false), TK::kMediaType_Video, 0, {Sec(1), Sec(4), Sec(0), Sec(3)});
    auto narrow = PlaceClip(Generated("a much longer clip name", true, false), TK::kMediaType_Video, 0, {Sec(5), Sec(5.5), Sec(0), Sec(0.5)});
    Show(800, 300, 0.01);
    auto* view = Content(TK::kMediaType_Video, 0);
    ASSERT_NE(view, nullptr);
    ZAF::Rect badge;
    view->ComputeEffectsBadge(view->ClientRect(), InterfaceRef<TK::ITrackItem>(wide), badge);
    ASSERT_GT(badge.Width(), 7);
    const int label = Vantrel::GetTimelineStringWidth(7, L"w");
    EXPECT_EQ(badge.left, view->XOfTime(Sec(1)) + 1 + 3 + label + 3);
    EXPECT_EQ(badge.Height(), view->GetLabelBandHeight());
    view->ComputeEffectsBadge(view->ClientRect(), InterfaceRef<TK::ITrackItem>(narrow), badge);
    EXPECT_EQ(badge.Width(), 0);
    const ZAF::Point on{view->XOfTime(Sec(3)), 5};
    EXPECT_TRUE(view->HitTestEffectsBadgeAt(InterfaceRef<TK::ITrackItem>(wide), on));
    EXPECT_FALSE(view->HitTestEffectsBadgeAt(InterfaceRef<TK::ITrackItem>(wide), ZAF::Point{on.x, 20}));
    // A video clip's chain offers its opacity, already the band's: the choice changes nothing.
    ZAF::MenuAnswers::Push("Opacity");
    EXPECT_FALSE(view->ClickEffectsBadgeAt(InterfaceRef<TK::ITrackItem>(wide), on, 0));
    EXPECT_EQ(ZAF::MenuAnswers::PendingCount(), 0u) << "the chooser was shown";
}

}  // namespace
