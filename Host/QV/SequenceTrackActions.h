#pragma once
// The track operations of QV::SequenceActions: each change is one undoable step of the
// sequence's project, and answers whether it was made (false also when nothing would change).
#include "HostExport.h"
#include "TK/ISequence.h"
#include "TK/ITrack.h"
#include "qorcore/classref/InterfaceRef.h"

namespace QV::SequenceActions {

HOST_API bool MuteTrack(const qorcore::classref::InterfaceRef<TK::ITrack>& track, bool mute);
HOST_API bool LockTrack(const qorcore::classref::InterfaceRef<TK::ITrack>& track, bool lock);
HOST_API bool SoloTrack(const qorcore::classref::InterfaceRef<TK::ITrack>& track, bool solo);
HOST_API bool SetTargeted(const qorcore::classref::InterfaceRef<TK::ITrack>& track, bool targeted);
HOST_API bool GetTargeted(const qorcore::classref::InterfaceRef<TK::ITrack>& track);
HOST_API bool RenameTrack(const qorcore::classref::InterfaceRef<TK::ITrack>& track, const Utf16String& name);

HOST_API qorcore::classref::InterfaceRef<TK::ITrack> GetNarrationTrack(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence);
// The soundtrack (background music) track.
HOST_API qorcore::classref::InterfaceRef<TK::ITrack> GetBackgroundTrack(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence);
HOST_API bool IsBackgroundTrack(const qorcore::classref::InterfaceRef<TK::ITrack>& track);

}  // namespace QV::SequenceActions
