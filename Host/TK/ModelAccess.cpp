/*
 * Finds the concrete model object behind an Unknown pointer, with one shared cast serving each of
 * the named functions.
 */
#include "TK/ModelAccess.h"

namespace TK {

using qorcore::classref::Unknown;

template <class T>
static T* Cast(const Unknown* object) noexcept {
    // The cast is checked at run time, so an object of another class gives null, as a null input
    // does. Constness is removed because callers get an object they can change.
    return object ? dynamic_cast<T*>(const_cast<Unknown*>(object)) : nullptr;
}

ClipTrackItem* AsClipObject(const Unknown* object) noexcept { return Cast<ClipTrackItem>(object); }
TransitionTrackItem* AsTransitionObject(const Unknown* object) noexcept { return Cast<TransitionTrackItem>(object); }
Track* AsTrackObject(const Unknown* object) noexcept { return Cast<Track>(object); }
Sequence* AsSequenceObject(const Unknown* object) noexcept { return Cast<Sequence>(object); }
Project* AsProjectObject(const Unknown* object) noexcept { return Cast<Project>(object); }
Markers* AsMarkersObject(const Unknown* object) noexcept { return Cast<Markers>(object); }
Marker* AsMarkerObject(const Unknown* object) noexcept { return Cast<Marker>(object); }

}  // namespace TK
