/*
 * Makes players for a sequence. Both Create overloads end in the public constructor, which asks
 * YM::PlaybackEngine for the engine of the sequence object and hands it to the base Player.
 */
#include "RUV/SequencePlayer.h"
#include "YM/PlaybackEngine.h"

namespace RUV {

// The base is initialised before the members, so the engine is looked up while sequence still
// holds its reference; the move into mSequence comes after.
SequencePlayer::SequencePlayer(qorcore::classref::InterfaceRef<TK::ISequence> sequence,
                               qorcore::classref::InterfaceRef<TK::IProject> project)
    : Player(YM::PlaybackEngine::ForObject(qorcore::classref::InterfaceRef<qorcore::classref::Unknown>(sequence))),
      mSequence(std::move(sequence)),
      mProject(std::move(project)) {}

SequencePlayer::~SequencePlayer() = default;

void SequencePlayer::Create(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                            const qorcore::classref::InterfaceRef<TK::IProject>& project,
                            std::shared_ptr<SequencePlayer>& out) {
    // Emptied first, so a null sequence does not leave a player from an earlier call in out.
    out.reset();
    if (sequence) out = std::make_shared<SequencePlayer>(sequence, project);
}

void SequencePlayer::Create(const qorcore::classref::InterfaceRef<TK::ISequence>& sequence,
                            const qorcore::classref::InterfaceRef<TK::IProject>& project,
                            std::shared_ptr<Player>& out) {
    // The other overload can only bind to a pointer of its exact type, so a local one takes the
    // result and is then converted to the base pointer.
    std::shared_ptr<SequencePlayer> player;
    Create(sequence, project, player);
    out = std::move(player);
}

}  // namespace RUV
