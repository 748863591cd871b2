#include "platform/CoreFiles.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Whether a process started as the program starts, with that value of the variable (null for
// none), may still write a core file. The start runs in a child, so that this test keeps its own.
int dumpableAfterStart(const char* asked) {
    const pid_t child = fork();
    if (child == 0) {
        if (asked != nullptr)
            setenv("KORVANE_CORE_FILES", asked, 1);
        else
            unsetenv("KORVANE_CORE_FILES");
        RefuseCoreFilesUnlessAsked();
        _exit(prctl(PR_GET_DUMPABLE));
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(CoreFiles, AStartWritesNoCoreFileUnlessTheEnvironmentAsksForOne) {
    const struct {
        const char* asked;
        int dumpable;
    } cases[] = {{nullptr, 0}, {"0", 0}, {"yes", 0}, {"1", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(dumpableAfterStart(c.asked), c.dumpable) << (c.asked ? c.asked : "(unset)");
}

} // namespace
