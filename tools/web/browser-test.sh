#!/usr/bin/env bash
# The browser test: plays the built site in headless chromium and prints one line per check, then
# `N passed, N failed`; exits non-zero when any check failed.
#   tools/web/browser-test.sh [SITE_DIR]      (default build/web/site, which tools/web/build.sh makes)
#   tools/web/browser-test.sh --showcase [SITE_DIR]
#                                             not a test: screenshots of a first turn, a shot in flight and the
#                                             final dialog on a phone and a desktop window, with the time to the
#                                             first frame and the frame times of a mid-game shot, into
#                                             build/web/showcase (tools/web/test/showcase.mjs)
# The browser is the one on PATH (`chromium`, or CHROMIUM=/path/to/chromium); when there is none, Debian's
# chromium package is installed (root or sudo). The driver is playwright-core at the exact version
# tools/web/test/package-lock.json holds, installed with `npm ci` into tools/web/test/node_modules once per
# lock file; it never downloads a browser. Needs the machine's Node.js 20 or newer.
# Screenshots of the run stay in build/web/test-shots for people to look at.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../common.sh"

SHOWCASE=false
if [ "${1:-}" = --showcase ]; then SHOWCASE=true; shift; fi
SITE="$(realpath -m "${1:-$ROOT/build/web/site}")"
TEST="$ROOT/tools/web/test"
SHOTS="$ROOT/build/web/test-shots"
$SHOWCASE && SHOTS="$ROOT/build/web/showcase"

[ -f "$SITE/index.html" ] ||
    { echo "browser test: no site in $SITE (build it with tools/web/build.sh)" >&2; exit 1; }

find_chromium() {
    if [ -n "${CHROMIUM:-}" ]; then echo "$CHROMIUM"; return; fi
    command -v chromium >/dev/null || ensure_packages chromium >&2
    command -v chromium
}

check_node() {
    local major
    major="$(node -p 'process.versions.node.split(".")[0]' 2>/dev/null || echo none)"
    [ "$major" != none ] && [ "$major" -ge 20 ] && return 0
    echo "browser test: needs Node.js 20 or newer with npm (found: $(node --version 2>/dev/null || echo none))" >&2
    return 1
}

# npm ci only when the lock file differs from the one node_modules was installed from.
install_driver() {
    local stamp="$TEST/node_modules/.installed-lock.sha256" wanted
    wanted="$(sha256sum <"$TEST/package-lock.json")"
    [ "$(cat "$stamp" 2>/dev/null)" = "$wanted" ] && return 0
    echo "browser test: installing the driver (npm ci in tools/web/test)"
    local log="$ROOT/build/web/npm-ci.log"
    mkdir -p "$(dirname "$log")"
    (cd "$TEST" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund) >"$log" 2>&1 ||
        { cat "$log" >&2; echo "browser test: npm ci failed, log: $log" >&2; return 1; }
    echo "$wanted" >"$stamp"
}

CHROMIUM_BIN="$(find_chromium)"
check_node
install_driver
mkdir -p "$SHOTS"
rm -f "$SHOTS"/*.png
$SHOWCASE && exec node "$TEST/showcase.mjs" --site "$SITE" --shots "$SHOTS" --chromium "$CHROMIUM_BIN" \
    --scenarios "$ROOT/bench/scenarios"
echo "browser test: $SITE in $("$CHROMIUM_BIN" --version 2>/dev/null || echo "$CHROMIUM_BIN"), screenshots in $SHOTS"
exec node "$TEST/browser-test.mjs" --site "$SITE" --shots "$SHOTS" --chromium "$CHROMIUM_BIN"
