/*
 * Checks on disk whether a score's media file is present and broadcasts a message when a caller
 * reports it missing.
 */
#include "QV/ScoreAssets.h"
#include <filesystem>
#include <system_error>
#include "qorcore/messaging/Messaging.h"
#include "qorcore/utility/ImmutableString.h"

namespace QV::SoundScoreUtils {

qorcore::classref::InterfaceRef<TK::IMasterClip> GetMasterClipForScore(const qorcore::classref::InterfaceRef<TK::IMasterClip>& score) {
    if (!score) return {};
    const std::string path = score->GetMediaPath();
    std::error_code error;
    // With the error code, a failed file lookup yields false instead of an exception, so it counts
    // as missing media.
    if (path.empty() || !std::filesystem::is_regular_file(std::filesystem::u8path(path), error)) return {};
    return score;
}

void ReportOnlineAssetsMissingForScore(const std::string& file) {
    OnlineAssetsMissingForScoreMessage message;
    message.file = file;
    qorcore::messaging::BroadcastMessage(qorcore::utility::ImmutableString(kStation_ScoreAssets), message);
}

}  // namespace QV::SoundScoreUtils
