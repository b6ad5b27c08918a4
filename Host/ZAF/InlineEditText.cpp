/*
 * Keeps one line of text, a caret and a selection anchor, and lets mouse, key and text events
 * change them. ActivateTextEdit saves the text and opens an edit; TextInputSelf and KeyDownSelf
 * refuse input unless one is open; Commit or Escape closes it. The selection is the span between
 * mSelectionStart and mCaret, in either order, and is empty when they are equal. Both are UTF-16
 * unit indexes from 0 to the text size, and code that replaces mText must reset them.
 */
#include "ZAF/InlineEditText.h"
#include <algorithm>
#include <cmath>
#include "HostPolicy.h"
#include "ZAF/ControlMessages.h"
#include "ZAF/Font.h"
#include "ZAF/FontManager.h"
#include "ZAF/PolicyColor.h"

namespace ZAF {
namespace {
constexpr int kInset = 3;
}

InlineEditText::InlineEditText(SubView* parent)
    : SubView(parent), mStation(qorcore::messaging::RegisterUniqueStation("zaf.inlineedit")) {}

InlineEditText::~InlineEditText() { qorcore::messaging::DisposeStation(mStation); }

bool InlineEditText::CreateEditText(const Rect& bounds, bool visible, std::size_t limit, KeyFilterStandard) {
    // Stored for SetText and TextInputSelf, which cut to it; 0 means no limit.
    mLimit = limit;
    WantsDragAndDropEvents(false);
    return Create(bounds, visible);
}

void InlineEditText::SetText(const Utf16String& text) {
    mText = mLimit > 0 && text.size() > mLimit ? text.substr(0, mLimit) : text;
    mCaret = mSelectionStart = mText.size();
    Invalidate();
}

void InlineEditText::SelectAll() {
    mSelectionStart = 0;
    mCaret = mText.size();
    Invalidate();
}

void InlineEditText::ActivateTextEdit() {
    mOriginal = mText;
    mEditing = true;
    SetFocus();
    Invalidate();
}

void InlineEditText::EraseSelection() {
    // The caret may stand on either side of the anchor. Caret 2 and anchor 5 erase units 2 to 4
    // and leave both at 2; equal values erase nothing.
    const std::size_t from = std::min(mSelectionStart, mCaret), to = std::max(mSelectionStart, mCaret);
    mText.erase(from, to - from);
    mCaret = mSelectionStart = from;
}

bool InlineEditText::TextInputSelf(const Utf16String& text) {
    if (!mEditing) return false;
    EraseSelection();
    Utf16String insert;
    for (char16_t c : text)
        if (c >= 0x20 && c != 0x7F) insert.push_back(c);
    // Counted after the selection is gone, so replaced text frees room: limit 10, 9 units and 3
    // selected leave 6, so 4 may go in. The comparison keeps the unsigned subtraction from
    // wrapping.
    if (mLimit > 0) insert = insert.substr(0, mLimit > mText.size() ? mLimit - mText.size() : 0);
    mText.insert(mCaret, insert);
    mCaret += insert.size();
    mSelectionStart = mCaret;
    Invalidate();
    return true;
}

void InlineEditText::Commit() {
    if (!mEditing || mCommitting) return;
    mCommitting = true;
    // Cleared before the broadcast, so a focus loss that a receiver causes finds no edit open and
    // does not broadcast a second time.
    mEditing = false;
    if (mWantsReturn) {
        ValueChangedMessage m;
        m.value = mText;
        qorcore::messaging::BroadcastMessage(mStation, m);
    }
    mCommitting = false;
    Invalidate();
}

bool InlineEditText::KeyDownSelf(std::uint32_t key, const KeyModifiers& mods) {
    if (!mEditing) return false;
    const bool shift = (mods & kModifierShift) != 0;
    auto move = [&](std::size_t to) {
        mCaret = to;
        if (!shift) mSelectionStart = to;
        Invalidate();
    };
    switch (key) {
        case 0x0D:  // Return
            Commit();
            return true;
        case 0x1B:  // Escape: the field goes away and the keys go back to the window
            mText = mOriginal;
            mCaret = mSelectionStart = mText.size();
            // Must come before Hide and the focus change: if either reaches KillFocusSelf, Commit
            // would otherwise broadcast the restored text.
            mEditing = false;
            Hide();
            if (HasFocus() && GetParent()) GetTopLevel()->SetFocus();
            return true;
        case 0x25:  // Left
            // Without Shift, a selection collapses to its left edge instead of stepping: anchor 2
            // and caret 5 give 2.
            move(HasSelection() && !shift ? std::min(mCaret, mSelectionStart) : (mCaret > 0 ? mCaret - 1 : 0));
            return true;
        case 0x27:  // Right
            move(HasSelection() && !shift ? std::max(mCaret, mSelectionStart) : std::min(mText.size(), mCaret + 1));
            return true;
        case 0x24:  // Home
            move(0);
            return true;
        case 0x23:  // End
            move(mText.size());
            return true;
        case 0x08:  // Backspace
            // Selects the unit before the caret so that EraseSelection can remove it; at caret 0
            // nothing is selected and nothing goes.
            if (!HasSelection() && mCaret > 0) mSelectionStart = mCaret - 1;
            EraseSelection();
            Invalidate();
            return true;
        case 0x2E:  // Delete
            if (!HasSelection() && mCaret < mText.size()) mSelectionStart = mCaret + 1;
            EraseSelection();
            Invalidate();
            return true;
        case 0x41:  // A
            if (mods & kModifierControl) {
                SelectAll();
                return true;
            }
            break;
        default:
            break;
    }
    // Typing keys produce text through TextInputSelf; here they are only kept from shortcuts.
    return (mods & (kModifierControl | kModifierAlt)) == 0;
}

bool InlineEditText::KeyUpSelf(std::uint32_t, const KeyModifiers& mods) {
    return mEditing && (mods & (kModifierControl | kModifierAlt)) == 0;
}

std::size_t InlineEditText::CaretAt(int x) const {
    const Font font = FontManager::GetFont(mFont);
    for (std::size_t i = 0; i < mText.size(); ++i) {
        const float a = font.StringWidth(mText.substr(0, i)), b = font.StringWidth(mText.substr(0, i + 1));
        // A click goes to the nearer side of a character: with prefix widths 10 and 18, less than
        // 14 past the inset lands before it, otherwise the next character is tried.
        if (x - kInset < (a + b) / 2) return i;
    }
    return mText.size();
}

bool InlineEditText::LeftButtonDownSelf(const Point& p, const KeyModifiers&) {
    // Activating again during an edit would overwrite mOriginal, and Escape would then restore
    // half-edited text.
    if (!mEditing) ActivateTextEdit();
    mCaret = mSelectionStart = CaretAt(p.x);
    Invalidate();
    return true;
}

void InlineEditText::KillFocusSelf() { Commit(); }

void InlineEditText::PaintSelf(DC& dc) {
    const Rect c = ClientRect();
    const Font font = FontManager::GetFont(mFont);
    dc.FillRect(c, PolicyColor(host::policy::kEditTextBackColor));
    dc.FrameRect(c, PolicyColor(host::policy::kMenuBorderColor));
    if (HasSelection()) {
        const std::size_t from = std::min(mSelectionStart, mCaret), to = std::max(mSelectionStart, mCaret);
        const int x0 = kInset + static_cast<int>(font.StringWidth(mText.substr(0, from)));
        const int x1 = kInset + static_cast<int>(std::ceil(font.StringWidth(mText.substr(0, to))));
        dc.FillRect(Rect{x0, 2, x1, c.bottom - 2}, PolicyColor(host::policy::kEditTextSelectionColor));
    }
    dc.DrawString(font, Rect{kInset, 0, c.right - kInset, c.bottom}, mText, mTextColor, TextAlign::kLeft,
                  TextVAlign::kCenter, TextTruncation::kNone);
    if (mEditing && !HasSelection()) {
        const int x = kInset + static_cast<int>(font.StringWidth(mText.substr(0, mCaret)));
        dc.FillRect(Rect{x, 3, x + 1, c.bottom - 3}, mTextColor);
    }
}

}  // namespace ZAF
