/*
 * Makes markers on the heap and hands them out already held by a reference.
 */
#include "TK/Marker.h"

namespace TK {

qorcore::classref::InterfaceRef<Marker> Marker::Create(std::uint64_t id, const MarkerInfo& info) {
    return qorcore::classref::InterfaceRef<Marker>(new Marker(id, info));
}

}  // namespace TK
