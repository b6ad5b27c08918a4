#pragma once
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include "HostExport.h"

namespace qorcore::utility {

// What a failed contract check reports: the place as a path from the repository's root and
// the line, and the operation by its qualified name ("Vantrel::Notifier::AdjustHeaderWidth").
struct HOST_API ContractViolation {
    std::string expression;
    std::string file;
    std::string function;
    int line = 0;

    // "An input contract violation has occurred! (EXPRESSION) at FILE:LINE in FUNCTION"
    std::string Message() const;
};

// The qualified name of an operation from the compiler's full signature: no return type,
// parameters, qualifiers or template arguments list ("void A::B::C(int) const" gives "A::B::C").
HOST_API std::string ShortFunctionName(const std::string& signature);

// The input-contract error. Its text is the localized
// "$$$/qorcore/utility/Error/Contract/InputContractViolation=An input contract violation has occurred!".
class HOST_API ContractException : public std::runtime_error {
public:
    explicit ContractException(ContractViolation violation);
    const ContractViolation& Violation() const noexcept { return mViolation; }
    int ErrorLevel() const noexcept { return 0; }
    int Code() const noexcept { return 105; }
    int SubCode() const noexcept { return 25; }
    bool Flag() const noexcept { return true; }

private:
    ContractViolation mViolation;
};

inline constexpr const char* kInputContractViolationKey =
    "$$$/qorcore/utility/Error/Contract/InputContractViolation=An input contract violation has occurred!";

// The contract dialog: shown before the error is raised. It answers whether to break into
// an attached debugger; without one attached the error is raised all the same. The default
// shows nothing and answers false.
using ContractDialog = std::function<bool(const ContractViolation&)>;
HOST_API void SetContractDialog(ContractDialog dialog);
// The last violation reported in this process, for tests.
HOST_API std::optional<ContractViolation> LastContractViolation();
HOST_API void ClearLastContractViolation();

[[noreturn]] HOST_API void ContractFailed(const char* expression, const char* file, const char* function, int line);

}  // namespace qorcore::utility

#define QOR_CONTRACT(expr)                                                                            \
    do {                                                                                              \
        if (!(expr)) ::qorcore::utility::ContractFailed(#expr, __FILE__, __PRETTY_FUNCTION__, __LINE__); \
    } while (0)
