#pragma once
#include <map>
#include <string>
#include <vector>
#include "HostExport.h"
#include "RUV/FilterServices.h"

namespace RUV {

// The match name of the library's keyer, which keys out a plain background.
inline constexpr const char* kAutoKeyerMatchName = "QO.VEXA AutoKeyer";

// The effects, presets and movie looks the user can apply, by name. It starts with the host's
// own library; names are matched without regard to case, against the display name or the
// match name of an effect.
class HOST_API FilterRegistry {
public:
    static FilterRegistry& Instance();

    qorcore::classref::InterfaceRef<YM::IFilterModule> FindFilter(const std::string& name) const;
    // The effect whose match name is exactly this one (case counts); empty when none is.
    qorcore::classref::InterfaceRef<YM::IFilterModule> FindFilterByMatchName(const std::string& matchName) const;
    qorcore::classref::InterfaceRef<TK::IFilterPreset> FindPreset(const std::string& name) const;
    // The presets of a movie look; empty when there is no such look.
    FilterPresetList FindMovieLook(const std::string& name) const;

    // Display names, in registration order.
    std::vector<std::string> FilterNames() const;
    std::vector<std::string> PresetNames() const;
    std::vector<std::string> MovieLookNames() const;

    // Adds an entry, or replaces the one of the same name; false for an empty name or list.
    bool RegisterFilter(const qorcore::classref::InterfaceRef<YM::IFilterModule>& module);
    bool RegisterPreset(const qorcore::classref::InterfaceRef<TK::IFilterPreset>& preset);
    bool RegisterMovieLook(const std::string& name, const FilterPresetList& presets);
    // Back to the host's own library (tests).
    void Reset();

private:
    FilterRegistry();
    template <class T>
    struct Named {
        std::string name;
        T value;
    };
    std::vector<Named<qorcore::classref::InterfaceRef<YM::IFilterModule>>> mFilters;
    std::vector<Named<qorcore::classref::InterfaceRef<TK::IFilterPreset>>> mPresets;
    std::vector<Named<FilterPresetList>> mLooks;
};

}  // namespace RUV
