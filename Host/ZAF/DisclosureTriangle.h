#pragma once
#include <string>
#include "HostExport.h"
#include "ZAF/Color.h"
#include "ZAF/SubView.h"
#include "qorcore/messaging/Messaging.h"

namespace ZAF {

// A small triangle that opens and closes something: pointing right when closed, down when
// open. A click turns it and broadcasts DisclosureTriangleStateChangedMessage on its station.
class HOST_API DisclosureTriangle : public SubView {
public:
    explicit DisclosureTriangle(SubView* parent);
    ~DisclosureTriangle() override;

    // The framework's default size, at the view scale.
    static Size DefaultSize();
    bool CreateTriangle(const Point& at);

    const qorcore::messaging::StationName& GetStationID() const noexcept { return mStation; }
    bool GetState() const noexcept { return mOpen; }
    // Sets the state; with notify, broadcasts the change as a click does (only when it changes).
    void SetState(bool open, bool notify);
    void SetColor(const Color& color) { mBack = color; }
    void SetIsExpertRoomControl(bool on) { mExpertRoom = on; }
    bool IsExpertRoomControl() const noexcept { return mExpertRoom; }
    void SetToolTip(std::string key) { mToolTip = std::move(key); }
    Utf16String GetToolTipText() const;

    void PaintSelf(DC& dc) override;
    bool LeftButtonDownSelf(const Point& p, const KeyModifiers& mods) override;
    bool LeftButtonUpSelf(const Point& p, const KeyModifiers& mods) override;

private:
    qorcore::messaging::StationName mStation;
    bool mOpen = false;
    bool mPressed = false;
    bool mExpertRoom = false;
    Color mBack{0, 0, 0, 0};
    std::string mToolTip;
};

}  // namespace ZAF
