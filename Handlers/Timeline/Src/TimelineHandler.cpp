#include "TimelineHandler.h"
#include <algorithm>
#include "HostPolicy.h"
#include "LD/LDMessages.h"
#include "LD/LodestepManager.h"
#include "MasterVolumeView.h"
#include "MediaRequestCache.h"
#include "ORV/ORVMessages.h"
#include "ParewayEditor.h"
#include "QV/ActiveProject.h"
#include "QV/EffectsMask.h"
#include "QV/Pareway.h"
#include "QV/AllSequences.h"
#include "QV/SequenceMessages.h"
#include "QV/SequencePlayerAccess.h"
#include "RUV/TimelineMessages.h"
#include "TK/INotification.h"
#include "TK/IProperties.h"
#include "TK/ModelMessages.h"
#include "TK/PropertiesMessages.h"
#include "TimelineFonts.h"
#include "TimelineView.h"
#include "TrackTypeViewArea.h"
#include "TrackViewArea.h"
#include "Win/Win.h"
#include "YM/IPlayer.h"
#include "ZAF/Command.h"
#include "ZAF/ColorManager.h"
#include "ZAF/LocateSubClipMessage.h"
#include "ZAF/PlayerControl.h"
#include "ZAF/ScaleFactor.h"
#include "ZAF/ToolMessaging.h"
#include "qorcore/loop/UILoop.h"
#include "qorcore/utility/Contract.h"
#include "qorcore/utility/DebugTrace.h"

