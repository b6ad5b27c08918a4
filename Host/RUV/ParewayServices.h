#pragma once
// The host's drawing and hit tests of best-scenes sections (the sections themselves belong to
// the editing model's manager, QV/ParewayManager.h). Times are item times of the clip.
#include <cstdint>
#include "HostExport.h"
#include "QV/ParewayManager.h"
#include "ZAF/DC.h"
#include "ZAF/Rect.h"

namespace RUV::Pareway {

using TrimmableSectionEdgeType = std::uint32_t;
inline constexpr TrimmableSectionEdgeType kSectionStartEdge = 0;
inline constexpr TrimmableSectionEdgeType kSectionEndEdge = 1;
inline constexpr TrimmableSectionEdgeType kNoSectionEdge = 2;
// How near (in pixels) the pointer must be to grab a section's edge.
inline constexpr double kSectionEdgeGrab = 4.0;

// The section of the clip whose start or end lies within the grab distance of the time; the
// nearer edge wins. False (edge type 2) when none does.
HOST_API bool IsNearParewaymableSectionEdge(QV::Pareway::TickTime itemTime, const QV::Pareway::ItemRef& clip, double secondsPerPixel,
                                            TrimmableSectionEdgeType& edgeType, QV::Pareway::SectionRef& section);
// A click at the time: toggles the selection of the section there (no step; the file keeps it).
HOST_API void PerformTrimmableSectionSelection(QV::Pareway::TickTime itemTime, const QV::Pareway::ItemRef& clip,
                                               double secondsPerPixel);
// The manager's valid range of the edge, in item times.
HOST_API bool GetValidRangeForSectionAdjustment(const QV::Pareway::SectionRef& section, const QV::Pareway::ItemRef& clip,
                                                TrimmableSectionEdgeType edgeType, QV::Pareway::TickTime& minimum,
                                                QV::Pareway::TickTime& maximum);
// Clips dropped in best-scenes mode get their best scenes, as a late part of the drop's step
// (the project's newest), so one undo takes back the drop and the sections. False when no clip
// gets sections.
HOST_API bool PreProcessItemsForParewayMode(const qorcore::classref::InterfaceRef<TK::ITrackItemSelection>& selection,
                                            const qorcore::classref::InterfaceRef<TK::IProject>& project,
                                            const qorcore::classref::InterfaceRef<TK::IAction>& dropStep);
// Paints the clip's sections over its rectangle (the item's rectangle, left edge at its start).
HOST_API void DrawTrimmableSections(ZAF::DC& dc, const QV::Pareway::ItemRef& clip, double secondsPerPixel, const ZAF::Rect& rect);
// One section: shaded, with edges; selected ones in the selection colour.
HOST_API void DrawParewaySection(ZAF::DC& dc, const ZAF::Rect& rect, bool selected);

}  // namespace RUV::Pareway
