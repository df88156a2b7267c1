#!/bin/sh
# Runs a test program in a real X window (a virtual display), where the stage's
# window is active and keeps its keyboard focus as on a device.
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "SKIP: xvfb-run is not installed (package xvfb)"
    exit 77
fi
exec xvfb-run -a -s "-screen 0 1280x800x24" env QT_QPA_PLATFORM=xcb "$@"
