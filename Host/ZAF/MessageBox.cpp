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
    DialogAnswers::Presenter dialogPresenter;
    MessageBoxAnswers::Presenter presenter;
};
BoxState& State() {
    static BoxState state;
    return state;
}

// Whether a button's text is the answer's: case, '&' marks and a trailing "..." do not matter.
bool SameButton(const std::wstring& button, const std::string& answer) {
    auto plain = [](std::string s) {
        s.erase(std::remove(s.begin(), s.end(), '&'), s.end());
        if (s.size() >= 3 && s.compare(s.size() - 3, 3, "...") == 0) s.resize(s.size() - 3);
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    std::string narrow;
    for (wchar_t c : button) narrow.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return !answer.empty() && plain(narrow) == plain(answer);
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

void ClearAnswers() { State().answers.clear(); }

std::int32_t MessageBoxW(const std::wstring& text, const std::wstring& caption, std::int32_t buttons, std::int32_t icon,
                         std::int32_t defaultResult, const std::wstring& button1, const std::wstring& button2,
                         const std::wstring& button3) {
    return MessageBoxWithResults(text, caption, buttons, icon, defaultResult,
                                 {{button1, 1}, {button2, 2}, {button3, 3}});
}

std::int32_t MessageBoxWithResults(const std::wstring& text, const std::wstring& caption, std::int32_t buttons,
                                   std::int32_t icon, std::int32_t defaultResult,
                                   const std::vector<std::pair<std::wstring, std::int32_t>>& labelled) {
    BoxState& state = State();
    MessageBoxRecord record{text, caption, buttons, icon, defaultResult, false};
    QueuedAnswer answer;
    if (TakeAnswer(answer)) {
        record.answered = true;
        record.result = answer.result;
        if (!answer.button.empty()) {
            // A button named by its text; a name the box does not show answers nothing.
            record.result = 0;
            record.answered = false;
            for (const auto& [label, result] : labelled)
                if (SameButton(label, answer.button)) {
                    record.result = result;
                    record.answered = true;
                }
        }
    } else if (state.presenter) {
        record.result = state.presenter(record);
        record.answered = true;
    }
    state.shown.push_back(record);
    return record.result;
}

bool RunModalDialog(const std::string& title, std::vector<DialogField>& fields) {
    BoxState& state = State();
    DialogRecord record{title, fields, false, false};
    QueuedAnswer answer;
    if (TakeAnswer(answer)) {
        record.answered = true;
        std::string button = answer.button;
        for (char& c : button) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        record.accepted = button.empty() ? answer.result == 1 : button == "ok";
        if (!button.empty() && button != "ok" && button != "cancel") record.answered = false;
        if (record.accepted) {
            // More values than fields is no answer for this dialog.
            if (answer.values.size() > fields.size()) record.accepted = record.answered = false;
            for (std::size_t i = 0; record.accepted && i < answer.values.size(); ++i) record.fields[i].value = answer.values[i];
        }
    } else if (state.dialogPresenter) {
        record.accepted = state.dialogPresenter(record);
        record.answered = true;
    }
    if (record.accepted) fields = record.fields;
    state.dialogs.push_back(record);
    // Also listed with the boxes, so an unanswered dialog is found where boxes are.
    std::wstring wideTitle(title.begin(), title.end());
    state.shown.push_back(MessageBoxRecord{L"dialog: " + wideTitle, wideTitle, 0, 0, record.accepted ? 1 : 2, record.answered});
    return record.accepted;
}

void DialogAnswers::SetPresenter(Presenter presenter) { State().dialogPresenter = std::move(presenter); }
const std::vector<DialogRecord>& DialogAnswers::Shown() { return State().dialogs; }
void DialogAnswers::Reset() {
    State().dialogs.clear();
    State().answers.clear();
}

void MessageBoxAnswers::SetPresenter(Presenter presenter) { State().presenter = std::move(presenter); }
void MessageBoxAnswers::Push(std::int32_t result) { State().answers.push_back(QueuedAnswer{result, {}, {}}); }
const std::vector<MessageBoxRecord>& MessageBoxAnswers::Shown() { return State().shown; }

void MessageBoxAnswers::Reset() {
    State().answers.clear();
    State().shown.clear();
    State().dialogs.clear();
}

}  // namespace ZAF
