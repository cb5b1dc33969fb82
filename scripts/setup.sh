#!/usr/bin/env bash
# Installs from Debian's packages what building, running and testing Tumarko need. Silent when
# everything is there; the package manager's own output goes to a log.
set -euo pipefail

packages=(
    cmake g++ make pkg-config clang-format
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev libxcb1-dev qt6-translations-l10n
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-urw-base35
    xvfb xauth xdotool x11-utils imagemagick openbox
    binutils-mingw-w64-i686 librsvg2-bin python3
    time
    dbus at-spi2-core python3-pyatspi python3-pil libxtst6
)

# One query for all: dpkg-query names the installed ones and stays quiet about the others.
installed=" $(dpkg-query -W -f='${db:Status-Abbrev}${Package} ' "${packages[@]}" 2>/dev/null || true)"
missing=()
for p in "${packages[@]}"; do
    [[ $installed == *" ii $p "* ]] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    sudo=()
elif command -v sudo >/dev/null 2>&1 && sudo -v; then
    sudo=(sudo)
else
    echo "Missing Debian packages: ${missing[*]}" >&2
    echo "Installing them needs root: run \`bash scripts/setup.sh\` as root once, then try again." >&2
    exit 1
fi

log=$(mktemp --suffix=.log "${TMPDIR:-/tmp}/tumarko-setup.XXXXXX")
echo "Installing from Debian: ${missing[*]}"
echo "The package manager's output goes to $log"
if ! { "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update &&
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
    echo "Installing failed; the last lines of $log:" >&2
    tail -n 30 "$log" >&2
    exit 1
fi
