// The host registries that modules fill: resource modules, command ids, shortcut contexts and
// the module registry.
#include <gtest/gtest.h>
#include <string>
#include "RUV/Module.h"
#include "Win/ModuleHandle.h"
#include "ZAF/CommandID.h"
#include "ZAF/Module.h"
#include "ZAF/ShortcutManager.h"

namespace {
// The three byte arrays differ in address, length and content, so a lookup that returned the wrong
// table entry would show in the pointer or size checks.
const unsigned char kPng[] = {0x89, 'P', 'N', 'G'};
const unsigned char kTable[] = {'a', '=', 'b'};
const unsigned char kOther[] = {'x'};
// The entry with a null name ends the table, since Create gets only the pointer and no count. The
// name icon.png appears twice with different bytes to pin down which entry a lookup returns.
const ZAF::EmbeddedFile kFiles[] = {
    {"icon.png", kPng, sizeof kPng}, {"TIMELINECOLORS", kTable, sizeof kTable}, {"icon.png", kOther, 1}, {nullptr, nullptr, 0}};
}  // namespace

TEST(ResourceModule, LooksUpTheLibrarysFilesByName) {
    // Counts are compared with this starting value, not with zero, so modules held elsewhere in
    // the test binary don't matter.
    const auto before = ZAF::Module::LiveCount();
    ZAF::Module::Ref module;
    EXPECT_EQ(ZAF::Module::Create(kFiles, module), ZAF::Module::kSuccess);
    ASSERT_TRUE(module);
    EXPECT_EQ(ZAF::Module::LiveCount(), before + 1);
    auto png = module->GetResource("icon.png");
    ASSERT_TRUE(png);
    EXPECT_EQ(png->data(), kPng);  // the first of two same-named files, not copied
    EXPECT_EQ(png->size(), 4u);
    EXPECT_TRUE(module->HasResource("TIMELINECOLORS"));
    EXPECT_FALSE(module->GetResource("missing.png"));
    // Names come back sorted and without duplicates: three entries give two names, and the capital
    // T sorts before the small i.
    EXPECT_EQ(module->ResourceNames(), (std::vector<std::string>{"TIMELINECOLORS", "icon.png"}));

    boost::shared_ptr<KEL::Module> base(module);  // the foundation module shares the holder
    // Dropping one of two holders leaves the module alive; the count falls only when base lets go
    // as well.
    module.reset();
    EXPECT_EQ(ZAF::Module::LiveCount(), before + 1);
    base.reset();
    EXPECT_EQ(ZAF::Module::LiveCount(), before);

    // The result code reports the missing table, yet module is still filled with an empty module,
    // which the next line dereferences.
    EXPECT_EQ(ZAF::Module::Create(nullptr, module), ZAF::Module::kNoResources);
    EXPECT_TRUE(module->ResourceNames().empty());
}

namespace {
const ZAF::EmbeddedFile kMoreFiles[] = {{"other.png", kOther, 1}, {nullptr, nullptr, 0}};
HMODULE HandleOfThisLibrary() {
    // A static object has an address inside this library's image, which the from-address lookup
    // needs; a local variable would lie on the stack.
    static const int kHere = 0;
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, &kHere, &module);
    return module;
}
}  // namespace

// One library holding several resource modules (the tests' binary does): the latest live one
// answers for an address inside the library, and releasing one leaves the others known.
TEST(ResourceModule, EveryLiveModuleOfALibraryStaysKnownUntilItIsReleased) {
    // Another module may already answer for this library, so the last check expects this handle
    // again, not null.
    const HMODULE before = HandleOfThisLibrary();
    ZAF::Module::Ref first, second, again;
    ZAF::Module::Create(kFiles, first);
    EXPECT_EQ(HandleOfThisLibrary(), kFiles);
    ZAF::Module::Create(kMoreFiles, second);
    // The live order is now kFiles, kMoreFiles, kFiles. Releasing the newest must remove just one
    // kFiles entry, so the answers step back through kMoreFiles to the first kFiles.
    ZAF::Module::Create(kFiles, again);
    EXPECT_EQ(HandleOfThisLibrary(), kFiles);
    again.reset();
    EXPECT_EQ(HandleOfThisLibrary(), kMoreFiles) << "the other module of the same table is not forgotten";
    second.reset();
    EXPECT_EQ(HandleOfThisLibrary(), kFiles);
    first.reset();
    EXPECT_EQ(HandleOfThisLibrary(), before);
    // Starts non-null so that the null check below proves the failed call cleared it.
    HMODULE out = kFiles;
    EXPECT_EQ(GetModuleHandleExW(0, &out, &out), 0) << "only the from-address form is known";
    EXPECT_EQ(out, nullptr);
}

