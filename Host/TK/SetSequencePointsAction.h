#pragma once
#include "HostExport.h"
#include "TK/ModelAction.h"
#include "TK/Sequence.h"

namespace TK {

// Gives a sequence new in and out points, work area and zero point. Refused when a set in
// point lies after a set out point, or the work area ends before it starts.
class HOST_API SetSequencePointsAction : public ModelAction {
public:
    static qorcore::classref::InterfaceRef<IAction> Create(const qorcore::classref::InterfaceRef<Sequence>& sequence,
                                                           const SequencePoints& points);

protected:
    bool Prepare() override;
    void Apply() override { mSequence->SetPoints(mNew); }
    void Revert() override { mSequence->SetPoints(mOld); }

private:
    SetSequencePointsAction(const qorcore::classref::InterfaceRef<Sequence>& s, const SequencePoints& p) : mSequence(s), mNew(p) {}
    qorcore::classref::InterfaceRef<Sequence> mSequence;
    SequencePoints mNew;
    SequencePoints mOld;
};

}  // namespace TK
