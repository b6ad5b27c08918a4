#pragma once
#include <cstdint>
#include <memory>
#include "ZAF/Rect.h"

namespace TK {
class IComponent;
class IComponentChain;
}
namespace ZAF {
class PopupMenu;
}

namespace Vantrel {

class TrackContentView;

// The rubber-band property chooser of a content view: a popup menu of the chain's components
// and their parameters.
class EffectsPopup {
public:
    EffectsPopup(std::shared_ptr<TK::IComponent> component, std::shared_ptr<TK::IComponentChain> chain,
                 TrackContentView* owner, const ZAF::Rect& rect);
    ~EffectsPopup();

    // Builds the menu (none when there is nothing to show) and gives the lowest and highest
    // command id it used.
    void BuildMenu(std::shared_ptr<ZAF::PopupMenu>& menu, std::uint32_t& lowestID, std::uint32_t& highestID);
    // The component and parameter index a command id stands for; false for other ids.
    bool GetChoice(std::uint32_t commandID, std::shared_ptr<TK::IComponent>& component, std::int32_t& parameterIndex) const;

private:
    std::shared_ptr<TK::IComponent> mComponent;
    std::shared_ptr<TK::IComponentChain> mChain;
    TrackContentView* mOwner;
    ZAF::Rect mRect;
};

}  // namespace Vantrel
