/*
 * Exercises property sets reached by interface query from a project, a sequence, a track and a
 * track item: what a write stores, what it announces and what a typed read gives back. Writes go
 * straight through SetValue or through TK::SetPropertyValue, while a recorder listening on the
 * set's own station collects the messages. A change is recorded by the time the write returns, but
 * a read-only warning is only posted and waits for the UI loop to run, so the write-rule test
 * looks at the recorder before and after RunPending.
 */
#include <gtest/gtest.h>
#include <cmath>
#include "ModelTestSupport.h"
#include "TK/EmptyTrackItem.h"
#include "TK/SetPropertyValue.h"
#include "qorcore/loop/UILoop.h"
#include "qorcore/messaging/Messaging.h"

using namespace modeltest;
using qorcore::messaging::Message;
using qorcore::messaging::MessageCast;

namespace {
struct PropertyRecorder : qorcore::messaging::Listener {
    std::vector<std::pair<const qorcore::classref::Unknown*, std::string>> changes;
    std::vector<std::string> warnings;
    void ReceiveMessage(const Message& m) override {
        // One message can carry several changes. They are flattened to one entry per owner and
        // key, so changes.size() counts changed keys, not messages.
        if (auto* c = MessageCast<TK::PropertiesChangedMessage>(m))
            for (auto& [owner, key] : c->changes) changes.emplace_back(owner.Identity(), key.str());
        if (auto* w = MessageCast<TK::OverrideReadOnlyPropertyWarningMessage>(m)) warnings.push_back(w->key.str());
    }
};
}  // namespace

// Every owner answers the property set by interface query; a gap has none.
TEST(Properties, OwnersAnswerThePropertySetAndAGapDoesNot) {
    ModelFixture f;
    auto clip = f.Place(TK::kMediaType_Video, 0, Sec(0), Sec(2));
    std::vector<InterfaceRef<TK::IProperties>> sets = {
        InterfaceRef<TK::IProperties>(InterfaceRef<TK::IProject>(f.project)),
        InterfaceRef<TK::IProperties>(InterfaceRef<TK::ISequence>(f.sequence)),
        InterfaceRef<TK::IProperties>(f.sequence->GetTrack(TK::kMediaType_Audio, 0)),
        InterfaceRef<TK::IProperties>(InterfaceRef<TK::ITrackItem>(clip)),
    };
    for (auto& s : sets) EXPECT_TRUE(s);
    // The clip covers 0 to 2 s, so 5 s falls in the gap behind it, and the query leaves the
    // reference empty.
    InterfaceRef<TK::IProperties> gap(f.Track(TK::kMediaType_Video, 0).GetItemAt(Sec(5)));
    EXPECT_FALSE(gap);
    // Calling through an empty reference throws, so a caller must test the reference first.
    EXPECT_THROW(gap->PrepareProperties(), qorcore::classref::NullInterfaceException);
}

