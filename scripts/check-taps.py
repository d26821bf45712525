#!/usr/bin/env python3
"""Fails on a tap that reaches a second tap target, beneath or around it.

In Qt 6.4 a TapHandler with the default gesture policy (DragThreshold) only
watches a press passively, so the press goes on to the items under it: a tap
target around it (a TapHandler, a MouseArea, a button) takes the same tap, and
one tap does two things. A tap target nested in another takes its tap alone
with `ExclusiveTap` of Tessaron.Core (or a TapHandler whose gesturePolicy is
WithinBounds or ReleaseWithinBounds). Three shapes are found:

    Card { TapHandler { onTapped: open() }
           Icon { TapHandler { onTapped: clear() } } }   a passive tap inside another
    Popup { Row { TapHandler { onTapped: pick() } } }    a passive tap in a popup
                                                         with no ModalPressGuard
    AppIcon { ExclusiveTap { onTapped: clear() } }       an exclusive tap on a text

An exclusive tap on a text (Text, or our AppText and AppIcon) is lost with a
mouse: the text refuses the press, so an item beneath that takes presses (a
Page, a MouseArea) takes it over. Such a handler goes on an Item around the
text.

A popup's items are not children of the page around its declaration, but a
passive tap in it also reaches the page beneath: a popup that holds one carries
`ModalPressGuard` (in its background, under its content), or a MouseArea
over its panel that only holds presses. Our own components
count by what their files hold: one whose root takes taps is a tap target
around its children, and one that holds a passive tap brings it to where it is
used. A `Component` with an id, a popup and a window start a tree of their own.

    python3 scripts/check-taps.py [PATH...]   (default: src)
Prints one line per fault; exit status 1 if any.
"""

import pathlib
import re
import sys

# (path, type of the inner target): why its passive taps do one thing.
ALLOWED = {
    ("src/features/news/qml/NewsRecapDesk.qml", "RecapScreen"):
        "the story card only reports its taps, which the desk leaves unheard: the frame's handler acts",
    ("src/features/news/qml/NewsRecapPage.qml", "RecapScreen"):
        "the story card hands its taps to the page's gestures, which act once for a click",
}

POPUP_TYPES = {"Popup", "Dialog", "Menu", "Drawer", "ToolTip"}
WINDOW_TYPES = {"Window", "ApplicationWindow"}
# Controls that take presses as items: a tap target around their children.
PRESS_CONTROLS = {"Button", "AbstractButton", "ItemDelegate", "ToolButton", "TabButton", "CheckBox",
                  "RadioButton", "Switch", "MenuItem", "CheckDelegate", "SwitchDelegate", "RadioDelegate"}
TEXT_TYPES = {"Text", "Label"}
EXCLUSIVE_POLICIES = ("WithinBounds", "ReleaseWithinBounds", "DragWithinBounds")
MOUSE_PRESS_BINDINGS = ("onClicked", "onPressed", "onReleased", "onDoubleClicked", "onPressAndHold",
                        "onPressedChanged")

TOKEN_RE = re.compile(r"\n|[A-Za-z_$][\w$]*(?:\.[A-Za-z_$][\w$]*)*|=>|[{}\[\]():;,]|\S")


