#pragma once
#include <cstdint>
#include "HostExport.h"
#include "ZAF/SubView.h"
#include "qorcore/utility/ImmutableString.h"

namespace ZAF {

// A horizontal or vertical scroll bar: a range [minimum, maximum], a page (the thumb's length
// in range units) and a line step. The position runs from the minimum to maximum − page (never
// below the minimum). The program sets range and position silently; when the user clicks or
// drags, the bar moves and broadcasts ScrollHorizontalMessage or ScrollVerticalMessage on its
// own station (GetStationID).
//
// Input: a click in the track before or after the thumb pages by one page; a drag of the thumb
// tracks it (kScrollEvent_ThumbTrack on each move, kScrollEvent_ThumbPosition at the release).
// A disabled bar ignores input and draws no thumb.
class HOST_API ScrollBar : public SubView {
public:
    ScrollBar(SubView* parent, bool horizontal, std::uint32_t controlID = 0);
    ~ScrollBar() override;

    // The thickness of a scroll bar: the policy's design size times the view scale, truncated.
    static int GetDefaultSize();

    bool IsHorizontal() const noexcept { return mHorizontal; }
    std::uint32_t GetControlID() const noexcept { return mControlID; }
    const qorcore::utility::ImmutableString& GetStationID() const noexcept { return mStation; }

    void SetScrollParameters(std::int32_t minimum, std::int32_t maximum, std::int32_t page, std::int32_t line);
    std::int32_t GetScrollMinimum() const noexcept { return mMinimum; }
    std::int32_t GetScrollMaximum() const noexcept { return mMaximum; }
    std::int32_t GetScrollPage() const noexcept { return mPage; }
    std::int32_t GetScrollLine() const noexcept { return mLine; }
    // How often the parameters were set (a check that repeated calls are avoided).
    std::uint32_t GetScrollParametersCount() const noexcept { return mParameterCount; }

    void SetScrollBarPosition(std::int32_t position, bool redraw);
    std::int32_t GetScrollBarPosition() const noexcept { return mPosition; }

    void Enable(bool enabled);
    bool IsEnabled() const noexcept { return mEnabled; }

    // The thumb's rectangle in client coordinates (empty when there is no thumb).
    Rect GetThumbRect() const;

    void PaintSelf(DC& dc) override;
    bool LeftButtonDownSelf(const Point& p, const KeyModifiers& mods) override;
    bool MouseMoveSelf(const Point& p, const KeyModifiers& mods) override;
    bool LeftButtonUpSelf(const Point& p, const KeyModifiers& mods) override;

private:
    std::int32_t ClampPosition(std::int64_t position) const;
    int TrackLength() const;
    void UserMove(std::int32_t position, std::int32_t event);

    bool mHorizontal;
    std::uint32_t mControlID;
    qorcore::utility::ImmutableString mStation;
    std::int32_t mMinimum = 0;
    std::int32_t mMaximum = 0;
    std::int32_t mPage = 0;
    std::int32_t mLine = 1;
    std::int32_t mPosition = 0;
    std::uint32_t mParameterCount = 0;
    bool mEnabled = true;
    bool mDragging = false;
    int mDragOffset = 0;
};

}  // namespace ZAF
