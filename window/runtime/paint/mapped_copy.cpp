// SPDX-License-Identifier: MIT
#include "window/runtime/paint/mapped_copy.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <string>

namespace rt {

namespace {

// Where bytes of the program lie in a file: the file, known by its device and inode, and their
// offset in it.
struct Origin {
    std::string path;
    dev_t device = 0;
    ino_t inode = 0;
    off_t offset = -1;
};

// The mapping that holds the span whole, as the system lists it: the file's name alone would not
// do, as the name /proc/self/exe gives is the loader's where the program was started through it.
// Only a private read-only mapping holds its file's bytes as they are: the parts that the loader
// writes and then makes read-only hold addresses, which pixels never are.
Origin FindOrigin(std::uintptr_t start, std::uintptr_t end) {
    Origin origin;
    FILE* maps = std::fopen("/proc/self/maps", "re");
    if (!maps) return origin;
    char line[4096];
    while (std::fgets(line, sizeof line, maps)) {
        std::uintptr_t from = 0, to = 0;
        unsigned long long offset = 0, inode = 0;
        unsigned major = 0, minor = 0;
        char access[5] = {};
        int pathAt = 0;
        if (std::sscanf(line, "%" SCNxPTR "-%" SCNxPTR " %4s %llx %x:%x %llu %n", &from, &to,
                        access, &offset, &major, &minor, &inode, &pathAt) < 7)
            continue;
        if (start < from || end > to) continue;
        std::string path(line + pathAt);
        if (!path.empty() && path.back() == '\n') path.pop_back();
        if (inode != 0 && path.starts_with('/') && access[1] == '-' && access[3] == 'p')
            origin = {path, makedev(major, minor), static_cast<ino_t>(inode),
                      static_cast<off_t>(offset + (start - from))};
        break;
    }
    std::fclose(maps);
    return origin;
}

struct Mapping {
    void* address;
    size_t length;
};

void Unmap(void* info) {
    auto* mapping = static_cast<Mapping*>(info);
    munmap(mapping->address, mapping->length);
    delete mapping;
}

}  // namespace

QImage MappedCopy(const QImage& image) {
    if (image.isNull()) return QImage();
    const auto start = reinterpret_cast<std::uintptr_t>(image.constBits());
    const auto bytes = static_cast<size_t>(image.sizeInBytes());
    const Origin origin = FindOrigin(start, start + bytes);
    if (origin.offset < 0) return QImage();
    const int file = open(origin.path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return QImage();
    // The name may have come to stand for another file, as when the program was replaced.
    struct stat status {};
    const bool same = fstat(file, &status) == 0 && status.st_dev == origin.device &&
                      status.st_ino == origin.inode &&
                      status.st_size >= origin.offset + static_cast<off_t>(bytes);
    const auto page = static_cast<off_t>(sysconf(_SC_PAGESIZE));
    const off_t from = origin.offset / page * page;
    const auto skip = static_cast<size_t>(origin.offset - from);
    void* address =
        same ? mmap(nullptr, skip + bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE, file, from)
             : MAP_FAILED;
    close(file);
    if (address == MAP_FAILED) return QImage();
    // The image's own whole pages are given back: the system mapped them as neighbours of bytes
    // read, and reads them again from the file where they are used.
    const auto first = (start + page - 1) / page * page, last = (start + bytes) / page * page;
    if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
    return QImage(static_cast<uchar*>(address) + skip, image.width(), image.height(),
                  image.bytesPerLine(), image.format(), Unmap, new Mapping{address, skip + bytes});
}

}  // namespace rt
