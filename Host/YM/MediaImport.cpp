/*
 * Turns a file on disk into a master clip: the path is made absolute, the file is checked, its
 * streams are probed, and the findings are copied into the clip's info. MakeMasterClip stops at
 * the first step that fails and passes on its reason. Import looks through the project's clips for
 * the same path first and builds a new clip only when none matches.
 */
#include "YM/MediaImport.h"
#include <filesystem>
#include <fstream>
#include "YM/MediaDecoder.h"
#include "qorcore/utility/Utf16String.h"

namespace YM {

namespace fs = std::filesystem;
using qorcore::classref::InterfaceRef;

namespace {

// The file's absolute, normalised path; a file reached through links is named as given.
std::string AbsolutePath(const std::string& path) {
    // The error code form reports failure without throwing; the path is then normalised as given.
    // In folder /p, "a/../b.mov" becomes "/p/b.mov".
    std::error_code error;
    const fs::path absolute = fs::absolute(fs::path(path), error);
    return (error ? fs::path(path) : absolute).lexically_normal().string();
}

bool CheckFile(const std::string& path, std::string& reason) {
    if (path.empty()) {
        reason = "no file named";
        return false;
    }
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    // A missing file can set the error code too, so this test comes first to give the plainer
    // reason.
    if (status.type() == fs::file_type::not_found) {
        reason = "no such file";
        return false;
    }
    if (error) {
        reason = "cannot look at the file: " + error.message();
        return false;
    }
    if (status.type() == fs::file_type::directory) {
        reason = "it is a folder, not a file";
        return false;
    }
    if (status.type() != fs::file_type::regular) {
        reason = "it is not a regular file";
        return false;
    }
    // The status says nothing of read permission, so the file is opened once to find out.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        reason = "the file cannot be read";
        return false;
    }
    return true;
}

}  // namespace

InterfaceRef<TK::MasterClip> MediaImport::MakeMasterClip(const std::string& path, std::string& reason) {
    const std::string absolute = AbsolutePath(path);
    std::string why;
    MediaProbe probe;
    if (!CheckFile(absolute, why) || !MediaDecoder::Probe(absolute, probe, why)) {
        reason = "cannot import " + path + ": " + why;
        return {};
    }
    // A still has no length of its own and is let through; otherwise one stream with a positive
    // length is enough.
    if (!probe.still && probe.videoDuration <= qormediatypes::kTime_Zero && probe.audioDuration <= qormediatypes::kTime_Zero) {
        reason = "cannot import " + path + ": the media has no length";
        return {};
    }
    TK::MasterClipInfo info;
    info.name = qorcore::utility::Utf8ToUtf16(fs::path(absolute).filename().string());
    info.mediaPath = absolute;
    info.hasVideo = probe.hasVideo;
    info.hasAudio = probe.hasAudio;
    info.videoDuration = probe.hasVideo ? probe.videoDuration : qormediatypes::kTime_Zero;
    info.audioDuration = probe.hasAudio ? probe.audioDuration : qormediatypes::kTime_Zero;
    info.audioChannels = probe.hasAudio ? probe.channels : 0;
    // A picture that comes with sound does not count as a still, so it gets a fixed end below.
    info.still = probe.still && !probe.hasAudio;
    info.frameWidth = probe.width;
    info.frameHeight = probe.height;
    info.fixedEnd = !info.still;
    return TK::MasterClip::Create(info);
}

InterfaceRef<TK::MasterClip> MediaImport::Import(TK::Project& project, const std::string& path, std::string& reason) {
    const std::string absolute = AbsolutePath(path);
    // Paths are compared as text, which works because MakeMasterClip stores the same absolute
    // form. An offline clip is passed over, so the file then gets a new clip.
    for (const InterfaceRef<TK::MasterClip>& m : project.MasterClips())
        if (m->GetMediaPath() == absolute && !m->IsOffline()) return m;
    InterfaceRef<TK::MasterClip> clip = MakeMasterClip(path, reason);
    if (clip) project.AddMasterClip(clip);
    return clip;
}

}  // namespace YM
