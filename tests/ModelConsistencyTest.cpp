/*
 * Breaks one model rule at a time with low-level actions and expects the consistency check to
 * report exactly that rule. Each case starts from a fresh fixture that is first shown to be
 * consistent, so the one problem found afterwards comes from the case itself.
 */
#include <gtest/gtest.h>
#include <functional>
#include "ModelTestSupport.h"
#include "TK/InsertTransitionAction.h"
#include "TK/RemoveClipAction.h"
#include "TK/SetClipTimingAction.h"

using namespace modeltest;

// The primitives leave media bounds and transition cover to the edits; the check must see
// each broken rule.
TEST(ModelConsistency, ReportsEachBrokenRule) {
    struct Case {
        const char* name;
        std::function<void(ModelFixture&)> breakIt;
        const char* problem;
    } cases[] = {
        {"clip past the end of its media",
         [](ModelFixture& f) {
             // Two seconds of media from 59 s on end at 61 s, beyond the fixture's media.
             auto c = f.Place(TK::kMediaType_Video, 0, Sec(0), Sec(2), Sec(59));
             (void)c;
         },
         "ends after its media"},
        {"clip shorter than a frame", [](ModelFixture& f) { f.Place(TK::kMediaType_Video, 0, Sec(1), Sec(1) + TickTime(100)); },
         "shorter than one frame"},
        {"media length not matching the clip",
         [](ModelFixture& f) {
             auto c = f.Place(TK::kMediaType_Video, 0, Sec(0), Sec(2));
             auto t = c->GetTiming();
             // The clip still lasts 2 s on the track but now takes 3 s of media.
             t.outPoint = Sec(3);
             QV::ExecuteAction(InterfaceRef<TK::IExecutor>(f.project), TK::SetClipTimingAction::Create(c, t));
         },
         "does not match"},
        {"transition left without its clip",
         [](ModelFixture& f) {
             auto a = f.Place(TK::kMediaType_Video, 0, Sec(0), Sec(2));
             // Lies wholly before its cut at 2 s, so it depends on the clip that ends there;
             // removing that clip leaves it without support.
             auto t = TK::TransitionTrackItem::Create(TK::kMediaType_Video, u"Fade", TK::TransitionTiming{Sec(1), Sec(2), Sec(2)});
             QV::ExecuteAction(InterfaceRef<TK::IExecutor>(f.project),
                               TK::InsertTransitionAction::Create(InterfaceRef<TK::Track>(&f.Track(TK::kMediaType_Video, 0)), t));
             QV::ExecuteAction(InterfaceRef<TK::IExecutor>(f.project), TK::RemoveClipAction::Create(a));
         },
         "transition not on the clip before its cut"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelFixture f;
        EXPECT_TRUE(QV::CheckModelConsistency(InterfaceRef<TK::IProject>(f.project)).empty());
        c.breakIt(f);
        auto problems = QV::CheckModelConsistency(InterfaceRef<TK::IProject>(f.project));
        // Stops here on another count, since the next line reads the first entry. Exactly one also
        // shows that no other rule fired.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
    }
}
