// SPDX-License-Identifier: MIT
#include "window/runtime/paint/mapped_copy.h"

#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

namespace rt {

namespace {

struct Span {
    std::uintptr_t start, end;  // in memory
    off_t offset = -1;          // of `start` in the program's file, once found
};

// Where the span lies in the file of the program itself (the first object listed), when it lies
// wholly within the file's part of one of its loaded segments.
int FindInProgram(dl_phdr_info* info, size_t, void* data) {
    auto* span = static_cast<Span*>(data);
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD) continue;
        const std::uintptr_t start = info->dlpi_addr + segment.p_vaddr;
        if (span->start >= start && span->end <= start + segment.p_filesz)
            span->offset = static_cast<off_t>(segment.p_offset + (span->start - start));
    }
    return 1;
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
    const auto* bits = image.constBits();
    const auto bytes = static_cast<size_t>(image.sizeInBytes());
    Span span{reinterpret_cast<std::uintptr_t>(bits),
              reinterpret_cast<std::uintptr_t>(bits) + bytes};
    dl_iterate_phdr(FindInProgram, &span);
    if (span.offset < 0) return QImage();
    const int file = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
    if (file < 0) return QImage();
    const auto page = static_cast<off_t>(sysconf(_SC_PAGESIZE));
    const off_t from = span.offset / page * page;
    const auto skip = static_cast<size_t>(span.offset - from);
    void* address = mmap(nullptr, skip + bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE, file, from);
    close(file);
    if (address == MAP_FAILED) return QImage();
    uchar* copy = static_cast<uchar*>(address) + skip;
    // The file is the one whose bytes the program holds: its first and last row tell, reading
    // no page between them.
    const auto row = static_cast<size_t>(image.bytesPerLine());
    if (std::memcmp(copy, bits, row) != 0 ||
        std::memcmp(copy + bytes - row, bits + bytes - row, row) != 0) {
        munmap(address, skip + bytes);
        return QImage();
    }
    return QImage(copy, image.width(), image.height(), image.bytesPerLine(), image.format(), Unmap,
                  new Mapping{address, skip + bytes});
}

}  // namespace rt
