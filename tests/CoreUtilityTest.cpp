/*
 * Exercises small text, contract, trace and threading helpers against fixed inputs and expected
 * results. Translations, the contract dialog and the trace sink are set through free functions and
 * outlast a single call, so the tests that install them also clear them. The first dialog and the
 * sink capture a local vector by reference, so they must be replaced before that vector goes away.
 * The loop test works the other way round and resets the shared loop before it queues anything.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "qorcore/threads/Threads.h"
#include "qorcore/loop/UILoop.h"
#include "qorcore/utility/Contract.h"
#include "qorcore/utility/DebugTrace.h"
#include "qorcore/utility/ImmutableString.h"
#include "qorcore/utility/Localizer.h"
#include "qorcore/utility/Utf16String.h"

using namespace qorcore::utility;

// A key runs up to its first '=' and the rest is the default text, so "Text with = inside" keeps
// its own sign. Input without a default comes back whole, even when it starts with $$$.
TEST(Localizer, ResolvesKeysToTheirDefaultTextUnlessTranslated) {
    struct Case {
        const char* key;
        const char16_t* expected;
    };
    const Case cases[] = {
        {"$$$/Handlers/TimelineHandler/TLContextText=Timeline Window", u"Timeline Window"},
        {"$$$/Path/Key=Text with = inside", u"Text with = inside"},
        {"$$$/Path/Key=", u""},
        {"plain text", u"plain text"},
        {"$$$/Path/NoDefault", u"$$$/Path/NoDefault"},
    };
    for (const auto& c : cases) EXPECT_EQ(Localize(c.key), c.expected) << c.key;
    // The translation is stored under the path alone, without '=' or a default, and wins over the
    // default the caller passes.
    SetTranslation("$$$/Path/Key", "Übersetzt");
    EXPECT_EQ(Localize("$$$/Path/Key=Default"), u"Übersetzt");
    ClearTranslations();
    EXPECT_EQ(Localize("$$$/Path/Key=Default"), u"Default");
}

// Cutting at the first space or parenthesis would not do: template arguments put spaces and commas
// into the return type, and operator() and operator bool have such characters in the name itself.
TEST(Contract, OperationsAreNamedByTheirQualifiedName) {
    const struct {
        const char* signature;
        const char* name;
    } cases[] = {
        {"void Vantrel::Notifier::AdjustHeaderWidth(int)", "Vantrel::Notifier::AdjustHeaderWidth"},
        {"virtual bool Vantrel::TrackView::OnChanged(TK::ITrack*) const", "Vantrel::TrackView::OnChanged"},
        {"Vantrel::TrackView::TrackView(int)", "Vantrel::TrackView::TrackView"},
        {"std::map<int, std::pair<int, int> > A::B::Find(std::vector<int>&) const", "A::B::Find"},
        {"const char* A::Name() noexcept", "A::Name"},
        {"T A::Get() [with T = std::vector<int>]", "A::Get"},
        {"void A::F(int)::<lambda(int)>", "A::F"},
        {"bool A::operator()(int) const", "A::operator()"},
        {"bool A::operator<(const A&) const", "A::operator<"},
        {"A::operator bool() const", "A::operator bool"},
        {"main", "main"},
    };
    for (const auto& c : cases) EXPECT_EQ(ShortFunctionName(c.signature), c.name) << c.signature;
}

TEST(Contract, AFailedCheckShowsTheDialogThenRaisesTheInputContractError) {
    std::vector<std::string> shown;
    SetContractDialog([&](const ContractViolation& v) {
        shown.push_back(v.expression);
        return false;  // no debugger break
    });
    // The recorded expression is the source spelling, so this local's name and the unexpanded NULL
    // are part of the expected text.
    const void* mTimelineView = nullptr;
    try {
        QOR_CONTRACT(mTimelineView != NULL);
        FAIL() << "the check passed";
    } catch (const ContractException& e) {
        EXPECT_STREQ(e.what(), "An input contract violation has occurred!");
        EXPECT_EQ(e.Violation().expression, "mTimelineView != NULL");
        // The place reads from the repository's root; the operation by its qualified name.
        EXPECT_EQ(e.Violation().file, "tests/CoreUtilityTest.cpp");
        // GoogleTest builds the class name from suite and test name plus _Test, so renaming this
        // test changes the expected string.
        EXPECT_EQ(e.Violation().function, "Contract_AFailedCheckShowsTheDialogThenRaisesTheInputContractError_Test::TestBody");
        EXPECT_GT(e.Violation().line, 0);
        EXPECT_EQ(e.Violation().Message(), "An input contract violation has occurred! (mTimelineView != NULL) at "
                                           "tests/CoreUtilityTest.cpp:" + std::to_string(e.Violation().line) +
                                           " in Contract_AFailedCheckShowsTheDialogThenRaisesTheInputContractError_Test::TestBody");
        EXPECT_EQ(e.Code(), 105);
        EXPECT_EQ(e.SubCode(), 25);
    }
    EXPECT_EQ(shown, std::vector<std::string>{"mTimelineView != NULL"});
    // Asking for a debugger that is not attached still reports the error, and nothing ends.
    SetContractDialog([](const ContractViolation&) { return true; });
    // The vector still holds the entry from the first failure, so the condition is false and the
    // macro has to throw.
    EXPECT_THROW(QOR_CONTRACT(shown.empty()), ContractException);
    EXPECT_EQ(LastContractViolation()->expression, "shown.empty()");
    SetContractDialog({});
    QOR_CONTRACT(shown.size() == 1);  // a passing check does nothing
}

TEST(DebugTrace, IsOffByDefault) {
    std::vector<std::string> lines;
    SetDebugTraceSink([&](std::string_view line) { lines.emplace_back(line); });
    ASSERT_FALSE(IsDebugTraceEnabled());
    DebugTrace("hidden");
    SetDebugTraceEnabled(true);
    DebugTrace("shown");
    SetDebugTraceEnabled(false);
    SetDebugTraceSink({});
    EXPECT_EQ(lines, std::vector<std::string>{"shown"});
}

TEST(Strings, Utf16AndWideConversionsRoundTrip) {
    const std::string text = "Clip \xC3\xA9t\xC3\xA9 \xF0\x9F\x8E\xAC";  // "Clip été 🎬"
    const Utf16String utf16 = Utf8ToUtf16(text);
    // The nine characters before the emoji take one unit each and the emoji takes two: 9 + 2 = 11,
    // against 15 bytes in UTF-8.
    EXPECT_EQ(utf16.size(), 11u);  // the emoji is a surrogate pair
    EXPECT_EQ(Utf16ToUtf8(utf16), text);
    EXPECT_EQ(WideToUtf8(Utf8ToWide(text)), text);
    EXPECT_EQ(Utf16ToUtf8(u"\xD800x"), "\xEF\xBF\xBDx");  // a lone surrogate becomes U+FFFD
    const ImmutableString a("TL.SQHeaderWidth");
    const ImmutableString b(Utf8ToUtf16("TL.SQHeaderWidth"));
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(ImmutableString() == "");
}

TEST(Threads, AsyncCallsRunOnTheLoopInOrder) {
    auto& loop = qorcore::loop::UILoop::Instance();
    loop.Reset();
    std::vector<int> ran;
    qorcore::threads::AsyncCallFromMainThread([&] { ran.push_back(1); });
    qorcore::threads::AsyncCallFromMainThread([&] { ran.push_back(2); });
    // Queuing alone runs nothing, even from the test's own thread; both calls wait for RunPending
    // below.
    EXPECT_TRUE(ran.empty());
    qorcore::threads::RecursiveMutex mutex;
    {
        qorcore::threads::RecursiveLock outer(mutex);
        qorcore::threads::RecursiveLock inner(mutex);  // the same thread may lock again
        loop.RunPending();
    }
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}
