#include "ZAF/MessageBox.h"

namespace ZAF {

namespace {
struct Answer {
    bool byMeaning = false;
    std::int32_t result = 0;  // a raw result
    bool positive = false;    // by meaning
    bool doNotShow = false;
};
struct BoxState {
    std::deque<Answer> answers;
    std::vector<MessageBoxRecord> shown;
    MessageBoxAnswers::Presenter presenter;
};
BoxState& State() {
    static BoxState state;
    return state;
}

std::int32_t Show(MessageBoxRecord record, bool* doNotShow) {
    BoxState& state = State();
    if (!state.answers.empty()) {
        const Answer answer = state.answers.front();
        state.answers.pop_front();
        record.result = answer.byMeaning ? MessageBoxResultFor(record.buttons, answer.positive) : answer.result;
        if (record.hasDoNotShow && answer.doNotShow) record.doNotShow = true;
        record.answered = true;
    } else if (state.presenter) {
        record.result = state.presenter(record);
        record.answered = true;
    }
    if (doNotShow) *doNotShow = record.doNotShow;
    state.shown.push_back(record);
    return record.result;
}
}  // namespace

std::int32_t MessageBoxResultFor(std::int32_t buttons, bool positive) {
    if (buttons & kMessageBoxYesNo) return positive ? kMessageBoxResultYes : kMessageBoxResultNo;
    return positive ? 1 : 2;
}

std::int32_t MessageBoxW(const std::wstring& text, const std::wstring& caption, std::int32_t buttons, std::int32_t icon,
                         std::int32_t defaultResult, const std::wstring& /*button1*/, const std::wstring& /*button2*/,
                         const std::wstring& /*button3*/) {
    return Show(MessageBoxRecord{text, caption, buttons, icon, defaultResult, false}, nullptr);
}

std::int32_t MessageBoxWithDoNotShow(const std::wstring& text, const std::wstring& caption, std::int32_t buttons, std::int32_t icon,
                                     std::int32_t defaultResult, bool& doNotShow) {
    MessageBoxRecord record{text, caption, buttons, icon, defaultResult, false};
    record.hasDoNotShow = true;
    record.doNotShow = doNotShow;
    return Show(std::move(record), &doNotShow);
}

void MessageBoxAnswers::SetPresenter(Presenter presenter) { State().presenter = std::move(presenter); }
void MessageBoxAnswers::Push(std::int32_t result) { State().answers.push_back(Answer{false, result, false, false}); }
void MessageBoxAnswers::PushAnswer(bool positive, bool doNotShow) {
    State().answers.push_back(Answer{true, 0, positive, doNotShow});
}
const std::vector<MessageBoxRecord>& MessageBoxAnswers::Shown() { return State().shown; }

void MessageBoxAnswers::Reset() {
    State().answers.clear();
    State().shown.clear();
}

}  // namespace ZAF
