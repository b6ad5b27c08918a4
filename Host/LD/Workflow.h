#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace LD {

// A guided workflow: its name and its steps in order, each with the text its info window shows
// (empty: the step's number).
struct Workflow {
    struct Step {
        std::uint32_t id = 0;
        std::u16string text;
    };
    std::wstring name;
    std::vector<Step> steps;
};

}  // namespace LD
