# Sourced by ./run, ./test and ./bench: installs what is missing, builds, and keeps traffic on this machine.

BUILD_PACKAGES=(
    g++ cmake ninja-build ccache mold pkg-config python3 iproute2
    qt6-base-dev qt6-base-private-dev qt6-declarative-dev qt6-declarative-private-dev qt6-quick3d-dev
    qt6-shadertools-dev qt6-websockets-dev qt6-multimedia-dev qt6-svg-dev qt6-qpa-plugins
    qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript qml6-module-qtquick
    qml6-module-qtquick-window qml6-module-qtquick-layouts qml6-module-qtquick-shapes qml6-module-qtquick-templates
    qml6-module-qtquick-controls qml6-module-quick3d qml6-module-qtmultimedia
    libgl-dev libgl1-mesa-dri fonts-comfortaa fonts-dejavu-core
    nlohmann-json3-dev libsqlite3-dev libssl-dev libcurl4-openssl-dev libsndfile1-dev libtinygltf-dev libzxing-dev
    libopencv-features2d-dev libopencv-calib3d-dev libopencv-imgproc-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    espeak-ng festival festvox-us-slt-hts festvox-ru sox libsox-fmt-mp3
)

TEST_PACKAGES=(
    git openssl xvfb xauth python3-aiosmtpd clang-14 clang-format-14 clang-tidy-14 libclang-rt-14-dev
)

step() { printf '\n== %s\n' "$*"; }

install_packages() {
    local package missing=() sudo=()
    for package in "$@"; do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    step "Installing ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    step "Building ($preset)"
    [ -f "$folder/build.ninja" ] || cmake --preset "$preset"
    cmake --build "$folder" ${1:+--target} "$@"
}

# Runs a command in a network namespace that has only loopback, where the kernel allows one.
isolated() {
    local unshare=(unshare --net)
    [ "$(id -u)" -eq 0 ] || unshare+=(--map-root-user)
    if "${unshare[@]}" true 2>/dev/null; then
        "${unshare[@]}" sh -c 'PATH=$PATH:/usr/sbin ip link set lo up && exec "$@"' sh "$@"
    else
        "$@"
    fi
}
