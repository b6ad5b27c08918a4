#pragma once
#include <cstdint>
#include "HostExport.h"
#include "qorcore/utility/Utf16String.h"
#include "qormediatypes/FrameRate.h"
#include "qormediatypes/TickTime.h"

namespace RUV {

// Typed timecode entry: the user types digits (and separators, and a leading "+" or "-" for a
// relative time) while a view has the focus; the view asks for the text typed so far and for the
// time it names. One manager per id, shared by its users: Instance adds a user, DeleteInstance
// removes one and deletes the manager with the last.
class HOST_API TimecodeEntryManager {
public:
    // What the typed text names.
    enum EntryKind : unsigned {
        kEntry_None = 0,      // nothing typed, or not a time
        kEntry_Absolute = 1,  // a time of the sequence (its zero point taken off)
        kEntry_Forward = 2,   // "+": an offset forward
        kEntry_Backward = 3,  // "-": an offset backward (the time is negative)
    };

    static TimecodeEntryManager* Instance(int id);
    static void DeleteInstance(int id);
    // The number of users of the manager with that id (0 when there is none).
    static int UserCount(int id);

    void SetOffsetTime(qormediatypes::TickTime offset) { mOffset = offset; }
    qormediatypes::TickTime GetOffsetTime() const { return mOffset; }
    void SetFrameRate(qormediatypes::FrameRate rate) { mRate = rate; }
    qormediatypes::FrameRate GetFrameRate() const { return mRate; }
    void SetTimeDisplay(int timeDisplay) { mTimeDisplay = timeDisplay; }
    int GetTimeDisplay() const { return mTimeDisplay; }

    // Typing: digits and ":;.," are taken; "+" and "-" only as the first character. Answers
    // whether the character was taken. The buffer holds at most 24 characters.
    bool AppendInput(char16_t c);
    void Backspace();
    void ClearInput();
    const qorcore::utility::Utf16String& GetInputBuffer() const { return mInput; }

    // The time the typed text names, in the current frame rate and display kind: for an
    // absolute entry the typed timecode less the offset time, for a relative one the signed
    // offset. With nothing usable typed: kind kEntry_None and time zero. Answers kind != None.
    bool GetInputAsTime(qormediatypes::TickTime& time, unsigned& kind) const;

    TimecodeEntryManager(const TimecodeEntryManager&) = delete;
    TimecodeEntryManager& operator=(const TimecodeEntryManager&) = delete;

private:
    TimecodeEntryManager() = default;
    ~TimecodeEntryManager() = default;

    qormediatypes::TickTime mOffset{};
    qormediatypes::FrameRate mRate = qormediatypes::kFrameRate_VideoNTSC;
    int mTimeDisplay = 102;
    qorcore::utility::Utf16String mInput;
};

}  // namespace RUV
