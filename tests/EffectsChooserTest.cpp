// The rubber-band badge and its chooser: the badge's geometry, which components and parameters
// the chooser lists under which ids, and a choice making another parameter the band's, on a
// chain of its own and on a clip in a row.
#include <gtest/gtest.h>
#include <algorithm>

#include "ContentViewTestSupport.h"
#include "AudioTrackHeaderView.h"
#include "EffectsPopup.h"
#include "MenuCommandIDs.h"
#include "ModuleExports.h"
#include "ModelSnapshot.h"
#include "QV/ClipEffectActions.h"
#include "TK/ComponentChain.h"
#include "TK/SetClipAttributesAction.h"
#include "TrackHeaderView.h"
#include "TimelineFonts.h"
#include "ZAF/CommandID.h"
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

// A cut label keeps its start and ends in an ellipsis, and where not even that fits only the
// triangle is drawn (a label cut from the right showed its last letters).
TEST_F(Chooser, ANarrowBadgeShowsTheLabelsStartOrNoText) {
    const ZAF::Color ink{255, 255, 255, 255};
    ZAF::Rect wide;
    Utf16String label;
    const std::int32_t full = EffectsPopup(chain, nullptr, ZAF::Rect::FromXYWH(0, 0, 400, 16)).GetLabelText(wide, label);
    auto paint = [&](std::int32_t width) {
        auto dc = std::make_shared<ZAF::DC>(420, 16);
        EffectsPopup(chain, nullptr, ZAF::Rect::FromXYWH(0, 0, width, 16)).Paint(*dc, ZAF::Rect::FromXYWH(0, 0, 420, 16), ink, 0);
        return dc;
    };
    auto inked = [](const ZAF::DC& dc, std::int32_t from, std::int32_t to) {
        std::vector<bool> columns;
        for (std::int32_t x = from; x < to; ++x) {
            bool any = false;
            for (std::int32_t y = 0; y < 16; ++y) any = any || dc.GetPixel(ZAF::Point{x, y}).a > 0;
            columns.push_back(any);
        }
        return columns;
    };
    const auto whole = paint(full + 9);
    const auto cut = paint(full / 2 + 9);
    const std::int32_t start = Vantrel::GetTimelineStringWidth(3, L"Ru");
    EXPECT_EQ(inked(*cut, 0, 1 + start), inked(*whole, 0, 1 + start)) << "the label's first letters";
    const std::int32_t tooNarrow = Vantrel::GetTimelineStringWidth(3, L"Ru\u2026") - 1;
    const auto none = paint(tooNarrow + 9);
    const auto text = inked(*none, 0, 1 + tooNarrow);
    EXPECT_EQ(std::count(text.begin(), text.end(), true), 0) << "no text where not even two letters fit";
    const auto triangle = inked(*none, tooNarrow + 9 - 6, tooNarrow + 9 - 1);
    EXPECT_EQ(std::count(triangle.begin(), triangle.end(), true), 5) << "the triangle stays";
}

