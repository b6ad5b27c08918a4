/*
 * Tells the user that an effect failed and appends the failure to a list that lasts until Reset.
 */
#include "RUV/PluginErrorDialog.h"
#include <cstdio>
#include "ZAF/MessageBox.h"

namespace RUV {

namespace {
std::vector<PluginErrorDialog::Shown>& Records() {
    static std::vector<PluginErrorDialog::Shown> records;
    return records;
}
}  // namespace

void PluginErrorDialog::DisplayDialog(std::int32_t result, const Utf16String& name) {
    const std::string utf8 = qorcore::utility::Utf16ToUtf8(name);
    // Recorded before the box opens, so the entry does not depend on the box being closed.
    Records().push_back({result, utf8});
    char code[16];
    // The cast shows a negative result as its bit pattern: -1 becomes 0xFFFFFFFF.
    std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(result));
    const std::string text = "\"" + utf8 + "\" could not be applied (error " + code + ").";
    ZAF::MessageBoxW(qorcore::utility::Utf8ToWide(text), L"Effect Error", 0, 0, 1);
}

const std::vector<PluginErrorDialog::Shown>& PluginErrorDialog::GetShown() { return Records(); }

void PluginErrorDialog::Reset() { Records().clear(); }

}  // namespace RUV
