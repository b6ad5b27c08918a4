// TimelineViewCommander: deleting render files, after the user confirms.
#include "QV/ActiveProject.h"
#include "QV/RenderFiles.h"
#include "TimelineViewCommander.h"
#include "ZAF/MessageBox.h"
#include "qorcore/utility/Localizer.h"
#include "qorcore/utility/Utf16String.h"

namespace Vantrel {

namespace {

// The box's flags and icon as the framework numbers them: a Yes/No question with a warning.
constexpr int kConfirmFlags = 2;
constexpr int kConfirmIcon = 16;

// The localized text is UTF-16 and the message box takes a std::wstring, so it is converted by way
// of UTF-8.
std::wstring Wide(const char* key) {
    return qorcore::utility::Utf8ToWide(qorcore::utility::Utf16ToUtf8(qorcore::utility::Localize(key)));
}

// Only an answer of 1 counts as consent; whatever else the box returns leaves the files alone.
bool Confirm(const char* textKey, const char* captionKey) {
    return ZAF::MessageBoxW(Wide(textKey), Wide(captionKey), kConfirmFlags, kConfirmIcon, 0, {}, {}, {}) == 1;
}

}  // namespace

// Asks about the current project's preview files only; AnyRenderFolderHoldsSomething looks at the
// folders on disk instead.
bool TimelineViewCommander::RenderFilesExist() const { return QV::RenderFiles::HasPreviewFiles(QV::GetProject()); }

bool TimelineViewCommander::DeleteProjectRenderFiles(const ZAF::Command&) {
    if (Confirm("$$$/Libraries/RUV/RUVConfirmDeleteVideoPreviewsString=Are you sure you wish to delete all rendered files "
                "associated with the current project? This operation cannot be undone.",
                "$$$/Libraries/RUV/RUVConfirmDeleteVideoPreviewsCaptionString=Confirm Delete")) {
        QV::RenderFiles::DeletePreviewFiles(QV::GetProject());
    }
    // Declining is also a handled command, so the result is true either way.
    return true;
}

bool TimelineViewCommander::DeleteAllRenderFiles(const ZAF::Command&) {
    if (!Confirm("$$$/Libraries/RUV/RUVConfirmDeletePreviewsString=Are you sure you wish to delete all rendered files? "
                 "This operation cannot be undone.",
                 "$$$/Libraries/RUV/RUVConfirmDeletePreviewsCaptionString=Confirm Delete"))
        return true;
    // The current project's files go through the project first; the folders on disk are emptied
    // afterwards.
    QV::RenderFiles::DeletePreviewFiles(QV::GetProject());
    for (int kind : {QV::RenderFiles::kVideoRenderFolder, QV::RenderFiles::kAudioRenderFolder}) {
        const auto folder = QV::RenderFiles::GetFolder(kind);
        std::error_code ec;
        // symlink_status does not follow links, so a render folder that is itself a symbolic link
        // is skipped. With the error code overload a missing or unreadable path is skipped too,
        // instead of throwing.
        if (folder.empty() || !std::filesystem::is_directory(std::filesystem::symlink_status(folder, ec))) continue;
        // The render root holds the render folders of every project; only render files and
        // the folders that held them go.
        QV::RenderFiles::EmptyRenderRoot(folder.parent_path());
    }
    return true;
}

// Makes the same folder checks as DeleteAllRenderFiles and also looks at the parent folder, so it
// answers for the roots that command would empty. It stops at the first root that holds something.
bool TimelineViewCommander::AnyRenderFolderHoldsSomething() const {
    for (int kind : {QV::RenderFiles::kVideoRenderFolder, QV::RenderFiles::kAudioRenderFolder}) {
        const auto folder = QV::RenderFiles::GetFolder(kind);
        std::error_code ec;
        if (folder.empty() || !std::filesystem::is_directory(std::filesystem::symlink_status(folder, ec))) continue;
        if (QV::RenderFiles::HoldsAnything(folder.parent_path())) return true;
    }
    return false;
}

}  // namespace Vantrel
