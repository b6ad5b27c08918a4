#pragma once
#include <cstdint>
#include <string>
#include "HostExport.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/classref/Unknown.h"

namespace ZAF {
class Commander;
class WindowImpl;
}  // namespace ZAF

namespace ORV {

// A size in pixels, as the workspace asks a view for it.
struct ViewSize {
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool operator==(const ViewSize&) const = default;
};

// The workspace's interface of a view (a panel). The workspace creates views through the
// class factory and drives them through this interface; counting and interface queries come
// from Unknown, and a query for IORVView moves the caller's reference.
//
// The operations in the order the workspace knows them:
//   CanonicalUnknown    the view's identity, no reference added
//   SetSuperCommander   where commands the view does not take travel on
//   GetWindow           the view's window object, no reference added (null before it has one)
//   IsFloating          whether the view wants a floating frame (views answer false by default)
//   OnWorkspaceActivated   the workspace brought the view to the front (nothing by default)
//   GetPreferredSize    the size the view asks for when it is first opened
//   GetHelpTopic        the view's help topic; fills text, returns 0 (empty by default)
//   GetViewContext      an object the view shares with the workspace (empty by default)
//   GetViewTitle        the view's title override; fills text, returns 0 (empty by default)
//   OnLodestepStep      the guided workflow entered a step (step id and two step values)
//   OnLodestepStepDone  the guided workflow finished a step (step id and two step values)
//   OnLodestepArrow     the guided workflow shows its arrow for a step
//   OnWorkspaceLayoutChanged  the workspace rearranged its views (nothing by default)
class HOST_API IORVView : public virtual qorcore::classref::Unknown {
public:
    static constexpr qorcore::classref::GUID kIID =
        qorcore::classref::MakeGUID(0x0F6E4664, 0x34B3, 0x4194, 0x90EB'35DA'7265'9F9Aull);

    virtual qorcore::classref::Unknown* CanonicalUnknown() noexcept = 0;
    virtual void SetSuperCommander(ZAF::Commander* commander) = 0;
    virtual ZAF::WindowImpl* GetWindow() noexcept = 0;
    virtual bool IsFloating() const = 0;
    virtual void OnWorkspaceActivated() = 0;
    virtual ViewSize GetPreferredSize() const = 0;
    virtual std::int32_t GetHelpTopic(std::wstring& topic) const = 0;
    virtual void GetViewContext(qorcore::classref::InterfaceRef<qorcore::classref::Unknown>& context) const = 0;
    virtual std::int32_t GetViewTitle(std::wstring& title) const = 0;
    virtual void OnLodestepStep(std::int32_t stepID, std::int32_t value1, std::int32_t value2) = 0;
    virtual void OnLodestepStepDone(std::int32_t stepID, std::int32_t value1, std::int32_t value2) = 0;
    virtual void OnLodestepArrow(std::int32_t stepID) = 0;
    virtual void OnWorkspaceLayoutChanged() = 0;

protected:
    ~IORVView() override = default;
};

}  // namespace ORV
