#pragma once
// Time as text, in the display kinds a project uses.
//
// Formats (t is floored to whole frames, samples or milliseconds; a negative time is the text
// of its magnitude preceded by "-"; hours take as many digits as they need, at least two):
//   24, 25 and 30 fps timecode (100, 101, 104) and 29.97 non-drop (103): "HH:MM:SS:FF", the
//       frames counted with the given frame rate and grouped by its nominal rate (24, 25, 30, 30).
//   29.97 drop-frame timecode (102): "HH;MM;SS;FF"; frame labels 0 and 1 are skipped at the start
//       of every minute that is not a multiple of ten, so the label follows the wall clock.
//   Frames (110): the whole number of frames, e.g. "1234".
//   Audio samples (200): "HH:MM:SS:NNNNN", NNNNN the samples into the second at the given rate
//       (the frame rate passed is then the sample duration), as many digits as that rate needs.
//   Audio milliseconds (201): "HH:MM:SS.mmm".
// Any other kind is shown as 29.97 drop-frame timecode.
//
// Parsing accepts the same texts and shorter ones: the fields are read from the right (frames,
// then seconds, minutes, hours), separated by any of ":;.,". A text of digits alone is a frame
// count in the frames kind and otherwise read in pairs from the right ("1000" is 00:00:10:00).
// Fields may exceed their range ("0:90" is 90 frames). Blanks around the text are ignored.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include "HostExport.h"
#include "qorcore/utility/Utf16String.h"
#include "qormediatypes/FrameRate.h"
#include "qormediatypes/TickTime.h"

namespace KEL {

class HOST_API Timecode {
public:
    static std::string ToString(qormediatypes::TickTime time, qormediatypes::FrameRate rate, int timeDisplay);
    static qorcore::utility::Utf16String ToText(qormediatypes::TickTime time, qormediatypes::FrameRate rate,
                                                int timeDisplay);

    // The time that the text names, or nothing when the text is not a time of that kind (empty,
    // a stray character, too many fields, or a value too large to be a time).
    static std::optional<qormediatypes::TickTime> Parse(std::string_view text, qormediatypes::FrameRate rate,
                                                        int timeDisplay);
    static std::optional<qormediatypes::TickTime> Parse(const qorcore::utility::Utf16String& text,
                                                        qormediatypes::FrameRate rate, int timeDisplay);

    // The nominal frames per second used to group frames into seconds (30 for 29.97).
    static std::int64_t NominalFramesPerSecond(qormediatypes::FrameRate rate, int timeDisplay);
};

}  // namespace KEL
