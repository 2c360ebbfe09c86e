"""The player's side of play_by_ear.py: what a screen reader is told, and keys."""
import re
import subprocess
import time

import pyatspi
from gi.repository import Atspi, GLib

# A call to an object that is going away waits for D-Bus's own 25 s before it fails; a reader
# moves on much sooner, and so does this player.
Atspi.set_timeout(1500, 15000)

CAN_PLAY = "se puede jugar"
NOTICES = ("Pido una ficha", "Paso", "Juego ahogado")
STRUCK = "tachada"
SHEET_HEADINGS = ["P1", "Com"]
SHEET_ROWS = 10  # then the sheet scrolls
# (type, source name, source role, any_data name, any_data role, detail1, source path, any_data path)
events = []


def path_of(obj):
    """An object's address in its application: known without asking the application, so also
    for a child that has just left."""
    return getattr(obj, "path", "") or ""


def on_event(event):
    def describe(obj):
        try:
            return obj.name, obj.getRoleName()
        except Exception:
            return "", ""
    any_data = event.any_data if isinstance(event.any_data, pyatspi.Accessible) else None
    events.append((event.type, *describe(event.source), *(describe(any_data) if any_data else ("", "")),
                   event.detail1, path_of(event.source), path_of(any_data)))


def pump(seconds=0.05):
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.time() >= end:
            return
        time.sleep(0.01)


def key(name):
    subprocess.check_call(["xdotool", "key", name])


def children(obj):
    return [c for c in (obj[i] for i in range(obj.childCount)) if c is not None]


def find(obj, role, name_start="", depth=6):
    for child in children(obj):
        if child.getRoleName() == role and child.name.startswith(name_start):
            return child
        if depth > 0:
            found = find(child, role, name_start, depth - 1)
            if found:
                return found
    return None


def texts(obj, depth=4):
    said = [obj.name] if obj.name else []
    if depth > 0:
        for child in children(obj):
            said += texts(child, depth - 1)
    return said


def outline(obj, depth=4):
    """Roles and names down the tree, for a failure's message."""
    said = "%s %r" % (obj.getRoleName(), obj.name)
    if depth > 0 and obj.childCount:
        said += " [" + ", ".join(outline(c, depth - 1) for c in children(obj)) + "]"
    return said


class ChildrenCopy:
    """A reader's own copy of one parent's children, kept from the parent's children-changed
    events as a reader that caches the tree keeps it. Each event's index must name the child it
    tells of: a removal the child that stood there, an arrival a place in the list; and the copy
    must come out as the children read the next time they are read."""

    def __init__(self, what):
        self.what = what
        self.parent = None  # the parent's path; None until first read
        self.paths = []
        self.read = 0  # the events taken in so far
        self.removals = 0  # removals checked against the copy

    def follow(self, parent, check):
        """Takes in the events since the last reading, reads the children again and returns them."""
        pump(0)
        start = len(events)
        now = children(parent)
        pump(0)  # what the game said before it answered is all in now
        end = len(events)
        if path_of(parent) == self.parent:
            faults = self.take_in(events[self.read:end])
            check(not faults, "%s: the children-changed events name the children they tell of (%d faults, first: %s)"
                  % (self.what, len(faults), faults[:1]))
            check(self.paths == [path_of(c) for c in now], "%s: the copy kept from the events is the children read"
                  " (%s, read %s)" % (self.what, self.paths, [path_of(c) for c in now]))
        # Children that changed while they were being read may or may not be in what was read:
        # the copy starts again at the next reading.
        moved = any(e[6] == path_of(parent) and e[0].startswith("object:children-changed:") for e in events[start:end])
        self.parent = None if moved else path_of(parent)
        self.paths, self.read = [path_of(c) for c in now], end
        return now

    def take_in(self, heard):
        faults = []
        for e in heard:
            if e[6] != self.parent or not e[0].startswith("object:children-changed:"):
                continue
            index, child = e[5], e[7]
            if e[0].endswith(":remove"):
                self.removals += 1
                if not (0 <= index < len(self.paths) and self.paths[index] == child):
                    faults.append("removal at %d of %s, the copy holds it at %s" % (
                        index, child, self.paths.index(child) if child in self.paths else None))
                if child in self.paths:
                    self.paths.remove(child)
            elif e[0].endswith(":add"):
                if not 0 <= index <= len(self.paths):
                    faults.append("arrival at %d of %s in a copy of %d" % (index, child, len(self.paths)))
                self.paths.insert(max(0, min(index, len(self.paths))), child)
        return faults


