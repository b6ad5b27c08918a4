#pragma once
#include <cstdint>
#include "ZAF/KeyModifiers.h"

namespace Vantrel {

// The current tool of an editor controller and its cursors.
class TimelineToolManager {
public:
    static constexpr std::int32_t kToolPointer = 100;

    void SetTool(std::int32_t tool) { mTool = tool; }
    std::int32_t GetTool() const noexcept { return mTool; }
    // The current tool adjusted for the modifier keys.
    virtual std::int32_t GetToolVariant(ZAF::KeyModifiers /*mods*/) const { return mTool; }
    virtual std::int32_t GetCursorForCode(std::int32_t /*code*/) const { return 0; }
    virtual std::int32_t GetNotAllowedCursor() const { return 0; }
    void SetCursor(std::int32_t cursor) { mCursor = cursor; }
    std::int32_t GetCursor() const noexcept { return mCursor; }
    virtual ~TimelineToolManager() = default;

private:
    std::int32_t mTool = kToolPointer;
    std::int32_t mCursor = 0;
};

}  // namespace Vantrel