// A clip's chooser lists the effects applied to it, after its own opacity: the model's chain
// holds one component per effect, made anew when the effects change shape, the choice kept
// while its effect stays.
TEST_F(ClipBadge, AppliedEffectsAreTheChoosersComponents) {
    auto clip = PlaceClip(Generated("w", true, false), TK::kMediaType_Video, 0, {Sec(1), Sec(4), Sec(0), Sec(3)});
    const auto apply = [&](TK::ClipEffectList effects) {
        TK::ClipAttributes a = clip->GetAttributes();
        a.effects = std::move(effects);
        ASSERT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(project), TK::SetClipAttributesAction::Create(clip, a)));
        modeltest::ExpectConsistent(project);
    };
    const TK::ClipEffect mask{u"Effects Mask", QV::kEffectsMaskMatchName, {{"left", 0.0}, {"top", 0.0}, {"right", 50.0}, {"bottom", 50.0}}};
    const TK::ClipEffect blur{u"Gaussian Blur", "gaussian_blur", {{"blurriness", 5.0}}};
    const TK::ClipEffect glow{u"Glow", "glow", {{"radius", 10.0}, {"intensity", 1.0}}};
    const TK::ClipEffect sepia{u"Sepia", "sepia", {{"amount", 100.0}}};
    apply({mask, blur, glow});
    Show(800, 300, 0.01);
    auto* view = Content(TK::kMediaType_Video, 0);
    const auto raw = clip->GetComponentChain();
    const auto chain = QV::ComponentChain::Create(raw, InterfaceRef<TK::ITrackItem>(clip), Seq());
    const EffectsPopup popup(nullptr, chain, view, ZAF::Rect::FromXYWH(0, 0, 300, 16));
    std::vector<Utf16String> names;
    for (const auto& c : popup.ListedComponents()) names.push_back(c->GetDisplayName());
    EXPECT_EQ(names, (std::vector<Utf16String>{u"Opacity", u"Gaussian Blur", u"Glow"})) << "no speed, no mask (it has its editor)";
    std::shared_ptr<QV::Component> component;
    std::size_t parameter = 0;
    ASSERT_TRUE(popup.ResolveMenuChoice(1001 + 400 * 3 + 1, component, parameter));
    EXPECT_EQ(component->GetDisplayName(), u"Glow");
    EXPECT_EQ(parameter, 1u);

    // Chosen on the badge: the glow's intensity becomes the band's and the badge names it.
    const ZAF::Point on{view->XOfTime(Sec(3)), 5};
    ZAF::MenuAnswers::Push("intensity");
    ASSERT_TRUE(view->ClickEffectsBadgeAt(InterfaceRef<TK::ITrackItem>(clip), on, 0));
    EXPECT_EQ(raw->GetActiveComponentIndex(), 4u);
    EXPECT_EQ(raw->GetActiveParamIndex(), 1u);
    EXPECT_TRUE(view->SetKeyframeTargetForItem(InterfaceRef<TK::ITrackItem>(clip)));
    const auto intensity = raw->GetComponent(4)->GetParam(1);
    EXPECT_TRUE(view->GetBoundParam() == intensity);
    view->ClearKeyframeTarget();
    ZAF::Rect badge;
    Utf16String label;
    EffectsPopup(nullptr, chain, view, ZAF::Rect::FromXYWH(0, 0, 300, 16)).GetLabelText(badge, label);
    EXPECT_EQ(label, u"Rubberband:Glow: intensity");

    // A value changes nothing of the shape: the same parameter objects. A new effect keeps the
    // choice; removing the effect before it moves the choice along with the glow; removing the
    // glow returns to the first component, and its old parameter keeps its last data.
    TK::ClipEffect brighter = glow;
    brighter.params[1].value = 2.0;
    apply({mask, blur, brighter});
    EXPECT_TRUE(raw->GetComponent(4)->GetParam(1) == intensity);
    EXPECT_EQ(intensity->GetStaticValue(), 2.0);
    struct Step {
        std::vector<TK::ClipEffect> effects;
        std::size_t component, param;
    };
    const Step steps[] = {{{mask, blur, brighter, sepia}, 4, 1}, {{mask, brighter, sepia}, 3, 1}, {{mask, sepia}, 0, 0}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.effects.size());
        apply(step.effects);
        EXPECT_EQ(raw->GetComponentCount(), 2 + step.effects.size());
        EXPECT_EQ(raw->GetActiveComponentIndex(), step.component);
        EXPECT_EQ(raw->GetActiveParamIndex(), step.param);
    }
    EXPECT_EQ(intensity->GetStaticValue(), 2.0) << "detached with its last value";
    EXPECT_EQ(raw->GetComponent(3)->GetParam(0)->GetStaticValue(), 100.0) << "the sepia's amount read from the clip";
}

// An effect of another tool that nothing here edits (kept as its file held it) is listed by its
// name with no parameter to choose; the clip's other effects keep their ids after it.
TEST_F(ClipBadge, AKeptEffectIsListedWithNothingToChoose) {
    auto clip = PlaceClip(Generated("w", true, false), TK::kMediaType_Video, 0, {Sec(1), Sec(4), Sec(0), Sec(3)});
    TK::ClipEffect kept{u"Old Film", "com.other.oldfilm", {}};
    kept.kept = {0xa0};  // what the file held: an empty object
    const TK::ClipEffect glow{u"Glow", "glow", {{"radius", 10.0}, {"intensity", 1.0}}};
    TK::ClipAttributes a = clip->GetAttributes();
    a.effects = {kept, glow};
    ASSERT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(project), TK::SetClipAttributesAction::Create(clip, a)));
    Show(800, 300, 0.01);
    const auto chain = QV::ComponentChain::Create(clip->GetComponentChain(), InterfaceRef<TK::ITrackItem>(clip), Seq());
    const EffectsPopup popup(nullptr, chain, Content(TK::kMediaType_Video, 0), ZAF::Rect::FromXYWH(0, 0, 300, 16));
    ZAF::Menu::Ref menu;
    std::uint32_t first = 0, last = 0;
    popup.BuildMenu(menu, first, last);
    ASSERT_EQ(menu->GetItemCount(), 3u);
    EXPECT_EQ(menu->GetItem(1).text, u"Old Film");
    std::vector<ZAF::CommandID> ids;
    menu->GetSubMenu(1)->CollectCommandIDs(ids);
    EXPECT_TRUE(ids.empty());
    std::shared_ptr<QV::Component> component;
    std::size_t parameter = 0;
    EXPECT_FALSE(popup.ResolveMenuChoice(1001 + 400 * 2, component, parameter));
    ASSERT_TRUE(popup.ResolveMenuChoice(1001 + 400 * 3 + 1, component, parameter));
    EXPECT_EQ(component->GetDisplayName(), u"Glow");
}

