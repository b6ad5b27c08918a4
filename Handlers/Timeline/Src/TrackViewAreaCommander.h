#pragma once
#include <cstdint>
#include <string>
#include "TK/IClipTrackItem.h"
#include "TK/IMasterClip.h"
#include "TK/ISequence.h"
#include "TK/ITrackItem.h"
#include "TK/ITrackItemSelection.h"
#include "TK/TKTypes.h"
#include "ZAF/Command.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qormediatypes/TickTime.h"
#include "TK/ComponentParam.h"
#include "TK/IFilterPreset.h"
#include "TK/PropertyStore.h"
#include "YM/ITransitionModule.h"
#include "TK/IMarkers.h"
#include "QV/MarkerActions.h"
#include <functional>
#include <memory>
#include <vector>

namespace QV {
class KeyframeSelectionEditor;
}

namespace Vantrel {

class EditorController;
class Notifier;
class TrackView;
class TrackViewArea;

// The command handler of a track area; owned and deleted by the area. It answers the status of
// a fixed list of ids (menu, context-menu and shortcut commands) against the bound sequence,
// its clip selection, the playhead and the guided workflow's step, and carries the commands
// out; every edit it makes is one undo step.
class TrackViewAreaCommander {
public:
    using TickTime = qormediatypes::TickTime;
    using ItemRef = qorcore::classref::InterfaceRef<TK::ITrackItem>;
    using SelectionRef = qorcore::classref::InterfaceRef<TK::ITrackItemSelection>;
    using SequenceRef = qorcore::classref::InterfaceRef<TK::ISequence>;

    TrackViewAreaCommander(TrackViewArea* area, EditorController* controller);
    virtual ~TrackViewAreaCommander();
    TrackViewAreaCommander(const TrackViewAreaCommander&) = delete;
    TrackViewAreaCommander& operator=(const TrackViewAreaCommander&) = delete;

    void SetNotifier(Notifier* notifier) { mNotifier = notifier; }
    Notifier* GetNotifier() const noexcept { return mNotifier; }

    // True when the handler carried the command out; otherwise the area lets the framework
    // have it.
    virtual bool ObeyCommand(const ZAF::Command& command);
    // False, nothing written, for an id outside the answered list; else DoFindCommandStatus.
    virtual bool FindCommandStatus(ZAF::CommandID id, bool& enabled, bool& checked, ZAF::MenuMark& mark,
                                   std::wstring& text);
    virtual bool DoFindCommandStatus(ZAF::CommandID id, bool& enabled, bool& checked, ZAF::MenuMark& mark,
                                     std::wstring& text);
    // Whether the id is one the commander answers the status of.
    static bool IsAnsweredID(ZAF::CommandID id);

    // The keyframe interpolation menu (5201 to 5208) on the selected keyframes: the handler and
    // its status (nothing enabled or checked without selected keyframes).
    bool SetKeyframeInterpolation(const ZAF::Command& command);
    void GetInterpolationStatus(ZAF::CommandID id, bool& enabled, bool& checked) const;
    static bool IsInterpolationCommand(ZAF::CommandID id) { return id >= 5201 && id <= 5208; }

    TrackViewArea* GetTrackViewArea() const noexcept { return mArea; }
    EditorController* GetEditorController() const noexcept { return mController; }
    std::int32_t GetNudgeStep() const noexcept { return mNudgeStep; }

    // ---- shared queries
    // count frames of the bound sequence: audio frames when audioUnits is not 0, else video.
    void GetFramesDuration(TickTime& duration, std::int32_t count, std::uint32_t audioUnits) const;
    // The clips under the playhead on the targeted video and audio tracks (left as they are
    // when there is none).
    void GetTargetedClipsAtPlayhead(bool video, bool audio, ItemRef& videoItem, ItemRef& audioItem) const;
    static bool FindClipAtTimeOnRow(TrackView* row, TickTime time, ItemRef& item);
    bool GetCommonExpandedTrackHeight(std::int32_t& height) const;
    // The selection is one clip, or clips that are all linked with one another: the first clip
    // and, for linked clips, all of them.
    // Selected transitions count against it unless ignoreTransitions (the flag of the status rows
    // of the properties, reveal, edit original, photo editor and mask commands).
    bool IsSingleClipSelection(ItemRef& item, SelectionRef& linkGroup, bool ignoreTransitions) const;
    bool IsSingleClipSelection(ItemRef& item, SelectionRef& linkGroup) const;
    bool IsSingleClipSelection() const;
    bool HasTimedSelection() const;
    bool IsTransitionOnlySelection() const;
    ItemRef GetSelectedEmptyItem() const;
    // The playhead of the area's player; kTime_Zero without one.
    TickTime GetPlayheadTime() const;

