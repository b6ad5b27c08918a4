#pragma once
#include <stdexcept>
#include <string>

namespace timelinehost {

// A failure the host program reports as one line on standard error before it exits with a
// non-zero status: a bad option, a project it cannot open, a script line it cannot read.
class HostError : public std::runtime_error {
public:
    explicit HostError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace timelinehost
