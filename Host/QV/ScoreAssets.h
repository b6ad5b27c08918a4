#pragma once
#include <string>
#include "HostExport.h"
#include "TK/IMasterClip.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/messaging/Message.h"

namespace QV::SoundScoreUtils {

// The master clip whose media a score plays: the score's own master clip while its media file
// is there; empty when the score's assets must first be fetched.
HOST_API qorcore::classref::InterfaceRef<TK::IMasterClip> GetMasterClipForScore(
    const qorcore::classref::InterfaceRef<TK::IMasterClip>& score);

// Broadcast on kStation_ScoreAssets: a score's media is missing (file: the media's file name).
inline constexpr const char* kStation_ScoreAssets = "qv.score.assets";
struct HOST_API OnlineAssetsMissingForScoreMessage : qorcore::messaging::MessageImpl<OnlineAssetsMissingForScoreMessage> {
    std::string file;
};
HOST_API void ReportOnlineAssetsMissingForScore(const std::string& file);

}  // namespace QV::SoundScoreUtils
