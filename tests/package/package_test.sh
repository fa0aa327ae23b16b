#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Sorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the built program into a scratch root and makes its Debian package, then checks
# both as a distribution would: the desktop entry and the metainfo validate, the binaries carry
# the hardening Debian builds with, and lintian finds no error in the package.
# Usage: package_test.sh BUILD_DIR
set -euo pipefail

build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

DESTDIR="$scratch/root" cmake --install "$build" --prefix /usr >/dev/null
root="$scratch/root/usr"

desktop-file-validate --no-hints "$root/share/applications/org.sorvane.Sorvane.desktop"
appstreamcli validate --no-net --explain "$root/share/metainfo/org.sorvane.Sorvane.metainfo.xml"
# Control-flow protection needs every object of the process built for it, Debian 12's C start-up
# files included, which they are not: no program on that system passes this check. The fortify
# check looks for calls the compiler turned into checked ones, and a program may simply have no
# call with a buffer of known size; so the build flags are checked instead: every source of ours
# is compiled optimised with _FORTIFY_SOURCE.
# Branch protection is an arm64 feature; newer versions of hardening-check demand it on every
# architecture, older ones know no option to skip it, so the tool is asked what it offers.
skipped=(--nocfprotection --nofortify)
if [[ $(uname -m) != aarch64 && $(hardening-check --help 2>&1) == *--nobranchprotection* ]]; then
    skipped+=(--nobranchprotection)
fi
# The program and the window's module it loads, wherever the library folder is.
mapfile -t binaries < <(find "$root" -type f -exec sh -c 'head -c 4 "$1" | grep -q "ELF"' _ {} \; -print)
[[ ${#binaries[@]} -eq 2 ]]
hardening-check "${skipped[@]}" "${binaries[@]}"
python3 - "$build/compile_commands.json" <<'CHECK'
import json, sys
unfortified = [entry["file"] for entry in json.load(open(sys.argv[1]))
               if "/tests/" not in entry["file"] and "/bench/" not in entry["file"]
               and not ("-D_FORTIFY_SOURCE=2" in entry["command"]
                        and any(f" -O{level} " in entry["command"] for level in "23s"))]
if unfortified:
    sys.exit("built without _FORTIFY_SOURCE and optimisation: " + ", ".join(unfortified))
CHECK
for size in 16 32 48 128 256; do
    test -f "$root/share/icons/hicolor/${size}x${size}/apps/org.sorvane.Sorvane.png"
done
test -f "$root/share/icons/hicolor/scalable/apps/org.sorvane.Sorvane.svg"

cpack --config "$build/CPackConfig.cmake" -B "$scratch/package" >/dev/null
package=("$scratch"/package/sorvane_*.deb)
dpkg-deb --field "${package[0]}" Depends | tr ',' '\n' | grep -q 'libqt6widgets6'
if dpkg-deb --field "${package[0]}" Description | grep -q '^ *;'; then
    echo "the package description has lines joined with ';'" >&2
    exit 1
fi
# Run as root, lintian also says it would rather not be; that line is no finding.
if ! lintian --fail-on error "${package[0]}" >"$scratch/lintian.log" 2>&1; then
    grep -v 'running with root privileges' "$scratch/lintian.log" >&2
    exit 1
fi
echo "package checks passed: ${package[0]##*/}"
