// SPDX-License-Identifier: MIT
// A window icon made of designs drawn each at its own size. Asked for a size at any device pixel
// ratio, it hands over the design of that size as it was drawn: the desktop gets the 32 x 32
// design beside the others also on a scaled screen, where Qt's own icon hands over each size
// multiplied by the ratio and scaled from another design.
#pragma once

#include <QIcon>
#include <QImage>

#include <vector>

namespace rt {

QIcon WindowIcon(const std::vector<QImage>& designs);

}  // namespace rt