namespace Vantrel {

using qorcore::classref::InterfaceRef;
using qorcore::classref::NullInterfaceException;
using qorcore::classref::Unknown;
using qorcore::messaging::StationName;

namespace {

constexpr ZAF::CommandID Code(const char (&c)[5]) { return ZAF::FourCC(c); }

// The commands whose status the panel asks its command target for.
constexpr ZAF::CommandID kStatusCommands[] = {
    Code("ZmIn"), Code("ZmOt"), Code("ZmSq"), Code("Snap"), Code("TVta"), Code("TVtb"), Code("TAta"), Code("TAtb"),
    Code("Prvw"), Code("DPrv"), Code("DAPr"), Code("DVFX"), Code("DAFX"), Code("DTFX"), Code("DAtc"), Code("DVtc"),
    Code("ATrk"), 12213, 12214, Code("DTrk"), Code("DEmT"), Code("SHmt"), Code("SHat"), Code("SHvt"),
    Code("MchF"), Code("RVNS"), Code("EdPS"), Code("TSTr"), Code("Sped"), 11662, 13232, Code("StDM"),
    Code("GDMN"), Code("GDMP"), 5222, Code("CDMA"), Code("CBMA"), Code("CBMC"), Code("GBMP"), Code("GBMN"),
    Code("SBMC"), Code("SSMU"), Code("SSMX"), Code("SSMN"), Code("GSMX"), Code("GSMP"), Code("GSMN"), 5221,
    Code("CSMA"), Code("CSMN"), 5186, 17001, 17002, 17003, 17004, 17005, 17006, 17007, 17008,
};
// The commands that only ObeyCommand takes, besides the status commands.
constexpr ZAF::CommandID kObeyOnlyCommands[] = {Code("RplD"), Code("RotR"), Code("AAdk"), 5196, 5229, Code("AGDM"), 17009};

constexpr ZAF::CommandID kToggleModeForWorkflow = 5196;
constexpr ZAF::CommandID kToggleMode = 5229;
constexpr ZAF::CommandID kAudioMode = 12213;
constexpr ZAF::CommandID kNormalMode = 12214;

template <std::size_t N>
bool Contains(const ZAF::CommandID (&ids)[N], ZAF::CommandID id) {
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

const char* const kSnappingKey = "TL.PJSnappingState";
const char* const kFilterViewStation = "WCVFilterView";
constexpr std::uint32_t kQueryFailed = 0xA00A0001;

StationName& PanelStation() {
    static StationName station;
    return station;
}

InterfaceRef<TK::IProperties> ProjectProperties() {
    InterfaceRef<TK::IProperties> properties(GetCurrentProject());
    if (!properties) throw NullInterfaceException();
    return properties;
}

void PostReadOnlyWarning(const InterfaceRef<TK::IProperties>& properties) {
    TK::OverrideReadOnlyPropertyWarningMessage warning;
    warning.key = kSnappingKey;
    qorcore::messaging::PostMessageToUIThread(properties->GetPropertiesStationName(), warning, false);
}

// The video track stack of a view's track area, when it has one.
TrackTypeViewArea* VideoTrackStack(TimelineView* view) {
    if (!view) return nullptr;
    auto area = view->GetTrackViewArea();
    return area ? area->GetVideoTrackTypeViewArea() : nullptr;
}

// Whether the sequence offers what the master volume view binds to.
bool HasAudioTrackGroup(const InterfaceRef<TK::ISequence>& sequence) {
    return sequence && sequence->GetTrackGroup(TK::kMediaType_Audio);
}

}  // namespace

InterfaceRef<TK::IProject> GetCurrentProject() { return QV::GetProject(); }

// ---- construction and destruction

TimelineHandler::TimelineHandler(ZAF::SubView* parent) : ZAF::WindowImpl(parent) {
    mOwnStation = qorcore::messaging::RegisterUniqueStation("timeline.panel");
    mPanelStation = qorcore::messaging::RegisterUniqueStation("timeline.panel.drag");
    const StationName previousPanelStation = PanelStation();
    PanelStation() = mPanelStation;
    qorcore::messaging::AddListener(QV::kStation_SequenceActivation, this);
    qorcore::messaging::AddListener(ZAF::ToolMessaging::kStation_Tool, this);
    qorcore::messaging::AddListener(QV::kStation_LocateClip, this);
    qorcore::messaging::AddListener(RUV::kStation_SnappingStatus, this);
    qorcore::messaging::AddListener(kFilterViewStation, this);
    try {
        ReadSnappingFromProject();
    } catch (...) {
        // The panel never existed: give its stations up and leave the newest panel's name.
        qorcore::messaging::RemoveListenerFromAllStations(this);
        qorcore::messaging::DisposeStation(mOwnStation);
        qorcore::messaging::DisposeStation(mPanelStation);
        PanelStation() = previousPanelStation;
        throw;
    }
}

void TimelineHandler::ReadSnappingFromProject() {
    InterfaceRef<TK::IProperties> properties = ProjectProperties();
    properties->PrepareProperties();
    if (properties->HasProperty(kSnappingKey)) {
        TK::SerializeableValue<bool> value(true);
        if (properties->GetValue(kSnappingKey, value)) mSnapping = value.GetValue();
    } else if (!properties->IsReadOnly(kSnappingKey)) {
        properties->SetValue(kSnappingKey, TK::SerializeableValue<bool>(true), true);
    } else {
        PostReadOnlyWarning(properties);
    }
}

TimelineHandler::~TimelineHandler() {
    // Leave every station first, so that no message reaches a panel half torn down.
    qorcore::messaging::RemoveListener(QV::kStation_SequenceActivation, this);
    qorcore::messaging::RemoveListener(ZAF::ToolMessaging::kStation_Tool, this);
    qorcore::messaging::RemoveListener(QV::kStation_LocateClip, this);
    qorcore::messaging::RemoveListener(RUV::kStation_SnappingStatus, this);
    qorcore::messaging::RemoveListener(kFilterViewStation, this);
    for (const auto& station : mSequenceStations) qorcore::messaging::RemoveListener(station, this);
    mSequenceStations.clear();

    mShuttingDown = true;
    ShutdownMediaRequests();
    for (TimelineView* view : mTimelineViews) {
        if (view->IsCreated()) {
            view->Hide();
            view->Destroy();
        }
    }
    mTimelineViews.clear();
    mTimelineView.reset();
    mCommandTargetOverride = nullptr;
    ResetTimelineFonts();
    QV::Pareway::ShutdownPareway();
    ParewayEditor::ReleaseInstance();
    QV::EffectsMask::ShutdownEffectsMask();
    // Each panel gives up its own drag-group station, whichever panel is the newest.
    qorcore::messaging::DisposeStation(mPanelStation);
    qorcore::messaging::DisposeStation(mOwnStation);
}

// ---- Unknown and ORV::IORVView

std::uint32_t TimelineHandler::AddRef() const noexcept { return ++mRefCount; }

std::uint32_t TimelineHandler::Release() const noexcept {
    const std::uint32_t left = --mRefCount;
    if (left == 0) delete this;
    return left;
}

std::uint32_t TimelineHandler::RefCount() const noexcept { return mRefCount.load(); }

void* TimelineHandler::QueryInterfaceRaw(const qorcore::classref::GUID& iid) noexcept {
    if (iid == ORV::IORVView::kIID) return static_cast<ORV::IORVView*>(this);
    if (iid == Unknown::kIID) return CanonicalUnknown();
    return nullptr;
}

std::uint32_t TimelineHandler::QueryInterface(const qorcore::classref::GUID& iid, void** out) noexcept {
    if (!out) return kQueryFailed;
    *out = iid == ORV::IORVView::kIID ? static_cast<ORV::IORVView*>(this) : nullptr;
    return *out ? 0 : kQueryFailed;
}

Unknown* TimelineHandler::CanonicalUnknown() noexcept { return static_cast<Unknown*>(static_cast<ORV::IORVView*>(this)); }

InterfaceRef<Unknown> TimelineHandler::GetInterfaceRef() { return InterfaceRef<Unknown>(CanonicalUnknown()); }

void TimelineHandler::SetSuperCommander(ZAF::Commander* commander) { ZAF::Commander::SetSuperCommander(commander); }
ZAF::WindowImpl* TimelineHandler::GetWindow() noexcept { return this; }
bool TimelineHandler::IsFloating() const { return false; }
void TimelineHandler::OnWorkspaceActivated() {}

ORV::ViewSize TimelineHandler::GetPreferredSize() const {
    return {GetSystemMetrics(SM_CXMAXIMIZED), GetSystemMetrics(SM_CYMAXIMIZED) / 3};
}

std::int32_t TimelineHandler::GetHelpTopic(std::wstring& topic) const {
    topic.clear();
    return 0;
}

void TimelineHandler::GetViewContext(InterfaceRef<Unknown>& context) const { context.Reset(); }

std::int32_t TimelineHandler::GetViewTitle(std::wstring& title) const {
    title.clear();
    return 0;
}

void TimelineHandler::OnLodestepStep(std::int32_t stepID, std::int32_t value1, std::int32_t value2) {
    if (mTimelineView) mTimelineView->OnLodestepStep(stepID, value1, value2);
}

void TimelineHandler::OnLodestepStepDone(std::int32_t stepID, std::int32_t value1, std::int32_t value2) {
    if (mTimelineView) mTimelineView->OnLodestepStepDone(stepID, value1, value2);
}

void TimelineHandler::OnLodestepArrow(std::int32_t stepID) {
    if (mTimelineView) mTimelineView->OnLodestepArrowStep(stepID);
}

void TimelineHandler::OnWorkspaceLayoutChanged() {}

// ---- own operations

TK::ProjectSettings TimelineHandler::GetProjectSettings() {
    InterfaceRef<TK::IProject> project = GetCurrentProject();
    return project->GetSettings();
}

std::string TimelineHandler::GetShortcutContextNameCopy() { return GetShortcutContextName(); }

const std::string& TimelineHandler::GetShortcutContextName() {
    static const std::string name = "timeline";
    return name;
}

StationName TimelineHandler::GetPanelStation() { return PanelStation(); }

int TimelineHandler::GetMasterVolumeWidth() {
    static const int width = static_cast<int>(ZAF::GetViewScaleFactor() * 90);
    return width;
}

ZAF::SubView* TimelineHandler::KeyboardHome() const {
    TimelineView* view = GetCommandTarget();
    if (!view || !view->IsCreated()) return nullptr;
    const auto area = view->GetTrackViewArea();
    return area && area->IsCreated() ? static_cast<ZAF::SubView*>(area.get()) : view;
}

int TimelineHandler::MasterStripWidth() const {
    // A master track of many channels widens the strip; otherwise it keeps its design width.
    const InterfaceRef<TK::IAudioTrack> master(mCurrentSequence ? mCurrentSequence->GetMasterTrack() : InterfaceRef<TK::ITrack>());
    if (!master) return GetMasterVolumeWidth();
    return std::max(GetMasterVolumeWidth(),
                    MasterVolumeView::PreferredWidthFor(MasterVolumeView::ChannelCountForChannelType(master->GetChannelType())));
}

TimelineView* TimelineHandler::GetCommandTarget() const noexcept {
    if (mCommandTargetOverride) return mCommandTargetOverride;
    return mTimelineViews.empty() ? nullptr : mTimelineViews.back();
}

// ---- window part

void TimelineHandler::Show(bool show) {
    if (mTimelineView && mTimelineView->IsCreated()) mTimelineView->Show(show);
}

void TimelineHandler::FinishCreateSelf(const ZAF::Rect& bounds) {
    DeleteTimelineView();
    DeleteMasterVolumeView();
    mTimelineMode = kMode_Normal;
    const auto sequences = QV::GetAllSequences();
    CreateTimelineViewForMode(ZAF::Rect::FromXYWH(0, 0, bounds.Width(), bounds.Height()), Variant::kWindowCreation,
                              sequences.empty() ? InterfaceRef<TK::ISequence>() : sequences.front());
}

void TimelineHandler::DestroySelf() {
    DeleteTimelineView();
    DeleteMasterVolumeView();
    mCurrentSequence.Reset();
    mTimelineViews.clear();
}

void TimelineHandler::SetSizeSelf(const ZAF::Size& size) {
    if (!mTimelineView || !mTimelineView->IsCreated()) return;
    const int width = size.width - (IsAudioMode() ? MasterStripWidth() : 0);
    mTimelineView->SetBounds(ZAF::Rect::FromXYWH(0, 0, width, size.height));
    if (IsAudioMode() && mMasterVolumeView) {
        const ZAF::Rect view = mTimelineView->GetBounds();
        const ZAF::Rect client = ClientRect();
        mMasterVolumeView->SetBounds(ZAF::Rect{view.right, view.top, client.right, client.bottom});
    }
}

bool TimelineHandler::MouseWheelSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods, int delta) {
    if (mTimelineView && mTimelineView->IsCreated()) return mTimelineView->VerticalScrollSelf(p, mods, delta);
    return false;
}

bool TimelineHandler::HorizontalScrollSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods, int delta) {
    if (mTimelineView && mTimelineView->IsCreated()) mTimelineView->HorizontalScroll(p, mods, delta);
    return true;
}

