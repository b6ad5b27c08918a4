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
    // A box with a do-not-show-again box, and whether it was ticked.
    bool hasDoNotShow = false;
    bool doNotShow = false;
};

// The button set of a yes/no box and its results; other boxes answer 1 for their first button
// (OK, Yes) and 2 for the second.
inline constexpr std::int32_t kMessageBoxYesNo = 0x10;
inline constexpr std::int32_t kMessageBoxResultYes = 0x20;
inline constexpr std::int32_t kMessageBoxResultNo = 0x40;
// The result of a box of that button set for a positive (yes, OK) or negative answer.
HOST_API std::int32_t MessageBoxResultFor(std::int32_t buttons, bool positive);

HOST_API std::int32_t MessageBoxW(const std::wstring& text, const std::wstring& caption, std::int32_t buttons, std::int32_t icon,
                                  std::int32_t defaultResult, const std::wstring& button1 = {}, const std::wstring& button2 = {},
                                  const std::wstring& button3 = {});
// A box with a do-not-show-again box; doNotShow comes in as its initial state and goes out as
// the user left it.
HOST_API std::int32_t MessageBoxWithDoNotShow(const std::wstring& text, const std::wstring& caption, std::int32_t buttons,
                                              std::int32_t icon, std::int32_t defaultResult, bool& doNotShow);

// A box the user may ask not to see again, remembered in the back end's preferences: while the
// bool preference doNotShowKey is true the box is not shown and the answer kept under actionKey
// (32-bit; 0 when it cannot be read) is taken; a box left with its do-not-show-again box ticked
// stores both (a read-only preference is left as it is, with the warning posted).
HOST_API std::int32_t ShowMessageBoxIfPreferred(const std::wstring& text, const std::wstring& caption, std::int32_t buttons,
                                                const char* doNotShowKey, const char* actionKey);

// The same with buttons of the caller's results: an answer naming a button by its text takes
// that button's result.
HOST_API std::int32_t MessageBoxWithResults(const std::wstring& text, const std::wstring& caption, std::int32_t buttons,
                                            std::int32_t icon, std::int32_t defaultResult,
                                            const std::vector<std::pair<std::wstring, std::int32_t>>& labelled);

// One answer of the queue that message boxes and dialogs (ZAF/ModalDialog.h) take from in
// order: a raw result, a meaning (yes or OK, no or cancel), or the text of a button; a dialog's
// field values go with a positive answer.
struct QueuedAnswer {
    bool byMeaning = false;
    std::int32_t result = 0;
    bool positive = false;
    bool doNotShow = false;
    std::string button;
    std::vector<std::string> values;
};
HOST_API void PushAnswer(QueuedAnswer answer);
HOST_API bool TakeAnswer(QueuedAnswer& answer);

class HOST_API MessageBoxAnswers {
public:
    // Where a box with no queued answer is shown to the user (the host program's window); it
    // answers the result and may tick the box's do-not-show-again box. Without one such a box
    // takes its default result, unanswered.
    using Presenter = std::function<std::int32_t(MessageBoxRecord&)>;
    static void SetPresenter(Presenter presenter);
    static void Push(std::int32_t result);
    // An answer by its meaning, taken as the result the box's button set gives it; doNotShow
    // ticks the do-not-show-again box of a box that has one.
    static void PushAnswer(bool positive, bool doNotShow = false);
    static const std::vector<MessageBoxRecord>& Shown();
    static void Reset();
};

}  // namespace ZAF
