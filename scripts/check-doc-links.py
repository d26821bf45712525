#!/usr/bin/env python3
"""Every relative link and picture of README.md and docs/*.md names a file or
folder of the checkout (an anchor after '#' is not checked). Exit status 1
naming each one that does not."""
import pathlib
import re
import sys

root = pathlib.Path(__file__).resolve().parent.parent
pages = [root / "README.md", *sorted((root / "docs").glob("*.md"))]
# [text](target) and ![alt](target); a title after the target is allowed.
link = re.compile(r"!?\[[^\]]*\]\(\s*<?([^)\s>]+)>?(?:\s+\"[^\"]*\")?\s*\)")
broken = []
for page in pages:
    text = page.read_text(encoding="utf-8")
    # Code blocks and spans show commands, not links.
    text = re.sub(r"```.*?```", "", text, flags=re.S)
    text = re.sub(r"`[^`\n]*`", "", text)
    for match in link.finditer(text):
        target = match.group(1)
        if re.match(r"^[a-z][a-z0-9+.-]*:", target) or target.startswith("#"):
            continue
        path = target.split("#", 1)[0]
        if not (page.parent / path).exists():
            broken.append(f"{page.relative_to(root)}: {target}")
for entry in broken:
    print(f"no such file: {entry}", file=sys.stderr)
sys.exit(1 if broken else 0)
