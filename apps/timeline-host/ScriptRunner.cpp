#include "ScriptRunner.h"

#include <cstdio>

#include "HostError.h"

namespace timelinehost {

namespace {

std::string CommandName(std::uint32_t id) {
    char text[32];
    const unsigned char c[4] = {static_cast<unsigned char>(id >> 24), static_cast<unsigned char>(id >> 16),
                                static_cast<unsigned char>(id >> 8), static_cast<unsigned char>(id)};
    bool printable = true;
    for (unsigned char ch : c) printable = printable && ch >= 0x20 && ch <= 0x7E;
    if (printable) std::snprintf(text, sizeof text, "'%c%c%c%c'", c[0], c[1], c[2], c[3]);
    else std::snprintf(text, sizeof text, "%u", id);
    return text;
}

}  // namespace

ScriptRunner::ScriptRunner(ScriptTarget& target, std::string scriptName, std::function<void()> afterEachLine)
    : mTarget(target), mName(std::move(scriptName)), mAfterEachLine(std::move(afterEachLine)) {}

void ScriptRunner::Run(const std::vector<ScriptCommand>& commands) {
    for (const auto& command : commands) {
        try {
            RunOne(command);
            if (mAfterEachLine) mAfterEachLine();
        } catch (const HostError& e) {
            throw HostError(mName + ":" + std::to_string(command.line) + ": " + e.what());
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
            if (!mTarget.Command(c.id)) throw HostError("the panel did not carry out command " + CommandName(c.id));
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
