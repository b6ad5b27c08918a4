/*
 * Routes the track area's commands, with one path for their status and another for carrying them
 * out. A status request is checked against a fixed id table and then passed to
 * DoFindCommandStatus. A command first meets a switch that hands it to the method doing the work,
 * and ids not found there are offered to the clip marker, analysis, clip option and inline groups
 * in turn. The two paths share no list, so an id can be carried out here without having its status
 * answered. Both work on the sequence and player that the area holds at the time of the call.
 */
#include "TrackViewAreaCommander.h"
#include <algorithm>
#include <array>
#include "LD/LodestepManager.h"
#include "QV/ActiveProject.h"
#include "QV/Sequence.h"
#include "QV/SequencePointActions.h"
#include "TK/ITrackItemGroup.h"
#include "RUV/Player.h"
#include "TrackViewArea.h"

namespace Vantrel {

namespace {

using ZAF::FourCC;

// The ids the commander answers the status of, in the order they are compared.
constexpr std::array<ZAF::CommandID, 144> kAnswered = {
    FourCC("SPrp"), FourCC("ATrk"), FourCC("DTrk"), FourCC("DEmT"), FourCC("SHmt"), FourCC("SHat"), FourCC("SHvt"),
    FourCC("cut "), FourCC("copy"), 57637,          FourCC("PstI"), FourCC("PstA"), FourCC("clea"), FourCC("RplD"),
    FourCC("sall"), FourCC("DslA"), FourCC("RvlP"), FourCC("RinO"), FourCC("SLbG"), FourCC("AAdk"), FourCC("Lbl0"),
    FourCC("Lbl1"), FourCC("Lbl2"), FourCC("Lbl3"), FourCC("Lbl4"), FourCC("Lbl5"), FourCC("Lbl6"), FourCC("Lbl7"),
    FourCC("Renm"), FourCC("EdOr"), FourCC("EdPS"), FourCC("RzrE"), FourCC("SpCl"), FourCC("Lift"), FourCC("Xtrc"),
    FourCC("Enab"), FourCC("Link"), FourCC("Grup"), FourCC("UGrp"), FourCC("APnZ"), FourCC("EnMC"), FourCC("MCm1"),
    FourCC("MCm2"), FourCC("MCm3"), FourCC("MCm4"), FourCC("SynC"), FourCC("Sped"), FourCC("AuGn"), FourCC("DVFX"),
    FourCC("DAFX"), FourCC("DTFX"), FourCC("DAtc"), FourCC("DVtc"), FourCC("SCMU"), FourCC("SCMN"), FourCC("SCMX"),
    FourCC("GCMX"), FourCC("GCMP"), FourCC("GCMN"), FourCC("CCMC"), FourCC("CCMA"), FourCC("CCMN"), FourCC("FrHd"),
    FourCC("Feld"), FourCC("FrBl"), FourCC("S2FS"), FourCC("RnAT"), FourCC("RnVT"), 5201,           5202,
    5203,           5204,           5205,           5206,           5207,           5208,           5186,
    5188,           5189,           FourCC("Cncl"), FourCC("MchF"), FourCC("TInP"), FourCC("TOtP"), FourCC("TVta"),
    FourCC("TVtb"), FourCC("TAta"), FourCC("TAtb"), FourCC("RVNS"), 5210,           5211,           5212,
    5213,           5214,           5215,           5216,           5217,           5218,           5811,
    5812,           FourCC("RotR"), 5516,           5148,           5149,           5150,           5151,
    5152,           5153,           5154,           5155,           5156,           5157,           5158,
    5159,           5163,           5164,           5165,           5166,           5142,           5143,
    5144,           11305,          11306,          11346,          11348,          11349,          FourCC("ReCl"),
    11347,          FourCC("DeBe"), 5223,           5522,           5193,           5194,           FourCC("Daae"),
    FourCC("Dave"), FourCC("Daec"), FourCC("STss"), FourCC("MnTr"), FourCC("USTr"), FourCC("STrS"), FourCC("EMac"),
    FourCC("EMec"), FourCC("EMrc"), FourCC("BART"), 5524,
};

}  // namespace

// Both pointers are kept as given, without taking ownership. mArea is dereferenced without a null
// test throughout, so it must be valid and outlive the commander.
TrackViewAreaCommander::TrackViewAreaCommander(TrackViewArea* area, EditorController* controller)
    : mArea(area), mController(controller) {}

TrackViewAreaCommander::~TrackViewAreaCommander() = default;

// A plain linear search, so the order of the table does not affect the answer. The array's
// declared size must equal its number of entries: a spare slot would hold 0 and make id 0 count as
// answered.
bool TrackViewAreaCommander::IsAnsweredID(ZAF::CommandID id) {
    return std::find(kAnswered.begin(), kAnswered.end(), id) != kAnswered.end();
}

bool TrackViewAreaCommander::FindCommandStatus(ZAF::CommandID id, bool& enabled, bool& checked, ZAF::MenuMark& mark,
                                               std::wstring& text) {
    // This id is not in the table, so it has to be dealt with before the table test. Without a
    // bound sequence it falls through to that test and comes back false with nothing written.
    if (id == kRemoveAudioKeyframesCommand && mArea->GetSequence()) {
        ItemRef audio;
        enabled = FindAudioClipKeyframes(audio);
        return true;
    }
    if (!IsAnsweredID(id)) return false;
    return DoFindCommandStatus(id, enabled, checked, mark, text);
}

// Each listed step names the few commands it leaves open and closes all others. With no manager,
// an inactive one or a step not listed here, every command is open.
bool TrackViewAreaCommander::IsOpenInWorkflow(ZAF::CommandID id) {
    LD::LodestepManager* manager = LD::LodestepManager::Instance();
    if (!manager || !manager->IsActive()) return true;
    const std::uint32_t step = manager->GetWorkflowStepID();
    // The upper bound is exclusive: steps 1552 to 1556 are restricted, while 1557 falls through to
    // the final return and is open. At step 1554, 'SpCl' gives true and 'Sped' gives false.
    if (step >= 1552 && step < 1557) return id == FourCC("EMac") || id == FourCC("EMec") || id == FourCC("SpCl");
    if (step == 1857 || step == 1861 || step == 2153) return id == FourCC("Sped");
    if (step == 1859) return id == FourCC("copy");
    if (step == 1860) return id == 57637;
    if (step == 1853 || step == 2152) return id == 5188;
    return true;
}

// Returning false passes the command on to the framework, so a case should return true only when
// the command must stop here. An id listed in this switch never reaches the groups after it.
bool TrackViewAreaCommander::ObeyCommand(const ZAF::Command& command) {
    const ZAF::CommandID id = command.GetID();
    switch (id) {
        case FourCC("cut "): return EditCut(command);
        case FourCC("copy"): return EditCopy(command);
        case 57637: return EditPaste(command);
        case FourCC("PstI"): return EditPasteInsert(command);
        case FourCC("clea"): return EditClear(command);
        case 5201: case 5202: case 5203: case 5204: case 5205: case 5206: case 5207: case 5208:
            return SetKeyframeInterpolation(command);
        case FourCC("RplD"):
        case 5186: return EditRippleDelete(command);
        case 5188:
        case 5189: return DeleteAudioOrVideo(command);
        case 5148: case 5149: case 5150: case 5151: return Nudge(command);
        case 5152: case 5153: case 5154: case 5155: return SlideByKeyboard(command);
        case 5156: case 5157: case 5158: case 5159: return SlipByKeyboard(command);
        case FourCC("SpCl"): return SplitClip(command);
        case FourCC("TInP"): return TrimInPointToCTI(command);
        case FourCC("TOtP"): return TrimOutPointToCTI(command);
        case 5163: case 5164: case 5165: case 5166: return ChangeTracksHeight(command);
        case FourCC("MCm1"): case FourCC("MCm2"): case FourCC("MCm3"): case FourCC("MCm4"):
            return SelectMulticamAngle(command);
        case FourCC("EnMC"): return ToggleMulticam();
        case FourCC("APnZ"): return ApplyRandomPanAndZoom(command);
        case kRemoveAudioKeyframesCommand: return RemoveAudioClipKeyframes();
        case FourCC("DVFX"): case FourCC("DAFX"): return ApplyDefaultTransitionAtPlayhead(command);
        case FourCC("DTFX"): return ApplyDefaultTransitionsToSelection(command);
        case 5210: case 5211: case 5212: case 5213: case 5214: case 5215: case 5216: case 5217: case 5218:
            return ApplyFade(command);
        case FourCC("Lbl0"): case FourCC("Lbl1"): case FourCC("Lbl2"): case FourCC("Lbl3"):
        case FourCC("Lbl4"): case FourCC("Lbl5"): case FourCC("Lbl6"): case FourCC("Lbl7"):
            return SetLabelColor(command);
        // The method returns nothing, so the command counts as carried out even when no label
        // group could be selected.
        case FourCC("SLbG"):
            SelectLabelGroupOfSelection();
            return true;
        case FourCC("Daae"): case FourCC("Dave"): case FourCC("Daec"): return ClearEffects(command);
        case FourCC("EMac"): case FourCC("EMec"): case FourCC("EMrc"): return EffectsMask(command);
        case 5223: return ApplyAutoKeyer(command);
        case 5522: return ApplyAutoFix(command);
        case FourCC("PstA"):
            // Without a bound sequence nothing is pasted, yet the command is still consumed.
            if (SequenceRef sequence = mArea->GetSequence()) QV::Sequence(sequence).PasteAttributes();
            return true;
        case FourCC("AAdk"): return ApplyAutoDucking(command);
        case FourCC("DVtc"): case FourCC("DAtc"): return ApplyDefaultTransition(command);
        // None of these player ids is in the status table, so FindCommandStatus returns false for
        // them although they are obeyed here.
        case FourCC("Play"): case FourCC("P2Ot"): case FourCC("PFat"): case FourCC("PI2O"): case FourCC("PlyE"):
        case FourCC("ShuL"): case FourCC("ShuR"): case FourCC("ShSL"): case FourCC("ShSR"): case FourCC("ShSp"):
            return PlayerCommand(command);
        default: break;
    }
    // This group has no separate outcome: claiming the id and having handled it are the same
    // answer.
    if (ObeyClipMarkerCommand(id)) return true;
    bool handled = false;
    // From here on, the first group that claims the id ends the search, even if its outcome is
    // false. For example, when ChangeAudioGain clears handled for 'AuGn', ObeyClipOption still
    // returns true, so this method returns false and ObeyInline is not asked.
    if (ObeyAnalysisCommand(id, handled)) return handled;
    if (ObeyClipOption(command, handled)) return handled;
    if (ObeyInline(id, handled)) return handled;
    // The commands of the clip families that this panel does not carry out (yet) are left to
    // the rest of the chain, so nothing reports a command as done that did nothing.
    return false;
}

// True only for the area's alignment value 0; any other value gives false.
bool TrackViewAreaCommander::FrameAlignmentFlag() const { return mArea->GetAudioFrameAlignment() == 0; }

// The player is fetched anew on each call, so the result is not cached. Zero stands both for a
// missing player and for a playhead at time zero, and callers cannot tell the two apart from the
// result.
TrackViewAreaCommander::TickTime TrackViewAreaCommander::GetPlayheadTime() const {
    auto player = mArea->GetPlayer();
    return player ? player->GetCurrentPosition() : qormediatypes::kTime_Zero;
}

}  // namespace Vantrel
