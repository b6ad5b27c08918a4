#pragma once
#include <vector>
#include "HostExport.h"
#include "TK/IExecutor.h"
#include "TK/IProject.h"
#include "TK/MasterClip.h"
#include "TK/PropertiesOwner.h"
#include "TK/Sequence.h"
#include "TK/UndoJournal.h"

namespace TK {

class HOST_API Project : public PropertiesOwner<IProject, IExecutor> {
public:
    static qorcore::classref::InterfaceRef<Project> Create(const Utf16String& name, const ProjectSettings& settings);
    ~Project() override;

    // IProject
    Utf16String GetName() const override { return mName; }
    ProjectSettings GetSettings() const override { return mSettings; }
    std::int32_t GetSequenceCount() const override { return static_cast<std::int32_t>(mSequences.size()); }
    qorcore::classref::InterfaceRef<ISequence> GetSequence(std::int32_t index) const override;
    std::vector<qorcore::classref::InterfaceRef<IMasterClip>> GetMasterClips() const override;
    UndoJournal& GetUndoJournal() override { return mJournal; }
    // IExecutor
    bool ExecuteAction(qorcore::classref::InterfaceRef<IAction> action, const qorcore::utility::ImmutableString& id,
                       const Utf16String& name, bool withUndo) override;

    // Model side. Master clips and sequences join the project directly (building a project,
    // reading a file, importing media); they are not steps of the journal.
    qorcore::classref::InterfaceRef<Sequence> AddSequence(const SequenceLayout& layout);
    void AddMasterClip(const qorcore::classref::InterfaceRef<MasterClip>& clip);
    // Takes a master clip out of the project; false when it is not there.
    bool RemoveMasterClip(const qorcore::classref::InterfaceRef<MasterClip>& clip);
    const std::vector<qorcore::classref::InterfaceRef<MasterClip>>& MasterClips() const noexcept { return mMasterClips; }
    const std::vector<qorcore::classref::InterfaceRef<Sequence>>& Sequences() const noexcept { return mSequences; }
    Sequence* GetSequenceObject(std::int32_t index) const;
    void SetSettings(const ProjectSettings& settings);
    void SetName(const Utf16String& name) { mName = name; }

private:
    Project(const Utf16String& name, const ProjectSettings& settings);
    Utf16String mName;
    ProjectSettings mSettings;
    std::vector<qorcore::classref::InterfaceRef<MasterClip>> mMasterClips;
    std::vector<qorcore::classref::InterfaceRef<Sequence>> mSequences;
    UndoJournal mJournal;
};

}  // namespace TK
