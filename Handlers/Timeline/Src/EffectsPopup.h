#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>
#include "QV/ComponentChain.h"
#include "ZAF/Color.h"
#include "ZAF/DC.h"
#include "ZAF/KeyModifiers.h"
#include "ZAF/Menu.h"
#include "ZAF/Point.h"
#include "ZAF/Rect.h"
#include "qorcore/utility/Utf16String.h"

namespace ZAF {
class SubView;
}

namespace Vantrel {

class TrackContentView;

// The rubber-band badge of a clip or a track: "Rubberband:" and the component and parameter the
// band edits, with a small triangle; a click opens the chooser, a popup of the chain's
// components, each with a submenu of its parameters. Made for one measure, paint or click.
class EffectsPopup {
public:
    // Ids of the chooser: the n-th listed component (from 0) owns kFirstID + kBlock * (n + 1) + p
    // for its parameter at position p.
    static constexpr std::uint32_t kFirstID = 1001;
    static constexpr std::uint32_t kBlock = 400;
    static constexpr std::size_t kMaxComponents = 80;

    // The clip form: the extra chain's components are listed after the chain's.
    EffectsPopup(std::shared_ptr<QV::ComponentChain> extraChain, std::shared_ptr<QV::ComponentChain> chain, TrackContentView* owner,
                 const ZAF::Rect& rect);
    // The track form.
    EffectsPopup(std::shared_ptr<QV::ComponentChain> chain, TrackContentView* owner, const ZAF::Rect& rect);
    virtual ~EffectsPopup();

    // The badge's rectangle in the offered one and its label; the label's width in pixels (0
    // without a label: the badge is then the triangle alone).
    virtual std::int32_t GetLabelText(ZAF::Rect& rect, Utf16String& label) const;
    // Label and triangle in the colour, within the x range of clipRect.
    virtual void Paint(ZAF::DC& dc, const ZAF::Rect& clipRect, const ZAF::Color& color, std::int32_t ignored) const;
    // Shows the chooser over the view at a point of its client area; true when a choice made
    // another component or parameter the active one.
    virtual bool ShowMenu(ZAF::SubView* view, const ZAF::Point& point, ZAF::KeyModifiers modifiers);
    virtual void BuildMenu(ZAF::Menu::Ref& menu, std::uint32_t& firstID, std::uint32_t& lastID) const;
    // The component and parameter index an id stands for; false for none, and for the choice
    // that is active already.
    virtual bool ResolveMenuChoice(std::uint32_t id, std::shared_ptr<QV::Component>& component, std::size_t& parameterIndex) const;

    // The components the chooser lists, in order.
    std::vector<std::shared_ptr<QV::Component>> ListedComponents() const;
    // "Component: Parameter" of the active choice; empty without one.
    Utf16String GetNameText() const;
    const ZAF::Point& GetClickPoint() const noexcept { return mClickPoint; }

private:
    // Width in the badge's font.
    std::int32_t Measure(const Utf16String& text) const;
    std::shared_ptr<QV::ComponentChain> mExtraChain;
    std::shared_ptr<QV::ComponentChain> mChain;
    TrackContentView* mOwner;  // not owned
    ZAF::Rect mRect;
    ZAF::Point mClickPoint{0, 0};
    ZAF::KeyModifiers mModifiers{};
};

}  // namespace Vantrel
