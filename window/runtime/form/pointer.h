// SPDX-License-Identifier: MIT
// The mouse pointer shown over a control: the ordinary arrow, the system's arrow with
// hourglass, or a picture of our own with its hot spot in pixels from the top-left corner.
#pragma once

#include "window/runtime/paint/picture.h"

namespace rt {

struct Pointer {
    enum class Kind { Default, ArrowHourglass, Custom };

    static Pointer Default() { return {}; }
    static Pointer ArrowHourglass() { return {Kind::ArrowHourglass, {}, 0, 0}; }
    static Pointer Custom(StdPicture picture, int hotX, int hotY) {
        return {Kind::Custom, std::move(picture), hotX, hotY};
    }

    Kind kind = Kind::Default;
    StdPicture picture;
    int hotX = 0;
    int hotY = 0;
};

}  // namespace rt
