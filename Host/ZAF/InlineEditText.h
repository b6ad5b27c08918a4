#pragma once
#include <cstddef>
#include <cstdint>
#include "HostExport.h"
#include "ZAF/Color.h"
#include "ZAF/GDIObjectID.h"
#include "ZAF/SubView.h"
#include "qorcore/messaging/Messaging.h"
#include "qorcore/utility/Utf16String.h"

namespace ZAF {

// Which keys a text control lets through.
enum class KeyFilterStandard : std::uint8_t { AcceptAll = 0 };

// A one-line text field edited in place. While it has the focus it takes typed text
// (TextInputSelf) and the editing keys: Left, Right, Home, End, Backspace, Delete; Return
// commits (with SetWantsReturnMessage: broadcasts ValueChangedMessage on its station), Escape
// abandons the edit (the text goes back to what it was when editing began, nothing is
// broadcast, and the field hides and gives the keys back to its window). Losing the focus while editing commits too. Every other key without Ctrl or
// Alt is taken, so it does not reach shortcuts while the user types.
class HOST_API InlineEditText : public SubView {
public:
    explicit InlineEditText(SubView* parent);
    ~InlineEditText() override;

    // Creates the field hidden or shown; limit is the most UTF-16 units it holds.
    bool CreateEditText(const Rect& bounds, bool visible, std::size_t limit, KeyFilterStandard filter);
    const qorcore::messaging::StationName& GetStationID() const noexcept { return mStation; }

    void SetText(const Utf16String& text);
    const Utf16String& GetText() const noexcept { return mText; }
    void SelectAll();
    bool HasSelection() const noexcept { return mSelectionStart != mCaret; }
    std::size_t GetCaret() const noexcept { return mCaret; }
    // Takes the focus and starts an edit (the text it starts from is kept for Escape).
    void ActivateTextEdit();
    bool IsEditing() const noexcept { return mEditing; }
    void SetWantsReturnMessage(bool wants) { mWantsReturn = wants; }
    void SetTextColor(const Color& color) { mTextColor = color; }
    void SetFont(const GDIObjectID& font) { mFont = font; }
    std::size_t GetLimit() const noexcept { return mLimit; }

    void PaintSelf(DC& dc) override;
    bool TextInputSelf(const Utf16String& text) override;
    bool KeyDownSelf(std::uint32_t key, const KeyModifiers& mods) override;
    bool KeyUpSelf(std::uint32_t key, const KeyModifiers& mods) override;
    bool LeftButtonDownSelf(const Point& p, const KeyModifiers& mods) override;
    void KillFocusSelf() override;

private:
    void Commit();
    void EraseSelection();
    std::size_t CaretAt(int x) const;

    qorcore::messaging::StationName mStation;
    Utf16String mText;
    Utf16String mOriginal;
    std::size_t mCaret = 0;
    std::size_t mSelectionStart = 0;
    std::size_t mLimit = 0;
    bool mEditing = false;
    bool mWantsReturn = false;
    bool mCommitting = false;
    Color mTextColor{209, 209, 209, 255};
    GDIObjectID mFont{"fonts.kel.normal"};
};

}  // namespace ZAF