void TimelineHandler::OnClose() {
    Destroy();
    ORV::CloseViewMessage closed;
    closed.viewID = ORV::kTimelineViewID;
    qorcore::messaging::BroadcastMessage(ORV::kStation_Workspace, closed);
}

void TimelineHandler::EraseBackgroundSelf(ZAF::DC& dc) {
    dc.FillRect(ClientRect(), ZAF::ColorManager::GetRGBA(ZAF::kColor_WindowBackground));
}

bool TimelineHandler::WantsPanEvents() {
    if (!mTimelineView || !mTimelineView->IsCreated()) return false;
    return !mTimelineView->HasSelection();
}

// ---- views

void TimelineHandler::CreateTimelineViewForMode(const ZAF::Rect& rect, Variant variant,
                                                const InterfaceRef<TK::ISequence>& sequence) {
    mTimelineView = std::make_unique<TimelineView>(this, GetShortcutContextName(), mTimelineMode);
    TimelineView* view = mTimelineView.get();
    if (variant == Variant::kWindowCreation) view->SetSnappingState(mSnapping);
    mCurrentSequence = sequence;
    view->SetSequence(mCurrentSequence);
    if (variant == Variant::kWindowCreation) {
        view->Create("TimelineView", this, rect, true, true);
    } else {
        view->Create("TimelineView", this, rect, true, false);
        view->Show(true);
    }
    mTimelineViews.push_back(view);
    if (variant == Variant::kModeSwitch) view->SetSnappingState(mSnapping);
}

