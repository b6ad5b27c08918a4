#include "qorcore/messaging/Messaging.h"
#include <cxxabi.h>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <vector>
#include "qorcore/loop/UILoop.h"

namespace qorcore::messaging {
namespace {

struct Entry {
    Listener* listener;
    std::uint64_t serial;
};

struct Station {
    std::vector<Entry> entries;
    std::uint64_t version = 0;  // bumped on every removal
};

struct Registry {
    std::recursive_mutex mutex;
    std::unordered_map<std::string, Station> stations;
    std::unordered_map<std::uint64_t, std::unordered_set<std::string>> joined;  // listener serial -> stations
    std::unordered_set<std::string> unique;
    std::uint64_t nextUnique = 1;
    std::unordered_map<MessageID, std::string> names;
    PostObserver postObserver;
};

thread_local bool tNextBroadcastIsPosted = false;
thread_local bool tDeliveringPosted = false;

Registry& R() {
    static Registry* registry = new Registry();  // outlives every static listener
    return *registry;
}

std::atomic<std::uint64_t> gNextSerial{1};

}  // namespace

Message::~Message() = default;

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : type.name();
    std::free(demangled);
    return name;
}

MessageID HashMessageTypeNameToMessageID(std::string_view typeName) {
    MessageID h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : typeName) {
        h ^= c;
        h *= 1099511628211ull;
    }
    auto& r = R();
    std::lock_guard lock(r.mutex);
    auto [it, inserted] = r.names.emplace(h, std::string(typeName));
    if (!inserted && it->second != typeName)
        throw std::logic_error("message types '" + it->second + "' and '" + std::string(typeName) +
                               "' hash to the same id");
    return h;
}

Listener::Listener() : mSerial(gNextSerial++) {}
Listener::Listener(const Listener&) : mSerial(gNextSerial++) {}
Listener::~Listener() { RemoveListenerFromAllStations(this); }

void AddListener(const StationName& station, Listener* listener) {
    if (!listener) return;
    auto& r = R();
    std::lock_guard lock(r.mutex);
    auto& s = r.stations[station.str()];
    const auto serial = listener->ListenerSerial();
    if (std::any_of(s.entries.begin(), s.entries.end(), [&](const Entry& e) { return e.serial == serial; })) return;
    s.entries.push_back({listener, serial});
    r.joined[serial].insert(station.str());
}

void RemoveListener(const StationName& station, Listener* listener) {
    if (!listener) return;
    auto& r = R();
    std::lock_guard lock(r.mutex);
    const auto serial = listener->ListenerSerial();
    auto it = r.stations.find(station.str());
    if (it != r.stations.end()) {
        auto& e = it->second.entries;
        auto end = std::remove_if(e.begin(), e.end(), [&](const Entry& x) { return x.serial == serial; });
        if (end != e.end()) {
            e.erase(end, e.end());
            ++it->second.version;
        }
    }
    auto j = r.joined.find(serial);
    if (j != r.joined.end()) {
        j->second.erase(station.str());
        if (j->second.empty()) r.joined.erase(j);
    }
}

void RemoveListenerFromAllStations(Listener* listener) {
    if (!listener) return;
    auto& r = R();
    std::lock_guard lock(r.mutex);
    auto j = r.joined.find(listener->ListenerSerial());
    if (j == r.joined.end()) return;
    const auto stations = j->second;
    for (const auto& name : stations) RemoveListener(StationName(name), listener);
}

bool IsListening(const StationName& station, const Listener* listener) {
    if (!listener) return false;
    auto& r = R();
    std::lock_guard lock(r.mutex);
    auto it = r.stations.find(station.str());
    if (it == r.stations.end()) return false;
    const auto serial = listener->ListenerSerial();
    return std::any_of(it->second.entries.begin(), it->second.entries.end(),
                       [&](const Entry& e) { return e.serial == serial; });
}

std::size_t ListenerCount(const StationName& station) {
    auto& r = R();
    std::lock_guard lock(r.mutex);
    auto it = r.stations.find(station.str());
    return it == r.stations.end() ? 0 : it->second.entries.size();
}

void BroadcastMessage(const StationName& station, const Message& message) {
    // Whether this broadcast delivers a posted copy; a broadcast made inside it is direct.
    struct PostedScope {
        bool was = tDeliveringPosted;
        PostedScope() {
            tDeliveringPosted = tNextBroadcastIsPosted;
            tNextBroadcastIsPosted = false;
        }
        ~PostedScope() { tDeliveringPosted = was; }
    } posted;
    auto& r = R();
    std::vector<Entry> snapshot;
    std::uint64_t version;
    {
        std::lock_guard lock(r.mutex);
        auto it = r.stations.find(station.str());
        if (it == r.stations.end() || it->second.entries.empty()) return;
        snapshot = it->second.entries;
        version = it->second.version;
    }
    for (const auto& entry : snapshot) {
        {
            std::lock_guard lock(r.mutex);
            auto it = r.stations.find(station.str());
            if (it == r.stations.end()) return;
            if (it->second.version != version) {
                const auto& e = it->second.entries;
                if (std::none_of(e.begin(), e.end(), [&](const Entry& x) { return x.serial == entry.serial; }))
                    continue;
            }
        }
        entry.listener->ReceiveMessage(message);
    }
}

void PostMessageToUIThread(const StationName& station, const Message& message, bool flag) {
    PostObserver observer;
    {
        auto& r = R();
        std::lock_guard lock(r.mutex);
        observer = r.postObserver;
    }
    if (observer) observer(station, message, flag);
    std::shared_ptr<Message> copy(message.Clone());
    loop::UILoop::Instance().Post([station, copy] {
        tNextBroadcastIsPosted = true;
        BroadcastMessage(station, *copy);
    });
}

bool IsDeliveringPostedMessage() { return tDeliveringPosted; }

void SetPostObserver(PostObserver observer) {
    auto& r = R();
    std::lock_guard lock(r.mutex);
    r.postObserver = std::move(observer);
}

StationName RegisterUniqueStation(std::string_view prefix) {
    auto& r = R();
    std::lock_guard lock(r.mutex);
    std::string name;
    do {
        name = std::string(prefix) + "#" + std::to_string(r.nextUnique++);
    } while (r.unique.count(name) || r.stations.count(name));
    r.unique.insert(name);
    r.stations[name];
    return StationName(name);
}

void DisposeStation(const StationName& station) {
    auto& r = R();
    std::lock_guard lock(r.mutex);
    auto it = r.stations.find(station.str());
    if (it != r.stations.end()) {
        for (const auto& e : it->second.entries) {
            auto j = r.joined.find(e.serial);
            if (j != r.joined.end()) {
                j->second.erase(station.str());
                if (j->second.empty()) r.joined.erase(j);
            }
        }
        r.stations.erase(it);
    }
    r.unique.erase(station.str());
}

bool IsStationRegistered(const StationName& station) {
    auto& r = R();
    std::lock_guard lock(r.mutex);
    return r.unique.count(station.str()) != 0;
}

}  // namespace qorcore::messaging
