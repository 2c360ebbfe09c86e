#!/usr/bin/python3
"""A short match played as a blind player plays it: through a real assistive-technology client.

Starts a private session bus (when not already inside one), the accessibility bus, Xvfb with
openbox, switches accessibility on as a screen reader does, starts the real game and plays using
only what the reader is told: the accessibility tree, its events (pyatspi) and key presses. It
never looks at the screen or at coordinates. Exit status 77 (skipped) only when the buses or the
display cannot be started.

    play_by_ear.py GAME_EXECUTABLE
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import traceback

SKIP = 77
LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def skip(why):
    print("SKIPPED: " + why)
    sys.exit(SKIP)


def inside_private_bus(game):
    if os.environ.get("CORVANDA_PRIVATE_BUS") == "1":
        return
    if not shutil.which("dbus-run-session"):
        skip("dbus-run-session is missing (package dbus-daemon)")
    env = dict(os.environ, CORVANDA_PRIVATE_BUS="1")
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    sys.exit(subprocess.call(["dbus-run-session", "--", sys.executable, __file__, game], env=env))


def start_display(children):
    for tool in ("Xvfb", "openbox", "xdotool"):
        if not shutil.which(tool):
            skip(tool + " is missing")
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                            pass_fds=(write_fd,), stderr=subprocess.DEVNULL)
    children.append(xvfb)
    os.close(write_fd)
    number = os.read(read_fd, 16).decode().strip()
    if not number:
        skip("Xvfb did not start")
    os.environ["DISPLAY"] = ":" + number
    children.append(subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))


def accessibility_bus_call(interface, method, arguments=None):
    """Calls the accessibility bus's launcher on the session bus, as a screen reader does."""
    from gi.repository import Gio  # pyatspi's own bindings: nothing more to install
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    return session.call_sync("org.a11y.Bus", "/org/a11y/bus", interface, method, arguments, None,
                             Gio.DBusCallFlags.NONE, 2000, None)


def start_accessibility_bus(children):
    from gi.repository import GLib
    if not os.path.exists(LAUNCHER):
        skip("at-spi-bus-launcher is missing (package at-spi2-core)")
    launcher = subprocess.Popen([LAUNCHER, "--launch-immediately"], stderr=subprocess.DEVNULL)
    children.append(launcher)
    while True:  # until the launcher answers on the bus, or is gone
        try:
            accessibility_bus_call("org.freedesktop.DBus.Introspectable", "Introspect")
            break
        except GLib.Error:
            if launcher.poll() is not None:
                skip("the accessibility bus did not start")
            time.sleep(0.05)
    # What a screen reader does when it starts: both switches on.
    for switch in ("IsEnabled", "ScreenReaderEnabled"):
        accessibility_bus_call("org.freedesktop.DBus.Properties", "Set",
                               GLib.Variant("(ssv)", ("org.a11y.Status", switch, GLib.Variant("b", True))))


def seeded_config():
    home = tempfile.mkdtemp(prefix="corvanda-reader-")
    os.makedirs(os.path.join(home, "Corvanda"))
    with open(os.path.join(home, "Corvanda", "Corvanda.conf"), "w") as conf:
        # Scored per tile to 10: a match of a few hands.
        conf.write("[Opciones]\nIdioma=0\nPuntuacion=2\nDificultad=1\nFichas=2\nPozo=2\n[GameTo]\n2=0\n")
    return home


def play(game, log, children):
    """The match, with its failures; an error on the way is one of them, traceback and all."""
    try:
        start_display(children)
        start_accessibility_bus(children)
        import reader  # noqa: E402  (after the bus: pyatspi connects when imported)
        env = dict(os.environ, XDG_CONFIG_HOME=seeded_config(), QT_QPA_PLATFORM="xcb")
        env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)  # the game must turn its bridge on itself
        children.append(subprocess.Popen([game], env=env, stdout=subprocess.DEVNULL, stderr=log))
        return reader.play_match()
    except Exception:  # noqa: BLE001  (anything that stops the match is reported, never lost in the log)
        return ["the match stopped with an error:\n" + traceback.format_exc()]
    finally:
        for child in reversed(children):
            child.terminate()
        for child in children:
            try:
                child.wait(5)
            except subprocess.TimeoutExpired:
                child.kill()
        log.flush()


def main():
    game = sys.argv[1]
    inside_private_bus(game)
    # libatspi reports a malformed signal on stderr; keep it to count them.
    log_path = tempfile.mktemp(prefix="corvanda-reader-", suffix=".log")
    log = open(log_path, "w")
    os.dup2(log.fileno(), 2)
    failures = play(game, log, [])
    with open(log_path) as text:
        lines = text.readlines()
    rejected = [line for line in lines if "invalid signature" in line]
    if rejected:
        failures.append("%d signals rejected by the reader's library, first: %s" % (len(rejected), rejected[0].strip()))
    for failure in failures:
        print("FAILED: " + failure)
    if failures and lines:
        print("the end of the game's and the libraries' output (%s):" % log_path)
        sys.stdout.writelines("    " + line for line in lines[-30:])
    print("log: " + log_path)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    sys.exit(main())
