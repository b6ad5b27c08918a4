// Cut, copy and paste of selected keyframes: keyframes go before clips, land on the same
// parameter of the selected clip at the playhead, and each change is one undo step.
#include "CommandTestSupport.h"
#include "QV/KeyframeSelectionEditor.h"
#include "QV/KeyframeUtilities.h"
#include "TK/ComponentChain.h"
#include "TrackContentView.h"
#include "TrackTypeViewArea.h"
#include "TrackView.h"
#include "TrackViewAreaCommander.h"

namespace commandtest {
namespace {

using ItemRef = InterfaceRef<TK::ITrackItem>;

RL::Keyframe Key(double seconds, double value) {
    RL::Keyframe k;
    k.position = Sec(seconds);
    k.value = value;
    return k;
}

class KeyframeClipboard : public CommandTest {
protected:
    // Two video clips with media from their start, so parameter time is sequence time.
    InterfaceRef<TK::ClipTrackItem> first, second;
    void SetUp() override {
        CommandTest::SetUp();
        first = model.Place(TK::kMediaType_Video, 0, Sec(1), Sec(5), Sec(1));
        second = model.Place(TK::kMediaType_Video, 0, Sec(6), Sec(10), Sec(6));
        MakeShown(900, 400);
        view->ChangeZoom(0.02, false);
        Row()->SetExpanded(true);
        qorcore::loop::UILoop::Instance().RunUntilIdle();
        SetKeys(Opacity(first), {Key(2, 20), Key(3, 60), Key(4, 30)});
    }
    void TearDown() override {
        Vantrel::TrackViewAreaCommander::GetKeyframeSelectionEditor().Clear();
        CommandTest::TearDown();
    }
    Vantrel::TrackView* Row() { return Area().GetVideoTrackTypeViewArea()->FindTrackViewForTrack(model.sequence->GetTrack(TK::kMediaType_Video, 0)); }
    static InterfaceRef<TK::IComponentParam> Opacity(const InterfaceRef<TK::ClipTrackItem>& clip) {
        const auto chain = clip->GetComponentChain();
        for (std::size_t i = 0; i < chain->GetComponentCount(); ++i)
            if (chain->GetComponent(i)->GetMatchName() == u"Opacity") return chain->GetComponent(i)->GetParam(0);
        return {};
    }
    void SetKeys(const InterfaceRef<TK::IComponentParam>& p, std::vector<RL::Keyframe> keys) {
        TK::ParamData d = QV::ParamDataOf(p);
        d.keyframes = std::move(keys);
        ASSERT_TRUE(QV::CommitParamData(Sequence(), p, d));
    }
    // Selects the keyframes at the times on the first clip's band, and the clip.
    void SelectKeys(std::initializer_list<double> seconds) {
        auto& editor = Area().GetEditorController()->GetControlPointEditor();
        Vantrel::TrackContentView* content = Row()->GetContentView();
        bool firstKey = true;
        for (double s : seconds) {
            content->PrepareRubberBandParam(ItemRef(first));
            editor.SelectKeyframeAt(ZAF::Point{}, firstKey ? 0 : ZAF::kModifierShift, content, ItemRef(first), Sec(s), false);
            firstKey = false;
        }
        Select({first});
    }
    static std::vector<std::pair<std::int64_t, double>> Keys(const InterfaceRef<TK::IComponentParam>& p) {
        std::vector<std::pair<std::int64_t, double>> out;
        for (const auto& k : QV::ParamDataOf(p).keyframes) out.emplace_back(k.position.GetTicks(), k.value);
        return out;
    }
};

TEST_F(KeyframeClipboard, CopyTakesTheKeyframesAloneAndPasteLaysThemFromThePlayhead) {
    SelectKeys({2, 3});
    ASSERT_TRUE(Enabled(FourCC("copy")));
    ASSERT_TRUE(Obey(FourCC("copy")));
    EXPECT_FALSE(QV::SequenceClipboard::Instance().HasClips()) << "the selected clip is not copied with its keyframes";
    // On the second clip at 7 s: its band gets 20 at 7 s and 60 at 8 s.
    Select({second});
    SetPlayhead(Sec(7));
    ASSERT_TRUE(Enabled(57637));
    const auto steps = Steps();
    ASSERT_TRUE(Obey(57637));
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_EQ(Keys(Opacity(second)), (std::vector<std::pair<std::int64_t, double>>{{Sec(7).GetTicks(), 20}, {Sec(8).GetTicks(), 60}}));
    EXPECT_EQ(second->GetStart(), Sec(6)) << "no clip was pasted";
    ASSERT_TRUE(Undo());
    EXPECT_TRUE(Keys(Opacity(second)).empty());
    // Outside the selected clip there is no place for them: paste goes on to clips (none held).
    SetPlayhead(Sec(12));
    EXPECT_FALSE(Enabled(57637));
}

TEST_F(KeyframeClipboard, CutRemovesTheSelectedKeyframesInOneStep) {
    SelectKeys({3});
    ASSERT_TRUE(Obey(FourCC("cut ")));
    EXPECT_EQ(Keys(Opacity(first)), (std::vector<std::pair<std::int64_t, double>>{{Sec(2).GetTicks(), 20}, {Sec(4).GetTicks(), 30}}));
    ASSERT_EQ(first->GetStart(), Sec(1)) << "the clip stays";
    ASSERT_TRUE(Undo());
    EXPECT_EQ(Keys(Opacity(first)).size(), 3u);
}

}  // namespace
}  // namespace commandtest
