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
    ContractViolation v{expression, file, function, line};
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
