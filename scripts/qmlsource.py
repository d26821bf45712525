"""Reading QML and JavaScript source for the checks of the test command."""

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
