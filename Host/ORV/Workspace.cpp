/*
 * Keeps the list of views and carries what passes between them and the host: windows, commands,
 * workflow steps and messages. A view enters the list in CreateView, gets its window in OpenView,
 * and leaves through DestroyView, the destructor or a CloseViewMessage that finds its window gone.
 * On each of these ways out its super-commander is cleared, because that is a raw pointer to this
 * object. Messages come from two stations, the workspace's and the timeline's; the latter switches
 * a scene view on and off over a view's window.
 */
#include "ORV/Workspace.h"
#include <algorithm>
#include <exception>
#include "ORV/ORVMessages.h"
#include "LD/LodestepManager.h"
#include "RUV/SceneView.h"
#include "RUV/TimelineMessages.h"
#include "QV/ActiveProject.h"
#include "QV/TimeRemapping.h"
#include "ZAF/CommandID.h"
#include "QV/SequencePointActions.h"
#include "YM/PlaybackEngine.h"
#include "ZAF/Screenshot.h"
#include "ZAF/WindowImpl.h"
#include "qorcore/classref/ClassFactory.h"
#include "qorcore/loop/UILoop.h"
#include "qorcore/messaging/Messaging.h"
#include "qorcore/utility/DebugTrace.h"

namespace ORV {

using qorcore::classref::InterfaceRef;

Workspace::Workspace() {
    qorcore::messaging::AddListener(kStation_Workspace, this);
    qorcore::messaging::AddListener(qorcore::messaging::StationName(RUV::kStation_TimelineView), this);
    // There may be no workflow manager, so the pointer is tested here and asked for again in the
    // destructor rather than kept.
    if (LD::LodestepManager* workflow = LD::LodestepManager::Instance()) workflow->AddStepTarget(this);
}

Workspace::~Workspace() {
    // Listening stops first, so a message sent while the windows are destroyed cannot come back
    // into ReceiveMessage and change mViews under the loop below.
    qorcore::messaging::RemoveListener(kStation_Workspace, this);
    qorcore::messaging::RemoveListener(qorcore::messaging::StationName(RUV::kStation_TimelineView), this);
    // The scene view was built on a view's window, so it has to go before that window is
    // destroyed.
    mSceneView.reset();
    if (LD::LodestepManager* workflow = LD::LodestepManager::Instance()) workflow->RemoveStepTarget(this);
    // Release in reverse order; each window is destroyed before its view's last reference goes.
    while (!mViews.empty()) {
        // The entry leaves the list before its window is destroyed, and the local reference keeps
        // the view alive until the end of this pass.
        Entry entry = std::move(mViews.back());
        mViews.pop_back();
        if (ZAF::WindowImpl* window = entry.view->GetWindow(); window && window->IsCreated()) window->Destroy();
        entry.view->SetSuperCommander(nullptr);
    }
}

void Workspace::LodestepStepBegins(std::uint32_t stepID) {
    // The copy holds its own references, so a view that opens or closes views while handling the
    // step does not upset the loop.
    const auto views = GetViews();
    for (const auto& view : views) view->OnLodestepStep(static_cast<std::int32_t>(stepID), 0, 0);
}

void Workspace::LodestepStepDone(std::uint32_t stepID, std::uint32_t completion) {
    const auto views = GetViews();
    for (const auto& view : views)
        view->OnLodestepStepDone(static_cast<std::int32_t>(stepID), static_cast<std::int32_t>(completion), 0);
}

InterfaceRef<IORVView> Workspace::CreateView(const qorcore::classref::GUID& classID, const std::wstring& viewID) {
    // Cleared on each call, so LastError speaks of the latest CreateView only.
    mLastError.clear();
    InterfaceRef<IORVView> view;
    try {
        // A failed creation arrives as an exception, while an object that does not offer IORVView
        // leaves the reference empty; the two cases get different error texts.
        view = InterfaceRef<IORVView>(qorcore::classref::ClassFactory::Create(classID));
    } catch (const std::exception& e) {
        mLastError = std::string("the view ") + classID.ToString() + " could not be created: " + e.what();
        qorcore::utility::DebugTrace("ORV::Workspace: " + mLastError);
        return {};
    }
    if (!view) {
        mLastError = "the object of class " + classID.ToString() + " is not a view";
        qorcore::utility::DebugTrace("ORV::Workspace: " + mLastError);
        return {};
    }
    view->SetSuperCommander(this);
    mViews.push_back({view, viewID});
    return view;
}

// The returned pointer leads into mViews and may dangle once the list grows or shrinks.
Workspace::Entry* Workspace::Find(const InterfaceRef<IORVView>& view) {
    auto it = std::find_if(mViews.begin(), mViews.end(), [&](const Entry& e) { return e.view == view; });
    return it == mViews.end() ? nullptr : &*it;
}

bool Workspace::OpenView(const InterfaceRef<IORVView>& view, const ZAF::Rect& bounds, const std::string& name) {
    // Only a view held in mViews can be opened, and only once at a time: a window that already
    // exists is left as it is and the call returns false.
    if (!view || !Find(view)) return false;
    ZAF::WindowImpl* window = view->GetWindow();
    if (!window || window->IsCreated()) return false;
    ZAF::Rect rect = bounds;
    if (rect.IsEmpty()) {
        const ViewSize preferred = view->GetPreferredSize();
        rect = ZAF::Rect::FromXYWH(0, 0, preferred.width, preferred.height);
    }
    // Naming OSWindow calls that class's Create directly, past any override in a derived window.
    return window->OSWindow::Create(name, nullptr, rect, true, true);
}

bool Workspace::SizeView(const InterfaceRef<IORVView>& view, const ZAF::Size& size) {
    ZAF::WindowImpl* window = view ? view->GetWindow() : nullptr;
    if (!window || !window->IsCreated()) return false;
    window->SetSize(size);
    return true;
}

bool Workspace::ShowView(const InterfaceRef<IORVView>& view, bool show) {
    ZAF::WindowImpl* window = view ? view->GetWindow() : nullptr;
    if (!window || !window->IsCreated()) return false;
    // The frame itself, then the view's own answer to being shown.
    window->ZAF::SubView::Show(show);
    window->Show(show);
    return true;
}

bool Workspace::CloseView(const InterfaceRef<IORVView>& view) {
    ZAF::WindowImpl* window = view ? view->GetWindow() : nullptr;
    if (!window || !window->IsCreated()) return false;
    // Nothing leaves mViews here. The entry goes when a CloseViewMessage with its id arrives and
    // its window no longer exists.
    window->OnClose();
    return true;
}

void Workspace::DestroyView(const InterfaceRef<IORVView>& view) {
    if (!view) return;
    if (ZAF::WindowImpl* window = view->GetWindow(); window && window->IsCreated()) window->Destroy();
    // Searched for only after Destroy, which may lead to changes in mViews; an iterator taken
    // earlier could be stale.
    auto it = std::find_if(mViews.begin(), mViews.end(), [&](const Entry& e) { return e.view == view; });
    if (it == mViews.end()) return;
    // Moved out so that the view outlives the erase and its super-commander can still be cleared.
    Entry entry = std::move(*it);
    mViews.erase(it);
    entry.view->SetSuperCommander(nullptr);
}

bool Workspace::WriteScreenshot(const InterfaceRef<IORVView>& view, const std::string& path) {
    ZAF::WindowImpl* window = view ? view->GetWindow() : nullptr;
    return window && window->IsCreated() && ZAF::WriteWindowPNG(*window, path);
}

std::vector<InterfaceRef<IORVView>> Workspace::GetViews() const {
    std::vector<InterfaceRef<IORVView>> views;
    for (const auto& e : mViews) views.push_back(e.view);
    return views;
}

bool Workspace::ObeyCommand(const ZAF::Command& command) {
    // The host's time remapping command: the selected clip's speed band.
    if (command.GetID() == ZAF::MakeCommandID("TiRe")) {
        // When nothing could be turned on the command is refused, but not added to mUnhandled.
        if (!QV::TimeRemapping::TurnOnForSelection(QV::GetActiveSequence())) return false;
        for (const auto& e : mViews)
            if (ZAF::WindowImpl* window = e.view->GetWindow()) window->Invalidate();
        return true;
    }
    if (ObeyInOutCommand(command.GetID())) return true;
    mUnhandled.push_back(command.GetID());
    return false;
}

bool Workspace::ObeyInOutCommand(ZAF::CommandID id) {
    using ZAF::FourCC;
    auto sequence = QV::GetActiveSequence();
    // Without an active sequence even the ids below are refused, so ObeyCommand lists them as
    // unhandled.
    if (!sequence) return false;
    auto engine = YM::PlaybackEngine::Find(sequence.Identity());
    // A sequence with no playback engine counts as having its playhead at zero.
    const qormediatypes::TickTime playhead = engine ? engine->GetCurrentTime() : qormediatypes::kTime_Zero;
    // Passing the invalid time as a point is how the clearing commands remove it.
    const qormediatypes::TickTime none = qormediatypes::kTime_Invalid;
    switch (id) {
        case FourCC("SSMI"):
            QV::SequenceActions::SetInPoint(sequence, playhead);
            return true;
        // At 25 frames a second with the playhead at 2 s the out point becomes 2.04 s, so marking
        // in and out on the same frame gives a range one frame long.
        case FourCC("SSMO"):
            // The out point ends the frame under the playhead.
            QV::SequenceActions::SetOutPoint(sequence, playhead + sequence->GetVideoFrameRate().FrameDuration());
            return true;
        case FourCC("ClIn"): case FourCC("CSMI"):
            QV::SequenceActions::SetInPoint(sequence, none);
            return true;
        case FourCC("ClOt"): case FourCC("CSMO"):
            QV::SequenceActions::SetOutPoint(sequence, none);
            return true;
        case FourCC("ClIO"): case FourCC("CSMB"):
            QV::SequenceActions::SetInOutPoint(sequence, none, none);
            return true;
        default:
            return false;
    }
}

void Workspace::ReceiveMessage(const qorcore::messaging::Message& message) {
    if (message.GetMessageID() == RUV::TimelineViewSwitchedToSceneView::ID()) {
        // Over the timeline's window, below the row of its view buttons.
        constexpr int kButtonRow = 30;
        ZAF::WindowImpl* window = nullptr;
        // The first view in creation order with a created window is taken. If there is none, the
        // message is dropped and mSceneView stays as it was.
        for (const Entry& e : mViews)
            if (!window && e.view->GetWindow() && e.view->GetWindow()->IsCreated()) window = e.view->GetWindow();
        if (!window) return;
        // Reset first, because the assignment alone would build the new scene view while the old
        // one still existed.
        mSceneView.reset();
        mSceneView = std::make_unique<RUV::SceneView>(window, QV::GetActiveSequence());
        const ZAF::Size size = window->GetSize();
        // A window of 800 by 600 gives the scene view a top of 30 and a height of 570; one less
        // than 30 high gives height 0 instead of a negative one.
        mSceneView->Create(ZAF::Rect::FromXYWH(0, kButtonRow, size.width, std::max(0, size.height - kButtonRow)), true);
        return;
    }
    if (message.GetMessageID() == RUV::TimelineViewSwitchedToTrackView::ID()) {
        // Invalidate has to come before the reset, while there is still an object to call it on.
        if (mSceneView) mSceneView->Invalidate();
        mSceneView.reset();
        return;
    }
    if (auto* question = qorcore::messaging::MessageCast<ORVIsViewOpen>(message)) {
        // This workspace holds the timeline views only: no narration or mixer view is ever open.
        question->answered = true;
        question->open = false;
        // A view counts as open only while its window exists, so one that was created but not yet
        // opened is reported as closed.
        for (const Entry& e : mViews)
            if (e.viewID == question->viewID && e.view->GetWindow() && e.view->GetWindow()->IsCreated()) question->open = true;
        return;
    }
    if (auto* closed = qorcore::messaging::MessageCast<CloseViewMessage>(message)) {
        // Views of that id whose window is gone are released. The release is posted: the
        // message comes from inside the view, which must not lose its last reference there.
        std::vector<InterfaceRef<IORVView>> gone;
        // The iterator advances only when nothing was erased, since erase already returns the next
        // entry. A view with the right id whose window still exists is kept.
        for (auto it = mViews.begin(); it != mViews.end();) {
            ZAF::WindowImpl* window = it->view->GetWindow();
            if (it->viewID == closed->viewID && (!window || !window->IsCreated())) {
                // Cleared now and not in the posted task, because the view may live on until that
                // task runs, by which time the workspace could be gone.
                it->view->SetSuperCommander(nullptr);
                gone.push_back(std::move(it->view));
                it = mViews.erase(it);
            } else {
                ++it;
            }
        }
        // The task owns the references, and clearing them when it runs drops them outside the
        // view's own call.
        if (!gone.empty()) qorcore::loop::UILoop::Instance().Post([gone = std::move(gone)]() mutable { gone.clear(); });
        return;
    }
    if (auto* switched = qorcore::messaging::MessageCast<ORVSwitchTimelineModeMessage>(message)) {
        mTimelineMode = switched->mode;
        // Each announcement counts, even one that repeats the current mode.
        ++mModeSwitches;
    }
}

}  // namespace ORV