def strip(text):
    """The text with comments and string contents blanked, lines kept."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j))
            i = j
        elif c in "\"'`":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append('""' + "\n" * text.count("\n", i, j))
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


class Node:
    def __init__(self, type_, line, parent, prop=None, component=None):
        self.type = type_
        self.line = line
        self.parent = parent
        self.prop = prop
        self.component = component
        self.children = []
        self.bindings = {}

    @property
    def base(self):
        return self.type.split(".")[-1]


def is_type(token):
    return bool(re.match(r"[A-Za-z_$][\w$.]*$", token)) and token.split(".")[-1][:1].isupper()


def parse(text):
    """The file's object trees: its root and its inline components."""
    tokens = []
    line = 1
    for m in TOKEN_RE.finditer(strip(text)):
        if m.group() == "\n":
            line += 1
        else:
            tokens.append((m.group(), line))
    roots = []
    stack = []  # Node, or None for a script block
    for i, (tok, line) in enumerate(tokens):
        prev = tokens[i - 1][0] if i > 0 else ""
        if tok == "{":
            if stack and stack[-1] is None:
                stack.append(None)
                continue
            start = None
            if is_type(prev) and (i < 2 or tokens[i - 2][0] not in ("enum",)):
                start = i - 1
            elif i >= 3 and tokens[i - 2][0] == "on" and is_type(tokens[i - 3][0]):
                start = i - 3
            if start is None:
                stack.append(None)
                continue
            prop = component = None
            if start >= 2 and tokens[start - 1][0] == ":":
                name = tokens[start - 2][0]
                if start >= 3 and tokens[start - 3][0] == "component":
                    component = name
                else:
                    prop = name
            parent = stack[-1] if stack else None
            node = Node(tokens[start][0], tokens[start][1], parent, prop, component)
            if component is not None or parent is None:
                node.parent = None
                roots.append(node)
            else:
                parent.children.append(node)
            stack.append(node)
        elif tok == "}":
            if stack:
                stack.pop()
        elif tok == ":" and stack and stack[-1] is not None and i > 0:
            # A binding of the object: its value up to the end of its line.
            value = []
            for t, l in tokens[i + 1:]:
                if l != line or t in ("{", ";"):
                    break
                value.append(t)
            stack[-1].bindings.setdefault(prev, " ".join(value))
    return roots


