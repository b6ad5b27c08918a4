#include "WindowRunner.h"

#include "HostError.h"
#include "PanelHost.h"
#include "ScriptRunner.h"
#include "SdlWindow.h"
#include "ZAF/DCSurface.h"
#include "ZAF/MessageBox.h"
#include "ZAF/ModalDialog.h"
#include "ZAF/PopupMenuView.h"
#include "ZAF/SubView.h"
#include "qorcore/loop/UILoop.h"

namespace timelinehost {

namespace {

// Swallows the user's input while a script replays.
class IgnoredInput : public PanelInput {
public:
    void MouseDown(int, int, Button, std::uint8_t, int) override {}
    void MouseMove(int, int, std::uint8_t) override {}
    void MouseUp(int, int, Button, std::uint8_t) override {}
    void Wheel(int, int, int, std::uint8_t) override {}
    void HorizontalWheel(int, int, int, std::uint8_t) override {}
    void Pinch(int, int, double, std::uint8_t) override {}
    void KeyDown(std::uint32_t, std::uint8_t) override {}
    void KeyUp(std::uint32_t, std::uint8_t) override {}
    void TextInput(const std::string&) override {}
    void Resize(int, int) override {}
    void DropFiles(int, int, const std::vector<std::string>&, std::uint8_t) override {}
};

// Thrown from a script step when the user closes the window.
struct WindowClosed {};

}  // namespace

WindowRunner::WindowRunner(SdlWindow& window, PanelHost& panel) : mWindow(window), mPanel(panel) {}

void WindowRunner::Present() {
    const auto surface = mPanel.PaintedSurface();
    if (!surface || !surface->IsValid()) return;
    surface->Flush();
    mWindow.Present(reinterpret_cast<const std::uint8_t*>(surface->Data()), surface->PixelWidth(),
                    surface->PixelHeight(), surface->StrideWords() * 4);
    mCursors.Follow();
}

bool WindowRunner::Step() {
    auto& loop = qorcore::loop::UILoop::Instance();
    // Waits at most 10 ms for input, so timers keep their pace between events.
    if (mClosed || !mWindow.PumpEvents(mPanel, 10)) {
        mClosed = true;
        return false;
    }
    loop.RunPending();
    loop.FireDueTimers();
    loop.RunPending();
    loop.RunIdle();
    Present();
    return true;
}

void WindowRunner::RunInteractive() {
    auto& loop = qorcore::loop::UILoop::Instance();
    // Message boxes are asked in the window while the user works in it.
    ZAF::MessageBoxAnswers::SetPresenter([this](ZAF::MessageBoxRecord& box) { return mWindow.AskBox(box); });
    ZAF::DialogAnswers::SetPresenter([this](ZAF::DialogRecord& dialog) { return mWindow.AskDialog(dialog); });
    struct PresenterReset {
        ~PresenterReset() {
            ZAF::MessageBoxAnswers::SetPresenter({});
            ZAF::DialogAnswers::SetPresenter({});
        }
    } presenterReset;
    loop.SetClockMode(qorcore::loop::UILoop::ClockMode::Real);
    // A popup menu runs this same loop until it is chosen from or dismissed.
    ZAF::PopupMenuChooser menus([this](const std::function<bool()>& done) {
        while (!done() && Step()) {
        }
    });
    ZAF::SetMenuChooser(&menus);
    Present();
    while (Step()) {
    }
    ZAF::SetMenuChooser(nullptr);
    loop.SetClockMode(qorcore::loop::UILoop::ClockMode::Test);
}

void WindowRunner::RunScript(ScriptReader& script) {
    IgnoredInput ignored;
    Present();
    ScriptRunner runner(mPanel, [&] {
        const ZAF::Size size = mPanel.Window().GetSize();
        mWindow.SetClientSize(size.width, size.height);
        Present();
        if (!mWindow.PumpEvents(ignored, 0)) throw WindowClosed{};
    });
    try {
        runner.Run(script);
    } catch (const WindowClosed&) {
    }
}

}  // namespace timelinehost
