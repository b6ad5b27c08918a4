#pragma once
// A track area on a small sample project, shown in a window, for the tests of mouse input:
// video track 0 holds a clip linked with an audio clip on audio track 0, video track 1 a clip
// alone; 10 pixels are one second and the header is 100 pixels wide.
#include <gtest/gtest.h>
#include <memory>
#include "EditorController.h"
#include "ModelTestSupport.h"
#include "QV/SequenceTrackActions.h"
#include "TK/IClipTrack.h"
#include "TK/SetClipLinkAction.h"
#include "TrackContentView.h"
#include "TrackTypeViewArea.h"
#include "TrackView.h"
#include "TrackViewArea.h"
#include "VisibleRangeControl.h"
#include "ZAF/Application.h"
#include "ZAF/Command.h"
#include "ZAF/Commander.h"
#include "ZAF/Cursor.h"
#include "ZAF/EventInjector.h"
#include "ZAF/WindowImpl.h"
#include "qorcore/loop/UILoop.h"
#include "qorui/utility/ModKeys.h"

namespace inputtest {

using modeltest::Sec;
using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

inline constexpr int kHeaderWidth = 100;
inline constexpr double kSecondsPerPixel = 0.1;

// Records the visible-range requests; constraints pass the values through unless limits are set.
class RecordingRangeControl : public Vantrel::VisibleRangeControl {
public:
    void ConstrainTimePerPixel(const double& requested, double& result) override {
        result = requested;
        if (maxTimePerPixel > 0.0 && result > maxTimePerPixel) result = maxTimePerPixel;
    }
    void ConstrainVisibleBaseTime(const TickTime& requested, const double&, TickTime& result) override {
        result = requested < minStart ? minStart : requested;
    }
    void SetVisibleBaseTime(const TickTime& base, const double& timePerPixel, bool redraw) override {
        ++calls;
        lastStart = base;
        lastTimePerPixel = timePerPixel;
        lastRedraw = redraw;
    }
    double maxTimePerPixel = 0.0;
    TickTime minStart = qormediatypes::kTime_Min;
    int calls = 0;
    TickTime lastStart{0};
    double lastTimePerPixel = 0.0;
    bool lastRedraw = false;
};

// Takes the commands that reach it and records their ids.
class CommandRecorder : public ZAF::Commander {
public:
    bool ObeyCommand(const ZAF::Command& command) override {
        ids.push_back(command.GetID());
        return true;
    }
    std::vector<ZAF::CommandID> ids;
};

class InputFixture : public ::testing::Test {
protected:
    void SetUp() override {
        qorcore::loop::UILoop::Instance().Reset();
        ZAF::WULApplication::Instance().Reset();
        ZAF::Cursor::Reset();
        // Nothing held from an earlier gesture: a held button keeps hover feedback away.
        qorui::utility::ResetInputState();
        linkedVideo = model.Place(TK::kMediaType_Video, 0, Sec(2), Sec(12));
        linkedAudio = model.Place(TK::kMediaType_Audio, 0, Sec(2), Sec(12));
        const std::uint64_t link = model.sequence->NewLinkOrGroupID();
        ASSERT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(model.project),
                                      TK::SetClipLinkAction::Create(linkedVideo, link, 0)));
        ASSERT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(model.project),
                                      TK::SetClipLinkAction::Create(linkedAudio, link, 0)));
        single = model.Place(TK::kMediaType_Video, 1, Sec(5), Sec(20));
        model.project->GetUndoJournal().Clear();

        ASSERT_TRUE(window.Create(ZAF::Rect::FromXYWH(0, 0, 800, 400)));
        area = std::make_unique<Vantrel::TrackViewArea>(&window, false);
        ASSERT_TRUE(area->Create(ZAF::Rect::FromXYWH(0, 0, 800, 400)));
        area->SetHeaderWidth(kHeaderWidth);
        area->SetVisibleTimeRange(TickTime(0), kSecondsPerPixel, false);
        area->SetSequence(Sequence());
        controller().SetVisibleRangeControl(&range);
    }
    void TearDown() override {
        area.reset();
        window.Destroy();
        ZAF::WULApplication::Instance().Reset();
        qorui::utility::ResetInputState();
    }

    InterfaceRef<TK::ISequence> Sequence() const { return InterfaceRef<TK::ISequence>(model.sequence); }
    Vantrel::EditorController& controller() { return *area->GetEditorController(); }
    Vantrel::TrackTypeViewArea& stack() { return *area->GetVideoTrackTypeViewArea(); }
    Vantrel::TrackView* Row(const TK::MediaType& type, int index) {
        return stack().FindTrackView(type == TK::kMediaType_Video ? Vantrel::TrackTypeViewArea::kKindVideo
                                                                  : Vantrel::TrackTypeViewArea::kKindAudio,
                                     index);
    }
    Vantrel::TrackContentView* Content(const TK::MediaType& type, int index) {
        Vantrel::TrackView* row = Row(type, index);
        return row ? row->GetContentView() : nullptr;
    }
    // The point of a content view at a time, half way down the row.
    ZAF::Point At(Vantrel::TrackContentView* view, TickTime t) const {
        return ZAF::Point{static_cast<int>(t.GetTicks() / (TickTime::kTicksPerSecond / 10)), view->GetSize().height / 2};
    }
    // The clips of a track, as (start, end) in ticks.
    std::vector<std::pair<std::int64_t, std::int64_t>> Clips(const TK::MediaType& type, int index) const {
        std::vector<std::pair<std::int64_t, std::int64_t>> out;
        InterfaceRef<TK::IClipTrack> track(model.sequence->GetTrack(type, index));
        for (const auto& item : track->GetClips()) out.emplace_back(item->GetStart().GetTicks(), item->GetEnd().GetTicks());
        return out;
    }
    void SetTool(std::uint32_t tool) { area->SetTool(static_cast<std::int32_t>(tool)); }

    modeltest::ModelFixture model;
    InterfaceRef<TK::ClipTrackItem> linkedVideo, linkedAudio, single;
    ZAF::WindowImpl window;
    std::unique_ptr<Vantrel::TrackViewArea> area;
    RecordingRangeControl range;
};

}  // namespace inputtest
