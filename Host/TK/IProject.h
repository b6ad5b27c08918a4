#pragma once
#include <cstdint>
#include <vector>
#include "HostExport.h"
#include "TK/IMasterClip.h"
#include "TK/ISequence.h"
#include "TK/ProjectSettings.h"
#include "qorcore/classref/InterfaceRef.h"

namespace TK {

class UndoJournal;

// The project: settings, master clips, sequences and the undo journal. It also answers
// INotification, IProperties and IExecutor.
class HOST_API IProject : public virtual qorcore::classref::Unknown {
public:
    static constexpr GUID kIID = qorcore::classref::MakeGUID(0x544B001A, 0x0001, 0x0000, 0x50524F4A45435400ull);
    virtual Utf16String GetName() const = 0;
    virtual ProjectSettings GetSettings() const = 0;
    virtual std::int32_t GetSequenceCount() const = 0;
    virtual qorcore::classref::InterfaceRef<ISequence> GetSequence(std::int32_t index) const = 0;
    virtual std::vector<qorcore::classref::InterfaceRef<IMasterClip>> GetMasterClips() const = 0;
    virtual UndoJournal& GetUndoJournal() = 0;
};

}  // namespace TK
