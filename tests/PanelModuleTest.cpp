// Loads the panel module with dlopen, as the host does, and checks what it registers.
#include <cxxabi.h>
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include "ORV/ClassIDs.h"
#include "ORV/IORVView.h"
#include "RUV/Module.h"
#include "RUV/ModuleIDs.h"
#include "ZAF/CommandID.h"
#include "ZAF/Module.h"
#include "ZAF/ShortcutManager.h"
#include "qorcore/classref/ClassFactory.h"
#include "QV/ActiveProject.h"
#include "TK/Project.h"
#include "ZAF/WindowImpl.h"
#include "qorcore/utility/Utf16String.h"

using qorcore::classref::ClassFactory;
using qorcore::classref::InterfaceRef;
using qorcore::classref::Unknown;
using Kind = ZAF::CommandContext::DeclarationKind;

namespace {

// The panel library, loaded for the fixture's lifetime and unloaded after.
class PanelModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Loading the library registers things from its own start-up code. The registries are
        // emptied and the module count is taken before dlopen, so later checks see just what the
        // library added.
        ZAF::ClearCommandIDs();
        ZAF::ShortcutManager::Instance().Reset();
        mResourceModulesBefore = ZAF::Module::LiveCount();
        // RTLD_NOW makes an unresolved symbol fail here and not in the middle of a test.
        // RTLD_LOCAL keeps the library's symbols out of the global scope, so the tests reach its
        // exports through the handle.
        mHandle = dlopen(TIMELINE_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(mHandle, nullptr) << dlerror();
    }
    void TearDown() override { Unload(); }
    // Clears the handle after closing it, so a test may unload early and TearDown then does
    // nothing more.
    void Unload() {
        if (mHandle) dlclose(mHandle);
        mHandle = nullptr;
    }
    // Goes through the registered factory as a host would, and returns null when none is
    // registered. The caller owns the result and must destroy it before the library is unloaded; a
    // local unique_ptr does so, as the test body ends before TearDown.
    RUV::Module* CreateModule() {
        auto factory = RUV::Module::FindFactory(RUV::kTimelineModuleID);
        return factory ? factory(L"Timeline") : nullptr;
    }
    void* mHandle = nullptr;
    std::size_t mResourceModulesBefore = 0;
};

struct MenuPair {
    const wchar_t* name;
    ZAF::CommandID id;
};
// The order counts: the table is compared with the recorded calls as a sequence, so a reordered
// registration fails as well as a changed id.
const MenuPair kExpectedMenuPairs[] = {
    {L"kResTLDeleteAudioCommand", 5188}, {L"kResTLDeleteVideoCommand", 5189},
    {L"kResTLReplaceClipFromMossaryCommand", 5193}, {L"kResTLReplaceClipFromMediaWindowCommand", 5194},
    {L"kResTLFadeInAudioCommand", 5211}, {L"kResTLFadeInVideoCommand", 5210},
    {L"kResTLFadeInAudioAndVideoCommand", 5212}, {L"kResTLFadeOutAudioCommand", 5214},
    {L"kResTLFadeOutVideoCommand", 5213}, {L"kResTLFadeOutAudioAndVideoCommand", 5215},
    {L"kResTLFadeInOutAudioCommand", 5216}, {L"kResTLFadeInOutVideoCommand", 5217},
    {L"kResTLFadeInOutAudioAndVideoCommand", 5218}, {L"kResTLApplyAutokeyerCommand", 5223},
    {L"kResTLApplyAutoFixCommand", 5522}, {L"kResTLRotateLeftCommand", 5811},
    {L"kResTLRotateRightCommand", 5812}, {L"kResTLTrackSizeSmallCommand", 5142},
    {L"kResTLTrackSizeMediumCommand", 5143}, {L"kResTLTrackSizeLargeCommand", 5144},
    {L"kResTLClearDVDMarkerAtCursorCommand", 5222}, {L"kResTLClearSeqMarkerAtCursorCommand", 5221},
    {L"kResTLInterpolationLinearCommand", 5201}, {L"kResTLInterpolationBezierCommand", 5202},
    {L"kResTLInterpolationAutoBezierCommand", 5203}, {L"kResTLInterpolationContinuousBezierCommand", 5204},
    {L"kResTLInterpolationHoldCommand", 5205}, {L"kResTLInterpolationEaseInCommand", 5206},
    {L"kResTLInterpolationEaseOutCommand", 5207}, {L"kResTLInterpolationDeleteCommand", 5208},
    {L"kResTLTrackViewShowNoWaveCommand", 5197}, {L"kResTLTrackViewShowHalfWaveCommand", 5198},
    {L"kResTLTrackViewShowFullWaveCommand", 5199}, {L"kResTLTrackViewShowNoThumbnailsCommand", 5225},
    {L"kResTLTrackViewShowOneThumbnailCommand", 5228}, {L"kResTLTrackViewShowTwoThumbnailsCommand", 5227},
    {L"kResTLTrackViewShowAllThumbnailsCommand", 5226}, {L"kResTLBreakApartTessoloCommand", 5524},
};

