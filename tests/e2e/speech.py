#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The game as a screen reader meets it over AT-SPI.

  speech.py enable   turns the session's accessibility on, as a screen reader does at its start
  speech.py play     finds the running game, checks its tree, presses buttons by their action,
                     reads the status bar and waits for the notice of game over
  speech.py status   prints the running game's status line

Every wait polls with a deadline (E2E_DEADLINE seconds). Failures print one line and exit 1.
"""
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import Gio, GLib

DEADLINE = float(os.environ.get("E2E_DEADLINE", "30"))
notices = []
added = []  # the names of the objects that the tree gained
focused = []  # the objects that took the focus, in order


def fail(message):
    print(f"[speech] FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def log(message):
    print(f"[speech] {message}", file=sys.stderr)


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, probe, seconds=DEADLINE):
    end = time.monotonic() + seconds
    while True:
        pump()
        found = probe()
        if found:
            return found
        if time.monotonic() > end:
            fail(f"{what}: not within {seconds:.0f} s")
        time.sleep(0.05)


def enable():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    for name in ("IsEnabled", "ScreenReaderEnabled"):
        bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                      GLib.Variant("(ssv)", ("org.a11y.Status", name, GLib.Variant("b", True))),
                      None, Gio.DBusCallFlags.NONE, -1, None)


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def game():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "varnel":
            return app
    return None


def frame(app):
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if child is not None and child.getRole() == pyatspi.ROLE_FRAME and child.name == "Varnel":
            return child
    return None


def showing(node):
    states = node.getState()
    return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)


def buttons(window):
    return {n.name: n for n in walk(window) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and showing(n)}


def by_role(window, role):
    return [n for n in walk(window) if n.getRole() == role]


def press(window, name):
    button = wait_for(f"button {name} shown", lambda: buttons(window).get(name))
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if names != ["Press"]:
        fail(f"button {name} has actions {names}, expected Press alone")
    action.doAction(0)


def status_line(window):
    bars = by_role(window, pyatspi.ROLE_STATUS_BAR)
    if len(bars) != 1:
        fail(f"{len(bars)} status bars")
    if bars[0].parent != window:
        fail("the status bar is not a child of the window")
    return bars[0].name


def on_showing(event):
    if event.detail1 == 1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
        notices.append(event.source.name)


def on_focused(event):
    if event.detail1 == 1:
        focused.append(event.source)


def on_children(event):
    if event.type.startswith("object:children-changed:add") and event.any_data is not None:
        added.append(event.any_data.name)


def play():
    app = wait_for("the game on the AT-SPI bus", game)
    window = wait_for("the window Varnel", lambda: frame(app))
    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    pyatspi.Registry.registerEventListener(on_children, "object:children-changed")
    pyatspi.Registry.registerEventListener(on_focused, "object:state-changed:focused")

    # Before the first game: the buttons that show, each named and described by its tool tip,
    # and nothing of the tiles.
    shown = wait_for("the buttons", lambda: buttons(window) if len(buttons(window)) == 3 else None)
    if set(shown) != {"开始", "退出", "速度级别加快"}:
        fail(f"buttons before the first game: {sorted(shown)}")
    if shown["开始"].description != "回车键，或控制键加 O":
        fail(f"Start's description is {shown['开始'].description!r}")
    nameless = [n.getRoleName() for n in walk(window) if n.getRole() in (pyatspi.ROLE_IMAGE, pyatspi.ROLE_ICON)]
    if nameless:
        fail(f"images in the tree: {nameless}")
    wells = [n for n in by_role(window, pyatspi.ROLE_CANVAS) if n.name == "井"]
    if len(wells) != 1 or wells[0].description != "未开始":
        fail(f"no well described in the tree: {[(n.name, n.description) for n in wells]}")
    # Each caption once: the counters are named by their values, the empty ones by nothing.
    labels = sorted(n.name for n in walk(window) if n.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC))
    if labels != sorted(["级别", "1", "出现块数", "", "删除行数", "", "所得分数", ""]):
        fail(f"the captions and counters read as {labels}")
    if status_line(window) != "级别 1，未开始":
        fail(f"status line before the first game: {status_line(window)!r}")

    # When a menu closes, the focus is the window's again, for the screen reader as for the keys. The menu opens
    # by its item's action, as a screen reader may open it; Escape closes it.
    bar = by_role(window, pyatspi.ROLE_MENU_BAR)
    if len(bar) != 1 or bar[0].name != "菜单栏":
        fail(f"menu bars: {[n.name for n in bar]}")
    file_item = next(n for n in walk(bar[0]) if n.name == "文件(f)")
    file_actions = file_item.queryAction()
    file_actions.doAction(0)
    wait_for("the file menu open", lambda: any(n.getRole() == pyatspi.ROLE_POPUP_MENU and showing(n) for n in walk(file_item)))
    focused.clear()
    subprocess.run(["xdotool", "key", "Escape"], check=True)
    wait_for("the focus back on the window", lambda: focused and focused[-1] == window)

    # The fastest level, by 39 presses of Faster, so that a game ends by itself in a few seconds.
    for _ in range(39):
        press(window, "速度级别加快")
    wait_for("level 40 in the status line", lambda: status_line(window).startswith("级别 40，"))
    wait_for("Faster hidden at level 40", lambda: "速度级别加快" not in buttons(window))

    notices.clear()
    press(window, "开始")
    wait_for("the notice of the start", lambda: "游戏开始，级别 40" in notices)
    # Stop and End appear to the screen reader as new objects: one that it knew as hidden would stay so.
    wait_for("Stop and End added to the tree", lambda: {"停止", "结束"} <= set(added))
    wait_for("Stop and End shown", lambda: {"停止", "结束"} <= set(buttons(window)))
    line = status_line(window)
    if not re.fullmatch(r"级别 40，出现块数 \d+，删除行数 \d+，所得分数 \d+，(进行中|游戏结束)", line):
        fail(f"status line in play: {line!r}")

    over = wait_for("the notice of game over", lambda: [n for n in notices if n.startswith("游戏结束")])
    score = re.fullmatch(r"游戏结束，所得分数 (\d+)", over[0])
    if not score:
        fail(f"game over said {over[0]!r}")
    line = status_line(window)
    if not line.endswith(f"所得分数 {score.group(1)}，游戏结束"):
        fail(f"game over said {over[0]!r}, the status line says {line!r}")
    log(f"heard {over[0]!r}; status line {line!r}")


def status():
    app = wait_for("the game on the AT-SPI bus", game)
    print(status_line(wait_for("the window Varnel", lambda: frame(app))))


if __name__ == "__main__":
    {"enable": enable, "play": play, "status": status}[sys.argv[1]]()
