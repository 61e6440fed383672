#!/bin/sh
# Runs a command in a session whose accessibility bus is up and says a screen reader listens, as a
# desktop does once its screen reader has started: dbus-run-session -- mit_bildschirmleser.sh COMMAND...
# The accessibility bus puts its socket in the runtime directory under a name that sessions on the
# other X servers would share at the same time: each session has a directory of its own.
set -e
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
dbus-update-activation-environment XDG_RUNTIME_DIR
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
  string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:true >/dev/null
"$@"
