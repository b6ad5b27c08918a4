#pragma once
#include "HostExport.h"
#include "TK/SerializeableValue.h"
#include "qorcore/classref/Unknown.h"
#include "qorcore/utility/ImmutableString.h"

namespace TK {

// The property set of a back-end object (project, sequence, track, track item, master clip),
// obtained by an interface query on the owner.
//
// Writes carry a flag: true marks the value as one to keep with the owner when the project is
// saved; false keeps it for this session only (it is not written to the project file).
class HOST_API IProperties : public virtual qorcore::classref::Unknown {
public:
    static constexpr qorcore::classref::GUID kIID =
        qorcore::classref::MakeGUID(0x544B0003, 0x0001, 0x0000, 0x50524F5053455401ull);

    // The preparatory call made before reads: brings stored values up to date. Its answer
    // (the number of properties) is informational.
    virtual std::int32_t PrepareProperties() = 0;

    virtual bool HasProperty(const qorcore::utility::ImmutableString& key) const = 0;
    // Typed reads: true and the value when the property exists with that type; false and the
    // value untouched otherwise.
    virtual bool GetValue(const qorcore::utility::ImmutableString& key, SerializeableValue<bool>& value) const = 0;
    virtual bool GetValue(const qorcore::utility::ImmutableString& key, SerializeableValue<std::int32_t>& value) const = 0;
    virtual bool GetValue(const qorcore::utility::ImmutableString& key, SerializeableValue<float>& value) const = 0;
    virtual bool GetValue(const qorcore::utility::ImmutableString& key, SerializeableValue<double>& value) const = 0;
    virtual bool GetValue(const qorcore::utility::ImmutableString& key, SerializeableValue<qormediatypes::TickTime>& value) const = 0;
    virtual bool GetValue(const qorcore::utility::ImmutableString& key, SerializeableValue<std::string>& value) const = 0;

    virtual bool IsReadOnly(const qorcore::utility::ImmutableString& key) const = 0;
    virtual void SetReadOnly(const qorcore::utility::ImmutableString& key, bool readOnly) = 0;

    // Writes; a read-only key is refused (false) and nothing changes. After a change the owner
    // broadcasts PropertiesChangedMessage on its station.
    virtual bool SetValue(const qorcore::utility::ImmutableString& key, const SerializeableValue<bool>& value, bool flag) = 0;
    virtual bool SetValue(const qorcore::utility::ImmutableString& key, const SerializeableValue<std::int32_t>& value, bool flag) = 0;
    virtual bool SetValue(const qorcore::utility::ImmutableString& key, const SerializeableValue<float>& value, bool flag) = 0;
    virtual bool SetValue(const qorcore::utility::ImmutableString& key, const SerializeableValue<double>& value, bool flag) = 0;
    virtual bool SetValue(const qorcore::utility::ImmutableString& key, const SerializeableValue<qormediatypes::TickTime>& value, bool flag) = 0;
    virtual bool SetValue(const qorcore::utility::ImmutableString& key, const SerializeableValue<std::string>& value, bool flag) = 0;
    virtual bool RemoveProperty(const qorcore::utility::ImmutableString& key) = 0;
    // The stored value of any type and its flag; false when the key is missing.
    virtual bool GetEntry(const qorcore::utility::ImmutableString& key, PropertyValue& value, bool& flag) const = 0;
    // Writes a value of any type with its flag, the rules of SetValue.
    virtual bool SetEntry(const qorcore::utility::ImmutableString& key, const PropertyValue& value, bool flag) = 0;

    // The station that the property set itself reports (the owner's station).
    virtual qorcore::utility::ImmutableString GetPropertiesStationName() const = 0;
};

}  // namespace TK
