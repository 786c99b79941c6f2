#!/usr/bin/python3
# accessibility_probe.py: reads and plays the running game through the accessibility bus,
# as a screen reader does: python3-pyatspi on the session's AT-SPI registry, keys through
# xdotool. Every wait waits for an event or a state and fails after its deadline.
# Usage: accessibility_probe.py PID ja|en board SIDE | play | menu | dialogs
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PID = int(sys.argv[1])
LANGUAGE = sys.argv[2]
JA = LANGUAGE == "ja"
DEADLINE = 60

WORDS = {
    "ja": {"cell": r"列 (\d+) 行 (\d+): (?:(白|赤) (\d)|空き)$", "white": "白", "red": "赤",
           "human": "あなた", "computer": "コンピューター", "your_turn": "あなたの番",
           "game_over": "対局終了", "next": "次のサイコロ", "info": "情報", "course": "対局の進み",
           "move": r"^(あなた|コンピューター): 列 (\d+) 行 (\d+) に (白|赤) (\d)、(\d+) 個取った"},
    "en": {"cell": r"column (\d+), row (\d+): (?:(white|red) (\d)|empty)$", "white": "white",
           "red": "red", "human": "you", "computer": "computer", "your_turn": "your turn",
           "game_over": "game over", "next": "next die", "info": "information",
           "course": "game", "move": r"^(you|computer): column (\d+), row (\d+): (white|red) (\d), (\d+) taken"},
}[LANGUAGE]

heard = []


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def on_event(event):
    try:
        data = str(event.detail1) if event.type.startswith("object:state-changed") else (
            str(event.any_data) if event.any_data is not None else "")
        heard.append((event.type, event.source.name, event.source.getRoleName(), data))
    except Exception:  # an object gone before it was read
        pass


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_until(what, condition, seconds=DEADLINE):
    """Pumps the bus until condition() gives a true value, which it returns."""
    deadline = time.monotonic() + seconds
    while True:
        pump()
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            fail("waited in vain for %s; last heard %r" % (what, heard[-8:]))
        # A look at the bus's state between two rounds of its messages.
        time.sleep(0.02)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == PID:
            return app
    return None


def find_all(root, predicate):
    return pyatspi.findAllDescendants(root, predicate)


def find(root, role, name=None):
    return pyatspi.findDescendant(
        root, lambda o: o.getRole() == role and (name is None or o.name == name))


def key(*names):
    subprocess.run(["xdotool", "key"] + list(names), check=True)


def main_frame(app):
    return next(o for o in app if o.getRole() == pyatspi.ROLE_FRAME)


def window_active(app):
    """Waits until the main window has the keyboard, as after its start or a box."""
    wait_until("the main window to take the keys",
               lambda: main_frame(app).getState().contains(pyatspi.STATE_ACTIVE))


def text_of(obj):
    text = obj.queryText()
    return text.getText(0, text.characterCount)


# ---- the board's parts

