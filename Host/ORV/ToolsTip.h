#pragma once
#include <cstdint>
#include <vector>
#include "HostExport.h"
#include "qorcore/messaging/Listener.h"
#include "qorcore/messaging/Message.h"
#include "qorcore/utility/Utf16String.h"

namespace ORV {

// Asks the workspace (on "orv.workspace") to show a tip of the tools: an id, a header, a body
// and a third text; the receiver sets *shown when the tip was shown to the user.
struct HOST_API ShowToolsTipMessage : qorcore::messaging::MessageImpl<ShowToolsTipMessage> {
    std::uint32_t tipID = 0;
    qorcore::utility::Utf16String header;
    qorcore::utility::Utf16String body;
    qorcore::utility::Utf16String third;
    bool* shown = nullptr;
    std::uint8_t options[3] = {0, 0, 0};
    std::uint32_t time = 0;
};

// A tip as it was asked for.
struct ToolsTipRecord {
    std::uint32_t tipID = 0;
    qorcore::utility::Utf16String header;
    qorcore::utility::Utf16String body;
    qorcore::utility::Utf16String third;
    std::uint8_t options[3] = {0, 0, 0};
    std::uint32_t time = 0;
};

// Shows the tips asked for on "orv.workspace" while it lives: each is recorded and answered
// as shown (or not, as set). The workspace holds one; a test may make its own.
class HOST_API ToolsTipRecorder : public qorcore::messaging::Listener {
public:
    ToolsTipRecorder();
    ~ToolsTipRecorder() override;
    void ReceiveMessage(const qorcore::messaging::Message& message) override;

    const std::vector<ToolsTipRecord>& Shown() const noexcept { return mShown; }
    void SetAnswer(bool shown) noexcept { mAnswer = shown; }
    void Clear() { mShown.clear(); }

private:
    std::vector<ToolsTipRecord> mShown;
    bool mAnswer = true;
};

}  // namespace ORV
