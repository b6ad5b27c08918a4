#pragma once
// The fades of QV::ComponentChainActions: a clip's opacity (video) or volume (audio) runs from
// the bottom of its range to full (100 % or 0 dB) over a fade in, back down over a fade out.
// Times are sequence times inside the clip; the keyframes go to the clip's parameter times.
#include <memory>
#include "HostExport.h"
#include "QV/ComponentChain.h"
#include "TK/IAction.h"
#include "TK/ICompoundAction.h"
#include "TK/ISequence.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qormediatypes/TickTime.h"

namespace QV::ComponentChainActions {

// The fade over [start, end] of the chain's clip: the keyframes there are replaced by one at
// each end. The data is worked out when the action runs, so fades of one clip gathered in one
// compound action add up. Empty when the range is empty or leaves the clip, when the chain has
// no such parameter, or when the parameter already fades so.
HOST_API qorcore::classref::InterfaceRef<TK::IAction> FadeVideoAction(const std::shared_ptr<ComponentChain>& chain,
                                                                      qormediatypes::TickTime start,
                                                                      qormediatypes::TickTime end, bool fadeIn);
HOST_API qorcore::classref::InterfaceRef<TK::IAction> FadeAudioAction(const std::shared_ptr<ComponentChain>& chain,
                                                                      qormediatypes::TickTime start,
                                                                      qormediatypes::TickTime end, bool fadeIn);
// Executes the gathered fades as one undoable step named after the fade; false when nothing
// changed.
HOST_API bool ExecuteFadeActions(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                                 const qorcore::classref::InterfaceRef<TK::ICompoundAction>& fades, bool withAudio,
                                 bool withVideo, bool fadeIn);

}  // namespace QV::ComponentChainActions