void TimelineHandler::CreateMasterVolumeView() {
    // The master track comes from the sequence, which owns the audio group's master track.
    if (!mCurrentSequence->GetTrackGroup(TK::kMediaType_Audio)) throw NullInterfaceException();
    const ZAF::Rect view = mTimelineView ? mTimelineView->GetBounds() : ZAF::Rect{};
    const ZAF::Rect client = ClientRect();
    const ZAF::Rect rect{view.right, 0, client.right, client.bottom};
    mMasterVolumeView = std::make_unique<MasterVolumeView>(this, mCurrentSequence, mCurrentSequence->GetMasterTrack(),
                                                           mOwnStation);
    mMasterVolumeView->SetCommandTarget([this]() -> ZAF::SubView* { return KeyboardHome(); });
    mMasterVolumeView->SetSequence(mCurrentSequence);
    mMasterVolumeView->Create("MasterVolume", this, rect, true, true);
}

void TimelineHandler::DeleteTimelineView() {
    if (!mTimelineView) return;
    TimelineView* view = mTimelineView.get();
    if (view->IsCreated()) view->Destroy();
    mTimelineViews.erase(std::remove(mTimelineViews.begin(), mTimelineViews.end(), view), mTimelineViews.end());
    // A deleted view can no longer be the command target.
    if (mCommandTargetOverride == view) mCommandTargetOverride = nullptr;
    mTimelineView.reset();
}

