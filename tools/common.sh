# Shared by ./play and ./test: install missing Debian packages, configure and build.
# Sourced, not run.

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# missing_packages [PKG...]: those of the packages named (by default every one the game needs) not installed.
missing_packages() {
    local pkg
    # shellcheck disable=SC2046
    [ $# -gt 0 ] || set -- $(grep -v '^\s*#' "$ROOT/tools/debian-packages.txt")
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || echo "$pkg"
    done
}

# ensure_packages [PKG...]: installs what missing_packages names.
ensure_packages() {
    local missing
    missing="$(missing_packages "$@" | tr '\n' ' ')"
    [ -z "${missing// /}" ] && return 0
    echo "Installing missing Debian packages: $missing"
    local sudo=""
    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || { echo "error: need root or sudo to install: $missing" >&2; return 1; }
        sudo="sudo"
    fi
    # shellcheck disable=SC2086
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q &&
        $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
}

# configure DIR BUILD_TYPE [extra cmake args...]: its output goes to DIR.configure.log, shown on failure.
configure() {
    local dir="$1" type="$2"
    shift 2
    mkdir -p "$(dirname "$dir")"
    cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >"$dir.configure.log" 2>&1 ||
        { mkdir -p "$dir"; cat "$dir.configure.log" >&2; return 1; }
}

# build DIR BUILD_TYPE [extra cmake args...]: configures, then builds every target.
build() {
    configure "$@" || return 1
    cmake --build "$1" -j "$(nproc)"
}
