#include "platform/FreedMemory.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Whether small blocks freed in a process started with or without the program's set-up wait in
// the allocator's fast lists for a later allocation to merge them. The process is a child, so
// that this test's own allocator stays as it was.
int freedBlocksWaitAfterStart(bool setUp) {
    const pid_t child = fork();
    if (child == 0) {
        if (setUp)
            MergeSmallBlocksAsFreed();
        // Every second block of many goes, as a node's strings go while its neighbours stay.
        std::vector<void*> blocks(4000);
        for (void*& block : blocks) {
            block = std::malloc(48);
            asm volatile("" : : "r"(block) : "memory");
        }
        for (std::size_t index = 0; index < blocks.size(); index += 2)
            std::free(blocks[index]);
        _exit(mallinfo2().fsmblks > 0 ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(FreedMemory, SmallBlocksFreedAfterTheProgramsSetUpWaitForNoLaterAllocation) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the sanitizer's allocator keeps no fast lists";
#endif
#endif
    const struct {
        bool setUp;
        int waiting;
    } cases[] = {{false, 1}, {true, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(freedBlocksWaitAfterStart(c.setUp), c.waiting) << (c.setUp ? "set up" : "not set up");
}

} // namespace
