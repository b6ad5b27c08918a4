/*
 * Walks commands up a chain of commanders until one takes them, and keeps the target where posted
 * commands start. Live commanders are listed in one set, which lets a destructor clear the links
 * to the dying object.
 */
#include "ZAF/Commander.h"
#include <unordered_set>
#include "qorcore/loop/UILoop.h"

namespace ZAF {

namespace {
// Chains are short; this bound only stops a cycle of super-commanders.
constexpr int kMaxChainLength = 256;

std::unordered_set<Commander*>& AllCommanders() {
    static auto* all = new std::unordered_set<Commander*>();
    return *all;
}
Commander* sTarget = nullptr;
}  // namespace

Commander::Commander() { AllCommanders().insert(this); }

Commander::~Commander() {
    AllCommanders().erase(this);
    // A commander does not know who names it as super-commander, so the whole set is searched.
    for (Commander* c : AllCommanders())
        if (c->mSuper == this) c->mSuper = nullptr;
    if (sTarget == this) sTarget = nullptr;
}

// Naming itself counts as none; it would otherwise be a cycle of one link.
void Commander::SetSuperCommander(Commander* super) { mSuper = super == this ? nullptr : super; }

Commander* Commander::GetSuperCommander() const { return mSuper ? mSuper : DefaultSuperCommander(); }

bool Commander::DispatchCommand(const Command& command) {
    Commander* c = this;
    for (int i = 0; c && i < kMaxChainLength; ++i, c = c->GetSuperCommander())
        if (c->ObeyCommand(command)) return true;
    return false;
}

bool Commander::DispatchFindCommandStatus(CommandID id, bool& enabled, bool& checked, MenuMark& mark,
                                          std::wstring& text) {
    Commander* c = this;
    for (int i = 0; c && i < kMaxChainLength; ++i, c = c->GetSuperCommander())
        if (c->FindCommandStatus(id, enabled, checked, mark, text)) return true;
    return false;
}

Commander* Commander::GetTarget() { return sTarget; }

void Commander::SetTarget(Commander* target) {
    if (sTarget == target) return;
    // Stored before the call, so GetTarget already answers the new target inside NowOnDuty.
    sTarget = target;
    if (target) target->NowOnDuty();
}

void PostCommand(const Command& command, bool deferred) {
    if (!deferred) {
        if (Commander* t = Commander::GetTarget()) t->DispatchCommand(command);
        return;
    }
    // The command is captured by copy, since the caller's reference may be gone when the loop runs
    // this.
    qorcore::loop::UILoop::Instance().Post([command] {
        if (Commander* t = Commander::GetTarget()) t->DispatchCommand(command);
    });
}

void PostCommand(CommandID id, bool deferred) { PostCommand(Command(id), deferred); }

}  // namespace ZAF
