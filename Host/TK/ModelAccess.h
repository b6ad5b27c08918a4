/*
 * Offers two overloads for each model class: a plain function on an Unknown pointer and a template
 * for an InterfaceRef of some interface. The template passes the reference's Identity to the plain
 * function, so the class test is done in one place.
 */
#pragma once
// From the back end's interfaces to its objects, for the model's own operations. Each answers
// null when the interface does not belong to an object of that class.
#include "HostExport.h"
#include "TK/ClipTrackItem.h"
#include "TK/Markers.h"
#include "TK/Project.h"
#include "TK/Sequence.h"
#include "TK/Track.h"
#include "TK/TransitionTrackItem.h"
#include "qorcore/classref/Unknown.h"

namespace TK {

// The pointer returned is borrowed: no reference is added, so the caller must keep the object
// alive while using it.
HOST_API ClipTrackItem* AsClipObject(const qorcore::classref::Unknown* object) noexcept;
HOST_API TransitionTrackItem* AsTransitionObject(const qorcore::classref::Unknown* object) noexcept;
HOST_API Track* AsTrackObject(const qorcore::classref::Unknown* object) noexcept;
HOST_API Sequence* AsSequenceObject(const qorcore::classref::Unknown* object) noexcept;
HOST_API Project* AsProjectObject(const qorcore::classref::Unknown* object) noexcept;
// This is for the list and the next one for a single marker; a Marker passed here gives null.
HOST_API Markers* AsMarkersObject(const qorcore::classref::Unknown* object) noexcept;
HOST_API Marker* AsMarkerObject(const qorcore::classref::Unknown* object) noexcept;

// The call inside takes a pointer, which cannot match the InterfaceRef parameter, so it reaches
// the plain overload and does not recurse.
template <class T>
ClipTrackItem* AsClipObject(const qorcore::classref::InterfaceRef<T>& r) noexcept { return AsClipObject(r.Identity()); }
template <class T>
TransitionTrackItem* AsTransitionObject(const qorcore::classref::InterfaceRef<T>& r) noexcept { return AsTransitionObject(r.Identity()); }
template <class T>
Track* AsTrackObject(const qorcore::classref::InterfaceRef<T>& r) noexcept { return AsTrackObject(r.Identity()); }
template <class T>
Sequence* AsSequenceObject(const qorcore::classref::InterfaceRef<T>& r) noexcept { return AsSequenceObject(r.Identity()); }
template <class T>
Project* AsProjectObject(const qorcore::classref::InterfaceRef<T>& r) noexcept { return AsProjectObject(r.Identity()); }
template <class T>
Markers* AsMarkersObject(const qorcore::classref::InterfaceRef<T>& r) noexcept { return AsMarkersObject(r.Identity()); }
template <class T>
Marker* AsMarkerObject(const qorcore::classref::InterfaceRef<T>& r) noexcept { return AsMarkerObject(r.Identity()); }

}  // namespace TK
