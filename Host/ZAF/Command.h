#pragma once
#include <any>
#include <cstdint>
#include "HostExport.h"

namespace ZAF {

// Command ids: small numbers or four-character codes such as 'ZmSq'.
using CommandID = std::uint32_t;

// The id of a four-character code, first character in the highest byte (the value that the
// compiler gives the multi-character literal 'ZmSq').
constexpr CommandID FourCC(const char (&code)[5]) noexcept {
    return (static_cast<CommandID>(static_cast<unsigned char>(code[0])) << 24) |
           (static_cast<CommandID>(static_cast<unsigned char>(code[1])) << 16) |
           (static_cast<CommandID>(static_cast<unsigned char>(code[2])) << 8) |
           static_cast<CommandID>(static_cast<unsigned char>(code[3]));
}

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
