// SPDX-License-Identifier: MIT
#include "window/fonts.h"

#include <cstdio>
#include <string>

#include "window/form1.h"
#include "window/runtime/start/font_coverage.h"

namespace {

// Stands in for Times New Roman with the same metrics, so the counters keep their widths.
constexpr const char* kCountersTwin = "Liberation Serif";

}  // namespace

void SayMissingFonts(Form1& form) {
    // An empty result means nothing shown lacks a glyph, so nothing is printed. This check and the
    // next are independent: a run may print both lines, one or none.
    if (const std::string missing = rt::Undrawable(rt::ShownText(form)); !missing.empty())
        std::fprintf(stderr,
                     "varnel: no installed font can draw %s of the captions, menus and tool tips, "
                     "which show as empty boxes; install fonts-noto-cjk\n",
                     missing.c_str());
    // Label2 stands for all the counters, since the form's constructor gives every label the same
    // font.
    const rt::Font counters = form.Label2.Font;
    const std::string face = rt::FaceFor(counters);
    // The twin passes silently; an empty face is reported as "no face".
    if (face != counters.name && face != kCountersTwin)
        std::fprintf(stderr,
                     "varnel: the counters' face, %s or its twin %s, is not installed and %s "
                     "stands in; install fonts-liberation\n",
                     counters.name.c_str(), kCountersTwin, face.empty() ? "no face" : face.c_str());
}