// Repeats the table as a whole, so two times means first row to last row and then the same again,
// not each row doubled.
std::vector<std::pair<std::wstring, ZAF::CommandID>> ExpectedMenuCalls(int times) {
    std::vector<std::pair<std::wstring, ZAF::CommandID>> calls;
    for (int i = 0; i < times; ++i)
        for (const auto& p : kExpectedMenuPairs) calls.emplace_back(p.name, p.id);
    return calls;
}

// One expected shortcut command. In the table below the rows of kind 0 have an empty label, while
// those of kind 2 carry their text.
struct ShortcutRow {
    const char* name;
    ZAF::CommandID id;
    int kind;
    const char* label;
};
// Checked by index against the declarations, so rows must stay in the order in which the panel
// declares them. The three track size ids, 5142 to 5144, also appear in the menu table and must
// agree with it.
const ShortcutRow kExpectedShortcuts[] = {
    {"cmd.timeline.nudge.left.one", 5148, 2, "Nudge Clip Selection Left One Frame"},
    {"cmd.timeline.nudge.left.several", 5149, 2, "Nudge Clip Selection Left Five Frames"},
    {"cmd.timeline.nudge.right.one", 5150, 2, "Nudge Clip Selection Right One Frame"},
    {"cmd.timeline.nudge.right.several", 5151, 2, "Nudge Clip Selection Right Five Frames"},
    {"cmd.timeline.slide.left.one", 5152, 2, "Slide Clip Selection Left One Frame"},
    {"cmd.timeline.slide.left.several", 5153, 2, "Slide Clip Selection Left Five Frames"},
    {"cmd.timeline.slide.right.one", 5154, 2, "Slide Clip Selection Right One Frame"},
    {"cmd.timeline.slide.right.several", 5155, 2, "Slide Clip Selection Right Five Frames"},
    {"cmd.timeline.slip.left.one", 5156, 2, "Slip Clip Selection Left One Frame"},
    {"cmd.timeline.slip.left.several", 5157, 2, "Slip Clip Selection Left Five Frames"},
    {"cmd.timeline.slip.right.one", 5158, 2, "Slip Clip Selection Right One Frame"},
    {"cmd.timeline.slip.right.several", 5159, 2, "Slip Clip Selection Right Five Frames"},
    {"cmd.timeline.workbar.set.in", 5161, 2, "Set Work Area Bar In Point"},
    {"cmd.timeline.workbar.set.out", 5162, 2, "Set Work Area Bar Out Point"},
    {"cmd.edit.clear", 0x636C6561, 2, "Clear Selection"},
    {"cmd.timeline.ripple.delete", 5186, 2, "Delete and Close Gap"},
    {"cmd.timeline.move.cti.to.cursor", 5187, 2, "Move Playhead to Cursor"},
    {"cmd.timeline.increase.video.tracks.height", 5163, 2, "Increase Video Tracks Height"},
    {"cmd.timeline.decrease.video.tracks.height", 5164, 2, "Decrease Video Tracks Height"},
    {"cmd.timeline.increase.audio.tracks.height", 5165, 2, "Increase Audio Tracks Height"},
    {"cmd.timeline.decrease.audio.tracks.height", 5166, 2, "Decrease Audio Tracks Height"},
    {"cmd.timeline.show.next.screen", 5167, 2, "Show Next Screen"},
    {"cmd.timeline.show.previous.screen", 5168, 2, "Show Previous Screen"},
    {"cmd.timeline.tracksize.small", 5142, 0, ""},
    {"cmd.timeline.tracksize.medium", 5143, 0, ""},
    {"cmd.timeline.tracksize.large", 5144, 0, ""},
    {"cmd.timeline.sequence.zeropoint", 5147, 0, ""},
};

