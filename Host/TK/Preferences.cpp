/*
 * Reads the back end's preferences for default transitions and label colours, and supplies
 * built-in values when the back end has no properties to ask. Each call reads the properties
 * afresh, so a changed preference shows at the next call.
 */
#include "TK/Preferences.h"
#include <algorithm>
#include "TK/Backend.h"
#include "TK/SetPropertyValue.h"

namespace TK {

namespace {

const qormediatypes::TickTime kOneSecond{254016000000};

qorcore::classref::InterfaceRef<IProperties> BackendProperties() {
    return qorcore::classref::InterfaceRef<IProperties>(GetBackend());
}

}  // namespace

std::string GetDefaultTransitionMatchName(bool video) {
    const auto properties = BackendProperties();
    // Serves both when there are no properties and as the default given to the property lookup.
    const char* fallback = video ? "YM.CrossDissolve" : "YM.ConstantPower";
    if (!properties) return fallback;
    return GetPropertyValue<std::string>(properties, video ? kPrefsDefaultVideoTransition : kPrefsDefaultAudioTransition,
                                         fallback);
}

qormediatypes::TickTime GetDefaultVideoTransitionDuration(const qormediatypes::FrameRate& rate) {
    const auto properties = BackendProperties();
    qormediatypes::TickTime wanted = kOneSecond;
    if (properties) wanted = GetPropertyValue<qormediatypes::TickTime>(properties, kPrefsDefaultVideoTransitionDuration, kOneSecond);
    const std::int64_t frame = rate.GetTicksPerFrame();
    // Without a positive frame length the rounding below would divide by zero or make no sense, so
    // the duration goes back unrounded.
    if (frame <= 0) return wanted;
    // Adding half a frame rounds to the nearest one. With 10 ticks a frame, 26 becomes (26 + 5) /
    // 10 = 3 frames, or 30 ticks; 3 becomes 0 frames and is raised to 1, or 10 ticks.
    const std::int64_t frames = std::max<std::int64_t>(1, (wanted.GetTicks() + frame / 2) / frame);
    return qormediatypes::TickTime(frames * frame);
}

qormediatypes::TickTime GetDefaultAudioTransitionDuration() {
    const auto properties = BackendProperties();
    if (!properties) return kOneSecond;
    const qormediatypes::TickTime wanted =
        GetPropertyValue<qormediatypes::TickTime>(properties, kPrefsDefaultAudioTransitionDuration, kOneSecond);
    // Audio is not tied to whole frames, so the duration is only kept from being negative; zero is
    // allowed.
    return wanted < qormediatypes::kTime_Zero ? qormediatypes::kTime_Zero : wanted;
}

Utf16String GetLabelColorBase() {
    const auto properties = BackendProperties();
    std::string base = kDefaultLabelColorBase;
    if (properties) base = GetPropertyValue<std::string>(properties, kPrefsLabelColorBase, base);
    return qorcore::utility::Utf8ToUtf16(base);
}

std::int32_t GetDefaultLabelColor(int n) {
    // Violet, iris, teal, lavender, cerulean, forest, rose, mango.
    static constexpr std::int32_t kColors[kLabelColorCount] = {0xE589A5, 0xE58962, 0x9FB31A, 0xC989E5,
                                                               0xE59B1A, 0x50B25D, 0x8155E5, 0x1AA1E5};
    // A number outside 0 to 7 gets a neutral grey instead of reading past the table.
    return n >= 0 && n < kLabelColorCount ? kColors[n] : 0xC8C8C8;
}

}  // namespace TK
