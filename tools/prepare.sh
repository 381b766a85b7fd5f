# Sourced by ./play, ./test and .ci/run: brings a machine to the point where the game builds, then builds it.
#
#   vv_install_packages    installs whatever packages.txt lists that the machine lacks (Debian 12)
#   vv_build PRESET        configures that CMake preset once, then builds it
#
# Both are meant to cost next to nothing when there is nothing to do, since they run before every start.

vv_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

vv_install_packages() {
    local wanted=() missing=() name status sudo=()
    mapfile -t wanted < <(sed -e 's/#.*//' "$vv_root/packages.txt" | tr -s ' \t' '\n' | sed -e '/^$/d')
    if ! command -v dpkg-query >/dev/null; then
        echo "No dpkg-query here, so packages.txt is not checked; the build will say what is missing." >&2
        return 0
    fi

    # One query for the lot: dpkg-query prints a line for each package it knows and is silent about the rest.
    local -A have=()
    while read -r name status; do
        if [[ $status == installed ]]; then have[$name]=1; fi
    done < <(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${wanted[@]}" 2>/dev/null || true)
    for name in "${wanted[@]}"; do
        if [[ -z ${have[$name]:-} ]]; then missing+=("$name"); fi
    done
    if ((${#missing[@]} == 0)); then return 0; fi

    echo "Installing ${#missing[@]} Debian package(s) from packages.txt that the game needs to build, test" \
        "and run: ${missing[*]}" >&2
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Not root and no sudo: install them as root with apt-get install ${missing[*]}" >&2
            return 1
        fi
        sudo=(sudo)
    fi
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

vv_build() {
    local preset="$1" dir
    dir="$(vv_binary_dir "$preset")"
    # A configure that failed halfway leaves a cache without a build file; that counts as not configured.
    if [[ ! -f $dir/CMakeCache.txt || ! -f $dir/build.ninja ]]; then
        (cd "$vv_root" && cmake --preset "$preset")
    fi
    cmake --build "$dir"
}

# The binary folder of a preset: CMakePresets.json puts "default" in build/ and each other preset in build-NAME/.
vv_binary_dir() {
    if [[ $1 == default ]]; then echo "$vv_root/build"; else echo "$vv_root/build-$1"; fi
}
