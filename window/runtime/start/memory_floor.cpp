// SPDX-License-Identifier: MIT
#include "window/runtime/start/memory_floor.h"

namespace rt {

// Compares the soft limits, in bytes, with the floors in KiB and words the first shortfall,
// address space before data. The overload without arguments reads the process's limits and passes
// them here.
std::string TooLittleMemory(rlim_t addressSpace, rlim_t data) {
    struct Limit {
        rlim_t allowed;
        rlim_t neededKiB;
        const char* what;
        const char* command;
    };
    for (const Limit& limit :
         {Limit{addressSpace, kNeededAddressSpaceKiB, "address space", "ulimit -v"},
          Limit{data, kNeededDataKiB, "data", "ulimit -d"}}) {
        // Division rounds down: 402,653,183 bytes, one short of the address space floor, count as
        // 393,215 and are refused.
        if (limit.allowed == RLIM_INFINITY || limit.allowed / 1024 >= limit.neededKiB) continue;
        return "too little memory is allowed: " + std::to_string(limit.allowed / 1024) + " kB of " +
               limit.what + " (" + limit.command + "), and a start needs " +
               std::to_string(limit.neededKiB) + " kB";
    }
    return "";
}

std::string TooLittleMemory() {
    const auto soft = [](int resource) {
        rlimit limit{};
        // A limit that cannot be read counts as none.
        return getrlimit(resource, &limit) == 0 ? limit.rlim_cur : RLIM_INFINITY;
    };
    return TooLittleMemory(soft(RLIMIT_AS), soft(RLIMIT_DATA));
}

}  // namespace rt
