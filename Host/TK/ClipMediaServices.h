#pragma once
#include <string>
#include <vector>
#include "TK/IProject.h"
#include "HostExport.h"
#include "TK/IClip.h"
#include "TK/IVideoClip.h"
#include "XW/IAudioWaveformGenerator.h"
#include "qorcore/classref/InterfaceRef.h"

namespace TK {

// The media services of a clip (the object that answers IClip, IChildClip and IClipTrackItem).
// The video clip of a clip with video: empty for audio clips, for clips whose media is offline
// and for objects that are no clip.
HOST_API qorcore::classref::InterfaceRef<IVideoClip> GetVideoClip(const qorcore::classref::InterfaceRef<IClip>& clip);
// The waveform generator of a clip with audio, owned by its master clip and shared by all its clips: empty
// for video clips and for objects that are no clip.
HOST_API qorcore::classref::InterfaceRef<XW::IAudioWaveformGenerator> GetAudioWaveformGenerator(
    const qorcore::classref::InterfaceRef<IClip>& clip);
// The folder against which relative media references are read (a project's media lie beside
// its file); empty, the default, reads them from the current folder. A process setting: the
// host sets it when it opens a project file.
HOST_API void SetMediaFolder(const std::string& folder);
HOST_API std::string GetMediaFolder();
// The file a media reference names: "file://" taken off, a relative path joined to the media folder.
HOST_API std::string ResolveMediaReference(const std::string& reference);
// The media references of a project's master clips whose files are not found, in the order of
// its master clips.
HOST_API std::vector<std::string> FindMissingMedia(const qorcore::classref::InterfaceRef<IProject>& project);
// The frame rate the clip's media is cut in (the sequence's rates are the sequence's).
HOST_API qormediatypes::FrameRate GetClipFrameRate(const qorcore::classref::InterfaceRef<IClip>& clip);

}  // namespace TK