    // ---- clipboard, delete, keyboard edits, player commands
    bool EditCut(const ZAF::Command& command);
    bool EditCopy(const ZAF::Command& command);
    bool EditPaste(const ZAF::Command& command);
    bool EditPasteInsert(const ZAF::Command& command);
    bool EditClear(const ZAF::Command& command);
    bool EditRippleDelete(const ZAF::Command& command);
    bool DeleteAudioOrVideo(const ZAF::Command& command);
    bool Nudge(const ZAF::Command& command);
    bool SlideByKeyboard(const ZAF::Command& command);
    bool SlipByKeyboard(const ZAF::Command& command);
    bool SplitClip(const ZAF::Command& command);
    bool TrimInPointToCTI(const ZAF::Command& command);
    bool TrimOutPointToCTI(const ZAF::Command& command);
    bool TrimSelectionEdge(const SelectionRef& selection, std::uint32_t edge, TickTime delta);
    bool PlayerCommand(const ZAF::Command& command);

    // ---- the keyframe clipboard (one for the process, made on first use)
    static QV::KeyframeSelectionEditor& GetKeyframeSelectionEditor();
    struct KeyframePasteTarget {
        qorcore::classref::InterfaceRef<TK::IComponent> component;
        qorcore::classref::InterfaceRef<TK::IComponentParam> param;
        ItemRef item;
        TickTime paramTime;
    };
    // Where the clipboard's keyframes go at the playhead: the same parameter on the selected
    // clip (or one of its linked clips) when they came from a clip, else on the targeted audio
    // track or the track they came from; the row must show the band and the clip lie there.
    bool FindKeyframePasteTarget(TickTime cti, KeyframePasteTarget& target) const;
    bool ChangeTracksHeight(const ZAF::Command& command);

    // ---- clip media, options and dialogs
    // Replace from the catalog (5193) or the media window (5194): the source's master clip
    // for the single selected clip, when it offers the clip's media type.
    qorcore::classref::InterfaceRef<TK::IMasterClip> ReplacementFor(ZAF::CommandID id, ItemRef& item) const;
    bool CanReplaceClip(ZAF::CommandID id) const;
    bool ReplaceClip(const ZAF::Command& command);
    // The master clip of the single selected clip, and its file (resolved; empty: none).
    qorcore::classref::InterfaceRef<TK::IMasterClip> SelectedMasterClip(ItemRef& item) const;
    std::string SelectedMediaFile() const;
    bool RevealInMossary();
    bool RevealInProject();
    bool EditOriginal();
    bool EditInCompanionPhotoEditor();
    // The dialogs: speed, gain (handled false without a selection object), rename; field
    // options, frame hold and frame blend on the video clip of a single clip selection.
    bool ChangeClipSpeed();
    bool ChangeAudioGain(bool& handled);
    bool RenameClip();
    bool ClipVideoOption(ZAF::CommandID id);
    bool Rotate(ZAF::CommandID id);
    // The properties view for the selected clips' master clips, at most this many.
    static constexpr std::size_t kMaxPropertiesClips = 10;
    bool ShowClipProperties();
    // The clip option commands carried out here; false for an id that is not one.
    bool ObeyClipOption(const ZAF::Command& command, bool& handled);
    // Their status; false for an id that is not one.
    bool FindClipOptionStatus(ZAF::CommandID id, bool& enabled, bool& checked);

    // ---- best scenes and beat detection (TrackViewAreaCommanderAnalysis)
    // 'STrS': the best scenes of the selection found again, while the best-scenes mode is on.
    bool ParewayOnSelection();
    // 'STss': the selected best-scenes sections trimmed out of the selection's clips.
    bool ParewayTrimSelectedSections();
    // 'DeBe': beat markers at the onsets of the single selected clip's sound (its own, or its
    // linked audio clip's), found on a worker; the markers arrive as one step.
    bool DetectBeats();
    // The audio clip that beat detection works on; empty when there is none.
    qorcore::classref::InterfaceRef<TK::IClipTrackItem> GetBeatDetectionItem() const;
    bool CanDetectBeats() const;
    // Their status and dispatch; false for an id that is not one of them.
    bool FindAnalysisStatus(ZAF::CommandID id, bool& enabled) const;
    bool ObeyAnalysisCommand(ZAF::CommandID id, bool& handled);