// The audio header's menu chooses a row's band: each clip's or the track's. On the track's the
// row shows the track chooser, which opens on a click; the mixed rows have no clip band.
TEST_F(ClipBadge, TheHeaderChoosesTheTracksBandAndItsChooserOpens) {
    // The header's menu file names the panel's commands.
    struct Commands {
        Commands() { Vantrel::RegisterMenuCommandIDs(); }
        ~Commands() { ZAF::ClearCommandIDs(); }
    } commands;
    Show(800, 1000, 0.01);
    Vantrel::TrackView* row = Row(TK::kMediaType_Audio, 0);
    ASSERT_NE(row, nullptr);
    auto* header = dynamic_cast<Vantrel::AudioTrackHeaderView*>(row->GetHeaderView());
    ASSERT_NE(header, nullptr);
    auto status = [&](ZAF::CommandID id) {
        bool enabled = false, checked = false;
        ZAF::MenuMark mark = ZAF::MenuMark::kNone;
        std::wstring text;
        EXPECT_TRUE(header->FindCommandStatus(id, enabled, checked, mark, text));
        return std::pair{enabled, checked};
    };
    using Header = Vantrel::AudioTrackHeaderView;
    EXPECT_EQ(status(Header::kClipKeyframesCommand), std::pair(true, true));
    EXPECT_EQ(status(Header::kTrackKeyframesCommand), std::pair(true, false));
    ZAF::MenuAnswers::Push("Show Track Keyframes");
    // This area has no header column: the release goes to the header itself.
    ASSERT_TRUE(header->RightButtonUpSelf(ZAF::Point{70, 20}, 0));
    EXPECT_EQ(row->GetKeyframeStyle(), 2);
    EXPECT_TRUE(row->UsesKeyframeDisplay());
    EXPECT_EQ(status(Header::kTrackKeyframesCommand), std::pair(true, true));
    auto* view = row->GetContentView();
    ZAF::MenuAnswers::Push("none");
    EXPECT_FALSE(view->ClickTrackEffectsBadgeAt(ZAF::Point{5, 5}, 0));
    EXPECT_EQ(ZAF::MenuAnswers::PendingCount(), 0u) << "the track's chooser was shown";
    EXPECT_EQ(project->GetUndoJournal().GetUndoCount(), 0u) << "a view setting is no edit";
    EXPECT_TRUE(header->ObeyCommand(ZAF::Command(Header::kClipKeyframesCommand)));
    EXPECT_FALSE(row->UsesKeyframeDisplay());
    ZAF::MenuAnswers::Push("none");
    EXPECT_FALSE(view->ClickTrackEffectsBadgeAt(ZAF::Point{5, 5}, 0));
    EXPECT_EQ(ZAF::MenuAnswers::PendingCount(), 1u) << "no track chooser on the clips' band";
    ZAF::MenuAnswers::Clear();

    // The submix row: no clip band to choose; the track's band gets its chooser.
    Vantrel::TrackView* submix = area->GetVideoTrackTypeViewArea()->FindTrackView(Vantrel::TrackTypeViewArea::kKindSubmix, 0);
    ASSERT_NE(submix, nullptr);
    header = dynamic_cast<Vantrel::AudioTrackHeaderView*>(submix->GetHeaderView());
    EXPECT_EQ(status(Header::kClipKeyframesCommand), std::pair(false, false));
    EXPECT_FALSE(submix->GetContentView()->ShowsTrackKeyframes());
    EXPECT_TRUE(header->ObeyCommand(ZAF::Command(Header::kTrackKeyframesCommand)));
    EXPECT_TRUE(submix->GetContentView()->ShowsTrackKeyframes());
}

}  // namespace