class Player:
    def __init__(self):
        self.failures = []
        self.heard = []  # every window's words, in order
        self.sheets = []  # every score sheet's rows as read through its table: [(value, struck) per column]
        self.struck_heard = 0
        self.hints = []  # the rows of each suggestion read
        self.reviews = []  # the moves of each review read
        self.notices = []  # the role each notice of the computer's came as
        self.sheet_closed = 0  # where in the events the last score sheet closed
        self.app = None
        self._table = None
        self._hand = None
        self._board = None
        self.hand_copy = ChildrenCopy("the hand")
        self.sheet_copy = ChildrenCopy("the score sheet's table")
        self.table_copy = ChildrenCopy("the table")
        self.board_copy = ChildrenCopy("the board")
        for _ in range(200):
            pump(0.05)
            desktop = pyatspi.Registry.getDesktop(0)
            self.app = next((a for a in children(desktop) if a.name == "Corvanda"), None)
            if self.app and find(self.app, "list", "Tu mano") and children(find(self.app, "list", "Tu mano")):
                break
        if not self.app:
            raise RuntimeError("the game never appeared on the accessibility bus")

    def check(self, ok, what):
        if not ok:
            self.failures.append(what)

    # The table and the hand are the same objects for the whole game; walking the tree for them
    # at every look would cost a round trip to the game for each item on the way.
    def table(self):
        if self._table is None:
            self._table = find(self.app, "panel", "Mesa de juego")
        return self._table

    def hand(self):
        if self._hand is None:
            self._hand = find(self.table(), "list", "Tu mano")
        return self._hand

    def board(self):
        if self._board is None:
            self._board = find(self.table(), "panel", "Tablero", 0)
        return self._board

    def open_dialog(self):
        for window in children(self.app):
            states = window.getState()
            if window.getRoleName() in ("dialog", "alert") and states.contains(pyatspi.STATE_SHOWING):
                return window
        return None

    def heard_since(self, start, kind, name_start="", role=""):
        return [e for e in events[start:] if e[0].startswith(kind) and e[3].startswith(name_start)
                and (not role or e[4] == role)] or [e for e in events[start:] if e[0].startswith(kind)
                and kind.startswith("object:property-change") and e[1].startswith(name_start)]

    def computer_heard(self, start):
        # The computer's move comes as a new notification item, or as the new name of the one there.
        return self.heard_since(start, "object:children-changed:add", "La computadora") or \
            self.heard_since(start, "object:property-change:accessible-name", "La computadora")

    def totals_heard(self):
        # The table's own totals, "P1: 3" and "Com: 5", in its panel.
        said = []
        for head in ("P1:", "Com:"):
            item = find(self.table(), "label", head)
            said.append(int(item.name[len(head):]) if item and item.name[len(head):].strip().isdigit() else None)
        return said

    def read_sheet(self, dialog):
        """The score sheet's rows through AT-SPI's Table interface, checked against how the sheet
        is kept: each hand's row holds the running totals, and writing it strikes the one before."""
        table = find(dialog, "table")
        self.check(table is not None, "the score sheet holds a table")
        if table is None:
            return
        grid = table.queryTable()
        rows, columns = grid.nRows, grid.nColumns
        self.check(columns == 2, "the score sheet's table has 2 columns (%d)" % columns)
        heads = [grid.getColumnHeader(c) for c in range(columns)]
        head_names = [h.name if h else None for h in heads]
        self.check(head_names == SHEET_HEADINGS,
                   "the sheet's column headers are %s (%s)" % (SHEET_HEADINGS, head_names))
        descriptions = [grid.getColumnDescription(c) for c in range(columns)]
        self.check(descriptions == SHEET_HEADINGS, "the sheet's columns are described as %s (%s)"
                   % (SHEET_HEADINGS, descriptions))
        names = [[grid.getAccessibleAt(r, c).name for c in range(columns)] for r in range(rows)]
        cells = self.sheet_copy.follow(table, self.check)
        self.check(len(cells) == rows * columns,
                   "the sheet's table holds its %d cells (%d)" % (rows * columns, len(cells)))
        for index, cell in enumerate(cells):
            r, c = grid.getRowAtIndex(index), grid.getColumnAtIndex(index)
            self.check(0 <= r < rows and 0 <= c < columns and cell.name == names[r][c] and
                       cell.getRoleName() == "table cell",
                       "the sheet's cell %d (%s) stands at its row and column (%d, %d)" % (index, cell.name, r, c))
        sheet = []
        for r, row in enumerate(names):
            read = []
            for name in row:
                said = re.fullmatch(r"(\d+)(, " + STRUCK + r")?", name)
                self.check(said is not None, "a sheet cell reads as a number, struck or not (%r)" % name)
                read.append((int(said.group(1)), said.group(2) is not None) if said else (None, False))
            sheet.append(read)
        self.check_sheet(sheet)
        # A sheet shown again tells the rows it gained, and the row its new one struck.
        if len(self.sheets) > 1 and len(sheet) > len(self.sheets[-2]):
            added = [e for e in events[self.sheet_closed:]
                     if e[0] == "object:children-changed:add" and e[2] == "table" and e[4] == "table cell"]
            self.check(len(added) == 2 * (len(sheet) - len(self.sheets[-2])),
                       "the score sheet's new row was heard coming (%d cells)" % len(added))
            renamed = [e for e in events[self.sheet_closed:] if e[0] == "object:property-change:accessible-name"
                       and e[2] == "table cell" and e[1].endswith(STRUCK)]
            self.check(len(renamed) == 2, "the row struck was heard being struck (%d cells)" % len(renamed))

    def check_sheet(self, sheet):
        self.sheets.append(sheet)
        before = self.sheets[-2] if len(self.sheets) > 1 else []
        self.check(len(sheet) == min(len(self.sheets), SHEET_ROWS),
                   "the score sheet shows a row for each hand of the match (%d rows, hand %d)"
                   % (len(sheet), len(self.sheets)))
        if not sheet:
            return
        for r, row in enumerate(sheet):
            last = r == len(sheet) - 1
            # Writing a hand's row strikes the one before, both columns; the newest stands.
            self.check(all(struck != last for _, struck in row),
                       "sheet row %d is %s (%s)" % (r, "standing" if last else "struck", row))
            self.struck_heard += sum(struck for _, struck in row)
            if r > 0:
                self.check(all(row[c][0] >= sheet[r - 1][c][0] for c in range(2)),
                           "sheet row %d keeps running totals (%s after %s)" % (r, row, sheet[r - 1]))
        if before and len(before) < SHEET_ROWS:
            self.check([[v for v, _ in row] for row in sheet[:-1]] == [[v for v, _ in row] for row in before],
                       "the sheet keeps the rows it showed before (%s, then %s)" % (before, sheet))
        totals = [value for value, _ in sheet[-1]]
        heard = self.totals_heard()
        self.check(totals == heard, "the sheet's standing row %s is the totals the table tells %s" % (totals, heard))

    def dialog_named(self, name):
        for window in children(self.app):
            if window.getRoleName() == "dialog" and window.name == name and \
                    window.getState().contains(pyatspi.STATE_SHOWING):
                return window
        return None

    def read_review(self, sheet):
        """The sheet's "Análisis" button: the review, each move heard whole as who, move, the best
        when it differs, the loss and the mark, and the figures; Escape goes back to the sheet."""
        button = find(sheet, "push button", "Análisis")
        self.check(button is not None, "the score sheet has its review button")
        if button is None:
            return
        button.queryAction().doAction(0)
        review, rows = None, []
        for _ in range(500):  # the hands are weighed after the window shows
            pump(0.02)
            review = review or self.dialog_named("Análisis")
            tree = find(review, "tree") if review else None
            rows = [c.name for c in children(tree)] if tree else []
            if any(r.startswith(("P1, ", "Com, ")) for r in rows) and "…" not in " ".join(texts(review)):
                break
        self.check(review is not None, "the review window opened")
        moves = [r for r in rows if re.fullmatch(r"(P1|Com), .+, pierde -?\d+,\d(, .+)?", r)]
        self.reviews.append(moves)
        self.check(moves, "the review's moves are heard whole (%s; the window: %s)"
                   % (rows, outline(review) if review else None))
        said = " ".join(texts(review)) if review else ""
        self.check("Suerte" in said, "the review tells the luck (%s)" % said)
        key("Escape")
        for _ in range(100):
            pump(0.02)
            if self.dialog_named("Análisis") is None:
                break

    def answer_dialog(self, dialog):
        words = texts(dialog)
        self.heard.append(words)
        # What the game tells of its own accord comes as an alert, spoken without moving the focus.
        if any(w in words for w in NOTICES):
            self.notices.append(dialog.getRoleName())
        is_sheet = bool(words) and words[0] == "Puntaje"
        if is_sheet:
            self.read_sheet(dialog)
            if not self.reviews:
                self.read_review(dialog)
        key("Return")
        for _ in range(100):
            pump(0.02)
            # Gone, or another window in its place: a notice that says the same again (the
            # computer drawing twice) is a new window with the same words.
            now = self.open_dialog()
            if now is None or now != dialog:
                if is_sheet:
                    self.sheet_closed = len(events)
                return

    def wait_quiet(self, start):
        # The computer answers on a 25 ms timer: its move is heard, or a notice opens.
        for _ in range(30):
            pump(0.02)
            if self.open_dialog() or self.computer_heard(start):
                pump(0.02)
                return

    def end_offered(self, start):
        return any(e[0].startswith(("object:state-changed:focused", "focus:")) and e[1].startswith("Extremo")
                   for e in events[start:])

    def lay(self, target, count, start):
        """Enter on the hand's tile `target`; a second Enter once both ends are offered. True when
        the game answered: the tile went, a window opened, or the ends were offered."""
        key("Home")
        for _ in range(target):
            key("Right")
        key("Return")
        for _ in range(75):
            pump(0.02)
            if len(children(self.hand())) != count or self.open_dialog():
                return True
            if self.end_offered(start):
                key("Return")  # it fits both ends: the left one, which has the focus
                return True
        return False

    def read_hint(self):
        """Ctrl+H on the person's turn: the suggestion window, each row heard whole as move,
        chance and loss, best first; Escape plays nothing."""
        names = [t.name for t in children(self.hand())]
        key("ctrl+h")
        dialog = None
        for _ in range(100):
            pump(0.02)
            dialog = self.open_dialog()
            if dialog:
                break
        self.check(dialog is not None and dialog.name == "Sugerir jugada",
                   "the suggestion window opened (%s)" % (dialog.name if dialog else None))
        if dialog is None:
            return
        rows = find(dialog, "tree") or find(dialog, "tree table")
        cells = [c.name for c in children(rows)] if rows else []
        spoken = [c for c in cells if re.fullmatch(r".+, \d+ % de ganar, pierde \d+,\d", c)]
        self.hints.append(spoken)
        self.check(spoken, "the suggestion's rows are heard as move, chance and loss (%s; the window: %s)"
                   % (cells, outline(dialog)))
        self.check(not spoken or spoken[0].endswith("pierde 0,0"), "the first row gives up nothing (%s)" % spoken[:1])
        key("Escape")
        for _ in range(100):
            pump(0.02)
            if self.open_dialog() is None:
                break
        self.check([t.name for t in children(self.hand())] == names, "Cancel played nothing")

    def move(self):
        self.table_copy.follow(self.table(), self.check)
        self.board_copy.follow(self.board(), self.check)
        tiles = self.hand_copy.follow(self.hand(), self.check)
        names = [t.name for t in tiles]
        playable = [i for i, t in enumerate(tiles) if t.description == CAN_PLAY]
        start = len(events)
        if not playable:
            boneyard = find(self.table(), "label", "Pozo").name
            key("d")
            for _ in range(30):  # a draw keeps the turn: the tile is heard, or a message opens
                pump(0.02)
                if self.open_dialog() or self.heard_since(start, "object:children-changed:add", role="list item"):
                    break
            if self.open_dialog() is None or "Pozo: 0" in boneyard:
                added = self.heard_since(start, "object:children-changed:add", role="list item")
                if added:
                    self.check(len(children(self.hand())) == len(names) + 1, "the hand grew by the tile heard")
            return "draw"
        target = playable[0]
        # Keys that come while a closing window is still modal are not the table's; a reader
        # presses them again when nothing was heard.
        for _ in range(2):
            if self.lay(target, len(names), start):
                break
        self.wait_quiet(start)
        removed = [e for e in events[start:] if e[0] == "object:children-changed:remove" and e[2] == "list"]
        self.check(removed or len(names) == 1,
                   "the tile laid (%s) was heard leaving the hand" % names[target])
        self.check(len(names) == 1 or [(e[5], e[7]) for e in removed[:1]] == [(target, path_of(tiles[target]))],
                   "the tile laid (%s) left the hand from its place %d (%s)"
                   % (names[target], target, [(e[5], e[7]) for e in removed[:1]]))
        low, high = names[target].split("-")
        self.check(low == high or self.heard_since(start, "object:property-change:accessible-name", "Extremo"),
                   "an open end was heard changing after %s" % names[target])
        return "lay"