    // ---- default transitions and the paste of a clipboard transition
    using TransitionRef = qorcore::classref::InterfaceRef<YM::ITransitionModule>;
    // The default transition of the media kind from the preferences, with its duration (audio
    // in whole video frames, at least two, unless the area works in audio units); empty for
    // another kind or without a default.
    TransitionRef GetDefaultTransition(const TK::MediaType& mediaType, TickTime& duration) const;
    // 15 pixels at the current zoom in ticks; 0 at a zero scale.
    TickTime GetTransitionSearchWindow() const;
    // Whether the kind's default transition goes at the playhead on some track of the kind /
    // on its targeted track.
    bool CanApplyDefaultTransitionAtPlayhead(const TK::MediaType& mediaType) const;
    bool CanApplyDefaultTransitionOnTargetedTrack(const TK::MediaType& mediaType) const;
    // 'DVFX', 'DAFX': at the edit nearest to the playhead on the targeted track.
    bool ApplyDefaultTransitionAtPlayhead(const ZAF::Command& command);
    // 'DTFX': at every cut between two adjacent selected clips, one step.
    bool ApplyDefaultTransitionsToSelection(const ZAF::Command& command);
    // 'DVtc', 'DAtc': at the edit nearest to the playhead on every track of the kind, one step.
    bool ApplyDefaultTransition(const ZAF::Command& command);
    // 0, or 0xA01200CC without a clipboard transition; the time must not be negative.
    std::uint32_t PasteTransitionItem(TickTime time);
    void PasteTransitionOnTracks(TickTime time);

    // ---- fades (5210 to 5218): opacity or volume keyframes over the default transition's
    // length from the clip's start and to its end, one step
    bool ApplyFade(const ZAF::Command& command);

    // ---- labels ('Lbl0' to 'Lbl7'): the label value n is the preferences' base text and n
    static Utf16String LabelValue(int n);
    bool SetLabelColor(const ZAF::Command& command);
    // The selected clip's label: every member of its link group must carry the same one.
    bool GetSelectedClipLabel(const ItemRef& item, const SelectionRef& linkGroup, Utf16String& label) const;
    bool GetSelectedClipLabel(Utf16String& label) const;
    bool IsSelectedClipLabel(int n) const;
    // 'SLbG': selects every clip that carries the selected clip's label.
    void SelectLabelGroupOfSelection();

    // ---- effects: clearing them by kind ('Daae', 'Dave', 'Daec'), the effects mask ('EMac',
    // 'EMec', 'EMrc'), the automatic keyer (5223) and ducking ('AAdk')
    bool ClearEffects(const ZAF::Command& command);
    bool SelectionHasClearableEffects(ZAF::CommandID id) const;
    bool IsEffectsMaskedSelection() const;
    bool EffectsMask(const ZAF::Command& command);
    // True when the keyer was appended to the selection's first video clip.
    bool ApplyAutoKeyer(const ZAF::Command& command);
    bool ApplyAutoDucking(const ZAF::Command& command);
    // 5522: the selected video clips that need it get a Levels effect (one step); false for
    // an empty selection.
    // The analysis of its frames runs on the workers; when the results are not all in yet, the
    // fix follows once they are.
    bool ApplyAutoFix(const ZAF::Command& command);
    // With the analysis done: the fix as one step, or the message that none is needed.
    void FinishAutoFix(const SequenceRef& sequence, const SelectionRef& selection);

    // ---- effect presets: files of a folder (hidden ones left out, by name), the preset of a
    // tree file (empty, with the reason, for a file without one), and appending one to a clip
    // with its geometry effect kept last (one step; answers false, as the host's does)
    using PresetRef = qorcore::classref::InterfaceRef<TK::IFilterPreset>;
    static void ListPresetFiles(const std::string& folder, std::vector<std::string>& paths);
    static PresetRef LoadFilterPresetFile(const std::string& path, std::string& reason);
    bool AppendPresetKeepingOpacityOrder(const ItemRef& item, const SequenceRef& sequence, const PresetRef& preset);

    // ---- multicam groups ('EnMC') and angles ('MCm1' to 'MCm4', angle 0 to 3), one step each
    bool IsMulticamSelection() const;
    // The selected clip, or a clip of its link group, is an angle of a multicam group.
    bool IsMulticamClipSelected() const;
    bool FindMulticamStatus(ZAF::CommandID id, bool& enabled, bool& checked) const;
    bool ToggleMulticam();
    bool SelectMulticamAngle(const ZAF::Command& command);

    // ---- 'APnZ': a pan-and-zoom preset drawn among the preset files of the clip's orientation
    // ("Portrait" for a picture at most as wide as high, else "Landscape") onto the first
    // selected video clip, one step
    using PresetPicker = std::function<std::size_t(std::size_t count)>;
    // Replaces the draw (an index below the count; tests); an empty function brings it back.
    static void SetPresetPicker(PresetPicker picker);
    static std::string PanAndZoomOrientation(const ItemRef& target);
    bool ApplyRandomPanAndZoom(const ZAF::Command& command);

    // ---- the keyframes of the active parameter of the single selected audio clip (or the one
    // audio clip of the selected linked clips): whether there are any, and removing them all in
    // one step. The context menus offer it as this command.
    static constexpr ZAF::CommandID kRemoveAudioKeyframesCommand = ZAF::FourCC("RmAK");
    bool FindAudioClipKeyframes(ItemRef& audio) const;
    bool RemoveAudioClipKeyframes();

