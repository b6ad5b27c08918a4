/*
 * Converts between item times and pixels to hit-test, toggle and paint a clip's trimmable
 * sections. The sections and their selection live in the manager singleton; nothing is cached
 * here, so each call asks the manager again and sees its current state.
 */
#include "RUV/ParewayServices.h"
#include <algorithm>
#include <cmath>

namespace RUV::Pareway {

using QV::Pareway::TickTime;

namespace {

// At 0.05 seconds per pixel, 2 seconds are 40 pixels. A scale of zero or less gives 0 instead of a
// division.
double Pixels(TickTime t, double secondsPerPixel) {
    return secondsPerPixel > 0.0 ? t.GetSeconds() / secondsPerPixel : 0.0;
}

}  // namespace

bool IsNearParewaymableSectionEdge(TickTime itemTime, const QV::Pareway::ItemRef& clip, double secondsPerPixel,
                                   TrimmableSectionEdgeType& edgeType, QV::Pareway::SectionRef& section) {
    edgeType = kNoSectionEdge;
    section = {};
    // Starting at the grab distance lets one comparison serve as both limit and running minimum.
    // At 0.05 seconds per pixel, a time 0.1 seconds from an edge is 2 pixels away, so best drops
    // from 4 to 2 and an edge 3 pixels away no longer wins.
    double best = kSectionEdgeGrab;
    for (const auto& [id, s] : QV::Pareway::GetParewayManagerInstance()->GetTrimmableSections(clip)) {
        TickTime start, end;
        if (!s->GetSectionsStartEnd(start, end)) continue;
        for (const auto& [edge, at] : {std::pair{kSectionStartEdge, start}, std::pair{kSectionEndEdge, end}}) {
            const double distance = std::fabs(Pixels(itemTime - at, secondsPerPixel));
            // An equal distance replaces the earlier find, so where one section ends and another
            // starts at the same time, the one listed later wins.
            if (distance <= best) {
                best = distance;
                edgeType = edge;
                section = s;
            }
        }
    }
    return edgeType != kNoSectionEdge;
}

void PerformTrimmableSectionSelection(TickTime itemTime, const QV::Pareway::ItemRef& clip, double /*secondsPerPixel*/) {
    auto* manager = QV::Pareway::GetParewayManagerInstance();
    for (const auto& [id, s] : manager->GetTrimmableSections(clip)) {
        TickTime start, end;
        // Both ends count as inside. The return after the first hit means a time shared by two
        // sections toggles just one of them.
        if (s->GetSectionsStartEnd(start, end) && start <= itemTime && itemTime <= end) {
            manager->SetSectionSelected(clip, s, !s->IsSectionSelected());
            return;
        }
    }
}

bool GetValidRangeForSectionAdjustment(const QV::Pareway::SectionRef& section, const QV::Pareway::ItemRef& /*clip*/,
                                       TrimmableSectionEdgeType edgeType, TickTime& minimum, TickTime& maximum) {
    return QV::Pareway::GetParewayManagerInstance()->GetValidRangeForSectionAdjustment(section, edgeType, minimum, maximum);
}

bool PreProcessItemsForParewayMode(const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection,
                                   const qorcore::classref::InterfaceRef<TK::IProject>& project,
                                   const qorcore::classref::InterfaceRef<TK::IAction>& dropStep) {
    // The project is just a precondition: without one the manager is not called.
    return project && QV::Pareway::GetParewayManagerInstance()->ParewayOnDroppedItems(selection, dropStep);
}

void DrawTrimmableSections(ZAF::DC& dc, const QV::Pareway::ItemRef& clip, double secondsPerPixel, const ZAF::Rect& rect) {
    if (!dc.IsValid() || secondsPerPixel <= 0.0) return;
    for (const auto& [id, s] : QV::Pareway::GetParewayManagerInstance()->GetTrimmableSections(clip)) {
        TickTime start, end;
        if (!s->GetSectionsStartEnd(start, end)) continue;
        const auto x = [&](TickTime t) {
            // Clamped while still a double, because converting a value outside the 32-bit range is
            // undefined; 1e9 also leaves room for the + 1 below.
            return static_cast<std::int32_t>(std::clamp(rect.left + Pixels(t, secondsPerPixel), -1e9, 1e9));
        };
        // A section narrower than a pixel still gets one: with left 100 and 0.05 seconds per
        // pixel, 2.00 to 2.01 seconds has both ends at 140 and is drawn from 140 to 141. A section
        // wholly outside the rectangle ends up with no positive width and is skipped.
        const ZAF::Rect area{std::max(rect.left, x(start)), rect.top, std::min(rect.right, std::max(x(end), x(start) + 1)), rect.bottom};
        if (area.Width() > 0 && area.Height() > 0) DrawParewaySection(dc, area, s->IsSectionSelected());
    }
}

void DrawParewaySection(ZAF::DC& dc, const ZAF::Rect& rect, bool selected) {
    const ZAF::Color shade = selected ? ZAF::Color{200, 40, 40, 255} : ZAF::Color{20, 20, 20, 255};
    dc.FillRect(rect, shade, selected ? 0.55f : 0.45f);
    const ZAF::Color edge = selected ? ZAF::Color{255, 120, 120, 255} : ZAF::Color{230, 230, 230, 255};
    // The edge lines come after the shading so that they lie on top of it.
    dc.FillRect(ZAF::Rect{rect.left, rect.top, rect.left + 1, rect.bottom}, edge);
    dc.FillRect(ZAF::Rect{rect.right - 1, rect.top, rect.right, rect.bottom}, edge);
}

}  // namespace RUV::Pareway
