#pragma once
#include <string>
#include <vector>
#include "HostExport.h"
#include "TK/IMarkers.h"
#include "TK/IMasterClip.h"
#include "TK/Marker.h"
#include "TK/PropertiesOwner.h"
#include "XW/IAudioWaveformGenerator.h"

namespace TK {

// What a master clip is made from.
struct MasterClipInfo {
    Utf16String name;
    std::string mediaPath;
    bool hasVideo = true;
    bool hasAudio = false;
    TickTime mediaStart = qormediatypes::kTime_Zero;
    // Lengths per media type; ignored for a type the media does not have.
    TickTime videoDuration = qormediatypes::kTime_Zero;
    TickTime audioDuration = qormediatypes::kTime_Zero;
    bool still = false;
    // The pictures' frame size in pixels (0 when not known) and the pixels' aspect ratio.
    std::int32_t frameWidth = 0;
    std::int32_t frameHeight = 0;
    double pixelAspectRatio = 1.0;
    // False for media of unknown length (missing media without a known range).
    bool fixedEnd = true;
    std::int32_t contentType = 0;
    // The channels of the audio (0: not known).
    std::int32_t audioChannels = 0;
    // Where a nested sequence's content ends in media time (kTime_Invalid: not nested).
    TickTime nestedContentEnd = qormediatypes::kTime_Invalid;
    // The markers inside a nested sequence, in media time.
    std::vector<MarkerInfo> nestedMarkers;
    bool operator==(const MasterClipInfo&) const = default;
};

class HOST_API MasterClip : public PropertiesOwner<IMasterClip> {
public:
    static qorcore::classref::InterfaceRef<MasterClip> Create(const MasterClipInfo& info);

    Utf16String GetName() const override { return mInfo.name; }
    std::string GetMediaPath() const override { return mInfo.mediaPath; }
    bool HasMediaType(const MediaType& type) const override;
    TickTime GetMediaStart() const override { return mInfo.mediaStart; }
    TickTime GetDuration(const MediaType& type) const override;
    bool IsStill() const override { return mInfo.still; }
    bool HasFixedEnd() const override { return mInfo.fixedEnd && !mInfo.still; }
    std::int32_t GetContentType() const override { return mInfo.contentType; }
    bool IsOffline() const override;
    TickTime GetNestedContentEnd() const override { return mInfo.nestedContentEnd; }
    qorcore::classref::InterfaceRef<IMarkers> GetNestedMarkers() const override;

    const MasterClipInfo& GetInfo() const noexcept { return mInfo; }

    // The waveform generator of the media at path, made on first use and kept while the master
    // clip lives, so its media is read once for all its clips; a new path makes a new one.
    qorcore::classref::InterfaceRef<XW::IAudioWaveformGenerator> GetWaveformGenerator(const std::string& path) const;

private:
    explicit MasterClip(const MasterClipInfo& info) : PropertiesOwner("tk.masterclip"), mInfo(info) {}
    MasterClipInfo mInfo;
    mutable qorcore::classref::InterfaceRef<IMarkers> mNestedMarkers;
    mutable std::string mWaveformPath;
    mutable qorcore::classref::InterfaceRef<XW::IAudioWaveformGenerator> mWaveformGenerator;
};

}  // namespace TK
