// SPDX-License-Identifier: MIT
// A label: its caption in one font and colour on a transparent background, sized to its text.
#pragma once

#include <memory>
#include <string>

#include "window/runtime/form/property.h"
#include "window/runtime/paint/geometry.h"

namespace rt {

class Form;

struct Font {
    std::string name;
    int points = 8;
    bool bold = false;
};

class Label {
public:
    explicit Label(Form& form);
    ~Label();
    Label(const Label&) = delete;
    Label& operator=(const Label&) = delete;

    Property<std::string> Caption;
    Property<Color> ForeColor;
    // Points convert at 20 twips to the point, so 18 pt is 24 pixels. The face is the one the
    // desktop gives for the name, which may be a metric twin standing in for it; glyphs that face
    // lacks, Chinese ones among them, come from a serif CJK face.
    Property<rt::Font> Font;
    Property<int> Left;            // twips
    Property<int> Top;             // twips
    ReadOnlyProperty<int> Width;   // twips, follows the text
    ReadOnlyProperty<int> Height;  // twips, follows the text

    // Makes this label the caption of another, to assistive tools: the other is labelled by
    // this one, and named by its own text alone ("450"), so that the caption is read once.
    void LabelFor(Label& other);

    struct Native;
    Native& native() { return *native_; }

private:
    std::unique_ptr<Native> native_;
};

}  // namespace rt
