// Files become master clips: real streams and lengths, one master clip per file in a project,
// and a reason naming the file for everything that cannot be imported.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <filesystem>
#include <fstream>
#include "ScratchFile.h"
#include "YM/MediaImport.h"
#include "qorcore/utility/Utf16String.h"

namespace {

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

// The name is appended unchanged, so dot segments in it survive into the path; the
// once-per-project test relies on that for its second spelling.
std::string Sample(const std::string& name) { return std::string(TIMELINE_SOURCE_DIR) + "/samples/" + name; }

InterfaceRef<TK::Project> EmptyProject() { return TK::Project::Create(u"import", TK::ProjectSettings{}); }

TEST(MediaImportTest, FilesBecomeMasterClipsWithTheirStreams) {
    struct Case {
        const char* file;
        bool video, audio, still;
        double seconds;  // of the first stream it has; 0 for stills
    };
    const Case cases[] = {
        {"media/narration-take2.wav", false, true, false, 0},
        {"media/lake-arrival.mp4", true, true, false, 20.0},
        {"photos/group.jpg", true, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string reason;
        InterfaceRef<TK::MasterClip> m = YM::MediaImport::MakeMasterClip(Sample(c.file), reason);
        ASSERT_TRUE(m) << reason;
        EXPECT_EQ(m->HasMediaType(TK::kMediaType_Video), c.video);
        EXPECT_EQ(m->HasMediaType(TK::kMediaType_Audio), c.audio);
        EXPECT_EQ(m->IsStill(), c.still);
        // A still has no length of its own, so its end is the one that is not fixed; the two flags
        // must be opposite for each row.
        EXPECT_EQ(m->HasFixedEnd(), !c.still);
        EXPECT_FALSE(m->IsOffline());
        EXPECT_TRUE(std::filesystem::path(m->GetMediaPath()).is_absolute());
        EXPECT_EQ(qorcore::utility::Utf16ToUtf8(m->GetName()), std::filesystem::path(c.file).filename().string());
        if (c.audio) {
            EXPECT_GT(m->GetDuration(TK::kMediaType_Audio), TickTime(0));
        }
        // Only the video length is compared with the table. The WAV row holds 0 and is checked
        // above just for a positive audio length; the movie's 20.0 accepts 19.8 to 20.2 s.
        if (c.seconds > 0) {
            EXPECT_NEAR(m->GetDuration(TK::kMediaType_Video).GetSeconds(), c.seconds, 0.2);
        }
    }
}

TEST(MediaImportTest, AFileIsImportedOncePerProject) {
    auto project = EmptyProject();
    std::string reason;
    auto first = YM::MediaImport::Import(*project, Sample("media/birdsong.wav"), reason);
    ASSERT_TRUE(first) << reason;
    // The same file by another spelling of its path is the same master clip.
    auto again = YM::MediaImport::Import(*project, Sample("media/../media/birdsong.wav"), reason);
    // The pointers are compared, so an equal but separate master clip would fail here.
    EXPECT_EQ(again.Get(), first.Get());
    ASSERT_EQ(project->MasterClips().size(), 1u);
    EXPECT_TRUE(YM::MediaImport::Import(*project, Sample("media/grandma-message.wav"), reason));
    EXPECT_EQ(project->MasterClips().size(), 2u);
}

// Nothing but a readable media file is taken; the project is left as it was.
TEST(MediaImportTest, WhatCannotBeImportedIsRefusedWithAReason) {
    testsupport::ScratchFile empty("empty.wav"), junk("junk.mp4"), fifo("pipe.wav"), locked("locked.wav");
    const std::filesystem::path folder = testsupport::UniqueScratchPath("folder.mov");
    // Opening the stream is enough to create the file, which stays at zero bytes.
    std::ofstream(empty.Path()).flush();
    std::ofstream(junk.Path()) << "this is no movie at all, only words that fill a file";
    // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here.
    // The import has to refuse it by its file type before opening it, or the test would hang.
    ASSERT_EQ(::mkfifo(fifo.Path().c_str(), 0600), 0);
    // Without options copy_file fails if the target exists, as mkfifo does, so these scratch names
    // must not be files yet.
    std::filesystem::copy_file(Sample("media/birdsong.wav"), locked.Path());
    std::filesystem::permissions(locked.Path(), std::filesystem::perms::none);
    std::filesystem::create_directory(folder);
    const bool root = ::geteuid() == 0;  // root reads files without permission

    struct Case {
        std::string path, says;
    };
    std::vector<Case> cases = {
        {"", "no file named"},
        {Sample("media/no-such-clip.wav"), "no such file"},
        {folder.string(), "a folder"},
        {fifo.Path(), "not a regular file"},
        {empty.Path(), "cannot"},
        {junk.Path(), "cannot"},
    };
    if (!root) cases.push_back({locked.Path(), "cannot be read"});
    // One project serves all the cases, so the check after the loop covers whatever any of them
    // might have left behind.
    auto project = EmptyProject();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string reason;
        EXPECT_FALSE(YM::MediaImport::Import(*project, c.path, reason));
        // The path must appear as the caller spelled it. For the unnamed file the text looked for
        // is just the prefix.
        EXPECT_NE(reason.find("cannot import " + c.path), std::string::npos) << reason;
        EXPECT_NE(reason.find(c.says), std::string::npos) << reason;
    }
    EXPECT_TRUE(project->MasterClips().empty());
    // The folder was made from a bare path with no ScratchFile object behind it, so the test
    // removes it itself.
    std::filesystem::remove(folder);
}

}  // namespace
