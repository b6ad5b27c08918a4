#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include "HostExport.h"

namespace ZAF {

// A modal message box of the framework. The host shows none: each box is recorded and answered
// from a queue that the host program or a test fills in order; with none queued the box takes
// its default result and is recorded as unanswered.
struct MessageBoxRecord {
    std::wstring text;
    std::wstring caption;
    std::int32_t buttons = 0;
    std::int32_t icon = 0;
    std::int32_t result = 0;
    bool answered = false;
};

HOST_API std::int32_t MessageBoxW(const std::wstring& text, const std::wstring& caption, std::int32_t buttons, std::int32_t icon,
                                  std::int32_t defaultResult, const std::wstring& button1 = {}, const std::wstring& button2 = {},
                                  const std::wstring& button3 = {});

// The same with buttons of the caller's results: an answer naming a button by its text takes
// that button's result (MessageBoxW's three buttons answer 1, 2 and 3).
HOST_API std::int32_t MessageBoxWithResults(const std::wstring& text, const std::wstring& caption, std::int32_t buttons,
                                            std::int32_t icon, std::int32_t defaultResult,
                                            const std::vector<std::pair<std::wstring, std::int32_t>>& labelled);

class HOST_API MessageBoxAnswers {
public:
    // Where a box with no queued answer is shown to the user (the host program's window); it
    // answers the result. Without one such a box takes its default result, unanswered.
    using Presenter = std::function<std::int32_t(const MessageBoxRecord&)>;
    static void SetPresenter(Presenter presenter);
    static void Push(std::int32_t result);
    static const std::vector<MessageBoxRecord>& Shown();
    static void Reset();
};

}  // namespace ZAF
