#pragma once
#include <cstdint>
#include <string>
#include <functional>
#include "HostExport.h"

namespace qorcore::classref {

// A 128-bit interface or class identifier.
struct HOST_API GUID {
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::uint8_t data4[8] = {0, 0, 0, 0, 0, 0, 0, 0};

    constexpr bool operator==(const GUID& o) const noexcept {
        if (data1 != o.data1 || data2 != o.data2 || data3 != o.data3) return false;
        for (int i = 0; i < 8; ++i)
            if (data4[i] != o.data4[i]) return false;
        return true;
    }
    constexpr bool operator<(const GUID& o) const noexcept {
        if (data1 != o.data1) return data1 < o.data1;
        if (data2 != o.data2) return data2 < o.data2;
        if (data3 != o.data3) return data3 < o.data3;
        for (int i = 0; i < 8; ++i)
            if (data4[i] != o.data4[i]) return data4[i] < o.data4[i];
        return false;
    }
    constexpr bool IsNull() const noexcept { return *this == GUID{}; }
    // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"
    std::string ToString() const;
};

// Builds a GUID from a 64-bit pair, for host-defined identifiers.
constexpr GUID MakeGUID(std::uint32_t d1, std::uint16_t d2, std::uint16_t d3, std::uint64_t d4) {
    GUID g;
    g.data1 = d1;
    g.data2 = d2;
    g.data3 = d3;
    for (int i = 0; i < 8; ++i) g.data4[i] = static_cast<std::uint8_t>(d4 >> (56 - 8 * i));
    return g;
}

}  // namespace qorcore::classref

template <>
struct std::hash<qorcore::classref::GUID> {
    std::size_t operator()(const qorcore::classref::GUID& g) const noexcept {
        std::size_t h = g.data1;
        h = h * 31 + g.data2;
        h = h * 31 + g.data3;
        for (auto b : g.data4) h = h * 31 + b;
        return h;
    }
};
