#include "ProjectSession.h"

#include <cstdio>
#include <filesystem>

#include "HostError.h"
#include "QV/ActiveProject.h"
#include "QV/ProjectFileReader.h"
#include "QV/ProjectFileWriter.h"
#include "TK/ClipMediaServices.h"
#include "qorcore/utility/Utf16String.h"

namespace timelinehost {

ProjectSession::ProjectSession(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        throw HostError("cannot open project '" + path + "': " +
                        (std::filesystem::exists(path, ec) ? "not a regular file" : "no such file"));
    }
    QV::ProjectFileResult result = QV::ProjectFileReader::ReadFile(path);
    if (!result.Ok()) {
        throw HostError("cannot open project '" + path + "': " +
                        (result.error ? result.error->Message() : std::string("nothing was read")));
    }
    mProject = result.project;
    // What was adapted to fit the editor, one line per kind with its first place.
    for (const QV::ProjectFileNote& note : result.adaptations) std::printf("adapted %s\n", note.Message().c_str());
    if (mProject->GetSequenceCount() < 1) throw HostError("cannot open project '" + path + "': it has no sequence");
    // The project's media references are relative to its file: thumbnails and waveforms read
    // the stills and sounds beside it.
    TK::SetMediaFolder(std::filesystem::absolute(path, ec).parent_path().string());
    // Clips of media that is not found are shown offline.
    for (const std::string& missing : TK::FindMissingMedia(mProject)) std::printf("missing media %s\n", missing.c_str());
    QV::SetProject(mProject);
    mRemixTip = std::make_unique<RUV::RemixTipNotifier>(QV::GetActiveSequence());
}

ProjectSession::~ProjectSession() {
    mRemixTip.reset();
    QV::SetProject({});
    TK::SetMediaFolder(std::string());
}

std::string ProjectSession::Name() const { return qorcore::utility::Utf16ToUtf8(mProject->GetName()); }

void ProjectSession::Save(const std::string& path) const {
    QV::ProjectFileError error;
    if (!QV::ProjectFileWriter::WriteFile(mProject, path, &error)) {
        throw HostError("cannot save the project to '" + path + "': " + error.Message());
    }
}

}  // namespace timelinehost
