#pragma once
// A track area in a window, bound to the fixture's sequence with its rows expanded, for the
// tests of the content views.
#include <memory>
#include "AudioTrackContentView.h"
#include "MediaTestSupport.h"
#include "PanelResources.h"
#include "ResourceModule.h"
#include "TrackTypeViewArea.h"
#include "TrackView.h"
#include "TrackViewArea.h"
#include "TrackViewProperties.h"
#include "VideoTrackContentView.h"
#include "ZAF/WindowImpl.h"
#include "ZUN/ApplicationType.h"

namespace contenttest {

using namespace mediatest;

struct AreaFixture : MediaFixture {
    std::int32_t savedAppType = ZUN::GetApplicationType();
    std::unique_ptr<ZAF::WindowImpl> window;
    std::unique_ptr<Vantrel::TrackViewArea> area;

    AreaFixture() {
        EnsurePanelResourcesInTests();
        if (!Vantrel::GetResourceModule()) {
            ZAF::Module::Ref module;
            ZAF::Module::Create(Vantrel::resources::kEmbeddedFiles, module);
            Vantrel::SetResourceModule(module);
        }
        ZUN::SetApplicationType(5);
    }
    ~AreaFixture() {
        area.reset();
        if (window) window->Destroy();
        window.reset();
        ZUN::SetApplicationType(savedAppType);
    }

    // Expands every normal track, then shows the sequence in a window of the size.
    void Show(int width, int height, double secondsPerPixel, bool expanded = true) {
        for (const auto& type : {TK::kMediaType_Video, TK::kMediaType_Audio})
            for (int i = 0; i < 3; ++i)
                TK::SetPropertyValue<std::int32_t>(InterfaceRef<TK::IProperties>(TrackRef(type, i)), Vantrel::kPropTrackExpanded,
                                                   expanded ? 1 : 0, false);
        window = std::make_unique<ZAF::WindowImpl>(nullptr);
        window->Create(ZAF::Rect::FromXYWH(0, 0, width, height));
        area = std::make_unique<Vantrel::TrackViewArea>(window.get());
        area->Create(ZAF::Rect::FromXYWH(0, 0, width, height));
        area->SetSequence(Seq());
        area->SetVisibleTimeRange(TickTime(0), secondsPerPixel, true);
        qorcore::loop::UILoop::Instance().RunUntilIdle();
        window->Redraw();
    }

    Vantrel::TrackView* Row(const TK::MediaType& type, int index) const {
        return area->GetVideoTrackTypeViewArea()->FindTrackView(type == TK::kMediaType_Video ? 1 : 2, index);
    }
    Vantrel::TrackContentView* Content(const TK::MediaType& type, int index) const {
        Vantrel::TrackView* row = Row(type, index);
        return row ? row->GetContentView() : nullptr;
    }
    // A pixel of the window at a point of a content view.
    ZAF::Color PixelAt(Vantrel::TrackContentView* view, ZAF::Point p) const {
        return window->GetDC().GetPixel(view->ClientToWindow(p));
    }
    // Paints what is pending (media that arrived) and the whole window again.
    void Settle() {
        qorcore::loop::UILoop::Instance().RunUntilIdle();
        window->Redraw();
    }
};

}  // namespace contenttest
