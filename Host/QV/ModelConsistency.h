#pragma once
#include <string>
#include <vector>
#include "HostExport.h"
#include "TK/IProject.h"
#include "TK/ISequence.h"
#include "qorcore/classref/InterfaceRef.h"

namespace QV {

// Checks the rules every edit must keep, and describes each broken one (empty: all kept):
// - on every track clips lie at 0 or later, last at least one frame (the finer of the
//   sequence's video and audio frames), and do not overlap; each knows its track, and the
//   track its sequence and its index;
// - a clip uses only media that exists: in >= media start, out <= media end and in <= out,
//   unless its media is a still or has no fixed end; its media length matches its length at
//   its speed (within a tick per 1e9);
// - transitions do not overlap, keep start <= cut <= end, and lie on the clips beside the cut;
// - links and groups: the sequence's index lists exactly the clips on its tracks with each
//   id, so links are symmetric;
// - the sequence's selection holds only items that are on its tracks;
// - markers lie at 0 or later in lists that accept their kind; a set in point is not after a
//   set out point.
HOST_API std::vector<std::string> CheckModelConsistency(const qorcore::classref::InterfaceRef<TK::IProject>& project);
HOST_API std::vector<std::string> CheckSequenceConsistency(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence);

}  // namespace QV
