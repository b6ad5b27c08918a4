/*
 * Drops video and audio effects, presets and movie looks on clips of a small sequence and checks
 * which clips receive them. One fixture lays out selected, linked, grouped and lone clips, so the
 * time of a drop alone decides which targeting rule applies. The tests go from the choice of
 * target, through applying, undoing and refusing effects, to a project file written and read back.
 * Text snapshots of the sequence serve as the proof both that an undo restored it and that a
 * refused call left it alone.
 */
#include <gtest/gtest.h>
#include "EditTestSupport.h"
#include "QV/ProjectFileReader.h"
#include "QV/ProjectFileWriter.h"
#include "QV/StabilizerEffect.h"
#include "RUV/FilterRegistry.h"
#include "TK/IFilterPreset.h"
#include "TLSequenceEditor.h"
#include "YM/IFilterModule.h"

using namespace edittest;

namespace {

// The single parameter carries a value the caller picks, so a test can tell whether parameters
// arrived along with the effect and not just its name.
TK::ClipEffect Effect(const char16_t* name, const char* match, double value) {
    return TK::ClipEffect{name, match, {{"amount", value}}};
}

// V1: A [0,4) and B [4,8) selected; C [10,14) linked to its sound on A1; D [20,24) grouped with
// E [30,34); F [40,44) alone.
struct Effects : EditFixture {
    InterfaceRef<TK::ClipTrackItem> a, b, c, cSound, d, e, f;
    InterfaceRef<TK::ITrackItemSelection> selection;
    // Created without a media type, unlike the reverb below, which passes kAudio to be refused on
    // a video clip.
    InterfaceRef<YM::IFilterModule> blur = YM::FilterModule::Create(Effect(u"Blur", "blur", 5));
    Effects() {
        a = Clip(kVideo, 0, 0, 4);
        b = Clip(kVideo, 0, 4, 8);
        c = Clip(kVideo, 0, 10, 14);
        cSound = Clip(kAudio, 0, 10, 14);
        Link({c, cSound}, 7);
        d = Clip(kVideo, 0, 20, 24);
        e = Clip(kVideo, 0, 30, 34);
        // The link ID is passed back as it was, so D and E share group 9 without becoming linked.
        for (const auto& x : {d, e}) x->SetLinkAndGroup(x->GetLinkID(), 9);
        f = Clip(kVideo, 0, 40, 44);
        selection = Sel(a, b);
    }
    // Each call builds a new editor on the same sequence, so whatever carries over from one step
    // to the next lives in the sequence, not in the editor.
    Vantrel::TLSequenceEditor Gateway() { return Vantrel::TLSequenceEditor(Seq()); }
    // Gives the match names in list order, so comparisons check the order of effects as well as
    // their presence.
    static std::vector<std::string> Names(const InterfaceRef<TK::ClipTrackItem>& clip) {
        std::vector<std::string> names;
        for (const auto& effect : clip->GetAttributes().effects) names.push_back(effect.matchName);
        return names;
    }
};

using Names = std::vector<std::string>;

}  // namespace

TEST(EffectsOnSelection, TargetIsTheSelectionOrTheDroppedClipWithItsGroupOrLinks) {
    struct Case {
        const char* name;
        double drop;
        std::size_t targets;  // 0: no target
        bool isSelection;
    };
    const Case cases[] = {
        {"on a selected clip: the selection itself", 5, 2, true},
        {"on a linked clip: it and its partner", 11, 2, false},
        {"on a grouped clip: its whole group", 21, 2, false},
        {"on a lone clip: that clip", 41, 1, false},
        {"on a gap: nothing", 16, 0, false},
        {"before zero: nothing", -1, 0, false},
    };
    for (const Case& tc : cases) {
        // A new fixture for each case keeps one drop from influencing the next.
        Effects f;
        const auto target = f.Gateway().ResolveEffectTargetSelection(kVideo, 0, Sec(tc.drop), f.selection);
        const InterfaceRef<TK::ITrackItemGroup> group(target);
        // A null target counts as 0 items, which lets the refused drops share the table with the
        // others.
        EXPECT_EQ(group ? group->GetItemCount() : 0u, tc.targets) << tc.name;
        // Identity is compared, not content: a new group holding the same A and B would fail the
        // first case.
        EXPECT_EQ(qorcore::classref::IsSameObject(target, f.selection), tc.isSelection) << tc.name;
    }
    Effects f;
    // Second 1 lies on A in track 0, so only the track index can be the reason for no target.
    EXPECT_FALSE(f.Gateway().ResolveEffectTargetSelection(kVideo, 3, Sec(1), f.selection));  // no such track
}

