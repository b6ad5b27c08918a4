#include "TimelineColors.h"
#include <map>
#include "TK/Backend.h"
#include "TK/IProperties.h"
#include "Win/ModuleHandle.h"
#include "ZAF/ColorManager.h"
#include "qorcore/classref/Exceptions.h"
#include "qorcore/utility/ImmutableString.h"
#include "qorcore/utility/Utf16String.h"

namespace Vantrel {
namespace {

using Color = KEL::ParamColor<unsigned char>;

const std::map<std::int32_t, ZAF::GDIObjectID>& ColorIDTable() {
    static const std::map<std::int32_t, ZAF::GDIObjectID> table = [] {
        std::map<std::int32_t, ZAF::GDIObjectID> t;
        t.emplace(5001, "colors.timeline.TrackDividerDark");
        t.emplace(5002, "colors.timeline.TrackDividerNormal");
        t.emplace(5003, "colors.timeline.BevelDark");
        t.emplace(5004, "colors.timeline.BevelLight");
        t.emplace(5005, "colors.timeline.WindowBack");
        t.emplace(5006, "colors.timeline.NormalText");
        t.emplace(5007, "colors.timeline.DimText");
        t.emplace(5008, "colors.timeline.LockSlash");
        t.emplace(5009, "colors.timeline.EffectPopupTriangle");
        t.emplace(5010, "colors.timeline.ControlPointConnector");
        t.emplace(5011, "colors.timeline.TrackHeaderNormalBack");
        t.emplace(5012, "colors.timeline.TrackContentNormalBack");
        t.emplace(5013, "colors.timeline.TrackHeaderEmptyBack");
        t.emplace(5014, "colors.timeline.TrackContentEmptyBack");
        t.emplace(5015, "colors.timeline.TrackHeaderTargetBack");
        t.emplace(5016, "colors.timeline.TrackContentTargetBack");
        t.emplace(5017, "colors.timeline.TrackEffectsLabel");
        t.emplace(5018, "colors.timeline.TrackEffectsLabelBevel");
        t.emplace(5019, "colors.timeline.ClipFilterApplied");
        t.emplace(5020, "colors.timeline.ClipFilterAppliedBevel");
        t.emplace(5021, "colors.timeline.TransitionFore");
        t.emplace(5022, "colors.timeline.TransitionBack");
        t.emplace(5023, "colors.timeline.TransitionBorder");
        t.emplace(5024, "colors.timeline.SyncIndicatorBevel");
        t.emplace(5025, "colors.timeline.SyncIndicatorHeader");
        t.emplace(5026, "colors.timeline.SyncIndicatorBack");
        t.emplace(5027, "colors.timeline.InOutBackFilter");
        t.emplace(5028, "colors.timeline.InOutBackEdge");
        t.emplace(5029, "colors.timeline.PreviewBarTop");
        t.emplace(5030, "colors.timeline.PreviewBarBottom");
        t.emplace(5031, "colors.timeline.PreviewBarRendered");
        t.emplace(5032, "colors.timeline.PreviewBarNeedsRender");
        t.emplace(5033, "colors.timeline.EditLine");
        t.emplace(5034, "colors.timeline.DirectionHandle");
        t.emplace(5035, "colors.timeline.WindowBack");
        t.emplace(5036, "colors.timeline.TrackHeaderText");
        t.emplace(5037, "colors.timeline.NarrationTrackItem");
        t.emplace(5038, "colors.timeline.NarrationTrackSelectedItem");
        t.emplace(5039, "colors.timeline.SoundTrackItem");
        t.emplace(5040, "colors.timeline.SoundTrackSelectedItem");
        t.emplace(5041, "colors.timeline.TrackTopEdge");
        t.emplace(5042, "colors.timeline.TrackBottomEdge");
        t.emplace(5043, "colors.timeline.TrackHeaderTopEdge");
        t.emplace(5044, "colors.timeline.PreviewBarNeedsRenderYellow");
        t.emplace(5045, "colors.timeline.PreviewTrackDisabled");
        t.emplace(5046, "colors.timeline.MarqueeSelection");
        t.emplace(5047, "colors.timeline.ControlPointConnectorShadow");
        return t;
    }();
    return table;
}

std::map<std::wstring, Color>& ColorByNameCache() {
    static std::map<std::wstring, Color> cache;
    return cache;
}

bool sColorsRegistered = false;

// What a label colour property holds when it is missing: a light grey.
constexpr std::uint32_t kDefaultNamedColor = 0xC8C8C8;

}  // namespace

HMODULE GetOwnModuleHandle() {
    HMODULE module = nullptr;
    static const int kInsideThisLibrary = 0;
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            &kInsideThisLibrary, &module))
        return nullptr;
    return module;
}

Color GetTimelineColor(std::int32_t colorID) {
    const auto& table = ColorIDTable();
    auto it = table.find(colorID);
    if (it == table.end()) return Color(255, 0, 255);
    return ResolveTimelineColorID(it->second);
}

Color ResolveTimelineColorID(const ZAF::GDIObjectID& key) {
    // Registered once the library's resources are known; asked before that, the names answer
    // the framework's defaults and the next call tries again.
    if (!sColorsRegistered) {
        if (const HMODULE module = GetOwnModuleHandle()) {
            sColorsRegistered = true;
            ZAF::ColorManager::RegisterColors(module, "timelinecolors");
        }
    }
    return ZAF::ColorManager::GetColor(key);
}

Color GetTimelineColorByName(const std::wstring& name) {
    auto& cache = ColorByNameCache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    qorcore::classref::InterfaceRef<TK::IProperties> properties(TK::GetBackend());
    if (!properties) throw qorcore::classref::NullInterfaceException();
    const qorcore::utility::ImmutableString key(qorcore::utility::WideToUtf8(name));
    properties->PrepareProperties();
    // Stored as 0x00BBGGRR: red in the lowest byte.
    TK::SerializeableValue<std::int32_t> stored(static_cast<std::int32_t>(kDefaultNamedColor));
    properties->GetValue(key, stored);
    const auto value = static_cast<std::uint32_t>(stored.GetValue());
    const Color color(static_cast<unsigned char>(value & 0xFF), static_cast<unsigned char>((value >> 8) & 0xFF),
                      static_cast<unsigned char>((value >> 16) & 0xFF));
    cache.emplace(name, color);
    return color;
}

void ClearTimelineColorByNameCache() { ColorByNameCache().clear(); }

}  // namespace Vantrel
