/*
 * Answers message boxes and modal dialogs from one queue shared by both, or from a presenter when
 * the queue is empty. The MessageBox functions fill a record and pass it to Show, which settles
 * the result; RunModalDialog does the same for a list of fields. With neither an answer nor a
 * presenter, a box returns its default result, a dialog counts as cancelled, and the record stays
 * marked unanswered. A record is listed only after its call is settled, so Shown follows the order
 * in which boxes closed.
 */
#include "ZAF/MessageBox.h"
#include <algorithm>
#include <cctype>
#include "ZAF/ModalDialog.h"

namespace ZAF {

namespace {
struct BoxState {
    std::deque<QueuedAnswer> answers;
    std::vector<MessageBoxRecord> shown;
    std::vector<DialogRecord> dialogs;
    MessageBoxAnswers::Presenter presenter;
    DialogAnswers::Presenter dialogPresenter;
};
BoxState& State() {
    static BoxState state;
    return state;
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Whether a button's text is the answer's: case, '&' marks and a trailing "..." do not matter.
bool SameButton(const std::wstring& button, const std::string& answer) {
    auto plain = [](std::string s) {
        s.erase(std::remove(s.begin(), s.end(), '&'), s.end());
        if (s.size() >= 3 && s.compare(s.size() - 3, 3, "...") == 0) s.resize(s.size() - 3);
        return Lower(s);
    };
    std::string narrow;
    // A character outside ASCII becomes '?', so an answer can match such a label only by writing
    // '?' there.
    for (wchar_t c : button) narrow.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return !answer.empty() && plain(narrow) == plain(answer);
}

using Labelled = std::vector<std::pair<std::wstring, std::int32_t>>;

std::int32_t Show(MessageBoxRecord record, bool* doNotShow, const Labelled& labelled) {
    BoxState& state = State();
    QueuedAnswer answer;
    if (TakeAnswer(answer)) {
        record.answered = true;
        if (!answer.button.empty()) {
            // A button named by its text; a name the box does not show answers nothing.
            record.answered = false;
            // There is no early exit: when two labels match, the later one's result stands.
            for (const auto& [label, result] : labelled)
                if (SameButton(label, answer.button)) {
                    record.result = result;
                    record.answered = true;
                }
        } else {
            // An answer given by meaning is turned into the id this box's buttons use; any other
            // carries the id itself.
            record.result = answer.byMeaning ? MessageBoxResultFor(record.buttons, answer.positive) : answer.result;
        }
        // A queued answer can tick the box but not clear it, so a flag that came in true stays
        // true.
        if (record.hasDoNotShow && answer.doNotShow) record.doNotShow = true;
    } else if (state.presenter) {
        record.result = state.presenter(record);
        record.answered = true;
    }
    if (doNotShow) *doNotShow = record.doNotShow;
    state.shown.push_back(record);
    return record.result;
}
}  // namespace

void PushAnswer(QueuedAnswer answer) { State().answers.push_back(std::move(answer)); }

bool TakeAnswer(QueuedAnswer& answer) {
    BoxState& state = State();
    if (state.answers.empty()) return false;
    answer = std::move(state.answers.front());
    state.answers.pop_front();
    return true;
}

std::int32_t MessageBoxResultFor(std::int32_t buttons, bool positive) {
    // A positive answer gives Yes in a yes/no box and 1 elsewhere; a negative one gives No or 2.
    if (buttons & kMessageBoxYesNo) return positive ? kMessageBoxResultYes : kMessageBoxResultNo;
    return positive ? 1 : 2;
}

std::int32_t MessageBoxW(const std::wstring& text, const std::wstring& caption, std::int32_t buttons, std::int32_t icon,
                         std::int32_t defaultResult, const std::wstring& button1, const std::wstring& button2,
                         const std::wstring& button3) {
    // Results follow the buttons' positions, so an answer naming button2's text returns 2.
    return Show(MessageBoxRecord{text, caption, buttons, icon, defaultResult, false}, nullptr,
                {{button1, 1}, {button2, 2}, {button3, 3}});
}

std::int32_t MessageBoxWithResults(const std::wstring& text, const std::wstring& caption, std::int32_t buttons, std::int32_t icon,
                                   std::int32_t defaultResult, const Labelled& labelled) {
    return Show(MessageBoxRecord{text, caption, buttons, icon, defaultResult, false}, nullptr, labelled);
}

std::int32_t MessageBoxWithDoNotShow(const std::wstring& text, const std::wstring& caption, std::int32_t buttons, std::int32_t icon,
                                     std::int32_t defaultResult, bool& doNotShow) {
    MessageBoxRecord record{text, caption, buttons, icon, defaultResult, false};
    record.hasDoNotShow = true;
    record.doNotShow = doNotShow;
    return Show(std::move(record), &doNotShow, {});
}

bool RunModalDialog(const std::string& title, std::vector<DialogField>& fields) {
    BoxState& state = State();
    // Works on a copy: the caller's fields change only when the dialog is accepted.
    DialogRecord record{title, fields, false, false};
    QueuedAnswer answer;
    if (TakeAnswer(answer)) {
        record.answered = true;
        const std::string button = Lower(answer.button);
        // A button name outranks the meaning, which outranks the number, where only 1 accepts. Any
        // name but ok or cancel leaves the dialog refused and unanswered.
        if (!button.empty()) record.accepted = button == "ok";
        else record.accepted = answer.byMeaning ? answer.positive : answer.result == 1;
        if (!button.empty() && button != "ok" && button != "cancel") record.answered = false;
        if (record.accepted) {
            // More values than fields is no answer for this dialog.
            if (answer.values.size() > fields.size()) record.accepted = record.answered = false;
            // Values are matched by position; with three fields and two values the third keeps
            // what it had.
            for (std::size_t i = 0; record.accepted && i < answer.values.size(); ++i) record.fields[i].value = answer.values[i];
        }
    } else if (state.dialogPresenter) {
        record.accepted = state.dialogPresenter(record);
        record.answered = true;
    }
    if (record.accepted) fields = record.fields;
    state.dialogs.push_back(record);
    // Also listed with the boxes, so an unanswered dialog is found where boxes are.
    const std::wstring wideTitle(title.begin(), title.end());
    // The results 1 and 2 are those MessageBoxResultFor gives for a box without yes/no buttons.
    MessageBoxRecord listed{L"dialog: " + wideTitle, wideTitle, 0, 0, record.accepted ? 1 : 2, record.answered};
    state.shown.push_back(listed);
    return record.accepted;
}

void MessageBoxAnswers::SetPresenter(Presenter presenter) { State().presenter = std::move(presenter); }
// ZAF:: is needed because the plain name would find the member PushAnswer first.
void MessageBoxAnswers::Push(std::int32_t result) { ZAF::PushAnswer(QueuedAnswer{false, result, false, false, {}, {}}); }
void MessageBoxAnswers::PushAnswer(bool positive, bool doNotShow) {
    ZAF::PushAnswer(QueuedAnswer{true, 0, positive, doNotShow, {}, {}});
}
const std::vector<MessageBoxRecord>& MessageBoxAnswers::Shown() { return State().shown; }

// Clears the dialogs' records too, since both kinds share the queue; the presenters stay set.
void MessageBoxAnswers::Reset() {
    State().answers.clear();
    State().shown.clear();
    State().dialogs.clear();
}

void DialogAnswers::SetPresenter(Presenter presenter) { State().dialogPresenter = std::move(presenter); }
const std::vector<DialogRecord>& DialogAnswers::Shown() { return State().dialogs; }
void DialogAnswers::Reset() { MessageBoxAnswers::Reset(); }

}  // namespace ZAF
