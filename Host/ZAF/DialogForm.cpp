/*
 * Runs a modal form as a small state machine and draws it with cairo and Pango. Typing, keys and
 * clicks act only while the state is Open; Accepted and Cancelled are final. One focus index
 * covers the fields, then OK, then Cancel, and the caret is a byte offset into the focused field's
 * text. Clicks and painting take their rectangles from the same functions, computed afresh from
 * the window size, so a click lands on what was drawn.
 */
#include "ZAF/DialogForm.h"
#include <cairo.h>
#include <pango/pangocairo.h>
#include <algorithm>

namespace ZAF {

namespace {

constexpr int kFormWidth = 420;
constexpr int kPad = 16;
constexpr int kTitleHeight = 28;
constexpr int kLabelHeight = 18;
constexpr int kFieldHeight = 26;
constexpr int kFieldGap = 10;
constexpr int kButtonWidth = 88;
constexpr int kButtonHeight = 28;

// In UTF-8 the bytes after the first of a code point have the form 10xxxxxx. The caret must not
// stop on one, or the next edit would split a character.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The byte offsets of the code point before and after the caret.
std::size_t PreviousPoint(const std::string& s, std::size_t at) {
    if (at == 0) return 0;
    --at;
    while (at > 0 && IsContinuation(static_cast<unsigned char>(s[at]))) --at;
    return at;
}

// Passes the lead byte, then its continuation bytes: from 0 in a text that starts with the bytes
// C3 A9 the answer is 2. At the end it stays at the size.
std::size_t NextPoint(const std::string& s, std::size_t at) {
    if (at >= s.size()) return s.size();
    ++at;
    while (at < s.size() && IsContinuation(static_cast<unsigned char>(s[at]))) ++at;
    return at;
}

void Fill(cairo_t* cr, const Rect& r, double red, double green, double blue, double alpha = 1.0) {
    cairo_set_source_rgba(cr, red, green, blue, alpha);
    cairo_rectangle(cr, r.left, r.top, r.Width(), r.Height());
    cairo_fill(cr);
}

void Outline(cairo_t* cr, const Rect& r, double red, double green, double blue, double width) {
    cairo_set_source_rgb(cr, red, green, blue);
    cairo_set_line_width(cr, width);
    // Cairo centres a stroke on its path, so the path is moved in by half the width to keep the
    // whole band inside r.
    cairo_rectangle(cr, r.left + width / 2, r.top + width / 2, r.Width() - width, r.Height() - width);
    cairo_stroke(cr);
}

// The caller owns the returned layout and must release it with g_object_unref. Pango copies the
// font description, which is why it can be freed here.
PangoLayout* Layout(cairo_t* cr, const std::string& text, bool bold) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string(bold ? "Sans Bold 10" : "Sans 10");
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
    return layout;
}

double TextWidth(cairo_t* cr, const std::string& text) {
    PangoLayout* layout = Layout(cr, text, false);
    int width = 0, height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    g_object_unref(layout);
    return width;
}

// Draws the text from x at the vertical middle of the rectangle; answers the x of byte offset
// caret (when given).
double Text(cairo_t* cr, const std::string& text, double x, const Rect& r, bool bold, double grey,
            std::size_t caret = std::string::npos) {
    PangoLayout* layout = Layout(cr, text, bold);
    int width = 0, height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    cairo_set_source_rgb(cr, grey, grey, grey);
    cairo_move_to(cr, x, r.top + (r.Height() - height) / 2.0);
    pango_cairo_show_layout(cr, layout);
    double caretX = x;
    if (caret != std::string::npos) {
        PangoRectangle pos;
        // Pango answers in its own units, PANGO_SCALE to a pixel, relative to the layout's left
        // edge; hence the division and the added x.
        pango_layout_index_to_pos(layout, static_cast<int>(std::min(caret, text.size())), &pos);
        caretX = x + pos.x / static_cast<double>(PANGO_SCALE);
    }
    g_object_unref(layout);
    return caretX;
}

}  // namespace