def play_match():
    for kind in ("object:children-changed", "object:property-change", "object:state-changed", "focus:"):
        pyatspi.Registry.registerEventListener(on_event, kind)
    player = Player()
    deadline = time.time() + 150
    computer_moves = 0
    while time.time() < deadline:
        pump(0.02)
        dialog = player.open_dialog()
        if dialog:
            player.answer_dialog(dialog)
            result = [w for w in player.heard[-1] if " - " in w]
            if result:  # the match's result, "10 - 4": the totals on the last sheet
                last = [value for value, _ in player.sheets[-1][-1]] if player.sheets and player.sheets[-1] else None
                player.check(last == [int(n) for n in result[0].split(" - ") if n.isdigit()],
                             "the result %s is the sheet's last row %s" % (result[0], last))
                break

            continue
        if not player.hints and any(t.description == CAN_PLAY for t in children(player.hand())):
            player.read_hint()
            continue
        start = len(events)
        player.move()
        if player.computer_heard(start):
            computer_moves += 1
    player.check(any(any(" - " in w for w in words) for words in player.heard), "the match's result was heard")
    player.check(any(words[0] == "Puntaje" for words in player.heard), "the score sheet was heard")
    player.check(computer_moves > 0, "the computer's moves were heard (%d)" % computer_moves)
    player.check(player.sheets, "the score sheet was read as a table")
    player.check(len(player.sheets) < 2 or player.struck_heard > 0, "a struck row was heard as struck")
    for words in player.heard:
        print("window: " + " | ".join(words))
    for sheet in player.sheets:
        print("sheet: " + " | ".join(", ".join("%d%s" % (v, " (struck)" if s else "") for v, s in row)
                                     for row in sheet))
    player.check(player.hints, "a suggestion was read")
    player.check(player.reviews, "a review was read")
    player.check(player.notices and all(role == "alert" for role in player.notices),
                 "the computer's notices come as alerts (%s)" % player.notices)
    for moves in player.reviews:
        print("review: " + " | ".join(moves))
    for rows in player.hints:
        print("hint: " + " | ".join(rows))
    removals = [e for e in events if e[0] == "object:children-changed:remove"]
    unplaced = [e for e in removals if e[5] < 0]
    player.check(removals and not unplaced, "every child that left was told with its index (%d of %d without)"
                 % (len(unplaced), len(removals)))
    print("computer moves heard: %d; events: %d; removals: %d, of them checked against a reader's copy: %d"
          % (computer_moves, len(events), len(removals), sum(c.removals for c in (player.hand_copy, player.sheet_copy, player.table_copy, player.board_copy))))
    return player.failures
