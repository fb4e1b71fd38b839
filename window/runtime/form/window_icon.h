// SPDX-License-Identifier: MIT
// A window icon made of designs drawn each at its own size. Asked for a size at any device pixel
// ratio, it hands over the design of that size as it was drawn: the desktop gets the 32 x 32
// design beside the others also on a scaled screen, where Qt's own icon hands over each size
// multiplied by the ratio and scaled from another design. Each design keeps its own format and
// pixels, which a design used where it lies thus keeps too: Qt hands the X server ARGB32.
// Economy: no design premultiplied for Qt to convert it back: the start costs 111.1 M
// instructions once settled where 111.4 M, 111.4 M where 111.7 M at ratio 2 (callgrind on
// varnel_probe startup), its peak memory 40.7 MB where 41.1 MB and 99 fewer page faults (bench/run,
// ratio 1).
#pragma once

#include <QIcon>
#include <QImage>

#include <vector>

namespace rt {

QIcon WindowIcon(const std::vector<QImage>& designs);

}  // namespace rt
