# SPDX-License-Identifier: MIT
# Sourced: clean_build SOURCE_DIR DEST LOG UMASK [PRESET|cmake ARGUMENT...] — copies the source tree, as a fresh
# clone has it, to DEST and makes the Debian package there under UMASK, with no variable of the environment set
# that would change it: configured by PRESET, or else as the README's build for an install (build-local/, the
# default generator, the tests off, and the ARGUMENTS given), then cpack in the build folder. Sets `packages`, the
# folder where the packages are. Each copy gets new file times. Needs fail.sh sourced before it.

clean_build() {
    local source_dir=$1 dest=$2 log=$3 mask=$4 preset=
    shift 4
    [[ ${1:-} == -* || -z ${1:-} ]] || { preset=$1 && shift; }
    rm -rf "$dest"
    mkdir -p "$(dirname "$dest")"
    (umask "$mask" && mkdir "$dest")
    # The files' modes are the umask's, as a clone's would be.
    local unpack=(tar -C "$dest" -m --no-same-permissions -xf -)
    if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
            tar -C "$source_dir" --null --ignore-failed-read -T - -cf - 2>/dev/null | (umask "$mask" && "${unpack[@]}")
    else
        tar -C "$source_dir" --exclude='./build*' --exclude=./.git -cf - . | (umask "$mask" && "${unpack[@]}")
    fi
    local clean=(env -u SOURCE_DATE_EPOCH -u CPPFLAGS -u CXXFLAGS -u LDFLAGS -u CMAKE_GENERATOR)
    if [[ -n $preset ]]; then
        packages=$dest/build-$preset
        (umask "$mask" && cd "$dest" && "${clean[@]}" cmake --preset "$preset" &&
            "${clean[@]}" cmake --build --preset "$preset" && "${clean[@]}" cpack --preset "$preset") >"$log" 2>&1
    else
        packages=$dest/build-local
        (umask "$mask" && cd "$dest" && "${clean[@]}" cmake -S . -B build-local -DBUILD_TESTING=OFF "$@" &&
            "${clean[@]}" cmake --build build-local -j "$(nproc)" && cd build-local && "${clean[@]}" cpack -G DEB) \
            >"$log" 2>&1
    fi || { cat "$log" >&2 && fail "the package's build in $dest"; }
}
