#pragma once
#include <cstdint>
#include "TK/IProperties.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/utility/ImmutableString.h"

namespace Vantrel {

// Keys of the view state that the track stack and its rows keep with tracks and sequences.
inline const qorcore::utility::ImmutableString kPropTrackExpandedHeight{"TL.SQTrackExpandedHeight"};
inline const qorcore::utility::ImmutableString kPropTrackCollapsedHeight{"TL.SQTrackCollapsedHeight"};
inline const qorcore::utility::ImmutableString kPropMonitorDPI{"TL.MonitorDPI"};
inline const qorcore::utility::ImmutableString kPropTrackExpanded{"TL.SQTrackExpanded"};
inline const qorcore::utility::ImmutableString kPropAudioViewTrackExpanded{"TL.SQAudioViewTrackExpanded"};
inline const qorcore::utility::ImmutableString kPropVideoVisibleBase{"TL.SQVideoVisibleBase"};
inline const qorcore::utility::ImmutableString kPropAudioVisibleBase{"TL.SQAudioVisibleBase"};
inline const qorcore::utility::ImmutableString kPropAVDividerPosition{"TL.SQAVDividerPosition"};

// Reads a 32-bit integer property: when present its value replaces value; answers whether it was.
bool GetIntProperty(const qorcore::classref::InterfaceRef<TK::IProperties>& properties,
                    const qorcore::utility::ImmutableString& key, std::int32_t& value);

}  // namespace Vantrel
