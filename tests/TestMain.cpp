/*
 * Starts GoogleTest, puts the shared UILoop in Test clock mode, then runs every test.
 */
#include <gtest/gtest.h>
#include "qorcore/loop/UILoop.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    qorcore::loop::UILoop::Instance().SetClockMode(qorcore::loop::UILoop::ClockMode::Test);
    return RUN_ALL_TESTS();
}
