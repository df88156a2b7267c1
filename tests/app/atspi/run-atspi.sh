#!/bin/sh
# Runs the AT-SPI client test on a private session bus of its own.
if ! command -v dbus-run-session >/dev/null 2>&1; then
    echo "SKIP: dbus-run-session is not installed (package dbus)"
    exit 77
fi
if ! /usr/bin/python3 -c 'import pyatspi' >/dev/null 2>&1; then
    echo "SKIP: /usr/bin/python3 has no pyatspi (package python3-pyatspi)"
    exit 77
fi
# The accessibility bus puts its socket in XDG_RUNTIME_DIR (else in ~/.cache):
# a folder of this run's own, so that no other session's bus is met.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"
XDG_RUNTIME_DIR=$runtime dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/tst_atspi.py" "$1"
