#!/usr/bin/python3
# A screen reader's view of the application: started in a virtual X display
# with the accessibility bridge on, read and pressed through AT-SPI alone, from
# the cover to the result tabs. Run under dbus-run-session (a private session
# bus); exits 77 (skipped) where no display or bus can start.
import os
import re
import select
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77


def skip(reason):
    print("SKIP: " + reason)
    sys.exit(SKIP)


try:
    import pyatspi
except ImportError:
    skip("python3-pyatspi is not installed")

if len(sys.argv) != 2:
    sys.exit("usage: tst_atspi.py <application>")
APP = sys.argv[1]
if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
    skip("no D-Bus session bus (run under dbus-run-session)")
if not shutil.which("Xvfb"):
    skip("Xvfb is not installed")

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)
    return condition


def start_display():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    deadline = time.time() + 10
    while time.time() < deadline and not number.endswith(b"\n"):
        ready, _, _ = select.select([read_end], [], [], 0.5)
        if ready:
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
    os.close(read_end)
    if not number.strip():
        xvfb.kill()
        skip("Xvfb could not start a display")
    return xvfb, ":" + number.decode().strip()


def children(acc):
    try:
        return [acc.getChildAtIndex(i) for i in range(acc.childCount)]
    except Exception:
        return []


def walk(acc):
    for child in children(acc):
        if child is None:
            continue
        yield child
        yield from walk(child)


def role(acc):
    try:
        return acc.getRoleName()
    except Exception:
        return ""


def named(root, role_name, name):
    return [a for a in walk(root) if role(a) == role_name and a.name == name]


def find(root, role_name, name, timeout=5):
    deadline = time.time() + timeout
    while True:
        found = named(root, role_name, name)
        if found or time.time() > deadline:
            return found[0] if found else None
        time.sleep(0.1)


def press(acc):
    action = acc.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() == "press":
            check(action.getDescription(i) == "押す",
                  "the press action of %r is described as 押す" % acc.name)
            action.doAction(i)
            return True
    return False


def press_named(root, role_name, name):
    acc = find(root, role_name, name)
    if not check(acc is not None, "%s %r is exposed" % (role_name, name)):
        return False
    return check(press(acc), "%r is pressed through its action" % name)


def type_into(root, placeholder, text):
    acc = find(root, "text", placeholder)
    if not check(acc is not None, "input %r is exposed" % placeholder):
        return
    editable = acc.queryEditableText()
    editable.setTextContents(text)
    shown = acc.queryText().getText(0, -1)
    check(shown == text, "input %r reads %r after typing through AT-SPI (%r)" % (placeholder, text, shown))


def nothing_parked(root, window, screen):
    # Every exposed item lies on the stage of the window: parked panels stand
    # far to its side.
    box = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    outside = []
    for acc in walk(root):
        try:
            e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        except Exception:
            continue
        if e.width <= 0 or e.height <= 0:
            continue
        if e.x >= box.x + box.width or e.y >= box.y + box.height or e.x + e.width <= box.x or e.y + e.height <= box.y:
            outside.append("%s %r" % (role(acc), acc.name))
    check(not outside, "no parked control is exposed on the %s %s" % (screen, outside[:5]))


def main():
    xvfb, display = start_display()
    work = tempfile.mkdtemp(prefix="zyv-atspi-")
    env = dict(os.environ)
    env.pop("QT_QPA_PLATFORM", None)
    env.update({
        "DISPLAY": display,
        "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        "QT_ACCESSIBILITY": "1",
        "HOME": os.path.join(work, "home"),
        "XDG_DATA_HOME": os.path.join(work, "data"),
        "XDG_RUNTIME_DIR": os.path.join(work, "runtime"),
        "QT_LOGGING_RULES": "qt.qpa.*=false",
    })
    for d in ("home", "data", "runtime"):
        os.makedirs(os.path.join(work, d), mode=0o700)
    app = subprocess.Popen([APP, "--windowed"], env=env, stdout=subprocess.DEVNULL,
                           stderr=subprocess.PIPE)
    try:
        run(app)
    finally:
        app.kill()
        app.wait()
        xvfb.kill()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)
    if failures:
        print("%d failed" % len(failures))
        sys.exit(1)


def find_application(app):
    deadline = time.time() + 20
    while time.time() < deadline:
        if app.poll() is not None:
            sys.exit("the application ended early: " + app.stderr.read().decode(errors="replace"))
        desktop = pyatspi.Registry.getDesktop(0)
        for candidate in children(desktop):
            try:
                if candidate is not None and (candidate.get_process_id() == app.pid or candidate.name == "zyv-proposal"):
                    windows = [w for w in children(candidate) if w is not None]
                    if windows and find(windows[0], "push button", "画面をタップしてはじめる", 0):
                        return candidate, windows[0]
            except Exception:
                pass
        time.sleep(0.2)
    sys.exit("the application did not appear on the accessibility bus")


