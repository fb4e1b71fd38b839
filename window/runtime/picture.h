// A picture loaded from the program's embedded resources. Copies share one image. A default
// picture is empty: 0 × 0, and painting it draws nothing.
#pragma once

#include <memory>
#include <string>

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
    const Data* data() const { return data_.get(); }

private:
    explicit StdPicture(std::shared_ptr<const Data> data);
    friend StdPicture LoadPicture(const std::string& resource);

    std::shared_ptr<const Data> data_;
};

// `resource` names an embedded file, such as ":/tile1.bmp". A missing file gives an empty
// picture: the program ships its pictures inside itself, so a miss is a build fault that the
// tests catch, not something a user can cause.
StdPicture LoadPicture(const std::string& resource);

}  // namespace rt
