#include "support/TestEnvironment.h"

#include <cstdlib>
#include <gtest/gtest.h>

// Each test makes the application object itself, so this main makes none.
int main(int argc, char** argv) {
    TestEnvironment::setUp();
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    TestEnvironment::tearDown();
    return result;
}
