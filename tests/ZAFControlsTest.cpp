// The framework's controls the track headers use: theme buttons with their states and tool
// tips, the disclosure triangle, and the inline text field.
#include <gtest/gtest.h>
#include "ZAF/ControlMessages.h"
#include "ZAF/DisclosureTriangle.h"
#include "ZAF/EventInjector.h"
#include "ZAF/InlineEditText.h"
#include "ZAF/ThemeButton.h"
#include "ZAF/ToolTip.h"
#include "ZAFTestViews.h"
#include "qorcore/messaging/Messaging.h"

using namespace zaftest;
using ZAF::EventInjector;
using ZAF::Point;
using ZAF::Rect;

namespace {

// Makes an image of a single grey level, so reading one pixel is enough to tell which of a
// button's images is showing.
ZAF::Bitmap Solid(std::uint8_t grey) {
    ZAF::DC dc(4, 4);
    dc.FillRect(Rect::FromXYWH(0, 0, 4, 4), ZAF::Color{grey, grey, grey, 255});
    return ZAF::Bitmap(dc.GetSurface());
}

// Keeps the values and open states it hears, in order, so tests can check both what was said and
// how often.
struct Catcher : qorcore::messaging::Listener {
    std::vector<Utf16String> values;
    std::vector<bool> states;
    void ReceiveMessage(const qorcore::messaging::Message& m) override {
        if (auto* v = qorcore::messaging::MessageCast<ZAF::ValueChangedMessage>(m)) values.push_back(v->value);
        if (auto* t = qorcore::messaging::MessageCast<ZAF::DisclosureTriangleStateChangedMessage>(m)) states.push_back(t->open);
    }
    // Leaves every station on destruction, so none is left with a pointer to a listener that has
    // gone out of scope.
    ~Catcher() override { qorcore::messaging::RemoveListenerFromAllStations(this); }
};

class Controls : public ZAFFixture {
protected:
    void SetUp() override {
        ZAFFixture::SetUp();
        window.Create(Rect::FromXYWH(0, 0, 300, 200));
        window.SetFocus();
    }
    void TearDown() override {
        // The tool tip is reached through static calls and so is shared between tests; one left
        // showing would spoil the next test's check that none is shown.
        ZAF::ToolTip::Hide();
        window.Destroy();
        ZAFFixture::TearDown();
    }
    RecordingView window{nullptr, "W", log};
};

}  // namespace

TEST_F(Controls, AThemeButtonShowsTheImageOfItsStateAndItsToolTipAfterAMoment) {
    // The window takes the same command the button sends, so a click ends as an obey entry in the
    // log.
    window.mTakesCommand = 1000;
    ZAF::ThemeButton button(&window, 1000, false, -1);
    ZAF::ThemeButton::Info info;
    info.normal = Solid(10);
    info.rollover = Solid(20);
    info.dimmed = Solid(30);
    info.toggles = true;
    info.toggledNormal = Solid(40);
    info.toggledRollover = Solid(50);
    info.toggledDimmed = Solid(60);
    // Only the part after the equals sign is displayed, as the check on the shown text confirms.
    info.toolTip = "$$$/Test/Mute=Mute Track";
    info.toggledToolTip = "$$$/Test/Unmute=Unmute Track";
    ASSERT_TRUE(button.CreateThemeButton(info, Rect::FromXYWH(10, 10, 23, 15)));
    // Gives the red channel of the current image, or 0 if there is none. The images use 10 to 60,
    // so a missing image cannot pass for one of them.
    auto grey = [&] { return button.CurrentBitmap().GetSurface() ? ZAF::DC(button.CurrentBitmap().GetSurface(), {0, 0}, Rect::FromXYWH(0, 0, 4, 4)).GetPixel(Point{1, 1}).r : 0; };
    EXPECT_EQ(grey(), 10);
    // Events go to the window in its own coordinates. The button covers x 10 to 32 and y 10 to 24,
    // so (15, 15) falls on it and (200, 150) does not.
    EventInjector::MouseMove(window, Point{15, 15});
    EXPECT_TRUE(button.IsRolledOver());
    EXPECT_EQ(grey(), 20);
    // The tool tip waits for the pointer to rest, then shows; leaving hides it.
    EXPECT_TRUE(ZAF::ToolTip::ShownText().empty());
    // Moves the test clock by exactly the delay, so the tip is due without real waiting.
    qorcore::loop::UILoop::Instance().Advance(ZAF::ThemeButton::kToolTipDelayMs);
    EXPECT_EQ(ZAF::ToolTip::ShownText(), u"Mute Track");
    EventInjector::MouseMove(window, Point{200, 150});
    EXPECT_FALSE(button.IsRolledOver());
    EXPECT_TRUE(ZAF::ToolTip::ShownText().empty());
    button.SetToggle(true);
    EXPECT_EQ(grey(), 40);
    EXPECT_EQ(button.GetToolTipText(), u"Unmute Track");
    // A click sends the command and leaves the toggled state to the owner.
    log.clear();
    EventInjector::Click(window, Point{15, 15});
    EXPECT_EQ(Matching(log, "obey").size(), 1u);
    EXPECT_TRUE(button.IsToggled());
    // Toggled and on are separate states: turnsOnWhenClicked was not set here, so the click does
    // not turn the button on.
    EXPECT_FALSE(button.IsOn());
    // Disabled: dimmed, and a click sends nothing.
    button.EnableWindow(false);
    // The button is still toggled, so disabling it picks the toggled dimmed image, 60, and not the
    // plain one, 30.
    EXPECT_EQ(grey(), 60);
    log.clear();
    EventInjector::Click(window, Point{15, 15});
    EXPECT_TRUE(Matching(log, "obey").empty());
    // Taken down while its parent window still exists; the window goes later, in TearDown.
    button.Destroy();
}

