#!/usr/bin/python3
"""Waits until the game's view publishes, for screen readers, a state that matches a pattern.

Usage: await_state.py PID PATTERN [LIMIT]
       await_state.py --serve

PID is the game's process; PATTERN a Python regular expression searched in the accessible name of
the game's view, e.g. "^TAMRI: preview$"; LIMIT bounds the wait in seconds (60 by default), and 0
asks once. Prints the name that matched and exits 0; exits 1 with the last name seen when the limit
passes or the game ends first, 2 on bad arguments.

With --serve it answers one request a line on standard input, "PID<tab>LIMIT<tab>PATTERN", with
one line on standard output: "match<tab>NAME" or "miss<tab>WHY". A script that asks many times
pays for starting Python and joining the bus once.

The accessibility bus is found as any screen reader finds it: through the session bus (or
AT_SPI_BUS_ADDRESS). Every look asks the game itself, never a copy cached from an earlier look, so
the answer is the state the game is in at that moment.
"""

import re
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# Menus hold no view and are the largest part of the tree.
SKIPPED_ROLES = (Atspi.Role.MENU_BAR, Atspi.Role.POPUP_MENU, Atspi.Role.MENU)


def game_ended(pid):
    """True once the process is gone or a zombie: it will publish nothing more."""
    try:
        with open(f"/proc/{pid}/stat", encoding="ascii", errors="replace") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] in ("Z", "X")
    except (OSError, IndexError):
        return True


def find_view(pid):
    """The game's view: the filler whose name is the game's. None until the game shows one."""
    desktop = Atspi.get_desktop(0)
    desktop.clear_cache()  # applications come and go between looks
    for index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(index)
        if app is None or app.get_process_id() != pid:
            continue
        app.clear_cache()
        pending = [app]
        while pending:
            node = pending.pop(0)
            for child_index in range(node.get_child_count()):
                child = node.get_child_at_index(child_index)
                if child is None or child.get_role() in SKIPPED_ROLES:
                    continue
                if child.get_role() == Atspi.Role.FILLER and (child.get_name() or "").startswith("TAMRI"):
                    return child
                pending.append(child)
    return None


class Watcher:
    def __init__(self):
        self.views = {}  # pid -> the view found for it

    def current_name(self, pid):
        view = self.views.get(pid)
        if view is None:
            view = find_view(pid)
            if view is None:
                return None
            self.views[pid] = view
        view.clear_cache()
        return view.get_name()

    def await_name(self, pid, pattern, limit):
        """(True, name) once the view's name matches; (False, why) at the limit or the game's end."""
        deadline = time.monotonic() + limit
        last = "nothing: the game is not on the accessibility bus"
        while True:
            # Signals from the game pile up unread unless they are taken in now and then.
            context = GLib.MainContext.default()
            while context.pending():
                context.iteration(False)
            try:
                name = self.current_name(pid)
            except GLib.Error as error:
                # The game may leave the bus between two calls; the next look tells.
                self.views.pop(pid, None)
                name, last = None, f"an error reading the game's tree: {error.message}"
            if name is not None:
                if pattern.search(name):
                    return True, name
                last = repr(name)
            if game_ended(pid):
                return False, f"the game ended before its view said /{pattern.pattern}/; last seen: {last}"
            if time.monotonic() >= deadline:
                return False, f"the view never said /{pattern.pattern}/ within {limit:g} s; last seen: {last}"
            time.sleep(0.05)


def serve(watcher):
    for line in sys.stdin:
        try:
            pid, limit, pattern = line.rstrip("\n").split("\t", 2)
            found, text = watcher.await_name(int(pid), re.compile(pattern), float(limit))
        except (ValueError, re.error) as error:
            found, text = False, f"a bad request {line.strip()!r}: {error}"
        print(("match\t" if found else "miss\t") + text.replace("\n", " "), flush=True)
    return 0


def main(argv):
    if argv[1:] == ["--serve"]:
        return serve(Watcher())
    if len(argv) not in (3, 4):
        print("usage: await_state.py PID PATTERN [LIMIT] | --serve", file=sys.stderr)
        return 2
    found, text = Watcher().await_name(int(argv[1]), re.compile(argv[2]),
                                       float(argv[3]) if len(argv) == 4 else 60.0)
    print(text if found else f"await_state: {text}", file=sys.stdout if found else sys.stderr)
    return 0 if found else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
