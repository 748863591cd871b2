#include "Kernel/ParkedThreads.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <semaphore>

namespace {

// Should a work wait for another, the test fails after this instead of hanging.
constexpr std::chrono::seconds Guard{30};

struct Waits {
    std::binary_semaphore letGo{0};
    std::binary_semaphore hangs{0};
    std::counting_semaphore<> ran{0};
};

// A work that hangs (a logon to a server that does not answer) keeps its own thread only: the
// works given after it run meanwhile, and so do those given once a thread is back waiting.
TEST(ParkedThreads, AWorkThatHangsHoldsUpNoOtherWork) {
    const auto waits = std::make_shared<Waits>();
    ParkedThreads::Run([waits] {
        waits->hangs.release();
        waits->letGo.acquire();
    });
    ASSERT_TRUE(waits->hangs.try_acquire_for(Guard));
    for (int round = 0; round < 3; ++round) {
        ParkedThreads::Run([waits] { waits->ran.release(); });
        ParkedThreads::Run([waits] { waits->ran.release(); });
        ASSERT_TRUE(waits->ran.try_acquire_for(Guard)) << "round " << round;
        ASSERT_TRUE(waits->ran.try_acquire_for(Guard)) << "round " << round;
    }
    waits->letGo.release();
    // The hung work's thread takes work again once it is back.
    ParkedThreads::Run([waits] { waits->ran.release(); });
    EXPECT_TRUE(waits->ran.try_acquire_for(Guard));
}

} // namespace
