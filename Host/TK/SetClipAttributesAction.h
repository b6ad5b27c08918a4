#pragma once
#include "HostExport.h"
#include "TK/ClipTrackItem.h"
#include "TK/ModelAction.h"

namespace TK {

// Gives a clip a new name, switches, audio stream, opacity and volume, effects, best-scenes
// sections and options. Refused for a negative stream, a parameter or effect value that is NaN
// or infinite, an effect without a match name, sections that are empty or out of id order, or an
// option out of its range.
class HOST_API SetClipAttributesAction : public ModelAction {
public:
    static qorcore::classref::InterfaceRef<IAction> Create(const qorcore::classref::InterfaceRef<ClipTrackItem>& clip,
                                                           const ClipAttributes& attributes);

protected:
    bool Prepare() override;
    void Apply() override { mClip->SetAttributes(mNew); }
    void Revert() override { mClip->SetAttributes(mOld); }

private:
    SetClipAttributesAction(const qorcore::classref::InterfaceRef<ClipTrackItem>& clip, const ClipAttributes& a)
        : mClip(clip), mNew(a) {}
    qorcore::classref::InterfaceRef<ClipTrackItem> mClip;
    ClipAttributes mNew;
    ClipAttributes mOld;
};

}  // namespace TK