DialogForm::DialogForm(const DialogRecord& dialog, int windowWidth, int windowHeight)
    : mTitle(dialog.title), mFields(dialog.fields), mWidth(windowWidth), mHeight(windowHeight) {
    Focus(0);
}

void DialogForm::Focus(std::size_t index) {
    // The last stop is Cancel, at size() + 1. In a dialog without fields index 0 is already OK,
    // and the caret is then a plain 0.
    mFocus = std::min(index, mFields.size() + 1);
    mCaret = FocusIsField() ? mFields[mFocus].value.size() : 0;
}

void DialogForm::Resize(int windowWidth, int windowHeight) {
    mWidth = windowWidth;
    mHeight = windowHeight;
}

void DialogForm::TypeText(const std::string& utf8) {
    if (mState != State::Open || !FocusIsField() || utf8.empty()) return;
    std::string& value = mFields[mFocus].value;
    // Line breaks and other control characters are not field text.
    std::string plain;
    // Bytes of multi-byte characters are 0x80 or more and pass the test; without the cast they
    // would compare as negative where char is signed.
    for (char c : utf8)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) plain.push_back(c);
    value.insert(mCaret, plain);
    // Advances by the bytes kept, not the bytes typed, so the caret ends right after the inserted
    // text.
    mCaret += plain.size();
}

void DialogForm::PressKey(Key key, bool shift) {
    if (mState != State::Open) return;
    const std::size_t stops = mFields.size() + 2;
    const bool onCancel = mFocus == mFields.size() + 1;
    switch (key) {
        case Key::Tab:
            // Adding stops - 1 steps back without taking the unsigned index below zero: two fields
            // make 4 stops, and Shift+Tab from 0 gives (0 + 3) % 4 = 3, which is Cancel.
            Focus(shift ? (mFocus + stops - 1) % stops : (mFocus + 1) % stops);
            return;
        case Key::Enter:
            mState = onCancel ? State::Cancelled : State::Accepted;
            return;
        case Key::Space:
            if (FocusIsField()) TypeText(" ");
            else mState = onCancel ? State::Cancelled : State::Accepted;
            return;
        case Key::Escape:
            mState = State::Cancelled;
            return;
        default:
            break;
    }
    // On a button mFocus is past the end of mFields, so the editing keys must stop before the
    // indexing below.
    if (!FocusIsField()) return;
    std::string& value = mFields[mFocus].value;
    switch (key) {
        case Key::Backspace:
            if (mCaret > 0) {
                const std::size_t from = PreviousPoint(value, mCaret);
                value.erase(from, mCaret - from);
                mCaret = from;
            }
            break;
        case Key::Delete:
            if (mCaret < value.size()) value.erase(mCaret, NextPoint(value, mCaret) - mCaret);
            break;
        case Key::Left: mCaret = PreviousPoint(value, mCaret); break;
        case Key::Right: mCaret = NextPoint(value, mCaret); break;
        case Key::Home: mCaret = 0; break;
        case Key::End: mCaret = value.size(); break;
        default: break;
    }
}

void DialogForm::Click(int x, int y) {
    if (mState != State::Open) return;
    const Point p{x, y};
    for (std::size_t i = 0; i < mFields.size(); ++i)
        if (FieldRect(i).Contains(p)) return Focus(i);
    if (OKRect().Contains(p)) mState = State::Accepted;
    else if (CancelRect().Contains(p)) mState = State::Cancelled;
}

Rect DialogForm::FrameRect() const {
    const int n = static_cast<int>(mFields.size());
    // With two fields this is 28 + 16 + 2 * 54 + 28 + 32 = 212. The rows here must match the steps
    // in FieldRect, or the fields would run into the buttons.
    const int height = kTitleHeight + kPad + n * (kLabelHeight + kFieldHeight + kFieldGap) + kButtonHeight + 2 * kPad;
    // A window 300 wide gives 300 - 32 = 268; below 232 the width stays at 200.
    const int width = std::min(kFormWidth, std::max(mWidth - 2 * kPad, 200));
    // A form taller than the window starts at 0, so its title stays in view.
    return Rect::FromXYWH((mWidth - width) / 2, std::max(0, (mHeight - height) / 2), width, height);
}

