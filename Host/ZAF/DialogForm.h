#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "HostExport.h"
#include "ZAF/ModalDialog.h"
#include "ZAF/Rect.h"

typedef struct _cairo cairo_t;

namespace ZAF {

// A modal dialog as a window shows it to the user: its text fields, then OK and Cancel, one of
// them focused. The keyboard edits the focused field (typed text goes in at the caret;
// Backspace, Delete, Left, Right, Home and End), Tab and Shift+Tab move the focus, Enter
// accepts (Space or Enter on Cancel cancels) and Escape cancels; a click focuses a field (its
// caret at the end) or presses a button. The form is laid out centred in the window's size.
class HOST_API DialogForm {
public:
    enum class Key { Tab, Enter, Escape, Space, Backspace, Delete, Left, Right, Home, End };
    enum class State { Open, Accepted, Cancelled };

    DialogForm(const DialogRecord& dialog, int windowWidth, int windowHeight);

    void TypeText(const std::string& utf8);
    void PressKey(Key key, bool shift = false);
    void Click(int x, int y);
    void Resize(int windowWidth, int windowHeight);

    State GetState() const noexcept { return mState; }
    // The fields as edited.
    const std::vector<DialogField>& Fields() const noexcept { return mFields; }
    // Fields 0 to n-1, then OK (n) and Cancel (n + 1).
    std::size_t GetFocus() const noexcept { return mFocus; }
    // The caret of the focused field, in bytes of its UTF-8 text.
    std::size_t GetCaret() const noexcept { return mCaret; }

    Rect FieldRect(std::size_t index) const;
    Rect OKRect() const;
    Rect CancelRect() const;
    Rect FrameRect() const;

    // Dims what the window shows and draws the form over it.
    void Paint(cairo_t* cr) const;

private:
    bool FocusIsField() const noexcept { return mFocus < mFields.size(); }
    void Focus(std::size_t index);
    std::string mTitle;
    std::vector<DialogField> mFields;
    std::size_t mFocus = 0;
    std::size_t mCaret = 0;
    State mState = State::Open;
    int mWidth = 0;
    int mHeight = 0;
};

}  // namespace ZAF
