// Drags from outside the views: typed drag data, and which view hears the drag as it moves.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "ZAF/DataObject.h"
#include "ZAF/EventInjector.h"
#include "ZAF/SubView.h"
#include "ZAF/WindowImpl.h"

namespace {

// Opts in to drag events in its constructor and appends one text per call to events, so a test can
// compare the whole order of calls at once. Positions are recorded by x alone, and a trailing +
// stands for non-zero modifiers: x 20 with Control held gives "over 20+".
class DropView : public ZAF::SubView {
public:
    explicit DropView(ZAF::SubView* parent) : ZAF::SubView(parent) { WantsDragAndDropEvents(true); }
    std::int32_t DragEnterSelf(ZAF::DataObject&, const ZAF::KeyModifiers&, const ZAF::Point& p) override {
        events.push_back("enter " + std::to_string(p.x));
        return 0;
    }
    std::int32_t DragOverSelf(ZAF::DataObject&, const ZAF::KeyModifiers& mods, const ZAF::Point& p) override {
        events.push_back("over " + std::to_string(p.x) + (mods ? "+" : ""));
        return 0;
    }
    void DragLeaveSelf() override { events.push_back("leave"); }
    bool DropSelf(ZAF::DataObject& data, const ZAF::KeyModifiers&, const ZAF::Point&) override {
        // The result tests false when no data of that type is there, hence the "?" fallback. The
        // list itself must hold at least one name, since front() needs an element.
        const auto files = data.Get<std::vector<std::string>>(ZAF::kDataTypeName_Files);
        events.push_back("drop " + std::string(files ? files->Get().front() : "?"));
        return true;
    }
    std::vector<std::string> events;
};

TEST(DragData, ItemsAreTypedObjectsAskedForByType) {
    ZAF::DataObject data;
    data.Set(ZAF::kDataTypeName_Files, std::vector<std::string>{"/tmp/a.png"});
    data.Set(ZAF::kDataTypeName_TakeVideo, true);
    EXPECT_TRUE(data.IsDataAvailable(ZAF::kDataTypeName_Files));
    EXPECT_FALSE(data.IsDataAvailable(ZAF::kDataTypeName_Transition));
    ASSERT_TRUE(data.Get<std::vector<std::string>>(ZAF::kDataTypeName_Files));
    EXPECT_EQ(data.Get<std::vector<std::string>>(ZAF::kDataTypeName_Files)->Get().size(), 1u);
    EXPECT_FALSE(data.Get<bool>(ZAF::kDataTypeName_Files)) << "another type answers nothing";
    EXPECT_TRUE(data.Get<bool>(ZAF::kDataTypeName_TakeVideo)->Get());
    // Setting null takes the entry out: GetTypes then lists the files alone.
    data.SetDragData(ZAF::kDataTypeName_TakeVideo, nullptr);
    EXPECT_EQ(data.GetTypes(), (std::vector<std::string>{ZAF::kDataTypeName_Files}));
}

TEST(DragEvents, TheViewUnderThePointerThatWantsDragsHearsEnterOverLeaveAndDrop) {
    ZAF::WindowImpl window;
    ASSERT_TRUE(window.Create(ZAF::Rect::FromXYWH(0, 0, 300, 100)));
    auto target = std::make_unique<DropView>(&window);
    target->Create(ZAF::Rect::FromXYWH(0, 0, 100, 100));
    ZAF::SubView plain(&window);  // wants no drags, nor does the window
    plain.Create(ZAF::Rect::FromXYWH(200, 0, 100, 100));
    auto data = std::make_shared<ZAF::DataObject>();
    data->Set(ZAF::kDataTypeName_Files, std::vector<std::string>{"/tmp/a.png"});

    // The injector takes screen points, while the view hears its own: (10, 5) of the window
    // arrives as "enter 10", as the view starts at the window's origin.
    ZAF::EventInjector::DragEnterAt(window.ClientToScreen(ZAF::Point{10, 5}), data, 0);
    ZAF::EventInjector::DragOverAt(window.ClientToScreen(ZAF::Point{20, 5}), ZAF::kModifierControl);
    // Column 250 lies in plain, [200, 300). Neither it nor the window asks for drags, so target
    // gets its leave and no view takes over.
    ZAF::EventInjector::DragOverAt(window.ClientToScreen(ZAF::Point{250, 5}), 0);
    EXPECT_EQ(ZAF::EventInjector::GetDropTarget(), nullptr);
    EXPECT_FALSE(ZAF::EventInjector::DropAt(window.ClientToScreen(ZAF::Point{250, 5}), 0)) << "nobody takes it there";
    // A refused drop still ends the drag, so the next one has to start with a new enter.
    EXPECT_FALSE(ZAF::EventInjector::IsDragging());
    ZAF::EventInjector::DragEnterAt(window.ClientToScreen(ZAF::Point{250, 5}), data, 0);
    // The pointer was over plain until now, so the drop itself must bring target its enter first:
    // "enter 30", then "drop", with no over between and no leave after.
    EXPECT_TRUE(ZAF::EventInjector::DropAt(window.ClientToScreen(ZAF::Point{30, 5}), 0));
    EXPECT_EQ(target->events, (std::vector<std::string>{"enter 10", "over 20+", "leave", "enter 30", "drop /tmp/a.png"}));

    // A view that goes away during a drag is forgotten.
    ZAF::EventInjector::DragEnterAt(window.ClientToScreen(ZAF::Point{10, 5}), data, 0);
    target.reset();
    EXPECT_EQ(ZAF::EventInjector::GetDropTarget(), nullptr);
    ZAF::EventInjector::DragLeave();
    EXPECT_FALSE(ZAF::EventInjector::IsDragging());
    window.Destroy();
}

}  // namespace
