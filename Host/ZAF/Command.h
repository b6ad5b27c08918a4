#pragma once
#include <any>
#include <cstdint>
#include "HostExport.h"

namespace ZAF {

// Command ids: small numbers or four-character codes such as 'ZmSq'.
using CommandID = std::uint32_t;

// The mark a menu item shows for a command.
enum class MenuMark : std::uint8_t { kNone = 0, kCheck = 1, kRadio = 2, kDash = 3 };

// A command travelling the command chain: its id and optional data.
class HOST_API Command {
public:
    explicit Command(CommandID id, std::any data = {}) : mID(id), mData(std::move(data)) {}
    CommandID GetID() const noexcept { return mID; }
    const std::any& GetData() const noexcept { return mData; }

private:
    CommandID mID;
    std::any mData;
};

}  // namespace ZAF
