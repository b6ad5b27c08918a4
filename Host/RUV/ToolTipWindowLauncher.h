#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include "HostExport.h"
#include "ZAF/Color.h"
#include "ZAF/Point.h"
#include "ZAF/Rect.h"
#include "qorcore/utility/Utf16String.h"

namespace ZAF {
class Commander;
class PersistentToolTip;
}  // namespace ZAF

namespace RUV {

// The host's launcher of tips with a title: the tip shows at a screen point over the window
// that holds it and closes by itself after its time on the UI loop's clock.
class HOST_API ToolTipWindowLauncher {
public:
    static ToolTipWindowLauncher* Instance();
    // Frees the process-wide launcher (module unload, tests).
    static void Shutdown();
    ~ToolTipWindowLauncher();

    void LaunchToolTipWindow(ZAF::Commander* target, const Utf16String& text, const Utf16String& title,
                             const ZAF::Point& screenPoint, std::uint32_t milliseconds, std::int32_t pointerPosition,
                             ZAF::Color fill, ZAF::Color ink, const std::string& extra, const ZAF::Rect& avoid);
    void Close();
    bool IsShown() const;
    const Utf16String& GetText() const noexcept { return mText; }
    const Utf16String& GetTitle() const noexcept { return mTitle; }
    ZAF::Point GetPoint() const noexcept { return mPoint; }
    std::uint32_t GetDuration() const noexcept { return mDuration; }
    unsigned GetLaunchCount() const noexcept { return mLaunches; }

private:
    std::unique_ptr<ZAF::PersistentToolTip> mTip;
    std::uint64_t mTimer = 0;
    Utf16String mText;
    Utf16String mTitle;
    ZAF::Point mPoint{0, 0};
    std::uint32_t mDuration = 0;
    unsigned mLaunches = 0;
};

}  // namespace RUV
