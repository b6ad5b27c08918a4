#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>
#include "HostExport.h"
#include "KEL/ParamColor.h"
#include "ZAF/Color.h"
#include "ZAF/EmbeddedFile.h"
#include "ZAF/GDIObjectID.h"

namespace ZAF {

// Resolves colour keys through the registered colour tables.
//
// The framework's own table (keys "colors.app.*" and "colors.kel.*") is always registered;
// modules add theirs by name. Keys compare without regard to case. A key defined by a later
// table replaces the same key of an earlier one. "$MAP(key)" values are followed to their end.
// An unknown key, a chain that ends in an unknown key, or a chain that runs in a cycle yields
// kErrorColor (magenta) and one clear line in the debug trace; it never throws.
class HOST_API ColorManager {
public:
    using ColorType = KEL::ParamColor<unsigned char>;

    static ColorType GetColor(const GDIObjectID& id);
    // The colour as RGBA, for drawing.
    static Color GetRGBA(const GDIObjectID& id);
    // The theme's brightness, 0 (dark) to 100 (light): the lightness of the window background.
    static int GetBrightness();
    // Whether the key resolves to a colour (no trace is written).
    static bool HasColor(const GDIObjectID& id);

    // Registers the colour table that a module library carries as a resource of type "TABLE"
    // (the file "<name>.TABLE"; names compare without regard to case). A null module or a
    // missing resource is reported in the debug trace and registers nothing (false).
    static bool RegisterColors(InstanceHandle module, std::string_view resourceName);
    // Registers (or, under a name already registered, replaces) a table given as text.
    // Lines that cannot be read are written to the debug trace and skipped. Returns true
    // when every non-empty line was read.
    static bool RegisterColorTable(std::string_view tableName, std::string_view text);
    static bool IsTableRegistered(std::string_view tableName);
    // How many times a table of that name was registered in this process.
    static std::size_t RegistrationCount(std::string_view tableName);
    // The faults found in the tables registered so far, one text per line.
    static std::vector<std::string> TableErrors();
};

inline Color ToColor(const KEL::ParamColor<unsigned char>& c, std::uint8_t alpha = 255) {
    return Color{c.red, c.green, c.blue, alpha};
}

}  // namespace ZAF