void TimelineHandler::DeleteMasterVolumeView() {
    if (!mMasterVolumeView) return;
    if (mMasterVolumeView->IsCreated()) mMasterVolumeView->Destroy();
    mMasterVolumeView.reset();
}

// ---- commands

bool TimelineHandler::FindCommandStatus(ZAF::CommandID id, bool& enabled, bool& checked, ZAF::MenuMark& mark,
                                        std::wstring& text) {
    if (!Contains(kStatusCommands, id)) return false;
    TimelineView* target = GetCommandTarget();
    return target && target->FindCommandStatus(id, enabled, checked, mark, text);
}

bool TimelineHandler::ObeyCommand(const ZAF::Command& command) {
    const ZAF::CommandID id = command.GetID();
    if (!Contains(kStatusCommands, id) && !Contains(kObeyOnlyCommands, id)) return false;
    return HandleViewCommand(command);
}

bool TimelineHandler::HandleViewCommand(const ZAF::Command& command) {
    switch (command.GetID()) {
        case kToggleModeForWorkflow: {
            SwitchTimelineMode(IsAudioMode() ? kMode_Normal : kMode_Audio);
            LD::LodestepManager* manager = LD::LodestepManager::Instance();
            if (!manager) throw NullInterfaceException();
            if (manager->IsActive()) qorcore::messaging::BroadcastMessage(LD::kStation_Manager, LD::LDStepDoneMessage());
            return true;
        }
        case kToggleMode:
            SwitchTimelineMode(IsAudioMode() ? kMode_Normal : kMode_Audio);
            return true;
        case kAudioMode:
            SwitchTimelineMode(kMode_Audio);
            return true;
        case kNormalMode:
            SwitchTimelineMode(kMode_Normal);
            return true;
        default: {
            TimelineView* target = GetCommandTarget();
            return target && target->ObeyCommand(command);
        }
    }
}

// ---- messages

void TimelineHandler::ReceiveMessage(const qorcore::messaging::Message& message) {
    using namespace qorcore::messaging;
    namespace Tools = ZAF::ToolMessaging;
    if (auto* m = MessageCast<QV::SequenceOpenedMessage>(message)) return OnSequenceOpened(m->sequence);
    if (auto* m = MessageCast<QV::SequenceActivatedMessage>(message)) return OnSequenceActivated(m->sequence);
    if (auto* m = MessageCast<QV::SequenceClosedMessage>(message)) return OnSequenceClosed(m->sequence);
    if (MessageCast<Tools::PointerToolSelectedMessage>(message)) return SetTool(100);
    if (MessageCast<Tools::TrackSelectForwardToolSelectedMessage>(message)) return SetTool(200);
    if (MessageCast<Tools::RippleToolSelectedMessage>(message)) return SetTool(400);
    if (MessageCast<Tools::RollToolSelectedMessage>(message)) return SetTool(300);
    if (MessageCast<Tools::RateStretchToolSelectedMessage>(message)) return SetTool(140);
    if (MessageCast<Tools::RazorToolSelectedMessage>(message)) return SetTool(700);
    if (MessageCast<Tools::SlipToolSelectedMessage>(message)) return SetTool(500);
    if (MessageCast<Tools::SlideToolSelectedMessage>(message)) return SetTool(600);
    if (MessageCast<Tools::PenToolSelectedMessage>(message)) return SetTool(1100);
    if (MessageCast<Tools::HandToolSelectedMessage>(message)) return SetTool(900);
    if (MessageCast<Tools::ZoomToolSelectedMessage>(message)) return SetTool(800);
    if (auto* m = MessageCast<ZAF::LocateSubClipMessage>(message)) return OnLocateSubClip(m->sequence, m->item);
    if (MessageCast<RUV::TimelineSnappingStateRequestMessage>(message)) return BroadcastSnappingState();
    if (auto* m = MessageCast<RUV::SwitchTimelineMode>(message)) {
        SwitchTimelineMode(m->mode);
        return;
    }
}

