#include "QV/ActiveProject.h"

namespace QV {

using qorcore::classref::InterfaceRef;

namespace {
struct Active {
    InterfaceRef<TK::IProject> project;
    InterfaceRef<TK::ISequence> sequence;
};
// Never destroyed: a project left open at exit is not torn down after the stations it uses.
Active& State() {
    static Active* state = new Active;
    return *state;
}
}  // namespace

InterfaceRef<TK::IProject> GetProject() { return State().project; }
InterfaceRef<TK::ISequence> GetActiveSequence() { return State().sequence; }

void SetProject(const InterfaceRef<TK::IProject>& project) {
    State().project = project;
    State().sequence = project && project->GetSequenceCount() > 0 ? project->GetSequence(0) : InterfaceRef<TK::ISequence>();
}

void SetActiveSequence(const InterfaceRef<TK::ISequence>& sequence) { State().sequence = sequence; }

}  // namespace QV
