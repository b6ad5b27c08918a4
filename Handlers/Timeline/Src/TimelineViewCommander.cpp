/*
 * Works out the status of a timeline view's commands and carries them out. A status request passes
 * the kFiltered test in FindCommandStatus, then ComputeCommandStatus reads the view's sequence,
 * player, markers and in and out points afresh. ObeyCommand routes a command by its id: to the
 * track area, to a handler, to the view, or at the end to ObeyMarkerCommand. Both paths use
 * kForwarded and MappedTrackAreaID, so for the ids those cover the track area gives the status and
 * does the work. HandleNavigation turns a numbered request into a command and sends it down the
 * same path.
 */
#include "TimelineViewCommander.h"
#include <algorithm>
#include <array>
#include "QV/SequenceAlignment.h"
#include "QV/SequencePointActions.h"
#include "RUV/SequencePlayer.h"
#include "TK/IMarkers.h"
#include "TimelineView.h"
#include "TrackViewArea.h"

namespace Vantrel {

namespace {

using ZAF::FourCC;
using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

// The ids whose status the commander computes.
constexpr std::array<ZAF::CommandID, 121> kFiltered = {
    FourCC("ExMv"), FourCC("ExFr"), FourCC("ExAu"), FourCC("ExTp"), FourCC("ExDv"), FourCC("ExED"), FourCC("Prvw"),
    FourCC("DPrv"), FourCC("DAPr"), FourCC("Snap"), FourCC("ZmIn"), FourCC("ZmOt"), 5147,           5195,
    12213,          12214,          FourCC("SSMI"), FourCC("SSMO"), FourCC("SSMA"), FourCC("CSMB"), FourCC("ClIO"),
    FourCC("CSMI"), FourCC("ClIn"), FourCC("CSMO"), FourCC("ClOt"), FourCC("SSMU"), FourCC("SUnM"), FourCC("SSMN"),
    FourCC("SSMX"), FourCC("SNNM"), FourCC("GSMX"), FourCC("GSMP"), FourCC("GSMN"), FourCC("CSMC"), FourCC("CSMA"),
    FourCC("CSMN"), FourCC("EdSM"), FourCC("GSMI"), FourCC("GoIn"), FourCC("GSMO"), FourCC("GoOt"), FourCC("ShSM"),
    FourCC("StDM"), FourCC("SMDM"), FourCC("SSDM"), FourCC("STDM"), FourCC("GDMN"), FourCC("GDMP"), FourCC("CDMC"),
    FourCC("CDMA"), FourCC("AGDM"), 5222,           5221,           FourCC("ShDM"), FourCC("EdDM"), FourCC("IERC"),
    FourCC("EERC"), FourCC("PrTE"), FourCC("NeTE"), 5174,           5175,           FourCC("GoSS"), FourCC("GoSE"),
    FourCC("PvEd"), FourCC("NxEd"), FourCC("StB5"), FourCC("StF5"), 5182,           5183,           5184,
    5185,           5187,           FourCC("StpB"), FourCC("StpF"), FourCC("ZmSq"), 5161,           5162,
    FourCC("TVta"), FourCC("TVtb"), FourCC("TAta"), FourCC("TAtb"), FourCC("DVFX"), FourCC("DAFX"), FourCC("DTFX"),
    FourCC("DAtc"), FourCC("DVtc"), FourCC("ATrk"), FourCC("DTrk"), FourCC("DEmT"), FourCC("SHmt"), FourCC("SHat"),
    FourCC("SHvt"), FourCC("MchF"), FourCC("RVNS"), FourCC("CBMA"), FourCC("CBMC"), FourCC("GBMP"), FourCC("GBMN"),
    FourCC("SBMC"), FourCC("DeBe"), 5142,           5143,           5144,           5186,           FourCC("RplD"),
    FourCC("RotR"), 5400,           5401,           5402,           FourCC("TSTr"), 11662,          FourCC("Sped"),
    5517,           13232,          17001,          17002,          17003,          17004,          17005,
    17006,          17007,
};

// The ids of the track area that its own commander answers and carries out.
constexpr std::array<ZAF::CommandID, 27> kForwarded = {
    FourCC("TVta"), FourCC("TVtb"), FourCC("TAta"), FourCC("TAtb"), FourCC("DVFX"), FourCC("DAFX"), FourCC("DTFX"),
    FourCC("DAtc"), FourCC("DVtc"), FourCC("ATrk"), FourCC("DTrk"), FourCC("DEmT"), FourCC("SHmt"), FourCC("SHat"),
    FourCC("SHvt"), FourCC("MchF"), FourCC("RVNS"), FourCC("DeBe"), 5142,           5143,           5144,
    5186,           FourCC("RplD"), FourCC("RotR"), FourCC("Sped"), FourCC("SPrp"), FourCC("AAdk"),
};

// 17001 to 17007 (and 17009) stand for track-area commands under other ids.
ZAF::CommandID MappedTrackAreaID(ZAF::CommandID id) {
    // 0 means "no mapping", so ObeyCommand can use the result as its test. 17008 is left out
    // because ObeyCommand hands it to the view itself.
    switch (id) {
        case 17001: return FourCC("sall");
        case 17002: return FourCC("DslA");
        case 17003: return FourCC("cut ");
        case 17004: return FourCC("copy");
        case 17005: return 57637;
        case 17006: return FourCC("clea");
        case 17007: return FourCC("Link");
        case 17009: return 11348;
        default: return 0;
    }
}

// Takes the list as auto because kFiltered and kForwarded are arrays of different sizes, hence
// different types. The search is linear and needs no sorted order.
bool Contains(const auto& list, ZAF::CommandID id) { return std::find(list.begin(), list.end(), id) != list.end(); }

// kAt, kNext and kPrevious compare with a given time, strictly for the last two; kAny ignores the
// time.
enum class MarkerQuery { kAt, kNext, kPrevious, kAny };

// Whether a marker of the wanted kinds lies at, after or before the time, or exists at all.
bool HasMarker(const InterfaceRef<TK::IMarkers>& markers, bool (*wanted)(TK::MarkerKind), MarkerQuery query, TickTime t) {
    // An empty list counts as no markers, so the "set marker" commands, which ask for !kAt, come
    // out enabled and the "go to" and "clear" ones disabled.
    if (!markers) return false;
    for (const auto& marker : markers->GetMarkers()) {
        if (!wanted(marker->GetKind())) continue;
        const TickTime m = marker->GetTime();
        // With markers at 2 and 5 and t = 5, kAt holds, kPrevious holds through 2, kNext fails
        // because 5 > 5 is false, and kAny holds at the first wanted marker.
        if (query == MarkerQuery::kAny || (query == MarkerQuery::kAt && m == t) || (query == MarkerQuery::kNext && m > t) ||
            (query == MarkerQuery::kPrevious && m < t))
            return true;
    }
    return false;
}

// Plain functions, so they can be passed as HasMarker's function pointer. Sequence and beat
// markers share one list, and this test keeps them apart.
bool IsSequenceKind(TK::MarkerKind k) { return k == TK::MarkerKind::kSequence; }
bool IsBeatKind(TK::MarkerKind k) { return k == TK::MarkerKind::kBeat; }

}  // namespace

// Keeps a bare pointer that the methods use without a null test: the view must be non-null and
// outlive the commander, which does not delete it.
TimelineViewCommander::TimelineViewCommander(TimelineView* owner) : mOwner(owner) {}

TimelineViewCommander::~TimelineViewCommander() = default;

// An id that ObeyCommand acts on is not necessarily listed: 'SpCl', 5167 and 17008 are obeyed but
// get no status here.
bool TimelineViewCommander::IsFilteredID(ZAF::CommandID id) { return Contains(kFiltered, id); }

bool TimelineViewCommander::FindCommandStatus(ZAF::CommandID id, bool& enabled, bool& checked, ZAF::MenuMark& mark,
                                              std::wstring& text) {
    if (!IsFilteredID(id)) return false;
    return ComputeCommandStatus(id, enabled, checked, mark, text);
}

// A true result means the status was answered, false that it was not. In the cases below, checked
// is set to true but never cleared, and a few cases leave enabled alone, so the caller must give
// both a starting value.
bool TimelineViewCommander::ComputeCommandStatus(ZAF::CommandID id, bool& enabled, bool& checked, ZAF::MenuMark& mark,
                                                 std::wstring& text) {
    InterfaceRef<TK::ISequence> sequence = mOwner->GetSequence();
    // Everything below reads from the sequence, so without one no id is answered, not even those
    // of the track area.
    if (!sequence) return false;
    auto area = mOwner->GetTrackViewArea();
    // Must come before the switch, whose default would otherwise enable these ids without asking
    // the area. With no area the id stays unanswered.
    if (Contains(kForwarded, id)) return area && area->FindCommandStatus(id, enabled, checked, mark, text);
    // The area is asked about the mapped id: 17003 gets the status of 'cut ', so both ids show the
    // same state.
    if (id >= 17001 && id <= 17007) return area && area->FindCommandStatus(MappedTrackAreaID(id), enabled, checked, mark, text);

    auto player = mOwner->GetSequencePlayer();
    // Without a player the position is zero, and the marker queries below are then made from the
    // start.
    const TickTime position = player ? player->GetCurrentPosition() : qormediatypes::kTime_Zero;
    // The conversion gives an empty reference when the sequence does not offer the interface, so
    // it is tested before GetMarkers is called on it.
    const InterfaceRef<TK::IMarkers> markers = InterfaceRef<TK::IMarkerOwner>(sequence)
                                                   ? InterfaceRef<TK::IMarkerOwner>(sequence)->GetMarkers()
                                                   : InterfaceRef<TK::IMarkers>();
    const InterfaceRef<TK::IMarkers> discMarkers = InterfaceRef<TK::IDVDMarkerOwner>(sequence)
                                                       ? InterfaceRef<TK::IDVDMarkerOwner>(sequence)->GetDVDMarkers()
                                                       : InterfaceRef<TK::IMarkers>();
    // Either point is kTime_Invalid when it is not set; the clear commands below test for that.
    const TickTime in = QV::SequenceActions::GetInPoint(sequence);
    const TickTime out = QV::SequenceActions::GetOutPoint(sequence);
    // These capture by reference and use the position read above, so one status call measures all
    // its marker queries from the same time.
    auto sequenceMarker = [&](MarkerQuery q) { return HasMarker(markers, IsSequenceKind, q, position); };
    auto beatMarker = [&](MarkerQuery q) { return HasMarker(markers, IsBeatKind, q, position); };
    auto discMarker = [&](MarkerQuery q) { return HasMarker(discMarkers, TK::IsDiscMarkerKind, q, position); };

    switch (id) {
        // False leaves enabled and checked as the caller passed them, which is not the same as
        // answering "disabled".
        case FourCC("ExMv"): case FourCC("ExFr"): case FourCC("ExAu"): case FourCC("ExDv"): case FourCC("ExED"):
        case FourCC("SUnM"): case FourCC("SNNM"): case 5187: case 5401:
            return false;
        case FourCC("Snap"):
            enabled = true;
            if (mOwner->GetSnappingState()) checked = true;
            return true;
        case FourCC("ShSM"):
            enabled = true;
            if (mOwner->GetSequenceMarkersShown()) checked = true;
            return true;
        case FourCC("ShDM"):
            enabled = true;
            if (mOwner->GetDVDMarkersShown()) checked = true;
            return true;
        case 5195:
            // The command itself can always be used; the check mark shows whether the sequence has
            // a frame alignment other than 0.
            enabled = true;
            if (QV::SequenceActions::GetFrameAlignment(sequence) != 0) checked = true;
            return true;
        case FourCC("ClIn"): case FourCC("CSMI"):
            enabled = in != qormediatypes::kTime_Invalid;
            return true;
        case FourCC("ClOt"): case FourCC("CSMO"):
            enabled = out != qormediatypes::kTime_Invalid;
            return true;
        case FourCC("ClIO"): case FourCC("CSMB"):
            // Needs both points: with an in point but no out point, 'ClIn' is enabled and 'ClIO'
            // is not.
            enabled = in != qormediatypes::kTime_Invalid && out != qormediatypes::kTime_Invalid;
            return true;
        case FourCC("SSMA"):
            enabled = area && area->HasAnySelection();
            return true;
        case FourCC("SSMU"): case FourCC("SSMN"): case FourCC("SSMX"):
            // One marker per time: where a sequence marker already sits at the playhead, the add
            // commands are disabled and clear and edit are enabled instead.
            enabled = !sequenceMarker(MarkerQuery::kAt);
            return true;
        case FourCC("CSMC"): case FourCC("EdSM"):
            enabled = sequenceMarker(MarkerQuery::kAt);
            return true;
        case FourCC("GSMX"):
            enabled = sequenceMarker(MarkerQuery::kNext);
            return true;
        case FourCC("GSMP"):
            enabled = sequenceMarker(MarkerQuery::kPrevious);
            return true;
        case FourCC("GSMN"): case FourCC("CSMA"): case FourCC("CSMN"):
            enabled = sequenceMarker(MarkerQuery::kAny);
            return true;
        case FourCC("StDM"): case FourCC("SMDM"): case FourCC("SSDM"): case FourCC("STDM"):
            enabled = !discMarker(MarkerQuery::kAt);
            return true;
        case FourCC("CDMC"): case FourCC("EdDM"):
            enabled = discMarker(MarkerQuery::kAt);
            return true;
        case FourCC("GDMN"):
            enabled = discMarker(MarkerQuery::kNext);
            return true;
        case FourCC("GDMP"):
            enabled = discMarker(MarkerQuery::kPrevious);
            return true;
        case FourCC("CDMA"):
            enabled = discMarker(MarkerQuery::kAny);
            return true;
        case FourCC("SBMC"):
            // Looks at beat markers alone, so a sequence marker at the same time does not disable
            // it.
            enabled = !beatMarker(MarkerQuery::kAt);
            return true;
        case FourCC("GBMN"):
            enabled = beatMarker(MarkerQuery::kNext);
            return true;
        case FourCC("GBMP"):
            enabled = beatMarker(MarkerQuery::kPrevious);
            return true;
        case FourCC("CBMA"):
            // Writes enabled only when a beat marker exists; otherwise the caller's value stands.
            if (beatMarker(MarkerQuery::kAny)) enabled = true;
            return true;
        case FourCC("CBMC"): case 5221:
            // Only a marker under the ruler's clicked point enables them; no click point is kept.
            return true;
        case 5222:
            enabled = false;
            return true;
        case FourCC("AGDM"): {
            bool media = false;
            // One track in either group is enough, and a missing group is skipped. Tracks are
            // counted, not the clips on them.
            for (const auto& group : {sequence->GetVideoTrackGroup(), sequence->GetAudioTrackGroup()}) {
                if (group && group->GetTrackCount() > 0) media = true;
            }
            enabled = media;
            return true;
        }
        case FourCC("DPrv"):
            enabled = RenderFilesExist();
            return true;
        case FourCC("DAPr"):
            // Wider than 'DPrv': it is also enabled when the project has no render files but some
            // render folder holds something. The folders are looked at only if the first test
            // fails.
            enabled = RenderFilesExist() || AnyRenderFolderHoldsSomething();
            return true;
        case FourCC("TSTr"):
            enabled = !mOwner->IsObjectTrackingMode();
            return true;
        case FourCC("ExTp"):
            // No device takes the sequence out to tape here.
            enabled = false;
            return true;
        // An id added to kFiltered without a case of its own lands here and is enabled whenever
        // there is a sequence. A direct call to ComputeCommandStatus with an unlisted id ends here
        // too.
        default:
            // 'Prvw', the zoom, navigation, work-area and the remaining answered ids.
            enabled = true;
            return true;
    }
}

// True means the command was handled here, false that the rest of the chain may take it. Handlers
// get the whole command, not just its id.
bool TimelineViewCommander::ObeyCommand(const ZAF::Command& command) {
    const ZAF::CommandID id = command.GetID();
    auto area = mOwner->GetTrackViewArea();
    // Straight to the area's own handling: a walk up the chain from there would come back here.
    if (Contains(kForwarded, id)) return area && area->ObeyCommand(command);
    // The new command carries only the mapped id; nothing else from the original reaches the area.
    // 17001 arrives there as 'sall'.
    if (const ZAF::CommandID mapped = MappedTrackAreaID(id)) return area && area->ObeyCommand(ZAF::Command(mapped));
    switch (id) {
        case FourCC("ExMv"): case FourCC("ExFr"): case FourCC("ExAu"): case FourCC("ExDv"): case FourCC("ExED"):
        case 5147: case 5174: case 5175: case 5182: case 5183: case 5523:
            return true;
        // Handed on here and not through kForwarded, so the area carries it out while its status
        // is not passed on by ComputeCommandStatus.
        case FourCC("SpCl"): return area && area->ObeyCommand(command);
        case 17008: return mOwner->AcceptCommand17008();
        case FourCC("Prvw"): return Preview(command);
        // Both ids share one handler, which can tell a 'StB5' from a 'StpB' only by the id of the
        // command it is given. The same holds for the pairs below.
        case FourCC("StpB"): case FourCC("StB5"): return StepBackward(command);
        case FourCC("StpF"): case FourCC("StF5"): return StepForward(command);
        case FourCC("PrTE"): case FourCC("PvEd"): return GoToPreviousEdit(command);
        case FourCC("NeTE"): case FourCC("NxEd"): return GoToNextEdit(command);
        case FourCC("GoSS"): case 5184: return GoToSequenceStart(command);
        case FourCC("GoSE"): case 5185: return GoToSequenceEnd(command);
        case FourCC("GSMI"): case FourCC("GoIn"): return GoToInPoint(command);
        case FourCC("GSMO"): case FourCC("GoOt"): return GoToOutPoint(command);
        case 5161: return SetWorkAreaStartAtCTI(command);
        case 5162: return SetWorkAreaEndAtCTI(command);
        case 5167:
            mOwner->ShowNextScreen(kShowNextScreenDirection_NextPage, kShowNextScreenMode_NormalScrolling);
            return true;
        case 5168:
            mOwner->ShowNextScreen(kShowNextScreenDirection_PreviousPage, kShowNextScreenMode_NormalScrolling);
            return true;
        case FourCC("ZmIn"): return ZoomIn(command);
        case FourCC("ZmOt"): return ZoomOut(command);
        case FourCC("ZmSq"): return ZoomToSequence(command);
        case FourCC("Snap"):
            mOwner->ToggleSnapping();
            return true;
        case FourCC("ShSM"): return ToggleShowSequenceMarkers(command);
        case FourCC("ShDM"): return ToggleShowDVDMarkers(command);
        case FourCC("DPrv"): return DeleteProjectRenderFiles(command);
        case FourCC("DAPr"): return DeleteAllRenderFiles(command);
        case FourCC("ExTp"): return CreateSequencePlayer(command);
        case 5506: return mOwner->SwitchToSceneView(0);
        case 5507: return mOwner->SwitchToTrackView(0);
        case FourCC("TSTr"):
            mOwner->RunPareway();
            return true;
        case 13232: return mOwner->OnObjectTrackingButtonSelected();
        default:
            // The sequence marker commands; the other marker commands, the in and out commands
            // and the views and modes this panel does not have are left to the rest of the chain.
            return ObeyMarkerCommand(command);
    }
}

void TimelineViewCommander::HandleNavigation(const InterfaceRef<TK::ISequence>& sequence, std::int32_t kind) {
    // A request may be meant for another view's sequence, and acting on it would move the wrong
    // timeline. Identity is compared, not content.
    if (!qorcore::classref::IsSameObject(sequence, mOwner->GetSequence())) return;
    // The index is the request kind, so entries must keep their places. 0 fills kinds 9 and 10,
    // which have no command.
    static constexpr ZAF::CommandID kByKind[] = {
        FourCC("ZmIn"), FourCC("ZmOt"), FourCC("ZmSq"), FourCC("PrTE"), FourCC("NeTE"),
        FourCC("StpB"), FourCC("StpF"), FourCC("GoSS"), FourCC("GoSE"), 0,
        0,              FourCC("PvEd"), FourCC("NxEd"), FourCC("StB5"), FourCC("StF5"),
    };
    // The unsigned cast turns a negative kind into a huge number, so one upper bound check covers
    // both ends: -1 becomes 4294967295 and is rejected, as is 15, while 13 gives 'StB5'.
    const auto request = static_cast<std::uint32_t>(kind);
    if (request >= std::size(kByKind) || kByKind[request] == 0) return;
    // Goes through the virtual ObeyCommand, so a derived class's override sees these requests as
    // well. The result is dropped.
    ObeyCommand(ZAF::Command(kByKind[request]));
}

}  // namespace Vantrel