void TimelineHandler::SetTool(std::uint32_t toolID) {
    mCurrentTool = toolID;
    for (TimelineView* view : mTimelineViews) view->SetTool(toolID);
}

void TimelineHandler::ToggleSnapping() {
    SetSnappingState(!mSnapping);
    BroadcastSnappingState();
}

void TimelineHandler::SetSnappingState(bool snapping) {
    mSnapping = snapping;
    InterfaceRef<TK::IProperties> properties = ProjectProperties();
    if (properties->IsReadOnly(kSnappingKey))
        PostReadOnlyWarning(properties);
    else
        properties->SetValue(kSnappingKey, TK::SerializeableValue<bool>(snapping), true);
    for (TimelineView* view : mTimelineViews)
        if (view->IsCreated()) view->SetSnappingState(snapping);
}

void TimelineHandler::BroadcastSnappingState() {
    RUV::TimelineSnappingStateChangedMessage changed;
    changed.snapping = mSnapping;
    qorcore::messaging::BroadcastMessage(RUV::kStation_SnappingStatus, changed);
}

// ---- sequences

void TimelineHandler::OnSequenceOpened(const InterfaceRef<TK::ISequence>& sequence) {
    if (mShuttingDown) return;
    const bool known = std::any_of(mKnownSequences.begin(), mKnownSequences.end(),
                                   [&](const auto& s) { return s == sequence; });
    if (sequence && !known) mKnownSequences.push_back(sequence);
    if (sequence) {
        InterfaceRef<TK::INotification> notification(sequence);
        if (!notification) throw NullInterfaceException();
        const StationName station = notification->GetStationName();
        // A sequence opened again is joined once.
        if (std::find(mSequenceStations.begin(), mSequenceStations.end(), station) == mSequenceStations.end()) {
            qorcore::messaging::AddListener(station, this);
            mSequenceStations.push_back(station);
        }
    }
    mCurrentSequence = sequence;
    if (mTimelineView) {
        mTimelineView->SetSequence(sequence);
        if (mTimelineView->IsCreated()) mTimelineView->Show(true);
    }
    if (sequence && IsAudioMode() && mMasterVolumeView) mMasterVolumeView->SetSequence(mCurrentSequence);
}

void TimelineHandler::OnSequenceActivated(const InterfaceRef<TK::ISequence>& sequence) {
    if (mShuttingDown) return;
    if (sequence == mCurrentSequence) return;
    mCurrentSequence = sequence;
    const bool known = std::any_of(mKnownSequences.begin(), mKnownSequences.end(),
                                   [&](const auto& s) { return s == sequence; });
    if (sequence && !known) mKnownSequences.push_back(sequence);
}

void TimelineHandler::OnSequenceClosed(const InterfaceRef<TK::ISequence>& sequence) {
    const TK::ISequence* inSequence = sequence.Get();
    QOR_CONTRACT(inSequence != 0);
    mKnownSequences.erase(std::remove_if(mKnownSequences.begin(), mKnownSequences.end(),
                                         [&](const auto& s) { return s == sequence; }),
                          mKnownSequences.end());
    LeaveSequenceStation(sequence);
    if (sequence == mCurrentSequence) {
        mCurrentSequence.Reset();
        if (mTimelineView && mTimelineView->IsCreated()) mTimelineView->ReleasePlayer();
    }
}

void TimelineHandler::LeaveSequenceStation(const InterfaceRef<TK::ISequence>& sequence) {
    InterfaceRef<TK::INotification> notification(sequence);
    if (!notification) return;
    const StationName station = notification->GetStationName();
    auto it = std::find(mSequenceStations.begin(), mSequenceStations.end(), station);
    if (it == mSequenceStations.end()) return;
    qorcore::messaging::RemoveListener(station, this);
    mSequenceStations.erase(it);
}

void TimelineHandler::OnLocateSubClip(const InterfaceRef<TK::ISequence>& sequence,
                                      const InterfaceRef<TK::ITrackItem>& item) {
    if (!sequence) return;
    for (TimelineView* view : mTimelineViews) view->LocateSubClip(sequence, item);
}

// ---- mode switch

