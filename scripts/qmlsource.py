"""Reading QML and JavaScript source for the checks of the test command."""

import os
import re

_BLANKED = re.compile(r"//[^\n]*|/\*.*?\*/|\"(?:\\.|[^\"\\\n])*\"|'(?:\\.|[^'\\\n])*'|`(?:\\.|[^`\\])*`", re.S)


def blank_comments_and_strings(text):
    """The text with comments and string contents blanked, offsets and lines kept."""
    def blank(m):
        kept = m.group(0)
        if kept[0] in "\"'`":
            return kept[0] + re.sub(r"[^\n]", " ", kept[1:-1]) + kept[-1]
        return re.sub(r"[^\n]", " ", kept)
    return _BLANKED.sub(blank, text)


def qml_files(root):
    """Every QML file under root's src folder, each folder's files by name."""
    for folder, _, names in os.walk(os.path.join(root, "src")):
        for name in sorted(names):
            if name.endswith(".qml"):
                yield os.path.join(folder, name)
