#pragma once
// The host's beat detection: the onsets in a clip's sound become beat markers of a sequence.
//
// The analysis (FindOnsets), on the decoded sound mixed to one channel:
//   1. Energy: for every hop of 10 ms, the mean square of the 20 ms window that starts there.
//   2. Rise: each hop's energy minus the previous hop's, where it grows (0 otherwise).
//   3. A hop is an onset when its rise is at least kOnsetFloor (a full-scale mean square of
//      1.0: about -50 dB), above 1.5 times the mean rise of the half second on either side plus
//      a fiftieth of the largest rise of the range, not below a rise of the three hops on either side
//      (the first of equal ones wins), and 100 ms or more after the previous onset.
//   4. Its time is the first sample of its window whose magnitude reaches half the window's
//      largest magnitude: the attack of the sound that rose.
// Only the media range asked for is analysed. Silence and a steady tone have no onsets.
//
// DoBeatDetect decodes the clip's file on a worker thread (WAV by the host's reader, other files
// through FFmpeg), runs the analysis there, and applies the result on the UI thread: each onset
// within what the clip plays, at its sequence time (through the clip's speed and direction)
// aligned to the sequence's video frame, becomes a beat marker of one frame, all in one undo
// step ("Detect Beats"); times that already hold a beat marker are skipped.
#include <cstddef>
#include <vector>
#include "HostExport.h"
#include "TK/IClipTrackItem.h"
#include "TK/ISequence.h"
#include "XW/WavReader.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qormediatypes/TickTime.h"

namespace RUV {

namespace BeatDetection {

inline constexpr double kOnsetFloor = 1e-5;

// The onsets of the audio between two times from its start, in ticks from its start, in order.
HOST_API std::vector<qormediatypes::TickTime> FindOnsets(const XW::PcmAudio& audio, qormediatypes::TickTime from,
                                                          qormediatypes::TickTime to);
// Detections started and not yet applied.
HOST_API std::size_t PendingCount();

}  // namespace BeatDetection

// Starts the detection on an audio clip of the sequence; false (nothing started) for a clip
// that is not an audio clip of ordinary media with a file, or that does not lie in the sequence.
// The markers arrive later through the UI loop; a clip that has left the sequence by then, or
// whose file cannot be read, adds none.
HOST_API bool DoBeatDetect(const qorcore::classref::InterfaceRef<TK::IClipTrackItem>& audioClip,
                           const qorcore::classref::InterfaceRef<TK::ISequence>& sequence);

}  // namespace RUV
