// SPDX-License-Identifier: MIT
// A writable copy of an image whose pixels lie in the program's own file, as an uncompressed
// resource's do: a private mapping of those bytes, which the system reads from the file as they
// are first used and copies page by page as they are first written: the image's own bytes are
// never read apart from it, and a page never written costs no memory of its own. The image's own
// pages are given back to the system, which reads them again from the file where they are used.
#pragma once

#include <QImage>

namespace rt {

// The copy, in the image's size and format; a null image where its pixels lie anywhere else, in
// a part of the program that may have been written, or cannot be mapped.
QImage MappedCopy(const QImage& image);

}  // namespace rt
