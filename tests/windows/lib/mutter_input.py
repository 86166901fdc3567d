#!/usr/bin/python3
"""Keys for a program under a headless mutter, through mutter's remote-desktop session on the
session bus: lines on standard input, "key NAME" (an X key name: F1 ... F12, Return, Escape, a
digit or a letter) or "type TEXT"; "ready" is printed once the session runs, "ok" after each
line. The session, and the keyboard it adds to the seat, end with standard input."""
import sys

import dbus

BUS_NAME = "org.gnome.Mutter.RemoteDesktop"
NAMED = {"Return": 0xFF0D, "Escape": 0xFF1B, "Tab": 0xFF09, "BackSpace": 0xFF08,
         "minus": 0x2D, "space": 0x20}
for n in range(1, 13):
    NAMED["F%d" % n] = 0xFFBE + n - 1


def keysym(name):
    if name in NAMED:
        return NAMED[name]
    if len(name) == 1 and 0x20 <= ord(name) < 0x7F:
        return ord(name)
    raise ValueError("no key named %r" % name)


def main():
    bus = dbus.SessionBus()
    desktop = bus.get_object(BUS_NAME, "/org/gnome/Mutter/RemoteDesktop")
    path = desktop.CreateSession(dbus_interface=BUS_NAME)
    session = dbus.Interface(bus.get_object(BUS_NAME, path), BUS_NAME + ".Session")
    session.Start()
    # Mutter adds the session's keyboard to the seat at its first key, and that key is lost:
    # a shift, pressed and let go before anything else runs.
    for pressed in (True, False):
        session.NotifyKeyboardKeysym(dbus.UInt32(0xFFE1), pressed)
    print("ready", flush=True)
    for line in sys.stdin:
        verb, _, rest = line.rstrip("\n").partition(" ")
        keys = [keysym(rest)] if verb == "key" else [keysym(c) for c in rest]
        for sym in keys:
            session.NotifyKeyboardKeysym(dbus.UInt32(sym), True)
            session.NotifyKeyboardKeysym(dbus.UInt32(sym), False)
        print("ok", flush=True)
    session.Stop()


if __name__ == "__main__":
    main()
