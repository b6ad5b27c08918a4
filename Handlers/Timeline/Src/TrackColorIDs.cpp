/*
 * Turns timeline colour ids, and colour manager keys resolved to such ids, into drawable ZAF
 * colours.
 */
#include "TrackColorIDs.h"
#include "TimelineColors.h"
#include "ZAF/ColorManager.h"

namespace Vantrel {

ZAF::Color TrackColor(std::int32_t colorID) { return ZAF::ToColor(GetTimelineColor(colorID)); }

ZAF::Color TrackColorForKey(const char* key) { return ZAF::ToColor(ResolveTimelineColorID(ZAF::GDIObjectID(key))); }

}  // namespace Vantrel
