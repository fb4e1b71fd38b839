// SPDX-License-Identifier: MIT
// What a start needs of the memory the process may use. Under a smaller limit a start fails
// wherever it runs short, as a crash, an abort or a window that never draws, and fontconfig, short
// of memory while it rescans a font folder whose cache is out of date, writes that cache anew
// without the fonts it could not map: the fonts are gone for every later start. Asked before Qt
// or fontconfig is, the limits refuse such a start instead.
#pragma once

#include <sys/resource.h>

#include <string>

namespace rt {

// A start with the window's fonts on a font cache out of date, at a device pixel ratio of 1 or
// 3, with or without a session bus, reserves at most 299,000 kB of address space (its threads'
// malloc arenas are most of it: under a smaller limit the arenas fail, but where they are just
// left room the fonts cannot be mapped) and writes 32,000 kB of data. About a third more of the
// first, twice the second.
inline constexpr rlim_t kNeededAddressSpaceKiB = 393'216;
inline constexpr rlim_t kNeededDataKiB = 65'536;

// Why the limits of the process (RLIMIT_AS, RLIMIT_DATA) are too small for a start, naming the
// limit and the shell's command that sets it; empty where they suffice.
std::string TooLittleMemory();
// The same for soft limits given in bytes, RLIM_INFINITY for none.
std::string TooLittleMemory(rlim_t addressSpace, rlim_t data);

}  // namespace rt
