#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "HostExport.h"
#include "TK/ISequence.h"
#include "TK/ITrackItem.h"
#include "qorcore/utility/Utf16String.h"

namespace RUV {

// The host's clip dialogs: each is a modal dialog of the framework (ZAF::RunModalDialog) with its
// fields in a fixed order, so a script answers `answer ok VALUE ...` in that order. A value that
// cannot be read is told in a message box and the dialog counts as cancelled.
// Yes-or-no fields read yes, no, on, off, true or false.

// Speed: "Speed (%)" (10 to 1000) and "Reverse" (yes or no). True when accepted.
class HOST_API ClipSpeedDialog {
public:
    bool DoClipSpeedDialog(double& speedPercent, bool& reversed);
};

// Gain: one field "Gain (dB)" for all the clips (-96 to 96), shown with the first clip's level.
class HOST_API ClipGainDialog {
public:
    static bool DoClipGainDialog(const std::vector<qorcore::classref::InterfaceRef<TK::ITrackItem>>& clips,
                                 std::vector<double>& levels);
};

// Rename: one field "Name". DoModal answers 0 when accepted, 1 when cancelled.
class HOST_API RenameClipDialog {
public:
    RenameClipDialog(void* parentWindow, const Utf16String& name) : mName(name) { (void)parentWindow; }
    std::int32_t DoModal();
    Utf16String GetClipName() const { return mName; }

private:
    Utf16String mName;
};

// Field options of a video clip: "Reverse field dominance" (yes or no) and "Processing" (none,
// interlace, deinterlace or flicker); accepted, the clip takes them in one undo step.
class HOST_API FieldOptionsDialog {
public:
    static bool DoFieldOptionsDialog(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                                     const qorcore::classref::InterfaceRef<TK::ITrackItem>& clip);
};

// Frame hold of a video clip: "Hold frame" (yes or no) and "Frame" (in, out, or a media time in
// seconds); accepted, the clip takes them in one undo step.
class HOST_API FrameHoldOptionsDialog {
public:
    static bool DoFrameHoldOptionsDialog(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                                         const qorcore::classref::InterfaceRef<TK::ITrackItem>& clip);
};

}  // namespace RUV