TEST_F(Controls, ATriangleTurnsOnAClickAndSaysSo) {
    Catcher catcher;
    ZAF::DisclosureTriangle triangle(&window);
    ASSERT_TRUE(triangle.CreateTriangle(Point{5, 5}));
    qorcore::messaging::AddListener(triangle.GetStationID(), &catcher);
    EventInjector::Click(window, Point{7, 7});
    EXPECT_TRUE(triangle.GetState());
    triangle.SetState(true, true);   // no change: nothing said
    triangle.SetState(false, false); // quietly
    triangle.SetState(true, true);
    // One entry from the click and one from the last SetState. The call without a change and the
    // quiet one added nothing.
    EXPECT_EQ(catcher.states, (std::vector<bool>{true, true}));
    triangle.Destroy();
}

TEST_F(Controls, AnInlineFieldEditsTypedTextAndCommitsOnReturn) {
    Catcher catcher;
    ZAF::InlineEditText field(&window);
    // The 8 is the longest text the field accepts, in UTF-16 units; the typing steps below run
    // into it.
    ASSERT_TRUE(field.CreateEditText(Rect::FromXYWH(10, 10, 150, 18), true, 8, ZAF::KeyFilterStandard::AcceptAll));
    field.SetWantsReturnMessage(true);
    qorcore::messaging::AddListener(field.GetStationID(), &catcher);
    EXPECT_FALSE(EventInjector::TextInput(u"ignored")) << "not editing: typed text goes elsewhere";
    field.SetText(u"Audio 1");
    // The selection survives activation, so the first typed text replaces all of the old one.
    field.SelectAll();
    field.ActivateTextEdit();
    ASSERT_TRUE(field.HasFocus());
    // One keystroke or piece of typed text, with the whole field content expected afterwards.
    // Steps build on each other, so their order matters.
    struct Step {
        std::uint32_t key;  // 0: type the text
        const char16_t* text;
        const char16_t* after;
    };
    // Typing after Vo would give Voice over, 10 units, so it is cut to the first 8. Home and End
    // change no text; they show in where the next Delete or typed letter acts. The last step fills
    // the field to exactly 8 units again.
    const Step steps[] = {
        {0, u"Vo", u"Vo"},                  // replaces the selection
        {0, u"ice\n over", u"Voice ov"},    // control characters dropped, held to 8 units
        {0x08, nullptr, u"Voice o"},        // Backspace
        {0x24, nullptr, u"Voice o"},        // Home
        {0x2E, nullptr, u"oice o"},         // Delete
        {0, u"N", u"Noice o"},
        {0x23, nullptr, u"Noice o"},        // End
        {0, u"!", u"Noice o!"},
    };
    for (const Step& s : steps) {
        if (s.key == 0) EXPECT_TRUE(EventInjector::TextInput(s.text));
        else EXPECT_TRUE(EventInjector::KeyDown(s.key));
        EXPECT_EQ(field.GetText(), Utf16String(s.after));
    }
    // The key is claimed but adds no text, since letters arrive only through TextInput; the
    // committed value below has no M in it.
    EXPECT_TRUE(EventInjector::KeyDown('M')) << "keys stay with the field while it edits";
    EXPECT_FALSE(EventInjector::KeyDown('Z', ZAF::kModifierControl)) << "shortcuts still pass";
    // Return ends the edit and sends the final text in one message. None of the keystrokes before
    // it sent any.
    EventInjector::KeyDown(0x0D);
    EXPECT_EQ(catcher.values, (std::vector<Utf16String>{u"Noice o!"}));
    EXPECT_FALSE(field.IsEditing());
    // Escape abandons: the text as it was, nothing said, the field hidden.
    field.ActivateTextEdit();
    EventInjector::TextInput(u"x");
    EventInjector::KeyDown(0x1B);
    EXPECT_EQ(field.GetText(), u"Noice o!");
    EXPECT_FALSE(field.IsVisible());
    // Still the one message from Return, so abandoning an edit is silent.
    EXPECT_EQ(catcher.values.size(), 1u);
    field.Destroy();
}
