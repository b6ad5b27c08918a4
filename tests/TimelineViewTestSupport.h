#pragma once
// A timeline view on a fresh project, shown in a top-level window, with the process settings
// (scale, language, zoom limiter, posted messages, application mode, held buttons and keys) set
// before and put back afterwards.
#include <gtest/gtest.h>
#include <memory>
#include "KEL/Language.h"
#include "ModelTestSupport.h"
#include "PanelResources.h"
#include "QV/ActiveProject.h"
#include "RUV/SequenceZoomLimiter.h"
#include "TK/AddMarkerAction.h"
#include "TK/Backend.h"
#include "TK/IProperties.h"
#include "TK/SetPropertyValue.h"
#include "TimelineView.h"
#include "ZAF/Application.h"
#include "ZAF/ScaleFactor.h"
#include "ZAF/WindowImpl.h"
#include "qorcore/loop/UILoop.h"
#include "qorcore/messaging/Messaging.h"
#include "qorui/utility/ModKeys.h"

namespace viewtest {

using modeltest::Sec;
using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

class ViewTest : public ::testing::Test {
protected:
    modeltest::ModelFixture model;
    std::unique_ptr<ZAF::WindowImpl> window;
    std::unique_ptr<Vantrel::TimelineView> view;

    void SetUp() override {
        EnsurePanelResourcesInTests();
        ZAF::SetViewScaleFactor(1.0f);
        KEL::SetPrimaryLanguageID(KEL::kLanguage_English);
        RUV::CommonZoomLimiter::ResetInstance();
        QV::SetProject(InterfaceRef<TK::IProject>(model.project));
        ZAF::WULApplication::Instance().Reset();
        qorui::utility::ResetInputState();
    }

    void TearDown() override {
        view.reset();
        window.reset();
        QV::SetProject({});
        qorcore::messaging::SetPostObserver({});
        qorcore::loop::UILoop::Instance().Reset();
        ZAF::SetViewScaleFactor(1.0f);
        KEL::SetPrimaryLanguageID(KEL::kLanguage_English);
        RUV::CommonZoomLimiter::ResetInstance();
        TK::ResetBackend();
        ZAF::WULApplication::Instance().Reset();
        // A test may end in the middle of a gesture.
        qorui::utility::ResetInputState();
    }

    InterfaceRef<TK::ISequence> Sequence() const { return InterfaceRef<TK::ISequence>(model.sequence); }
    InterfaceRef<TK::IProperties> Properties() const { return InterfaceRef<TK::IProperties>(model.sequence); }

    // A view of the given size bound to the sequence, created but not yet shown.
    Vantrel::TimelineView& Make(int width = 800, int height = 400, bool bind = true) {
        window = std::make_unique<ZAF::WindowImpl>();
        window->Create(ZAF::Rect::FromXYWH(0, 0, width, height));
        view = std::make_unique<Vantrel::TimelineView>(nullptr, "timeline", 0);
        if (bind) view->SetSequence(Sequence());
        view->Create("TimelineView", window.get(), ZAF::Rect::FromXYWH(0, 0, width, height), true, false);
        return *view;
    }

    Vantrel::TimelineView& MakeShown(int width = 800, int height = 400) {
        Make(width, height).Show(true);
        return *view;
    }

    // Makes the sequence about `seconds` long (a clip on the first video track).
    void Lengthen(double seconds) { model.Place(TK::kMediaType_Video, 0, Sec(0), Sec(seconds)); }

    void AddBeatMarker(double seconds) {
        TK::MarkerInfo info;
        info.kind = TK::MarkerKind::kBeat;
        info.time = Sec(seconds);
        auto markers = InterfaceRef<TK::Markers>(&model.sequence->GetMarkersObject());
        ASSERT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(model.project), TK::AddMarkerAction::Create(markers, info)));
    }

    template <class T>
    void Store(const char* key, const T& value) {
        TK::SetPropertyValue<T>(Properties(), key, value, true);
    }
    template <class T>
    T Stored(const char* key, const T& fallback) const {
        return TK::GetPropertyValue<T>(Properties(), key, fallback);
    }
};

}  // namespace viewtest
