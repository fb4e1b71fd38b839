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

// How a picture is stored, the one rule for the program's pictures (assets/*.qrc point here):
//  - a tile, the empty cell and the background, drawn on every key, tick and exposure, and the
//    window icon in each of its sizes, handed over at every start, are top-down 32-bit bitmaps
//    in assets/bitmaps.qrc (the icon's with a straight alpha channel), stored uncompressed and
//    4-byte aligned: their pixels are used where they lie, never decoded or copied. A bitmap that
//    cannot be so used (bitmap_file.h) is not loaded.
//  - every other picture, shown once or rarely (a button, a pointer), is a PNG in
//    assets/assets.qrc: the file is checked whole here (png_file.h), and its pixels decoded when
//    first used.
// Economy: the bitmaps used where they lie spare the start their decoding, 10.4 M instructions
// of 111.1 M to the first frame (callgrind on varnel_probe startup, offscreen), and the PNGs
// decoded on first use 7.9 M: 109.9 M where decoding them at load cost 117.8 M (bench/run's
// start-up instructions, ratio 1).
// Economy: the icon's six sizes as bitmaps spare the start their decoding: 111.4 M instructions
// once settled where the PNGs cost 118.5 M, 111.7 M where 118.8 M at ratio 2 (callgrind on
// varnel_probe startup), the first frame 109.7 M where 109.9 M; 115 fewer page faults once
// settled (bench/run, ratio 1).
//
// `resource` names an embedded file, such as ":/tile1.bmp". A picture that cannot be loaded (a
// missing image plugin, no file descriptor left, a damaged build) gives an empty picture and is
// noted, so that the program can refuse to start without it.
StdPicture LoadPicture(const std::string& resource);

// The resources that LoadPicture could not load, in the order they were asked for.
const std::vector<std::string>& UnloadedPictures();

}  // namespace rt
