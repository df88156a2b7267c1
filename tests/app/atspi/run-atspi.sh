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
exec dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/tst_atspi.py" "$1"
