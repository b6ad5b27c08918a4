/*
 * Keeps the effects, presets and movie looks that can be applied, in three name-keyed lists of one
 * process-wide registry. Reset fills them with the built-in library through the same Register
 * methods that other callers use, so the same checks apply to both. Lookups are linear and ignore
 * case, except FindFilterByMatchName, and answer an empty reference or list when nothing fits.
 * Looks hold references to presets, so presets have to be registered before the looks that use
 * them.
 */
#include "RUV/FilterRegistry.h"
#include <algorithm>
#include <cctype>
#include "qorcore/utility/Utf16String.h"

namespace RUV {

using qorcore::classref::InterfaceRef;

namespace {

// The sizes are compared first because std::equal reads as many characters from b as a has. The
// unsigned char parameters matter too: std::tolower is undefined for negative values, which UTF-8
// bytes can be where char is signed.
bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

TK::ClipEffect Effect(const char16_t* name, const char* match, std::vector<TK::ClipEffectParam> params) {
    return TK::ClipEffect{name, match, std::move(params)};
}

// The result points into the list, so it holds only until the list is next changed.
template <class List>
auto FindNamed(const List& list, const std::string& name) -> decltype(&*list.begin()) {
    for (const auto& entry : list)
        if (SameName(entry.name, name)) return &entry;
    return nullptr;
}

// A replaced entry keeps its position and the spelling it was first registered with; only the
// value changes. Registering "SEPIA" over "Sepia" therefore still lists "Sepia".
template <class List, class T>
void Put(List& list, const std::string& name, T value) {
    for (auto& entry : list)
        if (SameName(entry.name, name)) {
            entry.value = std::move(value);
            return;
        }
    list.push_back({name, std::move(value)});
}

template <class List>
std::vector<std::string> NamesOf(const List& list) {
    std::vector<std::string> names;
    for (const auto& entry : list) names.push_back(entry.name);
    return names;
}

}  // namespace

FilterRegistry& FilterRegistry::Instance() {
    static FilterRegistry registry;
    return registry;
}

FilterRegistry::FilterRegistry() { Reset(); }

// Also run by the constructor. Entries registered since then are dropped, while references already
// handed out stay with their holders.
void FilterRegistry::Reset() {
    mFilters.clear();
    mPresets.clear();
    mLooks.clear();
    const auto video = [this](TK::ClipEffect e) { RegisterFilter(YM::FilterModule::Create(std::move(e), TK::kMediaType_Video)); };
    const auto audio = [this](TK::ClipEffect e) { RegisterFilter(YM::FilterModule::Create(std::move(e), TK::kMediaType_Audio)); };
    video(Effect(u"Gaussian Blur", "gaussian_blur", {{"blurriness", 5.0}}));
    video(Effect(u"Brightness & Contrast", "brightness_contrast", {{"brightness", 0.0}, {"contrast", 0.0}}));
    video(Effect(u"Black & White", "black_white", {}));
    video(Effect(u"Sepia", "sepia", {{"amount", 100.0}}));
    video(Effect(u"Tint", "tint", {{"amount", 50.0}}));
    video(Effect(u"Glow", "glow", {{"radius", 10.0}, {"intensity", 1.0}}));
    video(Effect(u"Noise", "noise", {{"amount", 20.0}}));
    video(Effect(u"Vignette", "vignette", {{"amount", 50.0}}));
    video(Effect(u"Stabilizer", "stabilizer", {{"smoothness", 50.0}}));
    video(Effect(u"Auto Keyer", "QO.VEXA AutoKeyer", {{"threshold", 50.0}, {"softness", 10.0}}));
    video(Effect(u"Levels", "QO.VEXA Levels", {{"input_black", 0.0}, {"input_white", 255.0}, {"gamma", 1.0}}));
    video(Effect(u"Geometry", "QO.VEXA Geometry", {{"scale", 100.0}, {"position_x", 50.0}, {"position_y", 50.0}, {"rotation", 0.0}}));
    audio(Effect(u"Reverb", "reverb", {{"room", 50.0}}));
    audio(Effect(u"Bass & Treble", "bass_treble", {{"bass", 0.0}, {"treble", 0.0}}));
    audio(Effect(u"DeNoiser", "denoiser", {{"reduction", 20.0}}));

    const auto preset = [this](const char16_t* name, TK::ClipEffectList effects) {
        RegisterPreset(TK::FilterPreset::Create(name, std::move(effects)));
    };
    // Presets carry their own parameter values, apart from the filters' defaults: Tint is 30 here
    // and 50 as a plain filter.
    preset(u"Warm", {Effect(u"Tint", "tint", {{"amount", 30.0}}), Effect(u"Glow", "glow", {{"radius", 6.0}, {"intensity", 0.5}})});
    preset(u"Soft Focus", {Effect(u"Gaussian Blur", "gaussian_blur", {{"blurriness", 2.0}})});
    preset(u"Aged", {Effect(u"Sepia", "sepia", {{"amount", 80.0}}), Effect(u"Noise", "noise", {{"amount", 35.0}})});
    preset(u"Dark Edges", {Effect(u"Vignette", "vignette", {{"amount", 70.0}})});
    // Comes after the presets, since FindPreset has to find them. A misspelled name would give an
    // empty reference, and RegisterMovieLook would then refuse the whole look.
    RegisterMovieLook("Old Film", {FindPreset("Aged"), FindPreset("Dark Edges")});
    RegisterMovieLook("Dream", {FindPreset("Soft Focus"), FindPreset("Warm")});
}

InterfaceRef<YM::IFilterModule> FilterRegistry::FindFilter(const std::string& name) const {
    // Display names are tried over the whole list before any match name, so a display name wins
    // over another effect's equal match name. "brightness_contrast" fits no display name and is
    // found by the second loop.
    if (const auto* entry = FindNamed(mFilters, name)) return entry->value;
    for (const auto& entry : mFilters)
        if (SameName(entry.value->GetEffect().matchName, name)) return entry.value;
    return {};
}

InterfaceRef<YM::IFilterModule> FilterRegistry::FindFilterByMatchName(const std::string& matchName) const {
    for (const auto& entry : mFilters)
        if (entry.value && entry.value->GetEffect().matchName == matchName) return entry.value;
    return {};
}

InterfaceRef<TK::IFilterPreset> FilterRegistry::FindPreset(const std::string& name) const {
    const auto* entry = FindNamed(mPresets, name);
    return entry ? entry->value : InterfaceRef<TK::IFilterPreset>();
}

FilterPresetList FilterRegistry::FindMovieLook(const std::string& name) const {
    const auto* entry = FindNamed(mLooks, name);
    return entry ? entry->value : FilterPresetList();
}

std::vector<std::string> FilterRegistry::FilterNames() const { return NamesOf(mFilters); }
std::vector<std::string> FilterRegistry::PresetNames() const { return NamesOf(mPresets); }
std::vector<std::string> FilterRegistry::MovieLookNames() const { return NamesOf(mLooks); }

bool FilterRegistry::RegisterFilter(const InterfaceRef<YM::IFilterModule>& module) {
    if (!module) return false;
    // The display name alone is the key, for video and audio alike: a module with the same name
    // replaces the earlier one even if its match name or media type differs.
    const std::string name = qorcore::utility::Utf16ToUtf8(module->GetEffect().name);
    if (name.empty() || module->GetEffect().matchName.empty()) return false;
    Put(mFilters, name, module);
    return true;
}

bool FilterRegistry::RegisterPreset(const InterfaceRef<TK::IFilterPreset>& preset) {
    // A preset without effects is refused, as there would be nothing to append to a clip.
    if (!preset || preset->GetEffects().empty()) return false;
    const std::string name = qorcore::utility::Utf16ToUtf8(preset->GetName());
    if (name.empty()) return false;
    Put(mPresets, name, preset);
    return true;
}

bool FilterRegistry::RegisterMovieLook(const std::string& name, const FilterPresetList& presets) {
    if (name.empty() || presets.empty()) return false;
    // One empty reference refuses the whole look, so a stored look is never partly filled.
    for (const auto& p : presets)
        if (!p) return false;
    // The look stores the presets themselves, not their names. Replacing "Aged" later leaves "Old
    // Film" with the earlier preset until the look is registered again.
    Put(mLooks, name, presets);
    return true;
}

}  // namespace RUV
