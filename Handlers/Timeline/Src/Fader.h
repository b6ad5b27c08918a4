#pragma once
#include <cstdint>
#include <memory>
#include "ZAF/Bitmap.h"
#include "ZAF/WindowImpl.h"
#include "qorcore/messaging/Message.h"
#include "qorcore/messaging/Messaging.h"
#include "qorcore/utility/FaderTranslator.h"
#include "qorcore/utility/ImmutableString.h"
#include "qorui/utility/DecibelRuler.h"

namespace Vantrel {

// Broadcast on the fader's station when the left button is released after a press on it.
struct FaderReleasedMessage : qorcore::messaging::MessageImpl<FaderReleasedMessage> {
    std::uint32_t faderID = 0;
};

// A vertical volume fader: a thumb dragged along a decibel scale. Positions run from 0 at the
// bottom to 1 at the top and map to gain through the fader law. Every change while dragging is
// broadcast as ZAF::ValueChangedMessage (id = the fader id) on its station, the release as
// FaderReleasedMessage. The thumb sits centred on its pixel of the scale.
class Fader : public ZAF::WindowImpl {
public:
    struct Description {
        ZAF::Rect windowRect;
        ZAF::Rect thumbRect;  // x and y of the thumb at the top of its travel, and its size
        std::uint32_t faderID = 0;
        qorcore::utility::ImmutableString thumbImage;
        Utf16String toolTip;
        qorcore::messaging::StationName station;
        double maximumDb = 0.0;
        double minimumDb = -60.0;
    };

    explicit Fader(ZAF::SubView* parent = nullptr);
    ~Fader() override;

    bool Create(ZAF::SubView* parent, const Description& description);
    // Moves the thumb to a dB value; anything outside the scale (or not a number) goes to its end.
    void SetGain(double db);
    void SetPosition(float position);
    double GetDecibelValue() const;
    float GetPosition() const noexcept { return mPosition; }
    std::shared_ptr<const qorcore::utility::FaderTranslator<double>> GetTranslator() const { return mTranslator; }
    const qorui::utility::DecibelRuler* GetRuler() const noexcept { return mRuler.get(); }
    int GetThumbOffset() const noexcept { return mThumbOffset; }
    double GetMaximumDb() const noexcept { return mMaximumDb; }
    double GetMinimumDb() const noexcept { return mMinimumDb; }
    std::uint32_t GetFaderID() const noexcept { return mFaderID; }
    // Where the thumb is drawn and takes presses, in client coordinates.
    ZAF::Rect GetThumbBounds() const;
    // The fader's pixel (client y) of a dB value.
    int GetPixelOfDecibels(double db) const;

    void FinishCreateSelf(const ZAF::Rect& bounds) override;
    void SetSizeSelf(const ZAF::Size& size) override;
    void PaintSelf(ZAF::DC& dc) override;
    bool LeftButtonDownSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) override;
    bool LeftButtonUpSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) override;
    bool LeftButtonDoubleClickSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) override;
    bool MouseMoveSelf(const ZAF::Point& p, const ZAF::KeyModifiers& mods) override;
    void EraseBackgroundSelf(ZAF::DC& dc) override;

private:
    std::pair<int, int> PixelRange() const;
    ZAF::Rect RulerColumn() const;
    double PositionOfPixel(int pixel) const;
    int PixelOfPosition(double position) const;
    void Broadcast(const qorcore::messaging::Message& message) const;
    void LogFirstRelease() const;

    int mPressOffset = 0;
    ZAF::Rect mThumbRect;
    ZAF::Rect mWindowRect;
    qorcore::utility::ImmutableString mThumbImageName;
    Utf16String mToolTipText;
    float mDragStep = 1.0f;
    int mLastMouseY = 0;
    qorcore::messaging::StationName mStation;
    std::uint32_t mFaderID = 0;
    ZAF::ImageList mThumbImages;
    int mThumbOffset = 0;
    float mPosition = 1.0f;
    int mDragReference = 0;
    std::shared_ptr<qorui::utility::DecibelRuler> mRuler;
    std::shared_ptr<qorcore::utility::FaderTranslator<double>> mTranslator;
    double mMaximumDb = 0.0;
    double mMinimumDb = -60.0;
    double mUnityPosition = 0.85;
};

}  // namespace Vantrel