// The write rule over the three states a key can be in, and what each broadcasts or posts.
TEST(Properties, WriteRuleForAbsentPresentAndReadOnlyKeys) {
    auto& loop = qorcore::loop::UILoop::Instance();
    // The loop is one shared instance, so the test must not start with whatever earlier tests left
    // in it.
    loop.Reset();
    struct Case {
        const char* name;
        bool present;
        bool readOnly;
        bool written;
        int stored;
    } cases[] = {
        {"absent", false, false, true, 7},
        {"present", true, false, true, 7},
        {"read-only", true, true, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelFixture f;
        InterfaceRef<TK::IProperties> props(f.sequence->GetTrack(TK::kMediaType_Video, 1));
        PropertyRecorder recorder;
        qorcore::messaging::AddListener(props->GetPropertiesStationName(), &recorder);
        std::vector<bool> postFlags;
        // The observer captures postFlags by reference, and that vector dies with this pass of the
        // loop. It has to be replaced at the end of the pass, before a later post could reach it.
        qorcore::messaging::SetPostObserver([&](const auto&, const Message& m, bool flag) {
            if (MessageCast<TK::OverrideReadOnlyPropertyWarningMessage>(m)) postFlags.push_back(flag);
        });
        // The 3 is stored before the key is made read-only, so the read-only row has an old value
        // to keep.
        if (c.present) props->SetValue("TL.SQTrackExpanded", TK::SerializeableValue<std::int32_t>(3), true);
        props->SetReadOnly("TL.SQTrackExpanded", c.readOnly);
        // Storing the 3 may itself be recorded; clearing leaves just the write under test to be
        // counted.
        recorder.changes.clear();

        EXPECT_EQ(TK::SetPropertyValue<int>(props, "TL.SQTrackExpanded", 7, true), c.written);
        // The default -1 differs from both 3 and 7, so a lost value can't pass for a stored one.
        EXPECT_EQ(TK::GetPropertyValue<std::int32_t>(props, "TL.SQTrackExpanded", -1), c.stored);
        EXPECT_EQ(recorder.changes.size(), c.written ? 1u : 0u);
        if (c.written) {
            EXPECT_EQ(recorder.changes[0].first, props.Identity());
        }
        EXPECT_TRUE(recorder.warnings.empty());  // posted, not yet delivered
        EXPECT_EQ(postFlags, c.readOnly ? std::vector<bool>{false} : std::vector<bool>{});
        loop.RunPending();
        EXPECT_EQ(recorder.warnings, c.readOnly ? std::vector<std::string>{"TL.SQTrackExpanded"} : std::vector<std::string>{});
        qorcore::messaging::SetPostObserver({});
    }
}

// Typed reads give the stored value only for the type it was stored with; the caller's
// default otherwise; rewriting an equal value announces nothing.
TEST(Properties, TypedReadsKeepTheDefaultForMissingOrOtherTypes) {
    ModelFixture f;
    InterfaceRef<TK::IProperties> props(InterfaceRef<TK::IProject>(f.project));
    props->SetValue("b", TK::SerializeableValue<bool>(true), true);
    props->SetValue("f", TK::SerializeableValue<float>(0.25f), true);
    props->SetValue("d", TK::SerializeableValue<double>(0.5), false);
    props->SetValue("t", TK::SerializeableValue<TickTime>(Sec(3)), true);
    EXPECT_TRUE(TK::GetPropertyValue<bool>(props, "b", false));
    // 0.25 and 0.5 have exact binary forms, so comparing with plain equality holds.
    EXPECT_EQ(TK::GetPropertyValue<float>(props, "f", 1.0f), 0.25f);
    EXPECT_EQ(TK::GetPropertyValue<double>(props, "d", 1.0), 0.5);
    EXPECT_EQ(TK::GetPropertyValue<TickTime>(props, "t", TickTime(0)), Sec(3));
    // The key holds a bool, so an int32 read answers the default 42 and doesn't convert true to 1.
    EXPECT_EQ(TK::GetPropertyValue<std::int32_t>(props, "b", 42), 42);
    EXPECT_EQ(TK::GetPropertyValue<double>(props, "missing", 9.0), 9.0);
    // A value a project file cannot hold is refused and the stored one stays.
    EXPECT_FALSE(props->SetValue("d", TK::SerializeableValue<double>(std::nan("")), false));
    EXPECT_FALSE(props->SetValue("f", TK::SerializeableValue<float>(INFINITY), true));
    EXPECT_EQ(TK::GetPropertyValue<double>(props, "d", 1.0), 0.5);

    PropertyRecorder recorder;
    // Listening starts after the first writes, so an entry here could come only from the rewrite
    // below.
    qorcore::messaging::AddListener(props->GetPropertiesStationName(), &recorder);
    props->SetValue("b", TK::SerializeableValue<bool>(true), true);
    EXPECT_TRUE(recorder.changes.empty());
}
