// SPDX-License-Identifier: MIT
#include "window/fonts.h"

#include <cstdio>
#include <string>

#include "window/form1.h"
#include "window/runtime/start/font_coverage.h"

namespace {

// Stands in for Times New Roman with the same metrics, so the counters keep their widths.
constexpr const char* kCountersTwin = "Liberation Serif";

std::string Shown(Form1& f) {
    std::string text;
    for (rt::Label* label :
         {&f.Label1, &f.Label2, &f.Label3, &f.Label4, &f.Label5, &f.Label6, &f.Label7, &f.Label8})
        text += label->Caption();
    for (rt::Image* button :
         {&f.Image3, &f.Image4, &f.Image5, &f.Image6, &f.Image7, &f.Image8, &f.Image9})
        text += button->ToolTipText();
    for (rt::Menu* menu : {&f.Ffile, &f.ExiTg, &f.Fi})
        text += menu->Caption();
    for (rt::MenuItem* item : {&f.OPE, &f.Gotog, &f.SHOP, &f.ENDG, &f.Exite, &f.加, &f.减})
        text += item->Caption();
    for (rt::MenuItem& item : f.OnE)
        text += item.Caption();
    return text;
}

}  // namespace

void SayMissingFonts(Form1& form) {
    if (const std::string missing = rt::Undrawable(Shown(form)); !missing.empty())
        std::fprintf(stderr,
                     "varnel: no installed font can draw %s of the captions, menus and tool tips, "
                     "which show as empty boxes; install fonts-noto-cjk\n",
                     missing.c_str());
    const rt::Font counters = form.Label2.Font;
    const std::string face = rt::FaceFor(counters);
    if (face != counters.name && face != kCountersTwin)
        std::fprintf(stderr,
                     "varnel: the counters' face, %s or its twin %s, is not installed and %s "
                     "stands in; install fonts-liberation\n",
                     counters.name.c_str(), kCountersTwin, face.empty() ? "no face" : face.c_str());
}