TEST(CommandIDs, RecordEveryCallAndBindANameToItsLatestId) {
    // The registry outlives a single test, so it is emptied here and again at the end; otherwise
    // the call count of 2 could include other registrations.
    ZAF::ClearCommandIDs();
    ZAF::RegisterCommandID(L"kResTLExampleCommand", 1);
    ZAF::RegisterCommandID(L"kResTLExampleCommand", 2);
    EXPECT_EQ(ZAF::FindCommandID(L"kResTLExampleCommand"), 2);
    EXPECT_FALSE(ZAF::FindCommandID(L"kResTLMissingCommand"));
    EXPECT_EQ(ZAF::RegisteredCommandIDCalls().size(), 2u);
    // The four characters are packed with the first in the highest byte: c is 63, l 6C, e 65 and a
    // 61 in hex.
    EXPECT_EQ(ZAF::MakeCommandID("clea"), 0x636C6561);
    ZAF::ClearCommandIDs();
}

namespace {
int gDeclarations = 0;
void DeclareExample(ZAF::ShortcutManager& manager) {
    ++gDeclarations;
    auto& context = manager.DeclareContext("example", u"Example");
    context.DeclareCommand("cmd.example.one", 1, 2, u"One", ZAF::Bitmap(), false);
    context.DeclareDragEnabledCommand(1);
}
}  // namespace

TEST(ShortcutManager, BuildsContextsFromTheCallbacksAndForgetsRemovedOnes) {
    auto& manager = ZAF::ShortcutManager::Instance();
    manager.Reset();
    gDeclarations = 0;
    manager.AddContextDeclarationCallback(&DeclareExample);
    manager.AddContextDeclarationCallback({});  // ignored
    EXPECT_EQ(manager.ContextDeclarationCallbackCount(), 1u);
    EXPECT_EQ(manager.FindContext("example"), nullptr);  // nothing until the contexts are built
    manager.BuildContexts();
    manager.BuildContexts();
    EXPECT_EQ(gDeclarations, 2);
    const auto* context = manager.FindContext("example");
    ASSERT_NE(context, nullptr);
    // Two builds ran the callback twice, but the context holds the two declarations of one run,
    // not four: a rebuild starts afresh.
    EXPECT_EQ(context->Declarations().size(), 2u);
    EXPECT_TRUE(context->IsDragEnabled(1));
    EXPECT_FALSE(context->AreKeyRepeatsDisabled(1));

    manager.RemoveContextDeclarationCallback(&DeclareExample);
    // The rebuild comes before the lookup, and the unchanged counter shows that the removed
    // callback was not run.
    manager.BuildContexts();
    EXPECT_EQ(gDeclarations, 2);
    EXPECT_EQ(manager.FindContext("example"), nullptr);
    manager.Reset();
}

namespace {
RUV::Module* MakeA(const std::wstring& name) { return new RUV::Module(name); }
// The added exclamation mark lets the created module's name show which factory made it.
RUV::Module* MakeB(const std::wstring& name) { return new RUV::Module(name + L"!"); }
}  // namespace

TEST(ModuleRegistry, FindsFactoriesByIdAndForgetsOnlyTheirOwn) {
    RUV::Module::RegisterFactory(L"test.module", &MakeA);
    RUV::Module::RegisterFactory(L"test.module", &MakeB);  // a module loaded again replaces it
    RUV::Module::UnregisterFactory(L"test.module", &MakeA);  // not the registered one: kept
    auto factory = RUV::Module::FindFactory(L"test.module");
    ASSERT_EQ(factory, &MakeB);
    // The factory returns a raw pointer from new, so the caller must own and delete it.
    std::unique_ptr<RUV::Module> module(factory(L"m"));
    EXPECT_EQ(module->GetModuleName(), L"m!");
    RUV::Module::UnregisterFactory(L"test.module", &MakeB);
    EXPECT_EQ(RUV::Module::FindFactory(L"test.module"), nullptr);
}
