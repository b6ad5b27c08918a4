#pragma once
#include <array>
#include <cstdint>
#include "KeyframeNavigation.h"
#include "TrackHeaderView.h"
#include "ZAF/Cursor.h"
#include "ZAF/InlineEditText.h"
#include "ZAF/PaintWindowBackground.h"
#include "ZAF/Point.h"
#include "ZAF/ThemeButton.h"
#include "qorcore/messaging/Messaging.h"

namespace Vantrel {

// What the audio and the video track headers share: the drags of the header's right edge (the
// header column's width) and top edge (the track's height, on an expanded row), the click that
// targets the track, the context menu, the inline rename, the keyframe navigator (previous,
// add/remove, next) and the header's reaction to the player. The two headers add their controls
// and lay everything out (BuildControls).
class TrackHeaderViewCommon : public TrackHeaderView,
                              public ZAF::PaintWindowBackground,
                              public qorcore::messaging::Listener {
public:
    // Command ids of the navigator and the display styles.
    static constexpr ZAF::CommandID kPreviousKeyframeCommand = 5190;
    static constexpr ZAF::CommandID kNextKeyframeCommand = 5191;
    static constexpr ZAF::CommandID kAddRemoveKeyframeCommand = 5192;

    // Design sizes at the current view scale: the edge zones, the header-width drag's limits and
    // the track-height limits.
    static constexpr int kRightEdgeZone = 4;
    static constexpr int kTopEdgeZone = 5;
    static std::int32_t MaximumDragWidth();
    static std::int32_t MinimumTrackHeight();
    static std::int32_t MaximumTrackHeight();
    // round(design × view scale).
    static int Scaled(double design);

    TrackHeaderViewCommon(TrackTypeViewArea* stack, qorcore::classref::InterfaceRef<TK::ITrack> track, TrackView* row,
                          bool audioView);
    ~TrackHeaderViewCommon() override;

    // Starts the inline rename: the editor shows the track's name, all selected, and takes the keys.
    virtual void StartNameEdit();
    // Starts it when the last double click fell in the name (not called by the panel itself).
    void BeginNameEditAtPoint();
    void JoinPlayerStation();
    void LeavePlayerStation();
    // Drops the content view's media (expanded rows) and repaints it with the track area.
    void RefreshContentView();
    // A point of the header in its stack's coordinates.
    ZAF::Point ToStackPoint(const ZAF::Point& p) const;

    // ---- state for the views around and for tests
    bool IsWidthDragging() const noexcept { return mWidthDrag; }
    bool IsHeightDragging() const noexcept { return mHeightDrag; }
    bool IsPlaying() const noexcept { return mPlaying; }
    const ZAF::Rect& GetNameRect() const noexcept { return mNameRect; }
    const ZAF::Rect& GetKeyframeAreaRect() const noexcept { return mKeyframeAreaRect; }
    ZAF::InlineEditText& GetNameEditor() noexcept { return mNameEditor; }
    ZAF::ThemeButton& GetPreviousKeyframeButton() noexcept { return mPreviousButton; }
    ZAF::ThemeButton& GetAddRemoveKeyframeButton() noexcept { return mAddRemoveButton; }
    ZAF::ThemeButton& GetNextKeyframeButton() noexcept { return mNextButton; }
    const KeyframeNavigation& GetNavigation() const noexcept { return mNavigation; }
    ZAF::Cursor::ID GetChosenCursor() const noexcept { return mCursor; }

    // ---- TrackHeaderView
    void UpdateKeyframeButtons() override;
    bool IsEditingName() const override;
    void OnTrackNameChanged() override;

    // ---- framework slots
    bool FindCommandStatus(ZAF::CommandID id, bool& enabled, bool& checked, ZAF::MenuMark& mark,
                           std::wstring& text) override;
    bool ObeyCommand(const ZAF::Command& command) override;
    bool LeftButtonDownSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) override;
    bool LeftButtonUpSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) override;
    bool LeftButtonDoubleClickSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) override;
    bool RightButtonDownSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) override;
    bool RightButtonUpSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) override;
    bool MouseMoveSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) override;
    bool SetCursorSelf() override;
    void FinishCreateSelf(const ZAF::Rect& bounds) override;
    void DestroySelf() override;
    void ReceiveMessage(const qorcore::messaging::Message& message) override;
    // Behind a button: the header's fill.
    void PaintBackground(ZAF::DC& dc) override;

protected:
    // Lays out and creates the controls from the creation size.
    virtual void BuildControls(const ZAF::Size& size) = 0;
    // Whether the command is a display-style command of the header, with its state.
    virtual bool FindStyleCommandStatus(ZAF::CommandID id, bool& enabled, bool& checked);
    // The context menu's name in the panel's menu file.
    virtual const char* ContextMenuName() const = 0;
    // The player started: disable the navigator buttons that cannot act meanwhile.
    virtual void OnPlayerStarted();
    // The player stopped (after playing).
    virtual void OnPlayerStopped() { UpdateKeyframeButtons(); }
    // Whether the navigator follows the player now (the audio header waits for it to stop).
    virtual bool NavigatorFollowsNow() const { return true; }

    // Helpers of the layouts.
    void CreateNameEditor(std::uint32_t controlID);
    void CreateKeyframeButtons(int previousX, int y);
    void ApplyNavigatorToButtons();
    void ShowKeyframeButtons(bool show);
    void LoadTargetImages();
    bool IsRowExpanded() const;
    bool IsRegularRow() const;
    void PaintHeaderFrame(ZAF::DC& dc);
    void JoinTrackStation();
    void LeaveTrackStation();
    static ZAF::Bitmap Image(const char* name);
    static ZAF::Bitmap DimmedImage(const char* name);
    // The usage event of a header command.
    static void LogUsage(const char* event);

    ZAF::Rect mNameRect;
    ZAF::Rect mKeyframeAreaRect;
    ZAF::Rect mPreviousRect, mAddRemoveRect, mNextRect;
    ZAF::ThemeButton mPreviousButton;
    ZAF::ThemeButton mAddRemoveButton;
    ZAF::ThemeButton mNextButton;
    ZAF::InlineEditText mNameEditor;
    std::array<ZAF::Bitmap, 3> mTargetImages;
    KeyframeNavigation mNavigation;
    bool mPlaying = false;

private:
    void StartDrag(const ZAF::Point& p, const ZAF::KeyModifiers& mods);
    void EndDrag(const ZAF::Point& p, const ZAF::KeyModifiers& mods);
    void Click();
    void CommitNameEdit(const Utf16String& text);
    bool InRightEdge(const ZAF::Point& p) const;
    bool InTopEdge(const ZAF::Point& p) const;
    void SetChosenCursor(std::uint32_t code);

    bool mLeftDown = false;
    bool mRightDown = false;
    ZAF::Point mLeftDownPoint, mRightDownPoint, mDoubleClickPoint;
    ZAF::KeyModifiers mLeftDownMods = 0, mRightDownMods = 0;
    bool mHeightDrag = false;
    bool mWidthDrag = false;
    ZAF::Point mDragAnchor;
    qorcore::utility::ImmutableString mPlayerStation;
    qorcore::utility::ImmutableString mTrackStation;
    ZAF::Cursor::ID mCursor = ZAF::Cursor::kInvalid;
};

}  // namespace Vantrel
