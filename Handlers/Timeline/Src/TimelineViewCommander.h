#pragma once
#include <cstdint>
#include <string>
#include "TK/IMarkers.h"
#include "TK/ISequence.h"
#include "ZAF/Command.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qormediatypes/TickTime.h"

namespace Vantrel {

class TimelineView;

// The command handler of a timeline view: playback and navigation, zoom, snapping, marker
// display and render files, and the track and clip commands it hands to the track area. The
// view asks it only while it has a sequence.
class TimelineViewCommander {
public:
    explicit TimelineViewCommander(TimelineView* owner);
    virtual ~TimelineViewCommander();
    TimelineViewCommander(const TimelineViewCommander&) = delete;
    TimelineViewCommander& operator=(const TimelineViewCommander&) = delete;

    virtual bool ObeyCommand(const ZAF::Command& command);
    // False, nothing written, for an id outside the commander's list; else ComputeCommandStatus.
    virtual bool FindCommandStatus(ZAF::CommandID id, bool& enabled, bool& checked, ZAF::MenuMark& mark,
                                   std::wstring& text);
    virtual bool ComputeCommandStatus(ZAF::CommandID id, bool& enabled, bool& checked, ZAF::MenuMark& mark,
                                      std::wstring& text);
    static bool IsFilteredID(ZAF::CommandID id);

    // Whether the zoom changed since the zoom-to-sequence command last fitted the sequence.
    void SetZoomChanged(bool changed) { mZoomChanged = changed; }
    bool GetZoomChanged() const noexcept { return mZoomChanged; }
    double GetSavedTimePerPixel() const noexcept { return mSavedTimePerPixel; }

    // Obeys the navigation request of a kind, for the view's bound sequence only: 0 'ZmIn',
    // 1 'ZmOt', 2 'ZmSq', 3 'PrTE', 4 'NeTE', 5 'StpB', 6 'StpF', 7 'GoSS', 8 'GoSE', 11 'PvEd',
    // 12 'NxEd', 13 'StB5', 14 'StF5'; other kinds do nothing.
    void HandleNavigation(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence, std::int32_t kind);

    TimelineView* GetOwner() const noexcept { return mOwner; }

    // ---- handlers
    bool Preview(const ZAF::Command& command);
    bool StepBackward(const ZAF::Command& command);
    bool StepForward(const ZAF::Command& command);
    bool GoToPreviousEdit(const ZAF::Command& command);
    bool GoToNextEdit(const ZAF::Command& command);
    bool GoToSequenceStart(const ZAF::Command& command);
    bool GoToSequenceEnd(const ZAF::Command& command);
    bool GoToInPoint(const ZAF::Command& command);
    bool GoToOutPoint(const ZAF::Command& command);
    bool SetWorkAreaStartAtCTI(const ZAF::Command& command);
    bool SetWorkAreaEndAtCTI(const ZAF::Command& command);
    bool ZoomIn(const ZAF::Command& command);
    bool ZoomOut(const ZAF::Command& command);
    bool ZoomToSequence(const ZAF::Command& command);
    bool ToggleShowSequenceMarkers(const ZAF::Command& command);
    bool ToggleShowDVDMarkers(const ZAF::Command& command);
    bool DeleteProjectRenderFiles(const ZAF::Command& command);
    bool DeleteAllRenderFiles(const ZAF::Command& command);
    bool CreateSequencePlayer(const ZAF::Command& command);
    // Operations that the rest of the chain calls for the in and out points.
    bool SetInPointAtRulerTime();
    bool SetOutPointAtRulerTime();
    bool ClearInPoint();
    bool ClearOutPoint();
    bool ClearInAndOutPoints();

    // The marker commands: sequence markers (unnumbered, with the next free number or a number
    // asked for), disc markers and beat markers, added at the frame-aligned playhead, visited,
    // edited and cleared.
    bool ObeyMarkerCommand(const ZAF::Command& command);
    // The marker under the ruler's last clicked point; empty when none.
    qorcore::classref::InterfaceRef<TK::IMarker> GetSequenceMarkerAtClickPoint() const;
    qorcore::classref::InterfaceRef<TK::IMarker> GetDVDMarkerAtClickPoint() const;
    qorcore::classref::InterfaceRef<TK::IMarker> GetBeatMarkerAtClickPoint() const;

private:
    // Kind 0 unnumbered, 1 a number asked for, 2 the next free number.
    bool AddSequenceMarker(std::int32_t kind);
    // Family 0 sequence, 1 disc, 2 beat markers.
    bool GoToMarker(std::int32_t family, bool next);
    bool GoToNumberedSequenceMarker();
    bool ClearSequenceMarkerAtCTI();
    bool ClearNumberedSequenceMarker();
    bool AddDVDMarker(TK::MarkerKind type, bool openEditor);
    bool EditDVDMarkerAtCTI();
    bool AddBeatMarkerAtCTI();
    bool RemoveAndRedraw(const qorcore::classref::InterfaceRef<TK::IMarkers>& markers, const qorcore::classref::InterfaceRef<TK::IMarker>& marker);
    void MovePlayheadTo(qormediatypes::TickTime t);
    qorcore::classref::InterfaceRef<TK::IMarkers> SequenceMarkerList() const;
    qorcore::classref::InterfaceRef<TK::IMarkers> DVDMarkerList() const;
    qormediatypes::TickTime CurrentTime() const;
    qormediatypes::TickTime AlignedCurrentTime() const;
    bool IsPlayerStopped() const;
    void RedrawRulerMarkers();
    bool RenderFilesExist() const;
    bool AnyRenderFolderHoldsSomething() const;

    TimelineView* mOwner;
    double mSavedTimePerPixel = 0.25;
    bool mZoomChanged = false;
};

}  // namespace Vantrel
