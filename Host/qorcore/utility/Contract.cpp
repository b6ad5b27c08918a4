#include "qorcore/utility/Contract.h"
#include <csignal>
#include <fstream>
#include <string>
#include <mutex>
#include "qorcore/utility/Localizer.h"

namespace qorcore::utility {
namespace {
std::mutex gMutex;
ContractDialog gDialog;
std::optional<ContractViolation> gLast;

// Whether a debugger is attached to this process. Raising the break signal without one would
// end the process instead of reporting the error.
bool IsDebuggerAttached() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("TracerPid:", 0) == 0) return std::stoi(line.substr(10)) != 0;
    return false;
}
}  // namespace

std::string ContractViolation::Message() const {
    return LocalizeUtf8(kInputContractViolationKey) + " (" + expression + ") at " + file + ":" + std::to_string(line) +
           " in " + function;
}

std::string ShortFunctionName(const std::string& signature) {
    std::string s = signature;
    // Template arguments the compiler appends: "... [with T = int]".
    if (const auto with = s.find(" [with "); with != std::string::npos) s.erase(with);
    // The parameter list is the first parenthesis outside angle brackets that does not belong
    // to an operator's name ("operator()").
    std::size_t open = std::string::npos;
    int angles = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '<' && !(i >= 8 && s.compare(i - 8, 8, "operator") == 0)) ++angles;
        else if (c == '>' && angles > 0 && s[i - 1] != '-') --angles;
        else if (c == '(' && angles == 0) {
            if (i >= 8 && s.compare(i - 8, 8, "operator") == 0 && i + 1 < s.size() && s[i + 1] == ')') {
                ++i;
                continue;
            }
            open = i;
            break;
        }
    }
    if (open != std::string::npos) s.erase(open);
    // The return type ends at the last blank outside angle brackets, unless that blank belongs
    // to a conversion operator ("operator bool").
    angles = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '<') ++angles;
        else if (c == '>' && angles > 0) --angles;
        else if (c == ' ' && angles == 0 && !(i >= 8 && s.compare(i - 8, 8, "operator") == 0)) start = i + 1;
    }
    return s.substr(start);
}

ContractException::ContractException(ContractViolation violation)
    : std::runtime_error(LocalizeUtf8(kInputContractViolationKey)), mViolation(std::move(violation)) {}

void SetContractDialog(ContractDialog dialog) {
    std::lock_guard lock(gMutex);
    gDialog = std::move(dialog);
}

std::optional<ContractViolation> LastContractViolation() {
    std::lock_guard lock(gMutex);
    return gLast;
}

void ClearLastContractViolation() {
    std::lock_guard lock(gMutex);
    gLast.reset();
}

void ContractFailed(const char* expression, const char* file, const char* function, int line) {
    ContractViolation v{expression, file, ShortFunctionName(function), line};
    ContractDialog dialog;
    {
        std::lock_guard lock(gMutex);
        gLast = v;
        dialog = gDialog;
    }
    if (dialog && dialog(v) && IsDebuggerAttached()) std::raise(SIGTRAP);
    throw ContractException(std::move(v));
}

}  // namespace qorcore::utility
