#pragma once
// A track area in a window on a sample sequence (3 video tracks, 3 audio tracks with the
// narration and soundtrack tracks after them, the submix and the master track), for the tests of
// the track area, its stack and its rows.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "ModelTestSupport.h"
#include "PanelResources.h"
#include "TK/IProperties.h"
#include "TK/PropertiesMessages.h"
#include "TrackTypeViewArea.h"
#include "TrackView.h"
#include "TrackViewArea.h"
#include "ZAF/ScaleFactor.h"
#include "ZAF/SubView.h"
#include "ZUN/ApplicationType.h"
#include "qorcore/loop/UILoop.h"
#include "qorcore/messaging/Messaging.h"
#include "qorui/utility/ModKeys.h"

namespace trackareatest {

using qorcore::classref::InterfaceRef;
using TrackRef = InterfaceRef<TK::ITrack>;

// Heights at scale 1: expanded 56, collapsed 34; the rows bottom-up, with the gap pixels.
inline constexpr int kWidth = 800;
inline constexpr int kHeaderWidth = 120;

class TrackAreaFixture : public ::testing::Test {
protected:
    void SetUp() override {
        EnsurePanelResourcesInTests();
        qorcore::loop::UILoop::Instance().Reset();
        qorui::utility::ResetInputState();
        ZAF::SetViewScaleFactor(1.0f);
        ZUN::SetApplicationType(5);
    }
    void TearDown() override {
        CloseArea();
        qorcore::messaging::SetPostObserver({});
        ZUN::SetApplicationType(5);
        ZAF::SetViewScaleFactor(1.0f);
        qorcore::loop::UILoop::Instance().Reset();
    }

    // Opens the area at the height, bound to the sequence.
    void OpenArea(int height, bool audioView = false) {
        window = std::make_unique<ZAF::SubView>(nullptr);
        window->Create(ZAF::Rect::FromXYWH(0, 0, kWidth, height));
        area = std::make_unique<Vantrel::TrackViewArea>(window.get(), audioView);
        area->SetHeaderWidth(kHeaderWidth);
        area->Create(ZAF::Rect::FromXYWH(0, 0, kWidth, height));
        area->SetSequence(Sequence());
        RunLoop();
    }
    void CloseArea() {
        if (area) {
            if (area->IsCreated()) area->Destroy();
            area.reset();
        }
        if (window) {
            window->Destroy();
            window.reset();
        }
    }
    void RunLoop() { qorcore::loop::UILoop::Instance().RunUntilIdle(); }

    InterfaceRef<TK::ISequence> Sequence() const { return InterfaceRef<TK::ISequence>(model.sequence); }
    TrackRef Video(int i) const { return model.sequence->GetTrack(TK::kMediaType_Video, i); }
    TrackRef Audio(int i) const { return model.sequence->GetTrack(TK::kMediaType_Audio, i); }
    static InterfaceRef<TK::IProperties> Props(const TrackRef& track) { return InterfaceRef<TK::IProperties>(track); }
    static void SetInt(const TrackRef& track, const char* key, std::int32_t v) {
        Props(track)->SetValue(key, TK::SerializeableValue<std::int32_t>(v), true);
    }
    static bool GetInt(const TrackRef& track, const char* key, std::int32_t& v) {
        TK::SerializeableValue<std::int32_t> value;
        if (!Props(track)->GetValue(key, value)) return false;
        v = value.GetValue();
        return true;
    }
    Vantrel::TrackTypeViewArea& Stack() { return *area->GetVideoTrackTypeViewArea(); }

    // The rows, bottom-up, as "V0", "A4", "S0" (submix) or "M0" (master).
    std::vector<std::string> RowNames() {
        std::vector<std::string> names;
        for (Vantrel::TrackView* row : Stack().GetTrackViews()) {
            const char* kind = row->GetKind() == 1 ? "V" : row->GetKind() == 2 ? "A" : row->GetKind() == 3 ? "S" : "M";
            names.push_back(kind + std::to_string(row->GetTrackIndex()));
        }
        return names;
    }

    modeltest::ModelFixture model;
    std::unique_ptr<ZAF::SubView> window;
    std::unique_ptr<Vantrel::TrackViewArea> area;
};

}  // namespace trackareatest