// The names of the functions a library exports (demangled, without their argument lists).
std::set<std::string> ExportedFunctions(const std::string& library) {
    std::set<std::string> names;
    // Asks nm for the dynamic symbols the library defines itself; the ones it imports are left
    // out.
    const std::string command = "nm -D --defined-only '" + library + "'";
    // The deleter closes the pipe on each way out of the function, and is not called for a null
    // pipe.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    // An empty set makes the comparison in the export test fail, so a command that could not be
    // started does not pass for a good result.
    if (!pipe) return names;
    char line[4096];
    while (std::fgets(line, sizeof line, pipe.get())) {
        char address[64], type[8], symbol[3500];
        // A usable line has an address, a type and a name; lines with fewer fields are skipped.
        // The widths are one less than the buffers, which leaves room for the terminating zero.
        if (std::sscanf(line, "%63s %7s %3499s", address, type, symbol) != 3) continue;
        int status = 0;
        char* demangled = abi::__cxa_demangle(symbol, nullptr, nullptr, &status);
        // A name that is not a mangled C++ name gives a non-zero status and a null pointer. The
        // raw symbol is kept then, and freeing null does nothing.
        std::string name = status == 0 ? demangled : symbol;
        std::free(demangled);
        // Cuts at the first parenthesis, so "f(int)" becomes "f" and overloads fall together in
        // the set. Without a parenthesis find gives npos and the whole name stays.
        names.insert(name.substr(0, name.find('(')));
    }
    return names;
}

}  // namespace

TEST_F(PanelModuleTest, LoadingRegistersTheModuleFactoryAndAttachRegistersTheClass) {
    // dlsym needs the mangled name, which includes the parameter type, a const reference to
    // std::wstring. Changing the signature or the string ABI changes this name.
    void* exported = dlsym(mHandle, "_ZN7Vantrel12CreateModuleERKNSt7__cxx1112basic_stringIwSt11char_traitsIwESaIwEEE");
    ASSERT_NE(exported, nullptr);
    // The registered factory must be the exported function itself, not a wrapper around it.
    EXPECT_EQ(reinterpret_cast<void*>(RUV::Module::FindFactory(RUV::kTimelineModuleID)), exported);

    const auto registrations = ClassFactory::Registrations();
    const auto timeline = std::find_if(registrations.begin(), registrations.end(),
                                       [](const auto& r) { return r.classID == ORV::kTimelineClassID; });
    // Fatal, since the iterator is dereferenced next.
    ASSERT_NE(timeline, registrations.end());
    EXPECT_EQ(timeline->printableID, L"ORV::kTimelineClassID");
    EXPECT_EQ(timeline->className, L"Vantrel::TimelineHandler");
    // Loading creates one resource module, counted against the number taken before dlopen.
    EXPECT_EQ(ZAF::Module::LiveCount(), mResourceModulesBefore + 1);
    // Nothing is registered before the host asks for the module.
    EXPECT_TRUE(ZAF::RegisteredCommandIDCalls().empty());
    EXPECT_EQ(ZAF::ShortcutManager::Instance().ContextDeclarationCallbackCount(), 0u);
}

