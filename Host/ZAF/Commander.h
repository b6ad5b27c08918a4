#pragma once
#include "HostExport.h"
#include "ZAF/CommandHandler.h"

namespace ZAF {

// A link of the command chain. A command is offered to a commander and, while it is not
// taken, to its super-commander, and so on up. Every view is a commander whose
// super-commander is its parent view unless one was set explicitly (SetSuperCommander;
// setting null goes back to the parent). A commander that is destroyed is unlinked from
// every commander that named it as super-commander and stops being the target.
//
// The target is where commands from menus, shortcuts and ZAF::PostCommand start: the
// focused view, or whatever was made the target last.
class HOST_API Commander : public CommandHandler {
public:
    Commander();
    ~Commander() override;
    Commander(const Commander&) = delete;
    Commander& operator=(const Commander&) = delete;

    void SetSuperCommander(Commander* super);
    // The explicit super-commander, or the default one (a view's parent).
    Commander* GetSuperCommander() const;

    // Offers the command to this commander, then up the chain; true when one took it.
    bool DispatchCommand(const Command& command);
    bool DispatchFindCommandStatus(CommandID id, bool& enabled, bool& checked, MenuMark& mark, std::wstring& text);
    // Hands the command to this commander's chain at once; answers whether it was taken.
    bool PostCommand(const Command& command) { return DispatchCommand(command); }
    bool PostCommand(CommandID id) { return DispatchCommand(Command(id)); }

    // Told when this commander becomes the target.
    virtual void NowOnDuty() {}

    static Commander* GetTarget();
    // Makes a commander the target (null: none); a new target is told NowOnDuty.
    static void SetTarget(Commander* target);

protected:
    // The super-commander when none was set explicitly (views: the parent view).
    virtual Commander* DefaultSuperCommander() const { return nullptr; }

private:
    Commander* mSuper = nullptr;
};

// Sends a command to the target's chain: deferred true queues it on the UI loop (the
// target is looked up when it runs), false dispatches it at once. Nothing happens
// without a target.
HOST_API void PostCommand(CommandID id, bool deferred = true);
HOST_API void PostCommand(const Command& command, bool deferred = true);

}  // namespace ZAF
