#pragma once
#include <cstdint>
#include "HostExport.h"
#include "TK/ISequence.h"
#include "TK/ProjectSettings.h"
#include "YM/IPlayer.h"
#include "qorcore/classref/InterfaceRef.h"

namespace QV {

// The playback engine of a sequence, shared with every player of that sequence. Answers 0 and
// the player, or a negative code and an empty player when there is no sequence or the query
// was made to fail (tests).
HOST_API std::int32_t GetSequencePlayer(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                                        const TK::ProjectSettings& settings, std::int32_t playbackPreference,
                                        qorcore::classref::InterfaceRef<YM::IPlayer>& player);
// Makes every query fail (tests); false restores.
HOST_API void SetSequencePlayerQueryFails(bool fails);

}  // namespace QV