TEST_F(PanelModuleTest, CreateModuleRegistersMenuCommandsAndTheTimelineShortcutContext) {
    std::unique_ptr<RUV::Module> module(CreateModule());
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->GetModuleName(), L"Timeline");
    EXPECT_EQ(ZAF::RegisteredCommandIDCalls(), ExpectedMenuCalls(1));

    auto& shortcuts = ZAF::ShortcutManager::Instance();
    // The module has just registered a callback; the context and its declarations come into being
    // when the contexts are built.
    shortcuts.BuildContexts();
    EXPECT_EQ(shortcuts.ContextNames(), (std::vector<std::string>{"global", "timeline"}));
    const auto* context = shortcuts.FindContext("timeline");
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->GetLabel(), u"Timeline Window");
    const auto& d = context->Declarations();
    // The extra five are the four commands enabled for dragging and the one with key repeat
    // disabled. With 27 shortcut rows this makes 32 declarations, and the indexing below depends
    // on that number.
    ASSERT_EQ(d.size(), std::size(kExpectedShortcuts) + 5);
    for (std::size_t i = 0; i < std::size(kExpectedShortcuts); ++i) {
        const auto& row = kExpectedShortcuts[i];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(d[i].what, Kind::Command);
        EXPECT_EQ(d[i].name, row.name);
        EXPECT_EQ(d[i].id, row.id);
        EXPECT_EQ(d[i].kind, row.kind);
        EXPECT_EQ(qorcore::utility::Utf16ToUtf8(d[i].label), row.label);
        EXPECT_TRUE(d[i].bitmapEmpty);
        EXPECT_FALSE(d[i].flag);
    }
    const std::size_t n = std::size(kExpectedShortcuts);
    const ZAF::CommandID dragEnabled[] = {ZAF::MakeCommandID("ZmIn"), ZAF::MakeCommandID("ZmOt"),
                                          ZAF::MakeCommandID("ZmSq"), ZAF::MakeCommandID("Snap")};
    for (std::size_t i = 0; i < 4; ++i) {
        // These follow directly after the shortcut rows, at indexes 27 to 30, and the key repeat
        // entry comes last at 31.
        EXPECT_EQ(d[n + i].what, Kind::DragEnabled);
        EXPECT_EQ(d[n + i].id, dragEnabled[i]);
    }
    EXPECT_EQ(d[n + 4].what, Kind::KeyRepeatsDisabled);
    EXPECT_EQ(d[n + 4].id, ZAF::MakeCommandID("Play"));

    // Building the contexts again declares the same rows once, not twice.
    shortcuts.BuildContexts();
    EXPECT_EQ(shortcuts.FindContext("timeline")->Declarations().size(), n + 5);
}

TEST_F(PanelModuleTest, CallingTheMenuExportAgainRepeatsTheSameRegistrations) {
    std::unique_ptr<RUV::Module> module(CreateModule());
    // Looked up by its mangled name too, so the cast must repeat the real signature: no arguments
    // and no result.
    auto registerMenus = reinterpret_cast<void (*)()>(dlsym(mHandle, "_ZN7Vantrel22RegisterMenuCommandIDsEv"));
    ASSERT_NE(registerMenus, nullptr);
    registerMenus();
    // The record keeps repeated calls, so it now holds the full table twice, while the lookup by
    // name below still gives one id for each name.
    EXPECT_EQ(ZAF::RegisteredCommandIDCalls(), ExpectedMenuCalls(2));
    for (const auto& p : kExpectedMenuPairs) EXPECT_EQ(ZAF::FindCommandID(p.name), p.id) << p.id;
}