class Board:
    def __init__(self, app):
        frame = main_frame(app)
        self.table = wait_until("the board's table", lambda: find(frame, pyatspi.ROLE_TABLE))
        panel = self.table.parent
        self.next_die = panel[1]
        self.info = panel[2]
        self.course = panel[3]
        self.side = self.table.queryTable().nRows

    def cell(self, x, y):
        return self.table.queryTable().getAccessibleAt(y, x)

    def read_cells(self):
        """Each cell as (owner word or None, top) by (x, y), from the names alone."""
        cells = {}
        for index in range(self.table.childCount):
            name = self.table[index].name
            x, y, die = parse_cell(name)
            if (x, y) != (index % self.side, index // self.side):
                fail("cell %d is named %r" % (index, name))
            cells[(x, y)] = die
        self.heard_up_to = len(heard)
        self.cells = cells
        return cells

    def heard_cells(self):
        """The cells as read once, and changed since by the names heard."""
        for (kind, name, role, data) in heard[self.heard_up_to:]:
            if kind == "object:property-change:accessible-name" and role == "table cell":
                x, y, die = parse_cell(name)
                self.cells[(x, y)] = die
        self.heard_up_to = len(heard)
        return dict(self.cells)


def parse_cell(name):
    match = re.match(WORDS["cell"], name)
    if match is None:
        fail("a cell is named %r" % name)
    die = (match.group(3), int(match.group(4))) if match.group(3) else None
    return int(match.group(1)) - 1, int(match.group(2)) - 1, die


def check_board(app, side):
    board = Board(app)
    table = board.table.queryTable()
    if (table.nRows, table.nColumns, board.table.childCount) != (side, side, side * side):
        fail("the table has %d x %d cells and %d children" %
             (table.nRows, table.nColumns, board.table.childCount))
    cells = board.read_cells()
    dice = [c for c in cells.values() if c]
    if not dice:
        fail("no cell names a die at the start")
    for panel, name in ((board.next_die, WORDS["next"]), (board.info, WORDS["info"]),
                        (board.course, WORDS["course"])):
        if panel.name.lower() != name or not text_of(panel):
            fail("a panel is %r with %r" % (panel.name, text_of(panel)))
    if WORDS["your_turn"] not in text_of(board.course).lower():
        fail("the course does not say whose turn: %r" % text_of(board.course))
    print("board %dx%d: %d cells named, %d dice, panels %r" %
          (side, side, len(cells), len(dice), [text_of(p) for p in (board.next_die, board.course)]))


# ---- a game by keys

def alert(app):
    return pyatspi.findDescendant(app, lambda o: o.getRole() == pyatspi.ROLE_ALERT)


def alert_words(box):
    words = [box.name]
    for o in find_all(box, lambda o: o.getRole() == pyatspi.ROLE_LABEL):
        words.append(o.name)
        try:
            words.append(text_of(o))
        except NotImplementedError:
            pass
    return " ".join(w for w in words if w)


def place_words(x, y):
    return ("列 %d 行 %d" if JA else "column %d, row %d") % (x + 1, y + 1)


def captures(cells, x, y, top, mine):
    turned = 0
    for dx, dy in ((1, 0), (-1, 0), (0, -1), (0, 1)):
        run, cx, cy = 0, x + dx, y + dy
        while (cx, cy) in cells and cells[(cx, cy)] and cells[(cx, cy)][0] != mine:
            run, cx, cy = run + 1, cx + dx, cy + dy
        if run and (cx, cy) in cells and cells[(cx, cy)] == (mine, top):
            turned += run
    return turned


def candidates(cells, top, mine, side):
    """The empty cells the human's rules take, likeliest first."""
    def touching(x, y):
        return any(cells.get((x + dx, y + dy)) for dx in (-1, 0, 1) for dy in (-1, 0, 1))
    empty = [c for c, die in cells.items() if die is None]
    corners = {(0, 0), (side - 1, 0), (0, side - 1), (side - 1, side - 1)}
    # Those that take dice first, then those touching a die, then any: a refusal says why.
    return sorted(empty, key=lambda c: (captures(cells, c[0], c[1], top, mine) == 0,
                                        not touching(*c), c in corners))


def move_cursor(board, cursor, target, cells):
    """Arrow keys to the target, each step heard as the focus on the cell it reaches."""
    x, y = cursor
    while (x, y) != target:
        if x != target[0]:
            step, x = ("Right", x + 1) if target[0] > x else ("Left", x - 1)
        else:
            step, y = ("Down", y + 1) if target[1] > y else ("Up", y - 1)
        before = len(heard)
        key(step)
        expected = place_words(x, y)
        name = wait_until("the focus on " + expected, lambda: next(
            (n for n in focused_names_since(before) if n.startswith(expected)), None))
        die = cells[(x, y)]
        if (die is None) != name.endswith("空き" if JA else "empty"):
            fail("the focused cell reads %r, the board %r" % (name, die))
    return target


def focused_names_since(index):
    return [name for (kind, name, role, data) in heard[index:]
            if role == "table cell" and kind == "object:state-changed:focused" and data == "1"]


def course_since(index):
    return [data for (kind, name, role, data) in heard[index:]
            if kind == "object:text-changed:insert" and name.lower() == WORDS["course"]]


def play_game(app):
    board = Board(app)
    side = board.side
    cursor = (side // 2, side // 2)
    # The focus follows Right.
    start = len(heard)
    key("Right")
    wait_until("the focus after Right", lambda: any(
        n.startswith(place_words(cursor[0] + 1, cursor[1])) for n in focused_names_since(start)))
    cursor = (cursor[0] + 1, cursor[1])
    board.read_cells()
    moves = refusals = replies = 0
    while True:
        course = text_of(board.course)
        if WORDS["game_over"] in course.lower():
            break
        wait_until("the human's turn", lambda: WORDS["your_turn"] in text_of(board.course).lower()
                   or alert(app))
        if alert(app):
            break
        cells = board.heard_cells()
        next_die = text_of(board.next_die)
        match = re.search(r"(白|赤|white|red) (\d)", next_die)
        if match is None:
            fail("the next die reads %r" % next_die)
        mine, top = match.group(1), int(match.group(2))
        placed = False
        for target in candidates(cells, top, mine, side):
            cursor = move_cursor(board, cursor, target, cells)
            before = len(heard)
            key("space")

            def answer():
                # A box after the move is the verdict; the move was heard before it came.
                box = alert(app)
                pump()
                for words in course_since(before):
                    m = re.match(WORDS["move"], words.lower() if not JA else words)
                    if m and m.group(1).lower() == WORDS["human"]:
                        return ("placed", words)
                return ("refused", box) if box else None
            outcome, detail = wait_until("the placement's answer", answer)
            if outcome == "placed":
                placed = True
                break
            said = alert_words(detail)
            if not said.strip():
                fail("a refusal box says nothing")
            refusals += 1
            key("Return")
            wait_until("the refusal box to close", lambda: not alert(app))
            window_active(app)
        if not placed:
            fail("no cell took the die %s %d" % (mine, top))
        moves += 1
        # The placed die's cell said so, whatever the computer has taken back since.
        expected = "%s: %s %d" % (place_words(*cursor), mine, top)
        wait_until("the placed cell's new name", lambda: any(
            kind == "object:property-change:accessible-name" and name.startswith(expected)
            for (kind, name, role, data) in heard[before:]))
        # The computer's reply, or the verdict.
        def reply():
            if alert(app):
                return "verdict"
            for words in course_since(before):
                m = re.match(WORDS["move"], words if JA else words.lower())
                if m and m.group(1).lower() == WORDS["computer"]:
                    return m
            return None
        got = wait_until("the computer's reply", reply)
        if got == "verdict":
            break
        replies += 1
        x, y = int(got.group(2)) - 1, int(got.group(3)) - 1
        name = board.cell(x, y).name
        if got.group(4) not in name or not name.endswith(got.group(5)):
            fail("the computer's move %r, its cell reads %r" % (got.group(0), name))
    # Every cell heard as the board has it at the end.
    if board.heard_cells() != board.read_cells():
        fail("the cells heard are not the board's")
    box = wait_until("the verdict box", lambda: alert(app))
    verdict = alert_words(box)
    course = text_of(board.course)
    if WORDS["game_over"] not in course.lower():
        fail("the course at the verdict reads %r" % course)
    print("game by keys: %d moves, %d refusals, %d replies; %s / %s" %
          (moves, refusals, replies, course, verdict))
    key("Return")
    wait_until("the verdict box to close", lambda: not alert(app))


# ---- the menu bar

MENU = {"ja": ["終了", "新しいｹﾞｰﾑ", "スコア", "設定", "ﾊﾞｰｼﾞｮﾝ情報", "ﾍﾙﾌﾟ", "ｵﾌﾟｼｮﾝ"],
        "en": None}
MENU_KEYS = ["Alt+X", "Alt+N", "Alt+R", "Alt+S", "Alt+A", "Alt+H", "Alt+O"]


def focus_since(index, role):
    return [name for (kind, name, r, data) in heard[index:]
            if r == role and kind == "object:state-changed:focused" and data == "1"]


def check_menu(app):
    bar = wait_until("the menu bar", lambda: find(main_frame(app), pyatspi.ROLE_MENU_BAR))
    items = [bar[i] for i in range(bar.childCount)]
    names = [item.name for item in items]
    bindings = [item.queryAction().getKeyBinding(0) for item in items]
    if len(items) != 7 or bindings != MENU_KEYS or (MENU[LANGUAGE] and names != MENU[LANGUAGE]):
        fail("the menu bar holds %r with keys %r" % (names, bindings))
    if any(not n or "&" in n for n in names):
        fail("a menu entry is named %r" % names)
    if not JA and any(re.search(r"[\u3000-\u9fff\uff00-\uffef]", n) for n in names):
        fail("an English menu entry is named %r" % names)
    start = len(heard)
    key("F10")
    wait_until("the focus on the first entry", lambda: names[0] in focus_since(start, "menu item"))
    start = len(heard)
    key("Right")
    wait_until("the focus on the second entry", lambda: names[1] in focus_since(start, "menu item"))
    start = len(heard)
    key("Escape")
    wait_until("the focus back on the board", lambda: focus_since(start, "table cell"))
    print("menu bar: %r, keys %r" % (names, bindings))


# ---- the dialogs

def dialog(app):
    return pyatspi.findDescendant(app, lambda o: o.getRole() == pyatspi.ROLE_DIALOG)


NAMED_ROLES = {"push button", "radio button", "check box", "text", "spin button", "label",
               "grouping", "panel", "icon", "image", "tool button", "table", "scroll bar"}


def labelled_by(obj):
    """The name of the label that names an object without words of its own."""
    for relation in obj.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names = [relation.getTarget(i).name for i in range(relation.getNTargets())]
            if any(n.strip() for n in names):
                return names
    return None


def check_named(box, title):
    unnamed = []
    for o in find_all(box, lambda o: True):
        role = o.getRoleName()
        if role in NAMED_ROLES and not o.name.strip() and not labelled_by(o):
            unnamed.append(role)
    if unnamed:
        fail("in %r these controls have no name: %r" % (title, unnamed))
    if not JA:
        japanese = [o.name for o in find_all(box, lambda o: True)
                    if re.search(r"[\u3040-\u30ff\u4e00-\u9fff\uff61-\uff9f]", o.name)
                    and o.name not in ("日本語", "言語 / Language")]
        if japanese:
            fail("in %r these names are not English: %r" % (title, japanese))


def tab_order(box, count):
    """The names of the controls Tab visits, from the one with the focus at the start."""
    first = pyatspi.findDescendant(box, lambda o: o.getState().contains(pyatspi.STATE_FOCUSED))
    order = [(first.getRoleName(), first.name)]
    # Tab on the only stop moves no focus: there is nothing to hear.
    for _ in range(count if count > 1 else 0):
        start = len(heard)
        key("Tab")
        got = wait_until("the focus after Tab", lambda: next(
            ((r, n) for (kind, n, r, data) in heard[start:]
             if kind == "object:state-changed:focused" and data == "1"), None))
        order.append(got)
    return order


def open_dialog(app, keys):
    key(*keys)
    return wait_until("a dialog after " + " ".join(keys), lambda: dialog(app))


def check_dialogs(app, expected):
    Board(app)
    for title, keys, order in expected:
        box = open_dialog(app, keys)
        check_named(box, box.name)
        seen = tab_order(box, len(order))
        # Round the whole ring and back to the first control.
        if seen != (order + order[:1] if len(order) > 1 else order):
            fail("Tab in %r goes %r, not %r" % (box.name, seen, order))
        print("%s %r: Tab %r" % (title, box.name, seen))
        key("Escape")
        wait_until("the dialog to close", lambda: not dialog(app))
        window_active(app)


def main():
    app = wait_until("the game on the bus", application)
    pyatspi.Registry.registerEventListener(
        on_event, "object:state-changed:focused", "object:text-changed:insert",
        "object:property-change:accessible-name", "focus:")
    window_active(app)
    mode = sys.argv[3]
    if mode == "board":
        check_board(app, int(sys.argv[4]))
    elif mode == "play":
        play_game(app)
    elif mode == "menu":
        check_menu(app)
    elif mode == "dialogs":
        from accessibility_dialogs import DIALOGS
        check_dialogs(app, DIALOGS[LANGUAGE])
    else:
        fail("no mode " + mode)


main()
