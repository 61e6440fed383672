#!/bin/sh
# Runs a command in a session whose accessibility bus is up and says a screen reader listens, as a
# desktop does once its screen reader has started: dbus-run-session -- mit_bildschirmleser.sh COMMAND...
set -e
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
  string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:true >/dev/null
exec "$@"
