// SPDX-License-Identifier: MIT
// An image control: shows its picture at the picture's own size and raises Click when it is
// clicked, only while it is enabled and visible, once for a double-click too. It carries a tool
// tip and its own pointer.
// To assistive tools a shown image is a push button with its accessible name, the tool tip as
// its description, and one action, Press, which clicks it under the same rule. An image that is
// never made visible just holds a picture for PaintPicture, and tools never see it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "window/runtime/form/pointer.h"
#include "window/runtime/form/property.h"
#include "window/runtime/paint/picture.h"

namespace rt {

class Form;

class Image {
public:
    explicit Image(Form& form);
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    Property<StdPicture> Picture;
    Property<bool> Enabled;
    Property<bool> Visible;
    Property<int> Left;            // twips
    Property<int> Top;             // twips
    ReadOnlyProperty<int> Width;   // twips, the picture's width
    ReadOnlyProperty<int> Height;  // twips, the picture's height
    Property<std::string> ToolTipText;
    Property<std::string> AccessibleName;
    // What a tool says of the button after its name; the tool tip when none is given.
    Property<std::string> AccessibleDescription;
    Property<Pointer> MousePointer;
    std::function<void()> Click;

    struct Native;
    Native& native() { return *native_; }

private:
    std::unique_ptr<Native> native_;
};

}  // namespace rt
