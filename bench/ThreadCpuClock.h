#pragma once
#include <time.h>

namespace benchclock {

// The CPU time this thread has used, in ms: a shared machine taking the thread away counts
// for neither side of a comparison.
inline double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace benchclock
