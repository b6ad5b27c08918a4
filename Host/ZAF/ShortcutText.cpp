#include "ZAF/ShortcutText.h"
#include <map>

namespace ZAF {
namespace {
std::map<CommandID, std::wstring>& Table() {
    static std::map<CommandID, std::wstring> table;
    return table;
}
}  // namespace

std::wstring GetShortcutTextForCommand(CommandID id) {
    auto it = Table().find(id);
    return it == Table().end() ? std::wstring() : it->second;
}

void SetShortcutTextForCommand(CommandID id, std::wstring text) {
    if (text.empty()) {
        Table().erase(id);
    } else {
        Table()[id] = std::move(text);
    }
}

}  // namespace ZAF
