/*
 * Checks the rule that makes a missing shared folder a skip or a failure, passing the CI value in
 * rather than setting the environment, then that an absent subfolder is not found and that the
 * message names its path.
 */
#include <gtest/gtest.h>
#include "SharedFolder.h"

// Only CI=true makes the shared folder required; any other value, or none, skips.
TEST(SharedFolder, AbsenceFailsOnlyUnderCI) {
    const struct {
        const char* ci;
        sharedtest::Absence expected;
    } cases[] = {
        {nullptr, sharedtest::Absence::Skip},
        {"", sharedtest::Absence::Skip},
        {"false", sharedtest::Absence::Skip},
        {"1", sharedtest::Absence::Skip},
        {"true", sharedtest::Absence::Fail},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ci ? c.ci : "(unset)");
        EXPECT_EQ(sharedtest::WhenAbsent(c.ci), c.expected);
    }
    EXPECT_FALSE(sharedtest::Find("no-such-folder-in-shared"));
    EXPECT_NE(sharedtest::AbsentMessage("otio-samples").find("shared/otio-samples' is absent"), std::string::npos);
}