Rect DialogForm::FieldRect(std::size_t index) const {
    const Rect frame = FrameRect();
    // Each row is a label with its field below, and the result is the field's top: field 1 starts
    // 28 + 16 + 54 + 18 = 116 below the frame's top.
    const int top = frame.top + kTitleHeight + kPad + static_cast<int>(index) * (kLabelHeight + kFieldHeight + kFieldGap) + kLabelHeight;
    return Rect::FromXYWH(frame.left + kPad, top, frame.Width() - 2 * kPad, kFieldHeight);
}

Rect DialogForm::OKRect() const {
    const Rect frame = FrameRect();
    return Rect::FromXYWH(frame.right - kPad - 2 * kButtonWidth - kFieldGap, frame.bottom - kPad - kButtonHeight, kButtonWidth,
                          kButtonHeight);
}

Rect DialogForm::CancelRect() const {
    const Rect frame = FrameRect();
    return Rect::FromXYWH(frame.right - kPad - kButtonWidth, frame.bottom - kPad - kButtonHeight, kButtonWidth, kButtonHeight);
}

void DialogForm::Paint(cairo_t* cr) const {
    cairo_save(cr);
    Fill(cr, Rect::FromXYWH(0, 0, mWidth, mHeight), 0, 0, 0, 0.45);
    const Rect frame = FrameRect();
    Fill(cr, frame, 0.20, 0.20, 0.22);
    Outline(cr, frame, 0.45, 0.45, 0.48, 1);
    const Rect title{frame.left, frame.top, frame.right, frame.top + kTitleHeight};
    Fill(cr, title, 0.14, 0.14, 0.16);
    Text(cr, mTitle, frame.left + kPad, title, true, 0.95);
    for (std::size_t i = 0; i < mFields.size(); ++i) {
        const Rect field = FieldRect(i);
        const Rect label{field.left, field.top - kLabelHeight, field.right, field.top};
        Text(cr, mFields[i].label, field.left, label, false, 0.80);
        Fill(cr, field, 0.10, 0.10, 0.11);
        const bool focused = i == mFocus;
        if (focused) Outline(cr, field, 0.30, 0.60, 1.0, 2);
        else Outline(cr, field, 0.40, 0.40, 0.42, 1);
        // Long text is cut at the field's sides. A cairo clip can only shrink, so the save and
        // restore around it keep one field's clip from hiding the next.
        cairo_save(cr);
        cairo_rectangle(cr, field.left + 2, field.top, field.Width() - 4, field.Height());
        cairo_clip(cr);
        // The caret offset belongs to the focused field alone; the others pass npos and skip the
        // measurement.
        const double caretX = Text(cr, mFields[i].value, field.left + 6, field, false, 0.95, focused ? mCaret : std::string::npos);
        if (focused) Fill(cr, Rect::FromXYWH(static_cast<int>(caretX), field.top + 5, 1, field.Height() - 10), 0.95, 0.95, 0.95);
        cairo_restore(cr);
    }
    const struct {
        Rect rect;
        const char* text;
        bool focused;
    } buttons[] = {{OKRect(), "OK", mFocus == mFields.size()}, {CancelRect(), "Cancel", mFocus == mFields.size() + 1}};
    for (const auto& b : buttons) {
        Fill(cr, b.rect, 0.30, 0.30, 0.33);
        Outline(cr, b.rect, b.focused ? 0.30 : 0.50, b.focused ? 0.60 : 0.50, b.focused ? 1.0 : 0.52, b.focused ? 2 : 1);
        // TextWidth measures in the regular weight, so the label must be drawn with bold false to
        // come out centred.
        Text(cr, b.text, b.rect.left + (b.rect.Width() - TextWidth(cr, b.text)) / 2.0, b.rect, false, 0.95);
    }
    cairo_restore(cr);
}

}  // namespace ZAF
