// Deleting render files after the user confirms: only the project's files for one command, only
// render files and the folders that held them for the other, never through a link.
#include <fstream>
#include "CommandTestSupport.h"
#include "QV/RenderFiles.h"
#include "ScratchFile.h"
#include "ZAF/MessageBox.h"

namespace commandtest {
namespace {

namespace fs = std::filesystem;

// The folders, the queued message box answers and the scratch trees live outside the fixture
// object, so SetUp starts them afresh and TearDown puts them back for the next test.
class RenderFiles : public CommandTest {
protected:
    fs::path root = testsupport::UniqueScratchPath("renders");
    fs::path outside = testsupport::UniqueScratchPath("outside");

    void SetUp() override {
        CommandTest::SetUp();
        ZAF::MessageBoxAnswers::Reset();
        // root/video/Test/ holds the project's files; the rest of root holds other things too.
        Write(root / "video" / "Test" / "a.render");
        Write(root / "video" / "Test" / "notes.txt");
        Write(root / "audio" / "Test" / "b.render");
        Write(root / "other project" / "c.render");
        Write(root / "photos" / "pic.jpg");
        Write(root / "photos" / "d.render");
        Write(root / "notes.txt");
        fs::create_directories(root / "empty folder");
        Write(outside / "e.render");
        fs::create_directory_symlink(outside, root / "link");
        QV::RenderFiles::SetFolder(QV::RenderFiles::kVideoRenderFolder, root / "video");
        QV::RenderFiles::SetFolder(QV::RenderFiles::kAudioRenderFolder, root / "audio");
        MakeShown();
    }
    void TearDown() override {
        QV::RenderFiles::SetFolder(QV::RenderFiles::kVideoRenderFolder, {});
        QV::RenderFiles::SetFolder(QV::RenderFiles::kAudioRenderFolder, {});
        ZAF::MessageBoxAnswers::Reset();
        std::error_code ec;
        // The error_code overloads keep a failed clean-up from throwing. Removing root takes the
        // link away but not its target, so the outside folder needs a removal of its own.
        fs::remove_all(root, ec);
        fs::remove_all(outside, ec);
        CommandTest::TearDown();
    }
    static void Write(const fs::path& file) {
        fs::create_directories(file.parent_path());
        // The unnamed stream closes at the end of the statement, so the file is complete on disk
        // before a command looks for it.
        std::ofstream(file) << "x";
    }
    bool Exists(const fs::path& p) const {
        std::error_code ec;
        // symlink_status looks at the link itself, so "link" counts as present even if its target
        // were gone.
        return fs::exists(fs::symlink_status(p, ec));
    }
};

TEST_F(RenderFiles, ADeclinedConfirmationDeletesNothing) {
    ASSERT_TRUE(Enabled(FourCC("DPrv")));
    // Answer 2 declines the box and answer 1 confirms it. The answer has to be queued before the
    // command that shows the box runs.
    ZAF::MessageBoxAnswers::Push(2);
    ASSERT_TRUE(Obey(FourCC("DAPr")));
    ASSERT_EQ(ZAF::MessageBoxAnswers::Shown().size(), 1u);
    EXPECT_EQ(ZAF::MessageBoxAnswers::Shown()[0].caption, L"Confirm Delete");
    for (const char* f : {"video/Test/a.render", "audio/Test/b.render", "other project/c.render", "photos/d.render"})
        EXPECT_TRUE(Exists(root / f)) << f;
}

TEST_F(RenderFiles, TheProjectCommandDeletesOnlyTheProjectsRenderFiles) {
    ZAF::MessageBoxAnswers::Push(1);
    ASSERT_TRUE(Obey(FourCC("DPrv")));
    EXPECT_FALSE(Exists(root / "video/Test/a.render"));
    EXPECT_FALSE(Exists(root / "audio/Test/b.render"));
    EXPECT_TRUE(Exists(root / "video/Test/notes.txt"));
    EXPECT_TRUE(Exists(root / "other project/c.render"));
    // notes.txt is still in the project's folder, but with no render file left there the command
    // has nothing to do and is disabled.
    EXPECT_FALSE(Enabled(FourCC("DPrv")));
}

TEST_F(RenderFiles, TheAllCommandEmptiesTheRenderRootOfRenderFilesOnly) {
    ZAF::MessageBoxAnswers::Push(1);
    ASSERT_TRUE(Obey(FourCC("DAPr")));
    // "other project" held just c.render, so the folder goes with its file. "photos" loses
    // d.render but stays for pic.jpg, and "empty folder" stays because it held no render file to
    // begin with.
    for (const char* gone : {"video/Test/a.render", "audio/Test/b.render", "other project", "photos/d.render"})
        EXPECT_FALSE(Exists(root / gone)) << gone;
    for (const char* kept : {"video/Test/notes.txt", "photos/pic.jpg", "notes.txt", "empty folder", "link", "video"})
        EXPECT_TRUE(Exists(root / kept)) << kept;
    EXPECT_TRUE(Exists(outside / "e.render")) << "a link is never followed";
}

}  // namespace
}  // namespace commandtest
