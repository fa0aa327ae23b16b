#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Sorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The probe against real programs on the display in DISPLAY: it times a painted window, refuses
# to time a window that is never painted or a program that ends without one, and leaves no
# process of the program behind.
#
#   probe_test.sh STARTUP_PROBE FLOOR_XCB BLANK_WINDOW
set -uo pipefail

probe=$1 floor=$2 blank=$3
passed=0 failed=0
log=$(mktemp)
trap 'rm -f "$log"' EXIT

check() {
    local name=$1 verdict=$2
    if [[ $verdict == ok ]]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAIL $name: $verdict" >&2
    fi
}

# A line of five numbers, the map no later than the first frame, memory and CPU spent, and no
# more memory written than was ever resident.
figures_verdict() {
    local line=$1 mapped painted rss dirty cpu
    read -r mapped painted rss dirty cpu <<<"$line"
    if ! [[ $line =~ ^[0-9.]+$'\t'[0-9.]+$'\t'[0-9]+$'\t'[0-9]+$'\t'[0-9.]+$ ]]; then
        echo "bad line '$line'"
        return
    fi
    awk -v m="$mapped" -v p="$painted" -v r="$rss" -v d="$dirty" -v c="$cpu" \
        'BEGIN { print (m <= p && 0 < d && d <= r && c > 0) ? "ok" : "implausible figures"; }'
}

# Each case: name, expected exit status, words the error must hold, probe arguments.
failure_case() {
    local name=$1 status=$2 words=$3 output actual
    shift 3
    output=$("$probe" "$@" 2>&1 >/dev/null)
    actual=$?
    if ((actual != status)); then
        check "$name" "exit status $actual, not $status ($output)"
    elif [[ $output != *"$words"* ]]; then
        check "$name" "error '$output' does not say '$words'"
    else
        check "$name" ok
    fi
}

line=$("$probe" --log "$log" -- "$floor")
check "times a painted window" "$(figures_verdict "$line")"

# The window belongs to a grandchild, and a sibling keeps running after the window is up.
marker=987.6543
line=$("$probe" -- sh -c "sleep $marker & $floor; :")
check "finds a grandchild's window" "$(figures_verdict "$line")"
if pgrep -f "sleep $marker" >/dev/null; then
    check "leaves nothing behind" "the program's sleeper outlived the measurement"
else
    check "leaves nothing behind" ok
fi

failure_case "never painted" 1 "mapped but never painted" --timeout 2 -- "$blank"
failure_case "ends without a window" 1 "ended before its window was painted" -- true
failure_case "no such program" 1 "cannot start" -- ./no-such-program
failure_case "unknown option" 1 "unknown option" --fast -- "$floor"
failure_case "nothing to start" 1 "no program" --timeout 5

echo "$passed passed, $failed failed"
((failed == 0))
