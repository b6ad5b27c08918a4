/*
 * Turns framework callbacks into lines of text, "tag: event details", in one log shared by all
 * views of a test, so the order of calls across a whole tree can be compared as a single list.
 * Public fields on a view decide whether it takes an event or lets it travel on to its parent. The
 * fixture owns the log and resets the loop, input state, cursor and scale on both sides of a test.
 */
#pragma once
// Views that record what the framework does to them, and a fixture that leaves the
// process settings as it found them.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "ZAF/Cursor.h"
#include "ZAF/DCSurface.h"
#include "ZAF/ScaleFactor.h"
#include "ZAF/WindowImpl.h"
#include "qorcore/loop/UILoop.h"
#include "qorui/utility/ModKeys.h"

namespace zaftest {

using Log = std::vector<std::string>;

// The entries that contain the word.
inline Log Matching(const Log& log, const std::string& word) {
    // A plain substring test that keeps the order. "C: " picks the lines of the view tagged C, but
    // would also match a longer tag ending in C.
    Log out;
    for (const auto& e : log)
        if (e.find(word) != std::string::npos) out.push_back(e);
    return out;
}

inline std::string Str(const ZAF::Point& p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

// Holds the log by reference, so the log must outlive the view: callbacks can still write to it
// during destruction.
class RecordingView : public ZAF::WindowImpl {
public:
    RecordingView(ZAF::SubView* parent, std::string tag, Log& log) : WindowImpl(parent), mTag(std::move(tag)), mLog(log) {}

    void FinishCreateSelf(const ZAF::Rect& b) override {
        Add("create " + std::to_string(b.left) + "," + std::to_string(b.top) + "," + std::to_string(b.Width()) + "x" +
            std::to_string(b.Height()));
    }
    void DestroySelf() override { Add("destroy"); }
    void SetBoundsSelf(const ZAF::Rect&) override { Add("bounds"); }
    void SetSizeSelf(const ZAF::Size& s) override { Add("size " + std::to_string(s.width) + "x" + std::to_string(s.height)); }
    // Logs before filling, so a paint is recorded even without a colour to fill with.
    void PaintSelf(ZAF::DC& dc) override {
        Add("paint");
        if (mFill) dc.FillRect(ClientRect(), *mFill);
    }
    void AddendumPaintSelf(ZAF::DC&) override { Add("addendum"); }
    void PaintHighlight(ZAF::DC&) override { Add("highlight"); }
    void SetFocusSelf() override { Add("focus"); }
    void KillFocusSelf() override { Add("unfocus"); }
    bool TimerNotifySelf(std::uint32_t id) override {
        // Stamps the loop's clock, not real time, which makes lines such as "B: timer 7 @100"
        // exact.
        Add("timer " + std::to_string(id) + " @" + std::to_string(qorcore::loop::UILoop::Instance().NowMs()));
        return true;
    }
    bool LeftButtonDownSelf(const ZAF::Point& p, const ZAF::KeyModifiers& m) override { return Mouse("ldown", p, m); }
    bool LeftButtonUpSelf(const ZAF::Point& p, const ZAF::KeyModifiers& m) override { return Mouse("lup", p, m); }
    bool LeftButtonDoubleClickSelf(const ZAF::Point& p, const ZAF::KeyModifiers& m) override { return Mouse("ldbl", p, m); }
    bool RightButtonDownSelf(const ZAF::Point& p, const ZAF::KeyModifiers& m) override { return Mouse("rdown", p, m); }
    bool RightButtonUpSelf(const ZAF::Point& p, const ZAF::KeyModifiers& m) override { return Mouse("rup", p, m); }
    bool MouseMoveSelf(const ZAF::Point& p, const ZAF::KeyModifiers& m) override { return Mouse("move", p, m); }
    bool VerticalScrollSelf(const ZAF::Point& p, const ZAF::KeyModifiers&, int d) override {
        Add("vscroll " + Str(p) + " " + std::to_string(d));
        return mTakesWheel;
    }
    bool HorizontalScrollSelf(const ZAF::Point& p, const ZAF::KeyModifiers&, int d) override {
        Add("hscroll " + Str(p) + " " + std::to_string(d));
        return mTakesWheel;
    }
    bool GestureMagnifySelf(float m) override {
        // to_string gives six decimals, so 0.5 becomes "0.500000" and then "0.50". Digits are cut,
        // not rounded: 0.999 reads "0.99".
        Add("pinch " + std::to_string(m).substr(0, 4));
        return mTakesWheel;
    }
    bool KeyDownSelf(std::uint32_t key, const ZAF::KeyModifiers& m) override {
        Add("keydown " + std::to_string(key) + " m" + std::to_string(m));
        return mTakesKeys;
    }
    // Refusing lets the parent be asked. Nothing is logged, which keeps cursor queries out of the
    // expected mouse lines.
    bool SetCursorSelf() override {
        if (mCursor == ZAF::Cursor::kInvalid) return false;
        ZAF::Cursor::Set(mCursor);
        return true;
    }
    bool ObeyCommand(const ZAF::Command& c) override {
        // Logged before the decision, so a refused command still shows which views it passed.
        Add("obey " + std::to_string(c.GetID()));
        return c.GetID() == mTakesCommand;
    }
    bool FindCommandStatus(ZAF::CommandID id, bool& enabled, bool& checked, ZAF::MenuMark& mark, std::wstring& text) override {
        if (id != mTakesCommand) return false;
        enabled = true;
        checked = true;
        mark = ZAF::MenuMark::kCheck;
        // Answers with the view's own tag, so the text tells which view replied. Widening char by
        // char is right for ASCII tags.
        text = std::wstring(mTag.begin(), mTag.end());
        return true;
    }
    void NowOnDuty() override { Add("on duty"); }

    // Also decides horizontal scrolling and pinching.
    bool mTakesWheel = false;
    bool mTakesKeys = false;
    ZAF::CommandID mTakesCommand = 0;
    ZAF::Cursor::ID mCursor = ZAF::Cursor::kInvalid;
    // Not owned; the colour must stay alive for as long as the view can paint.
    const ZAF::Color* mFill = nullptr;

private:
    // Returns true for every button and move event, so these stop at the first view that gets
    // them, unlike the wheel and keys.
    bool Mouse(const char* what, const ZAF::Point& p, ZAF::KeyModifiers m) {
        Add(std::string(what) + " " + Str(p) + " m" + std::to_string(m));
        return true;
    }
    void Add(const std::string& s) { mLog.push_back(mTag + ": " + s); }
    std::string mTag;
    Log& mLog;
};

// Starts each test on a fresh loop with no keys, buttons or cursor, scale 1.
class ZAFFixture : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
    void TearDown() override { ResetAll(); }
    // All of this is process-wide. A derived fixture calls SetUp of this class first and TearDown
    // last, so its views are destroyed before the loop is reset.
    static void ResetAll() {
        qorcore::loop::UILoop::Instance().Reset();
        qorui::utility::ResetInputState();
        ZAF::Cursor::Reset();
        ZAF::SetViewScaleFactor(1.0f);
    }
    void RunLoop() { qorcore::loop::UILoop::Instance().RunUntilIdle(); }
    // Being a base member, it is built before the views of a derived fixture and destroyed after
    // them.
    Log log;
};

}  // namespace zaftest
