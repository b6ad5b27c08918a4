/*
 * Measures and draws a clip's or track's rubber-band badge and runs the popup menu that picks
 * which component and parameter the band edits. GetLabelText lays out the badge from the chain's
 * active choice, and Paint draws from that same layout. ShowMenu builds the menu, tracks it, turns
 * the chosen id back into a component and parameter, and makes them active in the main chain.
 * BuildMenu and ResolveMenuChoice both number components by their place in ListedComponents, so
 * the filter, order and limit there are part of the id scheme.
 */
#include "EffectsPopup.h"
#include <algorithm>
#include "QV/ClipEffectActions.h"
#include <string>
#include "TimelineFonts.h"
#include "TrackContentView.h"
#include "ZAF/MenuUtils.h"
#include "ZAF/SubView.h"
#include "qorcore/utility/Localizer.h"

namespace Vantrel {

namespace {

// The automatic tone correction works on its own; the user never edits its band.
constexpr const char16_t* kToneCorrectionMatchName = u"QO.VEXA QOTonewise";
// Converted once at load, because ListedComponents compares it with the match name of each
// component it examines.
const Utf16String kMaskMatchName = qorcore::utility::Utf8ToUtf16(QV::kEffectsMaskMatchName);
// A parameter of this kind has no band.
constexpr std::int32_t kUnbandedKind = 10;
// The least of a cut label worth showing: two letters and the ellipsis.
constexpr const char16_t* kShortestElision = u"Ru\u2026";

// A name that begins with "$$$" is a localization key and is looked up; any other name is shown as
// it is. Searching backwards from position 0 tests the prefix alone, without scanning the rest of
// the string.
Utf16String Resolved(const Utf16String& name) {
    if (name.rfind(u"$$$", 0) == 0) return qorcore::utility::Localize(qorcore::utility::Utf16ToUtf8(name).c_str());
    return name;
}

// Kinds 1, 2, 4, 8, 11, 12 and 21 always have a band; the others are the component's to accept,
// and the model's components accept them all.
bool OffersParam(const TK::IComponentParam& param) { return param.GetValueKind() != kUnbandedKind; }

std::wstring Wide(const Utf16String& s) { return qorcore::utility::Utf8ToWide(qorcore::utility::Utf16ToUtf8(s)); }

}  // namespace

EffectsPopup::EffectsPopup(std::shared_ptr<QV::ComponentChain> extraChain, std::shared_ptr<QV::ComponentChain> chain,
                           TrackContentView* owner, const ZAF::Rect& rect)
    : mExtraChain(std::move(extraChain)), mChain(std::move(chain)), mOwner(owner), mRect(rect) {}

// Passes a null extra chain, which ListedComponents skips.
EffectsPopup::EffectsPopup(std::shared_ptr<QV::ComponentChain> chain, TrackContentView* owner, const ZAF::Rect& rect)
    : EffectsPopup(nullptr, std::move(chain), owner, rect) {}

EffectsPopup::~EffectsPopup() = default;

// Font 3 is the one Paint draws with. The two must stay the same, or the badge width and the
// cut-off test no longer match the drawn text.
std::int32_t EffectsPopup::Measure(const Utf16String& text) const {
    return mOwner ? mOwner->MeasuredTextWidth(3, text) : GetTimelineStringWidth(3, Wide(text));
}

// Empty as soon as the chain, its active component or the active parameter is missing;
// GetLabelText then shrinks the badge to the triangle.
Utf16String EffectsPopup::GetNameText() const {
    if (!mChain) return {};
    const std::shared_ptr<QV::Component> component = mChain->GetActiveUIComponent();
    if (!component) return {};
    const auto param = component->GetParam(mChain->GetActiveUIComponentParam());
    if (!param) return {};
    return component->GetDisplayName() + u": " + Resolved(param->GetName());
}

// Returns the full text width even when the badge is narrower, and Paint compares the two to see
// whether the label is cut. With a 120 pixel label, 200 offered pixels give a 129 pixel badge,
// while 60 give a 60 pixel badge and still return 120. Under 7 pixels there is no room for the
// triangle, so the rectangle stays empty and Paint draws nothing.
std::int32_t EffectsPopup::GetLabelText(ZAF::Rect& rect, Utf16String& label) const {
    rect = ZAF::Rect{};
    label.clear();
    const std::int32_t offered = mRect.Width();
    if (offered < 7) return 0;
    const Utf16String name = GetNameText();
    std::int32_t width = 0;
    if (!name.empty()) {
        label = qorcore::utility::Localize("$$$/Handlers/Timeline/TrackContentView/RubberbandPrefixString=Rubberband") + u":" + name;
        width = Measure(label);
    }
    rect = ZAF::Rect::FromXYWH(mRect.left, mRect.top, label.empty() ? std::min(7, offered) : std::min(width + 9, offered), mRect.Height());
    return width;
}

void EffectsPopup::Paint(ZAF::DC& dc, const ZAF::Rect& clipRect, const ZAF::Color& color, std::int32_t) const {
    if (!dc.IsValid()) return;
    ZAF::Rect b;
    Utf16String label;
    const std::int32_t width = GetLabelText(b, label);
    if (b.Width() <= 0) return;
    // The 9 pixels that GetLabelText adds are one before the text and eight after it. The triangle
    // starts 6 pixels from the right edge, so the text ends 2 pixels before it.
    const ZAF::Rect text = ZAF::Rect::FromXYWH(b.left + 1, b.top, b.Width() - 9, b.Height());
    const ZAF::Rect part{std::max(text.left, clipRect.left), text.top, std::min(text.right, clipRect.right), text.bottom};
    // A label cut by a narrow badge keeps its start and ends in an ellipsis; where not even a
    // few letters and the ellipsis fit, the badge is the triangle alone.
    const bool fits = width <= text.Width();
    const bool shown = fits || text.Width() >= Measure(kShortestElision);
    if (!label.empty() && part.Width() > 0 && shown) {
        const ZAF::Rect saved = dc.GetClipBox();
        dc.SetClipBox(part);
        dc.DrawString(GetTimelineFont(3), text, label, color, fits ? ZAF::TextAlign::kRight : ZAF::TextAlign::kLeft,
                      ZAF::TextVAlign::kCenter, fits ? ZAF::TextTruncation::kNone : ZAF::TextTruncation::kEnd, false,
                      ZAF::Color{10, 10, 10, 255}, 1.0f, 1.0f, 90);
        // Put back before the triangle is drawn, since the triangle lies outside the text area and
        // would be clipped away.
        dc.SetClipBox(saved);
    }
    // The triangle: rows of 5, 3 and 1 pixels.
    const std::int32_t rows[3][3] = {{6, 5, 5}, {5, 6, 3}, {4, 7, 1}};
    // Each row holds its distance from the badge's right edge, its offset from the top and its
    // width. The first runs from right - 6 to right - 1, and each later row is one pixel shorter
    // at both ends, so the triangle points down. Rows wholly outside clipRect are dropped.
    for (const auto& r : rows) {
        const std::int32_t x = std::max(b.right - r[0], clipRect.left);
        const std::int32_t right = std::min(b.right - r[0] + r[2], clipRect.right);
        if (right > x) dc.FillRect(ZAF::Rect{x, b.top + r[1], right, b.top + r[1] + 1}, color);
    }
}

// The main chain comes before the extra one, and the limit of 80 covers both together; skipped
// components do not use it up. A component's place in this list becomes part of its menu ids, so
// the result must not change between building the menu and resolving the choice.
std::vector<std::shared_ptr<QV::Component>> EffectsPopup::ListedComponents() const {
    std::vector<std::shared_ptr<QV::Component>> out;
    for (const auto& chain : {mChain, mExtraChain}) {
        if (!chain) continue;
        for (std::size_t i = 0; i < chain->GetComponentCount() && out.size() < kMaxComponents; ++i) {
            const auto component = chain->GetComponent(i);
            // The effects mask has an editor of its own, not a band.
            if (!component || component->IsBypassed() || component->IsTimeRemapping() ||
                component->GetMatchName() == kToneCorrectionMatchName || component->GetMatchName() == kMaskMatchName)
                continue;
            out.push_back(component);
        }
    }
    return out;
}

// Fills one submenu for each listed component. lastID ends as the highest id given out, or stays
// at kFirstID when no parameter is offered.
void EffectsPopup::BuildMenu(ZAF::Menu::Ref& menu, std::uint32_t& firstID, std::uint32_t& lastID) const {
    firstID = lastID = kFirstID;
    menu = ZAF::MenuUtils::CreatePopupMenu();
    menu->SetOwnStates(true);
    const auto active = mChain ? mChain->GetActiveUIComponent() : nullptr;
    const std::size_t activeParam = mChain ? mChain->GetActiveUIComponentParam() : 0;
    const auto components = ListedComponents();
    for (std::size_t n = 0; n < components.size(); ++n) {
        const auto& component = components[n];
        auto sub = std::make_shared<ZAF::Menu>();
        sub->SetOwnStates(true);
        // Capped at the block size so that ids cannot run into the next component's block. An
        // offline component still appears, with an empty submenu.
        const std::size_t count = component->IsOffline() ? 0 : std::min<std::size_t>(component->GetParamCount(), kBlock);
        // Compares the underlying components, not the shared pointers around them.
        const bool isActive = active && active->GetComponent() == component->GetComponent();
        for (std::size_t p = 0; p < count; ++p) {
            const auto param = component->GetParam(p);
            if (!param || !OffersParam(*param)) continue;
            // Uses the parameter's own index, not its row in the submenu, so skipped parameters
            // leave gaps. The second component (n = 1) at p = 3 gets 1001 + 800 + 3 = 1804.
            const auto id = static_cast<std::uint32_t>(kFirstID + kBlock * (n + 1) + p);
            sub->AppendItem(id, qorcore::utility::Utf16ToUtf8(Resolved(param->GetName())));
            sub->GetItem(sub->GetItemCount() - 1).checked = isActive && p == activeParam;
            lastID = std::max(lastID, id);
        }
        menu->AppendSubMenu(qorcore::utility::Utf16ToUtf8(component->GetDisplayName()), sub);
    }
}

// Undoes the numbering of BuildMenu: 1804 - 1001 = 803, then 803 / 400 - 1 = 1 for the component
// and 803 % 400 = 3 for the parameter. Ids below 1401 are refused first, because their quotient of
// 0 less 1 would wrap around. On false, component is null and parameterIndex is untouched.
bool EffectsPopup::ResolveMenuChoice(std::uint32_t id, std::shared_ptr<QV::Component>& component, std::size_t& parameterIndex) const {
    component.reset();
    if (id < kFirstID + kBlock || !mChain) return false;
    const std::uint32_t k = id - kFirstID;
    const std::size_t index = k / kBlock - 1;
    const std::size_t position = k % kBlock;
    const auto components = ListedComponents();
    if (index >= components.size() || position >= components[index]->GetParamCount()) return false;
    const auto active = mChain->GetActiveUIComponent();
    if (active && active->GetComponent() == components[index]->GetComponent() && mChain->GetActiveUIComponentParam() == position)
        return false;
    component = components[index];
    parameterIndex = position;
    return true;
}

bool EffectsPopup::ShowMenu(ZAF::SubView* view, const ZAF::Point& point, ZAF::KeyModifiers modifiers) {
    mClickPoint = point;
    mModifiers = modifiers;
    if (!mChain) return false;
    ZAF::Menu::Ref menu;
    std::uint32_t first = 0, last = 0;
    BuildMenu(menu, first, last);
    const ZAF::CommandID chosen = ZAF::MenuUtils::TrackPopupMenu(menu, point, view, false);
    std::shared_ptr<QV::Component> component;
    std::size_t parameter = 0;
    if (chosen == 0 || !ResolveMenuChoice(chosen, component, parameter)) return false;
    // A component of the extra chain is not one of this chain's: nothing to make active.
    if (!mChain->SetActiveUIComponent(component)) return false;
    // Set after the component, because the index counts within the component that is now active.
    mChain->SetActiveUIComponentParam(parameter);
    return true;
}

}  // namespace Vantrel
