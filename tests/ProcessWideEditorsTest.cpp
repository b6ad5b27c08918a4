#include <gtest/gtest.h>
#include "ProcessWideEditors.h"
#include "RippleEditor.h"
#include "SlipEditor.h"
#include "TrimEditor.h"

using namespace Vantrel;

// Each tool is made once and kept; released together, the next use makes a fresh one.
TEST(ProcessWideEditors, ToolsAreKeptUntilReleasedTogether) {
    RippleEditor* ripple = RippleEditor::GetInstance();
    TrimEditor* trim = TrimEditor::GetInstance();
    ASSERT_TRUE(ripple && trim);
    EXPECT_EQ(RippleEditor::GetInstance(), ripple);
    EXPECT_NE(static_cast<Editor*>(ripple), static_cast<Editor*>(trim));
    ripple->SetEnabled(false);

    ProcessWideEditors::ReleaseAll();
    ProcessWideEditors::ReleaseAll();  // nothing left to release
    RippleEditor* fresh = RippleEditor::GetInstance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->IsEnabled()) << "a released tool's state came back";
    EXPECT_NE(SlipEditor::GetInstance(), nullptr);
}