void TimelineHandler::StopPlayersAndWait() {
    InterfaceRef<TK::IProject> project = GetCurrentProject();
    if (!project) return;
    InterfaceRef<YM::IPlayer> player;
    if (QV::GetSequencePlayer(QV::GetActiveSequence(), project->GetSettings(), 0, player) < 0) return;
    // An empty player is a failed query too: there is nothing to stop.
    if (!player) return;
    if (player->GetState() != YM::kPlayerState_Stopped) ZAF::PlayerControl::StopAllPlayers();
    std::uint32_t waited = 0;
    while (player->GetState() != YM::kPlayerState_Stopped) {
        if (waited >= host::policy::kPlayerStopWaitLimitMs) {
            qorcore::utility::DebugTrace("TimelineHandler: the players did not stop in time; switching the mode anyway");
            return;
        }
        qorcore::loop::UILoop::Instance().Sleep(host::policy::kPlayerStopPollMs);
        waited += host::policy::kPlayerStopPollMs;
    }
}

bool TimelineHandler::SwitchTimelineMode(std::uint8_t mode) {
    if (mode == mTimelineMode) return true;
    if (mode != kMode_Normal && mode != kMode_Audio) {
        qorcore::utility::DebugTrace("TimelineHandler: unknown timeline mode " + std::to_string(mode) + "; ignored");
        return false;
    }
    // The new view shows the sequence the old one showed (the active one when it showed none).
    InterfaceRef<TK::ISequence> sequence = mTimelineView ? mTimelineView->GetSequence() : InterfaceRef<TK::ISequence>();
    if (!sequence) sequence = QV::GetActiveSequence();
    if (mode == kMode_Audio && !HasAudioTrackGroup(sequence)) {
        qorcore::utility::DebugTrace("TimelineHandler: the audio mode needs a sequence with audio tracks; the mode stays");
        return false;
    }

    StopPlayersAndWait();

    ORV::ORVSwitchTimelineModeMessage switched;
    switched.mode = mode;
    qorcore::messaging::BroadcastMessage(ORV::kStation_Workspace, switched);

    bool remembered = false;
    int scrollPosition = 0;
    bool showAudio = true;
    bool showVideo = true;
    if (mTimelineView && mTimelineView->IsCreated()) {
        if (TrackTypeViewArea* stack = VideoTrackStack(mTimelineView.get())) {
            remembered = true;
            scrollPosition = stack->GetScrollPosition();
            showAudio = stack->IsShowingAudioTracks();
            showVideo = stack->IsShowingVideoTracks();
        }
        DeleteTimelineView();
    }
    DeleteMasterVolumeView();

    const std::uint8_t oldMode = mTimelineMode;
    mTimelineMode = mode;
    auto rectForMode = [this] {
        const ZAF::Rect client = ClientRect();
        return ZAF::Rect::FromXYWH(0, 0, client.Width() - (IsAudioMode() ? MasterStripWidth() : 0), client.Height());
    };
    try {
        CreateTimelineViewForMode(rectForMode(), Variant::kModeSwitch, sequence);
        if (remembered) {
            if (TrackTypeViewArea* stack = VideoTrackStack(mTimelineView.get())) {
                if (stack->IsShowingAudioTracks() != showAudio) stack->ToggleShowAudioTracks();
                if (stack->IsShowingVideoTracks() != showVideo) stack->ToggleShowVideoTracks();
                stack->SetScrollPosition(scrollPosition);
                stack->LayoutScrollBar();
            }
        }
        if (IsAudioMode()) CreateMasterVolumeView();
        // The keyboard focus went with the old view: it comes back in the new one.
        if (!ZAF::SubView::GetFocus())
            if (ZAF::SubView* home = KeyboardHome()) home->SetFocus();
    } catch (const std::exception& e) {
        // Put the old mode back whole, and tell the workspace it stayed.
        qorcore::utility::DebugTrace(std::string("TimelineHandler: the mode switch failed (") + e.what() +
                                     "); the old mode stays");
        DeleteTimelineView();
        DeleteMasterVolumeView();
        mTimelineMode = oldMode;
        switched.mode = oldMode;
        qorcore::messaging::BroadcastMessage(ORV::kStation_Workspace, switched);
        CreateTimelineViewForMode(rectForMode(), Variant::kModeSwitch, sequence);
        if (IsAudioMode() && HasAudioTrackGroup(mCurrentSequence)) CreateMasterVolumeView();
        return false;
    }
    return true;
}

}  // namespace Vantrel