TEST_F(PanelModuleTest, TheCreatorLeavesThePanelWithExactlyOneReference) {
    // The panel reads its snapping state from the current project.
    QV::SetProject(InterfaceRef<TK::IProject>(TK::Project::Create(u"Panel", TK::ProjectSettings{})));
    InterfaceRef<Unknown> panel = ClassFactory::Create(ORV::kTimelineClassID);
    ASSERT_TRUE(panel);
    // The creator hands over its reference, so the caller's is the sole one; a second would keep
    // the panel alive after the last Reset.
    EXPECT_EQ(panel->RefCount(), 1u);

    InterfaceRef<ORV::IORVView> view(std::move(panel));  // the query moves the reference
    ASSERT_TRUE(view);
    EXPECT_FALSE(panel);
    EXPECT_EQ(view->RefCount(), 1u);
    // Reached through either interface, the panel must report the same identity, or comparing
    // references to it would fail.
    EXPECT_EQ(view->CanonicalUnknown(), view.Identity());
    // The panel answers its workspace interface and nothing else; a query adds no reference.
    EXPECT_EQ(view->QueryInterfaceRaw(ORV::IORVView::kIID), static_cast<void*>(view.Get()));
    // An interface the panel does not have gives null here and not an exception.
    EXPECT_EQ(view->QueryInterfaceRaw(qorcore::classref::MakeGUID(1, 2, 3, 4)), nullptr);
    EXPECT_EQ(view->RefCount(), 1u);
    ASSERT_NE(view->GetWindow(), nullptr);
    // The window object exists with the panel, but its actual window is not created until the
    // panel is opened.
    EXPECT_FALSE(view->GetWindow()->IsCreated());
    // Filled beforehand so that the check below proves the call empties the text, not that it was
    // left alone.
    std::wstring text = L"stale";
    EXPECT_EQ(view->GetViewTitle(text), 0);
    EXPECT_TRUE(text.empty());
    // The panel is released while its project is still current and its library still loaded, since
    // its code lives there.
    view.Reset();
    QV::SetProject({});
}

TEST_F(PanelModuleTest, UnloadingReleasesTheResourceModuleAndEveryRegistration) {
    std::unique_ptr<RUV::Module> module(CreateModule());
    // Creating the module adds no second resource module to the one made at loading.
    ASSERT_EQ(ZAF::Module::LiveCount(), mResourceModulesBefore + 1);
    // The module goes first, because destroying it after the unload would run code that is no
    // longer mapped.
    module.reset();
    Unload();
    // RTLD_NOLOAD loads nothing and gives a handle only if the library is still in memory, so null
    // proves that the last reference to it is gone.
    EXPECT_EQ(dlopen(TIMELINE_MODULE_PATH, RTLD_NOW | RTLD_NOLOAD), nullptr) << "the library stayed mapped";
    // The resource module went with the library: its holders were emptied at detach.
    EXPECT_EQ(ZAF::Module::LiveCount(), mResourceModulesBefore);
    // A factory or callback left behind would point into unmapped memory, so the registries must
    // have lost their entries.
    EXPECT_EQ(RUV::Module::FindFactory(RUV::kTimelineModuleID), nullptr);
    EXPECT_FALSE(ClassFactory::IsRegistered(ORV::kTimelineClassID));
    EXPECT_EQ(ZAF::ShortcutManager::Instance().ContextDeclarationCallbackCount(), 0u);
    EXPECT_THROW(ClassFactory::Create(ORV::kTimelineClassID), qorcore::classref::InterfaceNotFoundException);

    // Loading again registers everything afresh.
    SetUp();
    // SetUp has emptied the registries, taken a new module count and filled the handle again, so
    // TearDown closes this second load as usual.
    EXPECT_NE(RUV::Module::FindFactory(RUV::kTimelineModuleID), nullptr);
    EXPECT_TRUE(ClassFactory::IsRegistered(ORV::kTimelineClassID));
    EXPECT_EQ(ZAF::Module::LiveCount(), mResourceModulesBefore + 1);
}

// Needs no fixture, as the symbols are read from the file without loading it. The sets must be
// equal, so one more exported function fails the test just as a missing one does.
TEST(PanelModuleSymbols, TheLibraryExportsExactlyItsTwoEntryPoints) {
    EXPECT_EQ(ExportedFunctions(TIMELINE_MODULE_PATH),
              (std::set<std::string>{"Vantrel::CreateModule", "Vantrel::RegisterMenuCommandIDs"}));
}
