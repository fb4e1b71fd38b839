// SPDX-License-Identifier: MIT
// What the desktop's fonts can draw, for a program that would rather say what to install than
// show empty boxes. Asking costs little where the fonts are there: the menus' font, with the
// faces it falls back to, is the one the first frame loads anyway.
#pragma once

#include <string>

#include "window/runtime/form/form.h"
#include "window/runtime/form/label.h"

namespace rt {

// Every text the form's window shows: its labels' captions, then their tool tips, then the
// titles and items of its menus as the menu bar holds them, hidden ones too.
std::string ShownText(Form& form);

// The characters of the text that no installed face can draw in the menus' font, even with the
// faces it falls back to: each once, in the order they come. Only characters of a script of
// their own count: spaces, digits and punctuation common to all scripts are drawn in the face of
// the text around them.
std::string Undrawable(const std::string& text);

// The family of the face the desktop gives for the font's name: its own, or the one that stands
// in for it.
std::string FaceFor(const Font& font);

}  // namespace rt
