#pragma once
#include "HostExport.h"
#include "TK/ISequenceEditor.h"

namespace TK {

class Sequence;

// The part of a sequence that implements ISequenceEditor. Sequence derives from it; the
// edit operations are defined in their own files and reach the sequence through Edited().
class HOST_API SequenceEditor : public ISequenceEditor {
protected:
    explicit SequenceEditor(Sequence& sequence) : mEdited(&sequence) {}
    ~SequenceEditor() override = default;
    Sequence& Edited() const noexcept { return *mEdited; }

private:
    Sequence* mEdited;
};

}  // namespace TK
