#pragma once
#include <functional>
#include <string>
#include <vector>
#include "HostExport.h"
#include "TK/ISequence.h"
#include "TK/ITrackItemSelection.h"
#include "qorcore/classref/InterfaceRef.h"

namespace RUV {

// The mask editor: a modal dialog with the edges of the first masked clip's mask, "Left (%)",
// "Top (%)", "Right (%)" and "Bottom (%)", in that order. Accepted with values that make a
// mask (numbers from 0 to 100, left below right, top below bottom), the mask takes them in one
// undo step; other values are told in a message box and change nothing.
class HOST_API EffectsMaskEditor {
public:
    struct Field {
        std::string label;
        std::string value;
    };
    // Runs a modal dialog; true when it was accepted, the values edited in place.
    using DialogRunner = std::function<bool(const std::string& title, std::vector<Field>& fields)>;

    // True when the dialog was accepted with values that make a mask.
    static bool EditEffectMask(const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection,
                               const qorcore::classref::InterfaceRef<TK::ISequence>& sequence);
    // Where the dialog runs (the framework's modal dialogs); without one it is cancelled.
    static void SetDialogRunner(DialogRunner runner);
};

}  // namespace RUV
