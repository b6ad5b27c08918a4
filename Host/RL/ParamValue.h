#pragma once

namespace RL {

// A parameter value in one value type (bool, float, double), as a control reads and writes it.
template <class T>
struct ParamValue {
    T value{};
};

}  // namespace RL