TEST(EffectsOnSelection, DroppedEffectsReachTheTargetsAsOneStep) {
    Effects f;
    const std::string before = f.Snapshot();
    // On a selected clip the whole selection gets it; the unselected clips do not.
    ASSERT_TRUE(f.Gateway().ApplyFilterOnSelection(kVideo, 0, Sec(1), f.selection, {f.blur}));
    EXPECT_EQ(Effects::Names(f.a), Names{"blur"});
    EXPECT_EQ(Effects::Names(f.b), Names{"blur"});
    EXPECT_TRUE(Effects::Names(f.c).empty());
    // Leaves the effect undone: A's list is expected to be empty again a few lines down.
    f.ExpectUndoRestores(before, "effect on the selection");

    // On a linked clip: the clips of the dropped media type among it and its partner.
    ASSERT_TRUE(f.Gateway().ApplyFilterOnSelection(kVideo, 0, Sec(11), f.selection, {f.blur}));
    EXPECT_EQ(Effects::Names(f.c), Names{"blur"});
    EXPECT_TRUE(Effects::Names(f.cSound).empty());
    EXPECT_TRUE(Effects::Names(f.a).empty());
    // A preset appends its effects after those the clip has, in order; a look all its presets'.
    const auto warm = TK::FilterPreset::Create(u"Warm", {Effect(u"Tint", "tint", 0.3), Effect(u"Glow", "glow", 2)});
    const auto old = TK::FilterPreset::Create(u"Old", {Effect(u"Grain", "grain", 1)});
    ASSERT_TRUE(f.Gateway().ApplyFilterPresetOnSelection(kVideo, 0, Sec(11), f.selection, {warm}));
    // The parentheses keep the preprocessor from splitting the braced list at its commas into
    // extra macro arguments.
    EXPECT_EQ(Effects::Names(f.c), (Names{"blur", "tint", "glow"}));
    const std::string beforeLook = f.Snapshot();
    // D had no effects, so its list is exactly Warm's two followed by Old's one, and E gets the
    // same through the group.
    ASSERT_TRUE(f.Gateway().AppendMovieLookPreset(kVideo, 0, Sec(21), f.selection, {warm, old}));
    EXPECT_EQ(Effects::Names(f.d), (Names{"tint", "glow", "grain"}));
    EXPECT_EQ(Effects::Names(f.e), (Names{"tint", "glow", "grain"}));
    EXPECT_EQ(f.d->GetAttributes().effects[0].params[0].value, 0.3);
    f.ExpectUndoRestores(beforeLook, "movie look on a group");

    // Refused, and nothing changed: a gap, an empty list, an audio effect on video, a locked track.
    const std::string unchanged = f.Snapshot();
    const auto reverb = YM::FilterModule::Create(Effect(u"Reverb", "reverb", 1), kAudio);
    EXPECT_FALSE(f.Gateway().ApplyFilterOnSelection(kVideo, 0, Sec(16), f.selection, {f.blur}));
    // Second 41 is on F, a valid target, so the empty list alone causes this refusal, and the
    // media type alone the next.
    EXPECT_FALSE(f.Gateway().ApplyFilterOnSelection(kVideo, 0, Sec(41), f.selection, {}));
    EXPECT_FALSE(f.Gateway().ApplyFilterOnSelection(kVideo, 0, Sec(41), f.selection, {reverb}));
    EXPECT_FALSE(f.Gateway().QueryAppendTrackItemFilter(kVideo, 0, Sec(41), {}, {reverb}, nullptr));
    Vantrel::TLSequenceEditor::GroupRef feedback;
    // The accepting query fills in the group that would be hit, and the snapshot below shows that
    // asking applies nothing.
    EXPECT_TRUE(f.Gateway().QueryAppendTrackItemFilter(kVideo, 0, Sec(41), {}, {f.blur}, &feedback));
    ASSERT_TRUE(feedback);
    EXPECT_TRUE(feedback->Contains(InterfaceRef<TK::ITrackItem>(f.f)));
    EXPECT_EQ(f.Snapshot(), unchanged);
    f.Lock(kVideo, 0);
    // Taken after locking, so the later comparison covers only the two refused calls and not the
    // lock itself.
    const std::string locked = f.Snapshot();
    EXPECT_FALSE(f.Gateway().QueryAppendTrackItemFilter(kVideo, 0, Sec(41), {}, {f.blur}, nullptr));
    EXPECT_FALSE(f.Gateway().ApplyFilterOnSelection(kVideo, 0, Sec(41), f.selection, {f.blur}));
    EXPECT_EQ(f.Snapshot(), locked);
    EXPECT_TRUE(Effects::Names(f.f).empty());
}

TEST(EffectsOnSelection, ProjectFilesKeepTheEffectListAndTheStabilizerCancels) {
    Effects f;
    const auto& registry = RUV::FilterRegistry::Instance();
    const auto look = registry.FindMovieLook("old film");
    ASSERT_FALSE(look.empty());
    ASSERT_TRUE(f.Gateway().AppendMovieLookPreset(kVideo, 0, Sec(41), f.selection, look));
    // Applied after the look, so the stabilizer ends up fourth, behind the look's three effects.
    ASSERT_TRUE(f.Gateway().ApplyFilterOnSelection(kVideo, 0, Sec(41), f.selection, {registry.FindFilter("Stabilizer")}));
    EXPECT_EQ(Effects::Names(f.f), (Names{"sepia", "noise", "vignette", "stabilizer"}));
    const auto text = QV::ProjectFileWriter::WriteText(f.Project());
    ASSERT_TRUE(text);
    const auto back = QV::ProjectFileReader::ReadText(*text);
    ASSERT_TRUE(back.Ok());
    EXPECT_EQ(SnapshotOf(*back.project->GetSequenceObject(0)), f.Snapshot());
    // Writing the reloaded project must give the same text again, which also catches differences
    // that the sequence snapshot does not show.
    EXPECT_EQ(QV::ProjectFileWriter::WriteText(InterfaceRef<TK::IProject>(back.project)), text);

    // Cancelling the stabilizer takes only it out; a clip without one needs no action.
    EXPECT_FALSE(QV::Utilities::CreateCancelStabilizerAction(f.Seq(), InterfaceRef<TK::ITrackItem>(f.a)));
    const auto cancel = QV::Utilities::CreateCancelStabilizerAction(f.Seq(), InterfaceRef<TK::ITrackItem>(f.f));
    ASSERT_TRUE(cancel);
    // Taken once the action exists but before it runs, so the undo check spans only its execution.
    const std::string before = f.Snapshot();
    ASSERT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(f.Seq()), cancel));
    EXPECT_EQ(Effects::Names(f.f), (Names{"sepia", "noise", "vignette"}));
    f.ExpectUndoRestores(before, "stabilizer cancelled");
}
