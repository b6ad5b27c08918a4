#include "TK/Backend.h"
#include "TK/SetPropertyValue.h"
#include "ZAF/MessageBox.h"

namespace ZAF {

std::int32_t ShowMessageBoxIfPreferred(const std::wstring& text, const std::wstring& caption, std::int32_t buttons,
                                       const char* doNotShowKey, const char* actionKey) {
    using qorcore::utility::ImmutableString;
    const qorcore::classref::InterfaceRef<TK::IProperties> prefs(TK::GetBackend());
    if (prefs && TK::GetPropertyValue(prefs, ImmutableString(doNotShowKey), false))
        return TK::GetPropertyValue(prefs, ImmutableString(actionKey), std::int32_t{0});
    bool doNotShow = false;
    const std::int32_t answer = MessageBoxWithDoNotShow(text, caption, buttons, 0, MessageBoxResultFor(buttons, false), doNotShow);
    if (doNotShow && prefs) {
        TK::SetPropertyValue(prefs, ImmutableString(doNotShowKey), true, true);
        TK::SetPropertyValue(prefs, ImmutableString(actionKey), answer, true);
    }
    return answer;
}

}  // namespace ZAF