def run(app):
    application, window = find_application(app)
    root = window

    # Cover: one button, and nothing of the screens behind it.
    check(find(root, "push button", "画面をタップしてはじめる") is not None, "the cover is a button")
    check(not [a for a in walk(root) if role(a) == "text"], "no input is exposed on the cover")
    nothing_parked(root, window, "cover")
    press_named(root, "push button", "画面をタップしてはじめる")

    # Top menu, then registration.
    press_named(root, "push button", "新しい提案書をつくる")
    check(find(root, "push button", "画面をタップしてはじめる", 0) is None, "the cover is gone")
    type_into(root, "例：株式会社サンプル", "テスト商事")
    nothing_parked(root, window, "registration")
    press_named(root, "push button", "次へ")

    # Ceiling, drawing choice, room size.
    check(find(root, "text", "例：株式会社サンプル", 1) is None,
          "the registration's inputs are no longer exposed")
    press_named(root, "push button", "天井が低い")
    press_named(root, "push button", "図面なし")
    inputs = [a for a in walk(root) if role(a) == "text"]
    check(len(inputs) == 2, "the room size screen exposes its two inputs (%d)" % len(inputs))
    for acc, value in zip(inputs, ("20", "10")):
        acc.queryEditableText().setTextContents(value)
        check(acc.queryText().getText(0, -1) == value, "a room size reads %s" % value)
    nothing_parked(root, window, "room size screen")
    press_named(root, "push button", "次へ")

    # Tracing by the room's rectangle, then placement.
    press_named(root, "push button", "四角形で囲む")
    press_named(root, "push button", "次へ")
    plan = find(root, "image", "図面")
    check(plan is not None and plan.description.startswith("壁 4 本、循環ファン 0 台"),
          "the plan reads its summary (%r)" % (plan.description if plan else None))
    press_named(root, "push button", "VN-04 を追加")
    icon = find(root, "image", "循環ファン VN-04")
    check(icon is not None, "the placed fan is exposed")
    plan = find(root, "image", "図面")
    check(plan is not None and "VN-04 1 台" in plan.description,
          "the plan's summary counts the fan (%r)" % (plan.description if plan else None))
    nothing_parked(root, window, "placement screen")
    press_named(root, "push button", "次へ")
    # A kind the form has no row for is asked about first.
    ok = find(root, "push button", "OK", 2)
    if ok is not None:
        dialog = [a for a in walk(root) if role(a) == "dialog"]
        check(bool(dialog), "the question is a dialog")
        press(ok)

    # Result tabs.
    for name in ("配置図", "節電試算（夏）", "節電試算（冬）", "節電試算（通年）", "簡易見積"):
        check(find(root, "page tab", name) is not None, "tab %r is exposed" % name)
    tab = find(root, "page tab", "配置図")
    if tab is not None:
        check(tab.getState().contains(pyatspi.STATE_CHECKED), "the layout tab reads as selected")
    press_named(root, "page tab", "簡易見積")
    tab = find(root, "page tab", "簡易見積")
    if tab is not None:
        check(tab.getState().contains(pyatspi.STATE_CHECKED), "the quotation tab reads as selected")
    check(find(root, "push button", "保存") is not None, "the save button is exposed")
    labels = [a.name for a in walk(root) if role(a) == "label"]
    check(any(re.fullmatch(r"[-\d,]+ 円", n) for n in labels) and "円" not in labels,
          "the quotation's total reads with its unit")
    press_named(root, "page tab", "節電試算（通年）")
    labels = [a.name for a in walk(root) if role(a) == "label"]
    for unit in ("%", "kWh", "円"):
        check(any(re.fullmatch(r"\S+ " + unit, n) for n in labels) and unit not in labels,
              "the annual figures read with %s (%s)" % (unit, [n for n in labels if unit in n][:4]))
    nothing_parked(root, window, "result tabs")

    # The estimate form's drop-downs: a combo box with its list and rows.
    press_named(root, "page tab", "節電試算（夏）")
    combos = [a for a in walk(root) if role(a) == "combo box"]
    if check(bool(combos), "the form's drop-downs are combo boxes (%d)" % len(combos)):
        combo = combos[0]
        check(press(combo), "a combo box opens through its action")
        rows = [a for a in walk(combo) if role(a) == "list item"]
        if check(len(rows) >= 2, "its open list has rows (%d)" % len(rows)):
            wanted = rows[1].name
            check(press(rows[1]), "a row is picked through its action")
            check(combo.name == wanted, "the combo box reads the picked row (%r)" % combo.name)

    # A message window: a dialog alone in front, its answer pressed.
    press_named(root, "push button", "トップ")
    dialogs = [a for a in walk(root) if role(a) == "dialog"]
    if check(len(dialogs) == 1 and dialogs[0].name, "the question is one named dialog"):
        check(find(root, "push button", "保存", 0) is None,
              "nothing behind the window is exposed while it is open")
        confirm = [a for a in walk(dialogs[0]) if role(a) == "push button"]
        time.sleep(0.4)  # the focus follows the stage a few times a second
        check(any(b.getState().contains(pyatspi.STATE_FOCUSED) for b in confirm),
              "the focus went into the window")
    press_named(root, "push button", "キャンセル")
    check(find(root, "push button", "保存") is not None, "the screen is back after the window")

    # The export: the saved notice is read out when it shows.
    started = time.time()
    press_named(root, "push button", "保存")
    saved = None
    while saved is None and time.time() - started < 20:
        saved = next((a for a in walk(root) if role(a) == "label" and
                      a.name.endswith("提案書を保存しました")), None)
        time.sleep(0.05)
    check(saved is not None, "the saved notice is read (%.1f s)" % (time.time() - started))


main()
