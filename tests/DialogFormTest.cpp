// The dialog form a window shows for the framework's modal dialogs: editing fields from the
// keyboard, moving the focus, accepting and cancelling, and what it draws.
#include <cairo.h>
#include <gtest/gtest.h>
#include "ZAF/DialogForm.h"

namespace {

using Form = ZAF::DialogForm;
using Key = ZAF::DialogForm::Key;

// With two fields the focus order is field 0, field 1, OK, Cancel, and then field 0 again.
ZAF::DialogRecord Speed() { return ZAF::DialogRecord{"Clip Speed", {{"Speed (%)", "100"}, {"Reverse", "no"}}, false, false}; }

// Clicks aim at the middle of rectangles the form itself reports, so the tests hold no layout
// coordinates.
ZAF::Point Centre(const ZAF::Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// The caret goes 3, 1 after two backspaces, 2 after "5", 0 at Home, 1 after "2" and 2 after Right.
// Delete then removes the character behind it, the 5 of "215".
TEST(DialogForm, TypingEditsTheFocusedFieldAtTheCaret) {
    Form form(Speed(), 800, 600);
    EXPECT_EQ(form.GetFocus(), 0u);
    EXPECT_EQ(form.GetCaret(), 3u) << "the caret starts at the end";
    form.PressKey(Key::Backspace);
    form.PressKey(Key::Backspace);
    form.TypeText("5");
    form.PressKey(Key::Home);
    form.TypeText("2");
    form.PressKey(Key::Right);
    form.PressKey(Key::Delete);
    EXPECT_EQ(form.Fields()[0].value, "21") << "100 -> 15 -> 215 -> 21";
    form.PressKey(Key::Tab);
    // End fixes the caret after "no", so the two backspaces empty the field wherever Tab had put
    // it.
    form.PressKey(Key::End);
    form.PressKey(Key::Backspace);
    form.PressKey(Key::Backspace);
    form.TypeText("yes\n");
    EXPECT_EQ(form.Fields()[1].value, "yes") << "no line breaks in a field";
    form.PressKey(Key::Enter);
    EXPECT_EQ(form.GetState(), Form::State::Accepted);
    form.TypeText("x");
    EXPECT_EQ(form.Fields()[1].value, "yes") << "closed: no more edits";
}

TEST(DialogForm, EditsStepOverWholeCharacters) {
    Form form(ZAF::DialogRecord{"Rename Clip", {{"Name", "Caf\xC3\xA9"}}, false, false}, 800, 600);
    form.PressKey(Key::Left);
    // The caret is a byte offset: the é takes two bytes, so Left goes from 5 to 3. A stop at 4
    // would let Backspace leave half a character, which is broken UTF-8.
    EXPECT_EQ(form.GetCaret(), 3u);
    form.PressKey(Key::Right);
    form.PressKey(Key::Backspace);
    EXPECT_EQ(form.Fields()[0].value, "Caf");
    form.TypeText("\xC3\xA8s");
    EXPECT_EQ(form.Fields()[0].value, "Caf\xC3\xA8s");
}

TEST(DialogForm, FocusMovesByTabAndClickAndTheButtonsCloseIt) {
    struct Case {
        const char* name;
        std::vector<Key> keys;
        bool shift;
        Form::State state;
    } cases[] = {
        {"escape", {Key::Escape}, false, Form::State::Cancelled},
        {"tab to OK, space", {Key::Tab, Key::Tab, Key::Space}, false, Form::State::Accepted},
        {"back-tab to Cancel, enter", {Key::Tab, Key::Enter}, true, Form::State::Cancelled},
        {"tab round to the first field", {Key::Tab, Key::Tab, Key::Tab, Key::Tab}, false, Form::State::Open},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Form form(Speed(), 800, 600);
        // Shift is held for each key of the row, so in the back-tab case it also accompanies
        // Enter. One step back from field 0 wraps round to Cancel.
        for (Key key : k.keys) form.PressKey(key, k.shift);
        EXPECT_EQ(form.GetState(), k.state);
    }
    Form form(Speed(), 800, 600);
    const ZAF::Point second = Centre(form.FieldRect(1));
    form.Click(second.x, second.y);
    EXPECT_EQ(form.GetFocus(), 1u);
    EXPECT_EQ(form.GetCaret(), 2u);
    form.Click(0, 0);
    EXPECT_EQ(form.GetState(), Form::State::Open) << "outside the form";
    const ZAF::Point cancel = Centre(form.CancelRect());
    form.Click(cancel.x, cancel.y);
    EXPECT_EQ(form.GetState(), Form::State::Cancelled);
    // A second form is needed, since the first one is closed by now and its state would stay
    // Cancelled.
    Form accepted(Speed(), 800, 600);
    const ZAF::Point ok = Centre(accepted.OKRect());
    accepted.Click(ok.x, ok.y);
    EXPECT_EQ(accepted.GetState(), Form::State::Accepted);
}

TEST(DialogForm, TheFormFitsTheWindowAndShowsTheFocusAndTheText) {
    Form form(Speed(), 500, 400);
    const ZAF::Rect frame = form.FrameRect();
    EXPECT_GE(frame.left, 0);
    EXPECT_LE(frame.right, 500);
    EXPECT_LE(form.CancelRect().bottom, frame.bottom);
    EXPECT_LT(form.FieldRect(0).bottom, form.FieldRect(1).top);

    // Paints the form over plain white and returns a copy of the pixels, so two states of the form
    // can be compared.
    auto paint = [](const Form& f) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 500, 400);
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        f.Paint(cr);
        cairo_destroy(cr);
        // Cairo requires a flush before the pixel memory is read directly.
        cairo_surface_flush(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        const auto* data = cairo_image_surface_get_data(surface);
        // The copy is packed at 500 pixels a row, while the surface is read through its stride,
        // which may be wider. It has to be filled before the surface is destroyed, because the
        // data belongs to the surface.
        std::vector<std::uint32_t> pixels(500 * 400);
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 500; ++x) pixels[y * 500 + x] = reinterpret_cast<const std::uint32_t*>(data + y * stride)[x];
        cairo_surface_destroy(surface);
        return pixels;
    };
    // Right and bottom are exclusive. The indexes are not checked, so the rectangle must lie
    // inside the 500 by 400 picture.
    auto differs = [](const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, const ZAF::Rect& r) {
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if (a[y * 500 + x] != b[y * 500 + x]) return true;
        return false;
    };
    const auto before = paint(form);
    EXPECT_NE(before[0], 0xFFFFFFFFu) << "the panel behind is dimmed";
    form.TypeText("0");
    const auto typed = paint(form);
    EXPECT_TRUE(differs(before, typed, form.FieldRect(0))) << "the typed text shows";
    // Field 1 must stay identical to the pixel, so typing shows in the focused field alone.
    EXPECT_FALSE(differs(before, typed, form.FieldRect(1)));
    form.PressKey(Key::Tab);
    const auto moved = paint(form);
    EXPECT_TRUE(differs(typed, moved, form.FieldRect(1))) << "the focus outline moved";
}

}  // namespace
