#pragma once
#include <memory>
#include <string>
#include "HostExport.h"
#include "TK/Attachment.h"
#include "TK/ChangeNotifier.h"
#include "TK/INotification.h"
#include "TK/IProperties.h"
#include "TK/PropertiesMessages.h"
#include "TK/PropertyStore.h"
#include "qorcore/classref/Unknown.h"
#include "qorcore/messaging/Messaging.h"

namespace TK {

// Merges the (owner, key) pairs of two property change messages.
HOST_API void MergePropertiesChanged(qorcore::messaging::Message& noted, const qorcore::messaging::Message& newer);

// The implementation shared by every back-end object that owns a property set and a station:
// it answers IProperties and INotification besides the listed interfaces. The station is
// registered on first use and disposed with the object.
template <class... Interfaces>
class PropertiesOwner : public qorcore::classref::RefCounted<IProperties, INotification, Interfaces...>, public Attachable {
public:
    using StationName = qorcore::utility::ImmutableString;
    using Key = qorcore::utility::ImmutableString;

    StationName GetStationName() const override {
        if (mStation.empty()) mStation = qorcore::messaging::RegisterUniqueStation(mStationPrefix);
        return mStation;
    }

    std::int32_t PrepareProperties() override { return static_cast<std::int32_t>(mProperties.Entries().size()); }
    bool HasProperty(const Key& key) const override { return mProperties.Find(key.str()) != nullptr; }
    bool GetValue(const Key& k, SerializeableValue<bool>& v) const override { return Read(k, v); }
    bool GetValue(const Key& k, SerializeableValue<std::int32_t>& v) const override { return Read(k, v); }
    bool GetValue(const Key& k, SerializeableValue<float>& v) const override { return Read(k, v); }
    bool GetValue(const Key& k, SerializeableValue<double>& v) const override { return Read(k, v); }
    bool GetValue(const Key& k, SerializeableValue<qormediatypes::TickTime>& v) const override { return Read(k, v); }
    bool GetValue(const Key& k, SerializeableValue<std::string>& v) const override { return Read(k, v); }
    bool IsReadOnly(const Key& key) const override { return mProperties.IsReadOnly(key.str()); }
    void SetReadOnly(const Key& key, bool readOnly) override { mProperties.SetReadOnly(key.str(), readOnly); }
    bool SetValue(const Key& k, const SerializeableValue<bool>& v, bool f) override { return Write(k, v.GetValue(), f); }
    bool SetValue(const Key& k, const SerializeableValue<std::int32_t>& v, bool f) override { return Write(k, v.GetValue(), f); }
    bool SetValue(const Key& k, const SerializeableValue<float>& v, bool f) override { return Write(k, v.GetValue(), f); }
    bool SetValue(const Key& k, const SerializeableValue<double>& v, bool f) override { return Write(k, v.GetValue(), f); }
    bool SetValue(const Key& k, const SerializeableValue<qormediatypes::TickTime>& v, bool f) override { return Write(k, v.GetValue(), f); }
    bool SetValue(const Key& k, const SerializeableValue<std::string>& v, bool f) override { return Write(k, v.GetValue(), f); }
    bool RemoveProperty(const Key& key) override {
        if (!mProperties.Remove(key.str())) return false;
        NoteChanged(key);
        return true;
    }
    bool GetEntry(const Key& key, PropertyValue& value, bool& flag) const override {
        const PropertyStore::Entry* e = mProperties.Find(key.str());
        if (!e) return false;
        value = e->value;
        flag = e->persistent;
        return true;
    }
    bool SetEntry(const Key& key, const PropertyValue& value, bool flag) override { return Write(key, value, flag); }
    StationName GetPropertiesStationName() const override { return GetStationName(); }

    // Whether anyone has asked for the station yet: until then nobody can listen on it, and
    // change messages for it are not made.
    bool HasStation() const noexcept { return !mStation.empty(); }

    // The stored values (project files read and write them).
    const PropertyStore& GetPropertyStore() const noexcept { return mProperties; }
    PropertyStore& GetPropertyStore() noexcept { return mProperties; }

protected:
    explicit PropertiesOwner(const char* stationPrefix) : mStationPrefix(stationPrefix) {}
    ~PropertiesOwner() override {
        if (!mStation.empty()) qorcore::messaging::DisposeStation(mStation);
    }

private:
    template <class T>
    bool Read(const Key& key, SerializeableValue<T>& out) const {
        const PropertyStore::Entry* e = mProperties.Find(key.str());
        if (!e) return false;
        if (const T* v = std::get_if<T>(&e->value)) {
            out.SetValue(*v);
            return true;
        }
        return false;
    }
    template <class T>
    bool Write(const Key& key, const T& value, bool flag) {
        bool changed = false;
        if (!mProperties.Set(key.str(), PropertyValue(value), flag, changed)) return false;
        if (changed) NoteChanged(key);
        return true;
    }
    void NoteChanged(const Key& key) {
        if (!HasStation()) return;
        auto msg = std::make_unique<PropertiesChangedMessage>();
        auto* self = static_cast<qorcore::classref::Unknown*>(static_cast<IProperties*>(this));
        msg->changes.emplace_back(qorcore::classref::InterfaceRef<qorcore::classref::Unknown>(self), key);
        ChangeNotifier::Instance().Note(GetStationName(), self, std::move(msg), &MergePropertiesChanged);
    }

    PropertyStore mProperties;
    // Last, beside the members of the object that come next: edits ask whether there is a
    // station together with what they change.
    const char* mStationPrefix;
    mutable StationName mStation;
};

}  // namespace TK
