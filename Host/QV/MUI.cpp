/*
 * Answers where the pan-and-zoom presets are: the folder last set or, while that is empty, one
 * derived from the path of the loaded library.
 */
#include "QV/MUI.h"
#include <dlfcn.h>
#include <filesystem>

namespace QV::MUI {

namespace {

std::string& Location() {
    static std::string location;
    return location;
}

std::string DefaultLocation() {
    Dl_info info{};
    // The address of a function in this library makes dladdr report this library's own path. For
    // /opt/app/libhost.so the result is /opt/app/Presets/Pan and Zoom; a failed lookup gives an
    // empty string.
    if (dladdr(reinterpret_cast<const void*>(&GetQuickRoomPresetsLocation), &info) == 0 || !info.dli_fname) return {};
    return (std::filesystem::path(info.dli_fname).parent_path() / "Presets" / "Pan and Zoom").string();
}

}  // namespace

std::string GetQuickRoomPresetsLocation() { return Location().empty() ? DefaultLocation() : Location(); }

void SetQuickRoomPresetsLocation(const std::string& folder) { Location() = folder; }

}  // namespace QV::MUI
