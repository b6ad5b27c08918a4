#pragma once
// A shown timeline view on the model fixture, with the commands sent the way the host sends a
// menu or key command: from the track area up the command chain.
#include <string>
#include "QV/SequenceClipboard.h"
#include "QV/SequencePointActions.h"
#include "RUV/SequencePlayer.h"
#include "TK/IClipTrack.h"
#include "TimelineViewTestSupport.h"
#include "EditorController.h"
#include "TrackViewArea.h"
#include "ZAF/Command.h"

namespace commandtest {

using modeltest::Sec;
using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;
using ZAF::FourCC;

struct Status {
    bool answered = false;
    bool enabled = false;
    bool checked = false;
    std::wstring text;
};

class CommandTest : public viewtest::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        QV::SequenceClipboard::Instance().Clear();
    }
    void TearDown() override {
        QV::SequenceClipboard::Instance().Clear();
        ViewTest::TearDown();
    }

    Vantrel::TrackViewArea& Area() { return *view->GetTrackViewArea(); }
    qormediatypes::FrameRate Rate() const { return model.sequence->GetVideoFrameRate(); }
    TickTime Frames(std::int64_t n) const { return Rate().FramesToTime(n); }

    // Sends the command from the track area up the chain; true when a view carried it out.
    bool Obey(ZAF::CommandID id) {
        const bool done = Area().DispatchCommand(ZAF::Command(id));
        qorcore::loop::UILoop::Instance().RunUntilIdle();
        modeltest::ExpectConsistent(model.project);
        return done;
    }
    // The chain's status answer, starting from enabled and checked false.
    Status Ask(ZAF::CommandID id) {
        Status s;
        ZAF::MenuMark mark = ZAF::MenuMark::kNone;
        s.answered = Area().DispatchFindCommandStatus(id, s.enabled, s.checked, mark, s.text);
        return s;
    }
    bool Enabled(ZAF::CommandID id) { return Ask(id).enabled; }

    void Select(std::initializer_list<InterfaceRef<TK::ClipTrackItem>> clips) {
        auto selection = model.sequence->GetSelection();
        selection->Clear();
        for (const auto& c : clips) selection->AddItem(InterfaceRef<TK::ITrackItem>(c));
    }
    void SetPlayhead(TickTime t) { view->GetSequencePlayer()->SetPosition(t); }
    TickTime Playhead() const { return view->GetSequencePlayer()->GetCurrentPosition(); }

    // The clips of a track as [start, end) in ticks.
    std::vector<std::pair<std::int64_t, std::int64_t>> Clips(const TK::MediaType& type, int track) {
        std::vector<std::pair<std::int64_t, std::int64_t>> out;
        for (const auto& c : InterfaceRef<TK::IClipTrack>(model.sequence->GetTrack(type, track))->GetClips())
            out.emplace_back(c->GetStart().GetTicks(), c->GetEnd().GetTicks());
        return out;
    }
    static std::pair<std::int64_t, std::int64_t> Span(TickTime a, TickTime b) { return {a.GetTicks(), b.GetTicks()}; }

    bool Undo() {
        const bool done = model.project->GetUndoJournal().Undo();
        modeltest::ExpectConsistent(model.project);
        return done;
    }
    bool Redo() {
        const bool done = model.project->GetUndoJournal().Redo();
        modeltest::ExpectConsistent(model.project);
        return done;
    }
    std::size_t Steps() const { return model.project->GetUndoJournal().GetUndoCount(); }
};

}  // namespace commandtest
