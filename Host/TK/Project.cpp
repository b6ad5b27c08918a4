/*
 * Holds a project's master clips, sequences, settings and undo journal, and runs actions either
 * through that journal or around it. Sequences and master clips are appended directly to their
 * vectors. Each sequence gets a plain pointer back to its project, which the destructor cuts. A
 * change of settings is announced on the project's station.
 */
#include "TK/Project.h"
#include <algorithm>
#include "TK/ModelMessages.h"
#include "qorcore/utility/Contract.h"

namespace TK {

using qorcore::classref::InterfaceRef;

InterfaceRef<Project> Project::Create(const Utf16String& name, const ProjectSettings& settings) {
    return InterfaceRef<Project>(new Project(name, settings));
}

Project::Project(const Utf16String& name, const ProjectSettings& settings)
    : PropertiesOwner("tk.project"), mName(name), mSettings(settings) {}

Project::~Project() {
    // The journal is emptied while the sequences still point at this project.
    mJournal.Clear();
    // Sequences are reference counted and can outlive the project; without this their project
    // pointer would dangle.
    for (auto& s : mSequences) s->Detach();
}

InterfaceRef<ISequence> Project::GetSequence(std::int32_t index) const {
    return InterfaceRef<ISequence>(static_cast<ISequence*>(GetSequenceObject(index)));
}

Sequence* Project::GetSequenceObject(std::int32_t index) const {
    // Valid indexes run from 0 to count - 1: with two sequences, 2 gives null.
    if (index < 0 || index >= GetSequenceCount()) return nullptr;
    return mSequences[static_cast<std::size_t>(index)].Get();
}

std::vector<InterfaceRef<IMasterClip>> Project::GetMasterClips() const {
    std::vector<InterfaceRef<IMasterClip>> result;
    for (auto& m : mMasterClips) result.push_back(InterfaceRef<IMasterClip>(m));
    return result;
}

bool Project::ExecuteAction(InterfaceRef<IAction> action, const qorcore::utility::ImmutableString& id,
                            const Utf16String& name, bool withUndo) {
    if (withUndo) return mJournal.Execute(std::move(action), id, name);
    return UndoJournal::ExecuteWithoutUndo(action);
}

InterfaceRef<Sequence> Project::AddSequence(const SequenceLayout& layout) {
    auto sequence = Sequence::Create(*this, layout);
    mSequences.push_back(sequence);
    return sequence;
}

void Project::AddMasterClip(const InterfaceRef<MasterClip>& clip) {
    QOR_CONTRACT(clip);
    mMasterClips.push_back(clip);
}

bool Project::RemoveMasterClip(const InterfaceRef<MasterClip>& clip) {
    // Matches the object itself, not its contents, and only the first entry found is erased, so a
    // clip added twice stays in once.
    const auto it = std::find_if(mMasterClips.begin(), mMasterClips.end(), [&](const auto& m) { return m.Get() == clip.Get(); });
    if (it == mMasterClips.end()) return false;
    mMasterClips.erase(it);
    return true;
}

void Project::SetSettings(const ProjectSettings& settings) {
    if (settings == mSettings) return;
    mSettings = settings;
    // The settings are already stored here; only the message is skipped.
    if (!HasStation()) return;
    auto msg = std::make_unique<ProjectSettingsChangedMessage>();
    auto* self = static_cast<IProject*>(this);
    msg->project = InterfaceRef<IProject>(self);
    ChangeNotifier::Instance().Note(GetStationName(), self, std::move(msg));
}

}  // namespace TK
