# SPDX-License-Identifier: MIT
# Sourced: clean_build SOURCE_DIR DEST LOG [PRESET] — copies the source tree, as a fresh clone has it, to DEST
# and makes the Debian package there, with no variable of the environment set that would change it: configured
# by PRESET, or else plainly with the tests off, then cpack in the build folder. Sets `packages`, the folder
# where the packages are. Each copy gets new file times.

clean_build() {
    local source_dir=$1 dest=$2 log=$3 preset=${4:-} build
    rm -rf "$dest"
    mkdir -p "$dest"
    if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
            tar -C "$source_dir" --null --ignore-failed-read -T - -cf - 2>/dev/null | tar -C "$dest" -m -xf -
    else
        tar -C "$source_dir" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$dest" -m -xf -
    fi
    local clean=(env -u SOURCE_DATE_EPOCH -u CPPFLAGS -u CXXFLAGS -u LDFLAGS -u CMAKE_GENERATOR)
    if [[ -n $preset ]]; then
        packages=$dest/build-$preset
        (cd "$dest" && "${clean[@]}" cmake --preset "$preset" && "${clean[@]}" cmake --build --preset "$preset" &&
            "${clean[@]}" cpack --preset "$preset") >"$log" 2>&1
    else
        packages=$dest/build
        (cd "$dest" && "${clean[@]}" cmake -S . -B build -G Ninja -DBUILD_TESTING=OFF &&
            "${clean[@]}" cmake --build build && cd build && "${clean[@]}" cpack -G DEB) >"$log" 2>&1
    fi || { cat "$log" >&2 && echo "FAIL: the package's build in $dest" >&2 && return 1; }
}
