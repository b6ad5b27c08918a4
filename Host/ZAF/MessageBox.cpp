#include "ZAF/MessageBox.h"

namespace ZAF {

namespace {
struct BoxState {
    std::deque<std::int32_t> answers;
    std::vector<MessageBoxRecord> shown;
    MessageBoxAnswers::Presenter presenter;
};
BoxState& State() {
    static BoxState state;
    return state;
}
}  // namespace

std::int32_t MessageBoxW(const std::wstring& text, const std::wstring& caption, std::int32_t buttons, std::int32_t icon,
                         std::int32_t defaultResult, const std::wstring& /*button1*/, const std::wstring& /*button2*/,
                         const std::wstring& /*button3*/) {
    BoxState& state = State();
    MessageBoxRecord record{text, caption, buttons, icon, defaultResult, false};
    if (!state.answers.empty()) {
        record.result = state.answers.front();
        record.answered = true;
        state.answers.pop_front();
    } else if (state.presenter) {
        record.result = state.presenter(record);
        record.answered = true;
    }
    state.shown.push_back(record);
    return record.result;
}

void MessageBoxAnswers::SetPresenter(Presenter presenter) { State().presenter = std::move(presenter); }
void MessageBoxAnswers::Push(std::int32_t result) { State().answers.push_back(result); }
const std::vector<MessageBoxRecord>& MessageBoxAnswers::Shown() { return State().shown; }

void MessageBoxAnswers::Reset() {
    State().answers.clear();
    State().shown.clear();
}

}  // namespace ZAF
