#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include "RUV/HandlerView.h"
#include "TK/ISequence.h"
#include "TK/ITrackItem.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/messaging/Listener.h"
#include "qorcore/utility/Utf16String.h"
#include "qormediatypes/TickTime.h"

namespace Vantrel {

class TimelineHandler;
class TrackViewArea;

// The root view of the panel: it stacks the ruler, the bars, the track area and the scroll
// bar, binds them to the sequence and routes the panel's commands. This holds what the panel
// window asks of it; the sub-views, the binding and the routing grow in their own steps.
class TimelineView : public RUV::HandlerView, public qorcore::messaging::Listener {
public:
    // With the panel window, its shortcut context and the mode (the mode is not used).
    TimelineView(TimelineHandler* panel, const std::string& shortcutContext, std::uint8_t mode);
    ~TimelineView() override;

    bool FindCommandStatus(ZAF::CommandID id, bool& enabled, bool& checked, ZAF::MenuMark& mark,
                           std::wstring& text) override;
    bool ObeyCommand(const ZAF::Command& command) override;
    void FinishCreateSelf(const ZAF::Rect& bounds) override;
    bool VerticalScrollSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods, int delta) override;
    bool WantsPanEvents() override;
    void ReceiveMessage(const qorcore::messaging::Message& message) override;

    // The wheel over the time area: zoom with Alt, else scroll.
    void HorizontalScroll(const ZAF::Point& p, const ZAF::KeyModifiers& mods, int steps);

    void SetSequence(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence);
    qorcore::classref::InterfaceRef<TK::ISequence> GetSequence() const { return mSequence; }
    void ReleasePlayer();
    void LocateSubClip(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                       const qorcore::classref::InterfaceRef<TK::ITrackItem>& item);

    void SetSnappingState(bool snapping);
    bool GetSnappingState() const noexcept { return mSnappingState; }
    // Asks the panel window to toggle snapping.
    void ToggleSnapping();
    void SetTool(std::uint32_t toolID) { mToolID = toolID; }
    std::uint32_t GetTool() const noexcept { return mToolID; }
    bool HasSelection() const;

    // What the track area hands on: the status bar text, the ruler's hover time and scrubbing,
    // the work area and the object-tracking mode.
    void SetStatusText(qorcore::utility::Utf16String text);
    void ClearStatusText();
    void SetCursorTime(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence, qormediatypes::TickTime time);
    void EnterScrubMode();
    void GetWorkArea(qormediatypes::TickTime& workIn, qormediatypes::TickTime& workOut) const;
    bool IsObjectTrackingMode() const { return mObjectTrackingMode; }
    const qorcore::utility::Utf16String& GetStatusText() const noexcept { return mStatusText; }

    std::shared_ptr<TrackViewArea> GetTrackViewArea() const { return mTrackViewArea; }
    TimelineHandler* GetPanelWindow() const noexcept { return mPanelWindow; }

    void OnLodestepStep(std::int32_t stepID, std::int32_t value1, std::int32_t value2);
    void OnLodestepStepDone(std::int32_t stepID, std::int32_t completion, std::int32_t value2);
    void OnLodestepArrowStep(std::int32_t stepID);

private:
    qorcore::utility::Utf16String mStatusText;
    bool mObjectTrackingMode = false;
    TimelineHandler* mPanelWindow;
    qorcore::classref::InterfaceRef<TK::ISequence> mSequence;
    std::shared_ptr<TrackViewArea> mTrackViewArea;
    bool mSnappingState = false;
    std::uint32_t mToolID = 100;
};

}  // namespace Vantrel
