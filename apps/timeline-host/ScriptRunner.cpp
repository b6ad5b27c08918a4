#include "ScriptRunner.h"

#include "HostError.h"

namespace timelinehost {

ScriptRunner::ScriptRunner(ScriptTarget& target, std::function<void()> afterEachLine)
    : mTarget(target), mAfterEachLine(std::move(afterEachLine)) {}

void ScriptRunner::Run(ScriptReader& script) {
    while (const std::optional<ScriptCommand> command = script.Next()) {
        try {
            RunOne(*command);
            if (mAfterEachLine) mAfterEachLine();
        } catch (const HostError& e) {
            throw HostError(script.Name() + ":" + std::to_string(command->line) + ": " + e.what());
        }
    }
}

void ScriptRunner::RunOne(const ScriptCommand& c) {
    using Kind = ScriptCommand::Kind;
    using Button = PanelInput::Button;
    switch (c.kind) {
        case Kind::MouseDown:
            mTarget.MouseDown(c.x, c.y, Button::Left, c.modifiers, 1);
            break;
        case Kind::MouseMove:
            mTarget.MouseMove(c.x, c.y, c.modifiers);
            break;
        case Kind::MouseUp:
            mTarget.MouseUp(c.x, c.y, Button::Left, c.modifiers);
            break;
        case Kind::Click:
            mTarget.MouseMove(c.x, c.y, c.modifiers);
            mTarget.Settle();
            mTarget.MouseDown(c.x, c.y, Button::Left, c.modifiers, 1);
            mTarget.Settle();
            mTarget.MouseUp(c.x, c.y, Button::Left, c.modifiers);
            break;
        case Kind::RightDown:
            mTarget.MouseDown(c.x, c.y, Button::Right, c.modifiers, 1);
            break;
        case Kind::RightUp:
            mTarget.MouseUp(c.x, c.y, Button::Right, c.modifiers);
            break;
        case Kind::Wheel:
            mTarget.Wheel(c.x, c.y, c.amount, c.modifiers);
            break;
        case Kind::HorizontalWheel:
            mTarget.HorizontalWheel(c.x, c.y, c.amount, c.modifiers);
            break;
        case Kind::Pinch:
            mTarget.Pinch(c.x, c.y, c.magnification, c.modifiers);
            break;
        case Kind::KeyDown:
            mTarget.KeyDown(c.id, c.modifiers);
            break;
        case Kind::KeyUp:
            mTarget.KeyUp(c.id, c.modifiers);
            break;
        case Kind::Key:
            mTarget.KeyDown(c.id, c.modifiers);
            mTarget.Settle();
            mTarget.KeyUp(c.id, c.modifiers);
            break;
        case Kind::Command:
            mTarget.Command(c.id);
            break;
        case Kind::Tool:
            mTarget.SelectTool(c.id);
            break;
        case Kind::Advance:
            mTarget.Advance(c.ms);
            break;
        case Kind::Resize:
            mTarget.Resize(c.width, c.height);
            break;
        case Kind::Screenshot:
            mTarget.Screenshot(c.path);
            break;
    }
    mTarget.Settle();
}

}  // namespace timelinehost
