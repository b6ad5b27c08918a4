#pragma once
#include <memory>
#include "HostExport.h"
#include "RUV/Player.h"
#include "TK/IProject.h"
#include "TK/ISequence.h"
#include "qorcore/classref/InterfaceRef.h"

namespace RUV {

// The player of a sequence. Every player of one sequence shares its playback engine.
class HOST_API SequencePlayer : public Player {
public:
    // Makes a player for the sequence in out; out is emptied when there is no sequence.
    static void Create(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                       const qorcore::classref::InterfaceRef<TK::IProject>& project,
                       std::shared_ptr<SequencePlayer>& out);
    static void Create(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                       const qorcore::classref::InterfaceRef<TK::IProject>& project, std::shared_ptr<Player>& out);

    SequencePlayer(qorcore::classref::InterfaceRef<TK::ISequence> sequence,
                   qorcore::classref::InterfaceRef<TK::IProject> project);
    ~SequencePlayer() override;

    qorcore::classref::InterfaceRef<TK::ISequence> GetSequence() const { return mSequence; }
    qorcore::classref::InterfaceRef<TK::IProject> GetProject() const { return mProject; }

private:
    qorcore::classref::InterfaceRef<TK::ISequence> mSequence;
    qorcore::classref::InterfaceRef<TK::IProject> mProject;
};

}  // namespace RUV
