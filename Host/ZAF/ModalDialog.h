#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include "HostExport.h"
#include "ZAF/MessageBox.h"

namespace ZAF {

class SubView;

// A modal dialog of the framework: a title, text fields in order and OK and Cancel. Like the
// message boxes it takes the next answer of the shared answer queue (a script's `answer` lines:
// ok with the fields' values in order, cancel); without one it is shown to the user by the
// presenter (the host program's window); with neither it is cancelled and recorded unanswered.
struct DialogField {
    std::string label;
    std::string value;  // as text; the dialog's owner reads and checks it
};

struct DialogRecord {
    std::string title;
    std::vector<DialogField> fields;  // as shown
    bool accepted = false;
    bool answered = false;
};

// Runs the dialog; true when it was accepted, with the fields' values as accepted.
HOST_API bool RunModalDialog(const std::string& title, std::vector<DialogField>& fields);

class HOST_API DialogAnswers {
public:
    // Shows a dialog to the user and answers whether it was accepted, values edited in place.
    using Presenter = std::function<bool(DialogRecord&)>;
    static void SetPresenter(Presenter presenter);
    static const std::vector<DialogRecord>& Shown();
    static void Reset();
};

}  // namespace ZAF
