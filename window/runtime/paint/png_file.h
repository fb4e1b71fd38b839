// SPDX-License-Identifier: MIT
// Whether a PNG file is whole, told without decoding it: every chunk lies within the file and
// its CRC holds, the first is the header and the last, ending the file, the end chunk. A body
// damaged or cut short is found at start, where its picture is loaded, not when it first shows.
//
// What it costs: reading the window's nineteen PNG files (11 KB) whole adds 0.08 M instructions to
// the start before the first frame (callgrind on bench's varnel_probe startup: the pictures'
// loading went from 0.19 M to 0.27 M of 100.6 M); their pixels are still decoded only when first
// used.
#pragma once

#include <QByteArray>
#include <QSize>

namespace rt {

// The size the header gives a whole PNG file; an invalid size for any other bytes.
QSize WholePngSize(const QByteArray& file);

}  // namespace rt
