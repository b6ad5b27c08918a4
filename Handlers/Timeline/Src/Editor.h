#pragma once
#include <cstdint>
#include "QV/EdgeSnapInfoSet.h"
#include "QV/EditOccurringMessages.h"
#include "TK/ISequence.h"
#include "TK/ITrackItem.h"
#include "TK/ITrackItemGroup.h"
#include "TK/ITrackItemSelection.h"
#include "ZAF/Cursor.h"
#include "ZAF/KeyModifiers.h"
#include "ZAF/Point.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/messaging/Message.h"
#include "qorcore/utility/Utf16String.h"
#include "qormediatypes/FrameRate.h"
#include "qormediatypes/TickTime.h"

namespace Vantrel {

class TrackContentView;
class TrackViewArea;

using EditOccurringInfo = QV::EditOccurringInfo;

// A drag-edit tool: the life of one mouse drag that edits the sequence. BeginEdit records the
// sequence time under the press (the anchor), opens the offset tool tip and announces the
// start; every DragTo turns the pointer into an offset from the anchor, has the tool query it
// (snapped and constrained, the model unchanged) and, when the query accepts, shows the snap
// points and the would-be items, the signed offset, and announces the step; EndEdit queries
// once more and commits; CancelEdit announces the end and forgets the drag. The controller calls
// EndEdit (unless the drag was aborted) and then always CancelEdit.
//
// The concrete tools supply the query, the commit, the announcement and the hover cursor.
// Each tool is one process-wide object, so the drag in progress lives in it. Points are those
// of the content view under the pointer (x from the left edge of the clip region).
class Editor {
public:
    using ItemRef = qorcore::classref::InterfaceRef<TK::ITrackItem>;
    using SelectionRef = qorcore::classref::InterfaceRef<TK::ITrackItemSelection>;
    using GroupRef = qorcore::classref::InterfaceRef<TK::ITrackItemGroup>;
    using SequenceRef = qorcore::classref::InterfaceRef<TK::ISequence>;
    using TickTime = qormediatypes::TickTime;

    Editor();
    virtual ~Editor() = default;
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    // Starts the drag; ignored (true) while one is in progress.
    virtual bool BeginEdit(TrackViewArea* area, const ZAF::Point& point, ZAF::KeyModifiers modifiers, TrackContentView* view,
                           SelectionRef selection);
    virtual void CancelEdit();
    virtual void DragTo(const ZAF::Point& point, ZAF::KeyModifiers modifiers, TrackContentView* view);
    // The commit's answer; false without a drag or when the last query refuses.
    virtual bool EndEdit(const ZAF::Point& point, ZAF::KeyModifiers modifiers, TrackContentView* view);
    // Hover: the cursor to show at the point; may set the area's status text.
    virtual ZAF::Cursor::ID GetCursorAndStatus(const ZAF::Point& point, ZAF::KeyModifiers modifiers, TrackContentView* view,
                                              SelectionRef selection) = 0;
    virtual void SetEditItem(ItemRef item) { mEditItem = std::move(item); }
    virtual bool QueryEdit(const TickTime& offset, std::uint32_t frameAlignmentMode, const TickTime& snapTolerance,
                           std::uint32_t snapKindMask, QV::EdgeSnapInfoSet& snapSet, GroupRef& feedback, TickTime& result) = 0;
    virtual bool CommitEdit(const TickTime& result, std::uint32_t frameAlignmentMode) = 0;
    virtual void BroadcastEditOccurring(const EditOccurringInfo& info) = 0;
    // The offset of the point from the anchor at the scale of this moment.
    virtual void PixelDeltaToTime(const ZAF::Point& point, TrackContentView* view, TickTime& offset) const;
    virtual void RefreshItems(GroupRef feedback);
    virtual void FillFeedbackInfo(std::uint32_t phase, TrackContentView* view, const TickTime& offset,
                                  EditOccurringInfo& info) const;
    virtual void ShowEditFeedback(const QV::EdgeSnapInfoSet& snapSet, bool unused);
    virtual void ShowOffsetToolTip(const ZAF::Point& point, TrackContentView* view);
    virtual void HideOffsetToolTip();
    virtual void ShowTimeOffset(const TickTime& offset);
    virtual void ViewPointToAreaPoint(TrackContentView* view, ZAF::Point& point) const;

    bool IsEditing() const noexcept { return mEditing; }
    TrackViewArea* GetOwner() const noexcept { return mOwner; }
    const SelectionRef& GetSelection() const noexcept { return mSelection; }
    const ItemRef& GetEditItem() const noexcept { return mEditItem; }
    TickTime GetAnchor() const noexcept { return mAnchor; }
    const QV::EdgeSnapInfoSet& GetSnapSet() const noexcept { return mSnapSet; }
    const GroupRef& GetFeedbackGroup() const noexcept { return mFeedbackGroup; }

    // The signed offset text of the tool tip: "+" or "-" and the timecode of the magnitude.
    static Utf16String OffsetText(const TickTime& offset, qormediatypes::FrameRate rate, int timeDisplay);

protected:
    // The sequence of the owner's video track stack; empty without an owner or a sequence.
    SequenceRef GetSequence() const;
    // Broadcasts a message on the station of the owner's sequence (nothing without one).
    void BroadcastOnSequence(const qorcore::messaging::Message& message) const;

    TrackViewArea* mOwner = nullptr;
    bool mEditing = false;
    SelectionRef mSelection;
    ItemRef mEditItem;
    ZAF::Point mStartPoint{0, 0};
    ZAF::KeyModifiers mModifiers;
    TickTime mAnchor{0};
    GroupRef mFeedbackGroup;
    QV::EdgeSnapInfoSet mSnapSet;
    std::int32_t mTimeDisplay = 0;
    qormediatypes::FrameRate mFrameRate;

private:
    // The time of the pixel x on the owner's video stack.
    TickTime TimeAtX(std::int32_t x) const;
    // One query with the owner's mode, tolerance and mask; false when refused.
    bool RunQuery(const TickTime& offset, QV::EdgeSnapInfoSet& snapSet, GroupRef& feedback, TickTime& result,
                  std::uint32_t& mode);
};

}  // namespace Vantrel
