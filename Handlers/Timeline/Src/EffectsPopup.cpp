#include "EffectsPopup.h"

namespace Vantrel {

EffectsPopup::EffectsPopup(std::shared_ptr<TK::IComponent> component, std::shared_ptr<TK::IComponentChain> chain,
                           TrackContentView* owner, const ZAF::Rect& rect)
    : mComponent(std::move(component)), mChain(std::move(chain)), mOwner(owner), mRect(rect) {}

EffectsPopup::~EffectsPopup() = default;

void EffectsPopup::BuildMenu(std::shared_ptr<ZAF::PopupMenu>& menu, std::uint32_t& lowestID, std::uint32_t& highestID) {
    menu.reset();
    lowestID = 0;
    highestID = 0;
}

bool EffectsPopup::GetChoice(std::uint32_t, std::shared_ptr<TK::IComponent>&, std::int32_t&) const { return false; }

}  // namespace Vantrel
