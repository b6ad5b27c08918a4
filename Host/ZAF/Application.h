#pragma once
#include <cstdint>
#include "HostExport.h"

namespace ZAF {

class Commander;

// The application object of the UI framework, as far as the panel asks it: its mode (mode 3
// is a host mode in which the panel takes no right-button release and no drop) and whether a
// view may set the cursor now. Both are process settings that tests and the host set.
class HOST_API WULApplication {
public:
    static WULApplication& Instance();

    std::int32_t GetApplicationMode() const noexcept { return mMode; }
    void SetApplicationMode(std::int32_t mode) noexcept { mMode = mode; }
    bool MaySetCursor() const noexcept { return mMaySetCursor; }
    void SetMaySetCursor(bool may) noexcept { mMaySetCursor = may; }
    // Whether the host takes selections from automated test drivers (true unless set).
    bool AcceptsAutomatedSelection() const noexcept { return mAcceptsAutomation; }
    void SetAcceptsAutomatedSelection(bool accepts) noexcept { mAcceptsAutomation = accepts; }
    // Told before a contextual control opens; counts the calls.
    void PrepareForContextualControl() noexcept { ++mContextualControlCount; }
    std::uint32_t GetContextualControlCount() const noexcept { return mContextualControlCount; }
    // Whether the host forbids the offer to key out a dropped still's background (false unless set).
    bool VetoesAutoKeyerOffer() const noexcept { return mVetoAutoKeyer; }
    void SetVetoesAutoKeyerOffer(bool veto) noexcept { mVetoAutoKeyer = veto; }
    // The commander that the application's commands go to: the framework's current target.
    Commander* GetCommandTarget() const;
    // Back to mode 0, cursor allowed, no veto, no calls counted.
    void Reset() noexcept;

private:
    WULApplication() = default;
    std::int32_t mMode = 0;
    bool mMaySetCursor = true;
    bool mAcceptsAutomation = true;
    bool mVetoAutoKeyer = false;
    std::uint32_t mContextualControlCount = 0;
};

}  // namespace ZAF