class Checker:
    def __init__(self, files):
        self.files = {}  # path -> roots
        self.components = {}  # name -> [root Node]
        for path in files:
            roots = parse(path.read_text(encoding="utf-8", errors="replace"))
            self.files[path] = roots
            for root in roots:
                name = root.component if root.component else path.stem
                self.components.setdefault(name, []).append(root)
        self._memo = {}

    def defs(self, node):
        return self.components.get(node.type, []) if "." not in node.type else []

    def kind(self, name, node, rule):
        """Memoised rule over a node's component, False while it recurses."""
        key = (name, id(node))
        if key not in self._memo:
            self._memo[key] = False
            self._memo[key] = rule(node)
        return self._memo[key]

    # A handler: "passive", "exclusive" or None (no tap handler).
    def handler(self, node):
        if node.type == "TapHandler":
            if node.bindings.get("enabled", "").strip() == "false":
                return None
            policy = node.bindings.get("gesturePolicy", "")
            return "exclusive" if any(policy.endswith("." + p) for p in EXCLUSIVE_POLICIES) else "passive"
        for root in self.defs(node):
            if root.type != node.type:
                kind = self.kind("handler", root, self.handler)
                if kind:
                    policy = node.bindings.get("gesturePolicy", "")
                    if policy:
                        return "exclusive" if any(policy.endswith("." + p) for p in EXCLUSIVE_POLICIES) else "passive"
                    return kind
        return None

    def is_text(self, node):
        """A text item, which refuses a press that it has no link for."""
        if node.base in TEXT_TYPES:
            return True
        return any(root.type != node.type and self.kind("text", root, self.is_text) for root in self.defs(node))

    def boundary(self, node):
        return (node.base in POPUP_TYPES or node.base in WINDOW_TYPES or self.popup(node)
                or (node.base == "Component" and node.prop is None))

    def popup(self, node):
        if node.base in POPUP_TYPES:
            return True
        return any(root.type != node.type and self.kind("popup", root, self.popup) for root in self.defs(node))

    def guard(self, node):
        """The tree holds a ModalPressGuard."""
        if node.type == "ModalPressGuard" or self.absorbs_presses(node):
            return True
        if any(self.guard(c) for c in node.children):
            return True
        return any(root.type != node.type and self.kind("guard", root, self.guard) for root in self.defs(node))

    def brings_passive(self, node):
        """The tree, or the component it is, holds a passive tap of its own."""
        if self.handler(node) == "passive":
            return True
        if any(not self.boundary(c) and self.brings_passive(c) for c in node.children):
            return True
        return any(root.type != node.type and not self.boundary(root) and self.kind("passive", root, self.brings_passive)
                   for root in self.defs(node))

    def mouse_presses(self, node):
        return (node.type == "MouseArea" and node.bindings.get("enabled", "").strip() != "false"
                and any(b in node.bindings for b in MOUSE_PRESS_BINDINGS))

    def absorbs_presses(self, node):
        """A MouseArea over its parent that only holds presses: a guard by hand."""
        return (node.type == "MouseArea" and not self.mouse_presses(node)
                and node.bindings.get("anchors.fill", "").strip() == "parent"
                and node.bindings.get("acceptedButtons", "Qt.LeftButton").strip() != "Qt.NoButton")

    def takes_taps(self, node):
        """A tap target around its children (not counting handler components)."""
        if node.base in PRESS_CONTROLS and node.type not in self.components:
            return True
        if self.mouse_presses(node):
            return True
        if any(self.handler(c) or self.mouse_presses(c) for c in node.children):
            return True
        return any(root.type != node.type and self.kind("takes", root, self.takes_taps) for root in self.defs(node))

    def walk(self, node):
        yield node
        for child in node.children:
            yield from self.walk(child)

    def faults(self):
        out = []
        for path, roots in self.files.items():
            seen = set()
            for root in roots:
                for node in self.walk(root):
                    if self.handler(node) or self.boundary(node) or not self.takes_taps(node):
                        continue
                    for inner in self.nested_passive(node):
                        if any(("/" + path.as_posix()).endswith("/" + p) for p, t in ALLOWED if t == inner.type):
                            continue
                        if (path, inner.line) not in seen:
                            seen.add((path, inner.line))
                            out.append(f"{path}:{inner.line}: {self.describe(inner)} inside the tap target at "
                                       f"line {node.line} ({node.type}): one tap does both; take ExclusiveTap")
                for node in self.walk(root):
                    if node.parent is not None and self.handler(node) == "exclusive" and self.is_text(node.parent):
                        out.append(f"{path}:{node.line}: an exclusive tap on a text ({node.parent.type}): the text "
                                   f"refuses the press, an item beneath takes it and the tap is lost; put the "
                                   f"handler on an Item around the text")
                for node in self.walk(root):
                    if self.popup(node) and not self.guard(node) and self.brings_passive_in_popup(node):
                        out.append(f"{path}:{node.line}: {node.type} holds a passive tap and no ModalPressGuard: "
                                   f"its taps reach the page beneath")
        return out

    def describe(self, node):
        return "a passive TapHandler" if node.type == "TapHandler" else f"{node.type}, which taps passively,"

    def nested_passive(self, outer):
        """Passive taps in the items under `outer` (its own handlers aside)."""
        found = []

        def visit(node):
            for child in node.children:
                if self.boundary(child):
                    continue
                if node is outer and self.handler(child):
                    continue
                if child.parent is not outer and self.handler(child) == "passive":
                    found.append(child)
                elif child.type != "TapHandler" and not self.handler(child) and self.defs(child) and any(
                        root.type != child.type and self.kind("passive", root, self.brings_passive)
                        for root in self.defs(child)):
                    found.append(child)
                visit(child)

        visit(outer)
        return found

    def brings_passive_in_popup(self, popup):
        return any(not self.boundary(c) and self.brings_passive(c) for c in popup.children) or any(
            root.type != popup.type and not self.guard(root) and any(
                not self.boundary(c) and self.brings_passive(c) for c in root.children)
            for root in self.defs(popup) if self.popup(root))


def main(argv):
    paths = [pathlib.Path(p) for p in argv] or [pathlib.Path("src")]
    files = sorted(f for p in paths for f in ([p] if p.is_file() else p.rglob("*.qml")))
    faults = Checker(files).faults()
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