    // ---- clip markers: each clip keeps its own markers in its media time
    using MarkersRef = qorcore::classref::InterfaceRef<TK::IMarkers>;
    using MarkerRef = qorcore::classref::InterfaceRef<TK::IMarker>;
    // The clips a clip marker command works on: the selected clip and its linked clips (none
    // without a single clip selected).
    TK::TrackItemList ClipMarkerItems(ItemRef& first) const;
    // The clip's markers; empty for an item that is not a clip.
    static MarkersRef ClipMarkerList(const ItemRef& item);
    // The item's media time at the frame-aligned playhead (through speed and reverse);
    // kTime_Invalid for an item that is not a clip.
    TickTime GetClipTimeAtPlayhead(const ItemRef& item) const;
    // Where the marker of the item plays in the sequence.
    static TickTime ClipMarkerToSequenceTime(const ItemRef& item, const MarkerRef& marker);
    // The nearest marker inside the clip's used range after (direction 0) or before (1) the
    // clip time in the sequence's direction.
    static bool FindAdjacentClipMarker(const ItemRef& item, TickTime clipTime, std::int32_t direction, MarkerRef& marker);
    // The earliest next (latest previous) clip marker of the clips; kTime_Invalid for none.
    TickTime FindClipMarkerTime(std::int32_t direction) const;
    bool CanSetClipMarker() const;
    bool SelectedClipHasMarkers() const;
    bool SelectedClipHasMarkerAtPlayhead() const;
    // Kind 0 the next free number, 1 a number the user gives, 2 unnumbered.
    void SetClipMarker(std::int32_t kind);
    void ClearAllClipMarkers();
    void ClearClipMarkerAtPlayhead();
    // The selected clip's numbered markers as a list: the playhead goes to the one picked.
    void GoToNumberedClipMarker();
    // The selected clip's numbered markers as a list: the one picked goes, and so do the linked
    // clips' markers of the same name.
    void ClearNumberedClipMarker();
    bool FindClipMarkerStatus(ZAF::CommandID id, bool& enabled) const;
    // The status of 'SynC' (carrying it out does nothing).
    bool CanResync() const;
    bool ObeyClipMarkerCommand(ZAF::CommandID id);

private:
    // Where the transition would go on the track at the time; outcome: 1 it repeats frames, 4
    // refused.
    bool QueryTransitionOnTrack(const TK::MediaType& mediaType, std::int32_t trackIndex, TickTime time,
                                const TransitionRef& transition, TickTime duration, std::uint32_t& outcome) const;
    // Places the transition at the edit nearest the time on every clip track of the kind as
    // one step (a paste when settings are given: pasted video transitions take them); warns
    // once when one repeats frames.
    bool PlaceOnTracks(const TK::MediaType& mediaType, TickTime time, const TransitionRef& transition, TickTime duration,
                       const TK::PropertyStore* settings);

    TickTime ClipMarkerPlayhead() const;
    // Where each clip takes a marker at the playhead: those whose used range holds it.
    std::vector<QV::MarkerActions::MarkerPlace> ClipMarkerPlaces() const;
    // Whether the guided workflow's step leaves the command open.
    static bool IsOpenInWorkflow(ZAF::CommandID id);
    // The small commands carried out in the dispatch itself; false for an id that is not one.
    bool ObeyInline(ZAF::CommandID id, bool& handled);
    // What a frame-step command (nudge, slide, slip) works on: the bound sequence, its
    // selection, the alignment value and the offset of its frames.
    struct FrameStep {
        SequenceRef sequence;
        SelectionRef selection;
        std::uint32_t alignment = 0;
        TickTime offset;
    };
    // False, nothing to do, without a bound sequence or a timed selection.
    bool BeginFrameStep(ZAF::CommandID id, ZAF::CommandID first, FrameStep& step) const;
    // The signed frame count of a step command of a family (first id of the family's four).
    std::int32_t StepFrames(ZAF::CommandID id, ZAF::CommandID first) const;
    // The alignment value of the step commands: 0 when the selection holds video.
    std::uint32_t StepAlignment(const SelectionRef& selection) const;
    // The selected keyframes of the band being edited; false when they are not complete.
    bool CopyOrCutKeyframes(bool cut);
    bool PasteKeyframes(TickTime cti);
    bool CanLinkAudioAndVideo() const;
    bool CanUnlinkAudioAndVideo() const;
    bool FrameAlignmentFlag() const;

    TrackViewArea* mArea;
    EditorController* mController;
    Notifier* mNotifier = nullptr;
    std::int32_t mNudgeStep = 5;
    // Work that finishes later through the UI loop holds this weakly: gone, the commander is.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

}  // namespace Vantrel
