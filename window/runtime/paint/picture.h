// SPDX-License-Identifier: MIT
// A picture loaded from the program's embedded resources. Copies share one image. A default
// picture is empty: 0 × 0, and painting it draws nothing.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace rt {

class StdPicture {
public:
    StdPicture();
    ~StdPicture();
    StdPicture(const StdPicture&);
    StdPicture& operator=(const StdPicture&);

    // Size in twips.
    int Width() const;
    int Height() const;

    struct Data;
    // Decodes the picture the first time it is asked for.
    const Data* data() const;

private:
    explicit StdPicture(std::shared_ptr<const Data> data);
    friend StdPicture LoadPicture(const std::string& resource);

    std::shared_ptr<const Data> data_;
};

// `resource` names an embedded file, such as ":/tile1.bmp". A picture that cannot be loaded (a
// missing image plugin, no file descriptor left, a damaged build) gives an empty picture and is
// noted, so that the program can refuse to start without it. A PNG file is only checked to be one
// and its size read here; its pixels are decoded when first used.
StdPicture LoadPicture(const std::string& resource);

// The resources that LoadPicture could not load, in the order they were asked for.
const std::vector<std::string>& UnloadedPictures();

}  // namespace rt
