#pragma once
#include "TK/ITrackItem.h"
#include "TK/ITrackItemSelection.h"
#include "ZAF/Cursor.h"
#include "ZAF/KeyModifiers.h"
#include "ZAF/Point.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/utility/Utf16String.h"

namespace Vantrel {

class TrackContentView;
class TrackViewArea;

// A drag-edit tool: begun at a press with the current clip selection, stepped with every move
// and ended at the release. The tools are process-wide; whichever controller starts one uses it.
// This base edits nothing: it refuses every edit and offers the default cursor.
class Editor {
public:
    using ItemRef = qorcore::classref::InterfaceRef<TK::ITrackItem>;
    using SelectionRef = qorcore::classref::InterfaceRef<TK::ITrackItemSelection>;

    Editor() = default;
    virtual ~Editor() = default;
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    // True when the tool accepts the edit and has started it.
    virtual bool BeginEdit(TrackViewArea* area, const ZAF::Point& point, ZAF::KeyModifiers modifiers, TrackContentView* view,
                           SelectionRef selection);
    virtual void DragTo(const ZAF::Point& point, ZAF::KeyModifiers modifiers, TrackContentView* view);
    virtual void EndEdit(const ZAF::Point& point, ZAF::KeyModifiers modifiers, TrackContentView* view);
    // Acts only while an edit is still in progress.
    virtual void CancelEdit();
    // The cursor the tool offers at the point (the default cursor where it cannot edit).
    virtual ZAF::Cursor::ID GetCursorAndStatus(const ZAF::Point& point, ZAF::KeyModifiers modifiers, TrackContentView* view,
                                              Utf16String& status);
    virtual void SetEditItem(ItemRef item) { mEditItem = std::move(item); }
    bool IsEditing() const noexcept { return mEditing; }

protected:
    bool mEditing = false;
    ItemRef mEditItem;
};

}  // namespace Vantrel
