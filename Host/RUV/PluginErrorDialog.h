#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "HostExport.h"
#include "qorcore/utility/Utf16String.h"

namespace RUV {

// The dialog that tells the user an effect or transition could not be applied: the model's
// answer and the effect's name, in a message box with one OK button. Every dialog is recorded.
class HOST_API PluginErrorDialog {
public:
    struct Shown {
        std::int32_t result = 0;
        std::string name;
    };
    static void DisplayDialog(std::int32_t result, const Utf16String& name);
    static const std::vector<Shown>& GetShown();
    static void Reset();
};

}  // namespace RUV
