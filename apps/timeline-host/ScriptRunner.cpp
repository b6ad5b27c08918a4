/*
 * Replays a script against a ScriptTarget and checks after each command that the menus and message
 * boxes it opened had answers. Run reads one command ahead, because menu lines stand after the
 * line they answer, whereas answer lines stand before the line that opens the box. RunOne carries
 * out a single command, mostly as calls on the target, and CheckMenuAnswers then looks for menu
 * answers that failed or were left over. The answer queues are shared by the whole process, so Run
 * empties them at the start and clears the menu answers when it fails.
 */
#include "ScriptRunner.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "HostError.h"
#include "LD/LodestepManager.h"
#include "QV/TitleMessages.h"
#include "RUV/ContextualControlLauncher.h"
#include "RUV/ContextualControlsView.h"
#include "qorcore/messaging/Messaging.h"
#include "ZAF/MenuUtils.h"
#include "ZAF/MessageBox.h"
#include "ZAF/ModalDialog.h"
#include "qorcore/utility/Utf16String.h"

namespace timelinehost {

ScriptRunner::ScriptRunner(ScriptTarget& target, std::function<void()> afterEachLine)
    : mTarget(target), mAfterEachLine(std::move(afterEachLine)) {}

void ScriptRunner::Run(ScriptReader& script) {
    // Answers and shown boxes from an earlier run would otherwise be taken for this script's.
    ZAF::MenuAnswers::Clear();
    ZAF::MessageBoxAnswers::Reset();
    // A line that cannot be read is reported once the lines before it have run, also when it
    // was read ahead for the menu answers.
    std::exception_ptr unread;
    // After a failed read this returns nothing from then on, so the loop ends once the command
    // already in hand has run.
    auto readNext = [&]() -> std::optional<ScriptCommand> {
        if (unread) return std::nullopt;
        try {
            return script.Next();
        } catch (const HostError&) {
            unread = std::current_exception();
            return std::nullopt;
        }
    };
    std::optional<ScriptCommand> command = readNext();
    while (command) {
        // The 'menu' lines right after a line answer the menus that it opens, in order.
        std::optional<ScriptCommand> next = readNext();
        // All menu lines after a command are taken here, so one reaches RunOne only when it is the
        // script's first command, and there it is an error.
        if (command->kind != ScriptCommand::Kind::Menu) {
            while (next && next->kind == ScriptCommand::Kind::Menu) {
                ZAF::MenuAnswers::Push(next->text, next->line);
                next = readNext();
            }
        }
        int failedLine = command->line;
        try {
            // The list of shown boxes grows over the whole run, so its size before the command
            // marks where this command's boxes begin.
            const std::size_t boxes = ZAF::MessageBoxAnswers::Shown().size();
            RunOne(*command);
            // This must follow RunOne, whose closing Settle gives the command's menus their chance
            // to take the answers.
            CheckMenuAnswers(failedLine);
            // A message box that found no queued answer would wait for the user forever.
            const auto& shown = ZAF::MessageBoxAnswers::Shown();
            for (std::size_t b = boxes; b < shown.size(); ++b) {
                if (!shown[b].answered) {
                    throw HostError("the message box \"" + qorcore::utility::WideToUtf8(shown[b].caption) + ": " +
                                    qorcore::utility::WideToUtf8(shown[b].text) + "\" was left unanswered (queue 'answer' lines first)");
                }
            }
            if (mAfterEachLine) mAfterEachLine();
        } catch (const HostError& e) {
            ZAF::MenuAnswers::Clear();
            throw HostError(script.Name() + ":" + std::to_string(failedLine) + ": " + e.what());
        }
        command = std::move(next);
    }
    if (unread) {
        // The reader's error already names the file and line, so it is rethrown as it is, outside
        // the catch above that would add them again.
        ZAF::MenuAnswers::Clear();
        std::rethrow_exception(unread);
    }
}

// Call it once the command has run. It reports an answer that went wrong before one that was never
// used, and empties the queue before it throws.
void ScriptRunner::CheckMenuAnswers(int& failedLine) {
    if (auto problem = ZAF::MenuAnswers::TakeProblem()) {
        ZAF::MenuAnswers::Clear();
        // The tag is the script line pushed with the answer. A tag of 0 names no line, so the
        // error stays at the command that opened the menu.
        if (problem->tag != 0) failedLine = problem->tag;
        throw HostError(problem->text);
    }
    if (const auto tag = ZAF::MenuAnswers::FirstPendingTag()) {
        ZAF::MenuAnswers::Clear();
        failedLine = *tag;
        throw HostError("no menu opened for this answer");
    }
}

// Carries out one command and throws HostError without a position, which Run adds. A case that
// ends normally leaves by break, so it reaches the Settle at the end.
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
            // The pointer is moved to the spot first, and Settle runs between the steps so that
            // each is dealt with before the next arrives.
            mTarget.MouseMove(c.x, c.y, c.modifiers);
            mTarget.Settle();
            mTarget.MouseDown(c.x, c.y, Button::Left, c.modifiers, 1);
            mTarget.Settle();
            mTarget.MouseUp(c.x, c.y, Button::Left, c.modifiers);
            break;
        case Kind::DoubleClick:
            mTarget.MouseMove(c.x, c.y, c.modifiers);
            mTarget.Settle();
            mTarget.MouseDown(c.x, c.y, Button::Left, c.modifiers, 1);
            mTarget.Settle();
            mTarget.MouseUp(c.x, c.y, Button::Left, c.modifiers);
            mTarget.Settle();
            // The click count of 2 marks this press as the second of a double click; the first
            // press above went out with 1.
            mTarget.MouseDown(c.x, c.y, Button::Left, c.modifiers, 2);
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
        case Kind::Undo:
            mTarget.Undo();
            break;
        case Kind::Redo:
            mTarget.Redo();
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
        case Kind::Type:
            mTarget.TextInput(c.text);
            break;
        case Kind::Answer:
            // The first field tells whether the answer is a yes or no kind, and the third which of
            // the two. So answer no dontshow queues true, 0, false, true, and answer 6 queues
            // false, 6, false, false.
            ZAF::PushAnswer(ZAF::QueuedAnswer{c.meaning != 0, c.amount, c.meaning > 0, c.doNotShow, c.text, c.words});
            break;
        case Kind::Menu:
            // Run takes these as the answers of the line before.
            throw HostError("'menu' must follow a line that opens a menu");
        case Kind::DragFile:
            mTarget.DragEnter(ScriptTarget::DragKind::Files, c.path, c.x, c.y, c.modifiers);
            break;
        case Kind::DragTransition:
            mTarget.DragEnter(ScriptTarget::DragKind::Transition, c.text, c.x, c.y, c.modifiers);
            break;
        case Kind::DragEffect:
            mTarget.DragEnter(ScriptTarget::DragKind::Effect, c.text, c.x, c.y, c.modifiers);
            break;
        case Kind::MediaImport:
            mTarget.MediaImport(c.path);
            break;
        case Kind::MediaSelect:
            mTarget.MediaSelect(c.text);
            break;
        case Kind::Drop:
            mTarget.Drop(c.x, c.y, c.modifiers);
            break;
        case Kind::WorkflowStart: {
            LD::LodestepManager* workflow = LD::LodestepManager::Instance();
            if (!workflow) throw HostError("no workflow library");
            // A second start is refused, so a script has to cancel or finish the running workflow
            // first.
            if (workflow->IsActive()) throw HostError("a workflow runs already (end it with 'workflow cancel')");
            LD::Workflow w;
            w.name = qorcore::utility::Utf8ToWide(c.text);
            // Only the id is given for a step; its other member is left empty.
            for (std::uint32_t id : c.steps) w.steps.push_back({id, {}});
            workflow->Start(w);
            break;
        }
        case Kind::WorkflowNext:
        case Kind::WorkflowCancel: {
            LD::LodestepManager* workflow = LD::LodestepManager::Instance();
            if (!workflow || !workflow->IsActive()) throw HostError("no workflow runs");
            if (c.kind == Kind::WorkflowNext) workflow->Next();
            else workflow->Cancel();
            break;
        }
        case Kind::TitleDuration: {
            QV::TitleTrackDurationChangedMessage message;
            message.seconds = static_cast<std::uint32_t>(c.amount);
            // The duration goes out as a message to the title panel's station and not through the
            // target. The parser has already refused negative values, so the cast above keeps the
            // number.
            qorcore::messaging::BroadcastMessage(qorcore::messaging::StationName(QV::kStation_TitlerRightPanel), message);
            break;
        }
        case Kind::Control: {
            // The button is clicked where it is drawn, through the window's input.
            for (int i = 0; i < c.amount; ++i) {
                // The panel is looked up again for each click, because a click may close it. If
                // done closes it, control done 2 fails on the second pass with the error below.
                RUV::ContextualControlsView* panel = nullptr;
                // The first open panel in this order gets the click, so the order decides when
                // more than one is open.
                for (const std::int32_t type : {1, 4, 5})
                    if (!panel) panel = RUV::ContextualControlLauncher::GetPanel(type);
                if (!panel) throw HostError("no transitions, score or remix panel is open");
                using PanelButton = RUV::ContextualControlsView::Button;
                // The last choice stands for close without a test, which relies on the parser
                // letting only the four names through.
                const PanelButton button = c.text == "shorter" ? PanelButton::Shorter
                                           : c.text == "longer" ? PanelButton::Longer
                                           : c.text == "done"   ? PanelButton::Done
                                                                : PanelButton::Close;
                // The button's rectangle is in screen coordinates, while the click is given in
                // those of the top-level window. The click goes to the middle: left 100 and width
                // 31 give x 115.
                const ZAF::Rect r = panel->GetTopLevel()->ScreenToClient(panel->GetButtonScreenRect(button));
                const int x = r.left + r.Width() / 2, y = r.top + r.Height() / 2;
                mTarget.MouseMove(x, y, 0);
                mTarget.Settle();
                mTarget.MouseDown(x, y, Button::Left, 0, 1);
                mTarget.Settle();
                mTarget.MouseUp(x, y, Button::Left, 0);
                // This lets the click take effect before the next pass looks for the panel again.
                mTarget.Settle();
            }
            break;
        }
        case Kind::ExpectWorkflowDone: {
            const LD::LodestepManager* workflow = LD::LodestepManager::Instance();
            if (!workflow || !workflow->WasStepDone(c.id)) {
                // 0 stands for no current step, and the message then leaves out where the workflow
                // is.
                const std::uint32_t now = workflow && workflow->IsActive() ? workflow->GetWorkflowStepID() : 0;
                throw HostError("workflow step " + std::to_string(c.id) + " was not done" +
                                (now ? " (the workflow is at step " + std::to_string(now) + ")" : std::string()));
            }
            break;
        }
        case Kind::ExpectSelection: {
            std::vector<std::string> expected = c.words;
            // The script may name the items in any order. Only its side is sorted here, so the
            // match relies on SelectedItemNames returning names in the same order. Repeated names
            // count, since the lists must be equal item by item.
            std::sort(expected.begin(), expected.end());
            const std::vector<std::string> actual = mTarget.SelectedItemNames();
            if (actual != expected) {
                auto join = [](const std::vector<std::string>& names) {
                    std::string text;
                    for (const auto& n : names) text += (text.empty() ? "" : " ") + n;
                    return text.empty() ? std::string("nothing") : text;
                };
                throw HostError("the selection is " + join(actual) + ", not " + join(expected));
            }
            break;
        }
    }
    // Runs after every command that did not throw, including those that bypass the target, so
    // Run's checks and the next line see its effects.
    mTarget.Settle();
}

}  // namespace timelinehost
