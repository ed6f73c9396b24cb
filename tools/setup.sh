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
    espeak-ng festival festvox-us-slt-hts festvox-ru festvox-italp16k festvox-czech-dita sox libsox-fmt-mp3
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

# The real socket.io server that the classroom socket is tested against.
install_socket_io() {
    [ ! -d tests/node_modules/socket.io ] || return 0
    # A Node.js from elsewhere brings its own npm, and conflicts with Debian's.
    command -v npm >/dev/null || install_packages nodejs npm
    step "Installing socket.io"
    (cd tests && npm install --no-package-lock --ignore-scripts --no-audit --no-fund)
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    step "Building ($preset)"
    # A folder that was configured before the presets last changed takes them up again.
    [ -f "$folder/build.ninja" ] && [ "$folder/CMakeCache.txt" -nt CMakePresets.json ] || cmake --preset "$preset"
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

fail() {
    echo "$*" >&2
    exit 1
}

# Starts a command, on this script's input, that is stopped when the script ends.
BACKGROUND=()
in_background() {
    "$@" <&0 &
    BACKGROUND+=($!)
    trap 'kill "${BACKGROUND[@]}" 2>/dev/null || true' EXIT
}

# start_school BIN PROFILE: starts the stand-in school and points the profile's settings at it.
start_school() {
    local settings=$2/school/settings.json
    mkdir -p "$2/school" "$2/config/Vandelix"
    rm -f "$settings"
    in_background "$1/standin-school" --data "$2/school" </dev/null
    until [ -f "$settings" ]; do
        kill -0 $! 2>/dev/null || fail "The stand-in school did not start."
        sleep 0.05
    done
    cp "$settings" "$2/config/Vandelix/"
}

# in_profile PROFILE COMMAND...: runs an edition with all its files in that folder.
in_profile() {
    XDG_CONFIG_HOME=$1/config XDG_DATA_HOME=$1/data XDG_CACHE_HOME=$1/cache "${@:2}"
}
