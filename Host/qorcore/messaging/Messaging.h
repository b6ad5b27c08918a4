#pragma once
#include <cstddef>
#include <functional>
#include "HostExport.h"
#include "qorcore/messaging/Listener.h"
#include "qorcore/messaging/Message.h"
#include "qorcore/utility/ImmutableString.h"

namespace qorcore::messaging {

using StationName = utility::ImmutableString;

HOST_API void AddListener(const StationName& station, Listener* listener);
HOST_API void RemoveListener(const StationName& station, Listener* listener);
HOST_API void RemoveListenerFromAllStations(Listener* listener);
HOST_API bool IsListening(const StationName& station, const Listener* listener);
HOST_API std::size_t ListenerCount(const StationName& station);

// Synchronous and re-entrant: every listener of the station has received the message when
// this returns. A listener removed (or destroyed) during the broadcast is skipped; one added
// during it does not receive this message.
HOST_API void BroadcastMessage(const StationName& station, const Message& message);

// Copies the message and returns at once; the UI loop broadcasts the copy later.
// The flag is the host's posting flag; it is recorded and handed to the post observer.
HOST_API void PostMessageToUIThread(const StationName& station, const Message& message, bool flag = true);

// Sees every post as it is made (tests); pass an empty function to stop.
using PostObserver = std::function<void(const StationName&, const Message&, bool flag)>;
HOST_API void SetPostObserver(PostObserver observer);
// Whether the message being received arrived as a posted copy delivered by the UI loop
// (false inside a direct broadcast, also one made while a posted copy is delivered).
HOST_API bool IsDeliveringPostedMessage();

// A new station name, unique in the process, built from prefix.
HOST_API StationName RegisterUniqueStation(std::string_view prefix = "station");
// Gives a station up: its listeners leave it and it is no longer registered.
HOST_API void DisposeStation(const StationName& station);
HOST_API bool IsStationRegistered(const StationName& station);

}  // namespace qorcore::messaging
