#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include "qormediatypes/TickTime.h"

namespace TK {

// A stored property value: one of the types a property can hold.
using PropertyValue = std::variant<bool, std::int32_t, float, double, qormediatypes::TickTime, std::string>;

// A typed property value as it is read and written. Reading sets the value when the stored
// property has this type; the caller's default stays otherwise.
template <class T>
class SerializeableValue {
public:
    SerializeableValue() = default;
    explicit SerializeableValue(const T& value) : mValue(value) {}
    const T& GetValue() const noexcept { return mValue; }
    void SetValue(const T& value) { mValue = value; }
    operator const T&() const noexcept { return mValue; }

private:
    T mValue{};
};

}  // namespace TK
