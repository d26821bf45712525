#!/usr/bin/env python3
"""Copies a font under a family name of its own.

A face bundled under its usual name loses to an installed face of that name
(another build of it, maybe with other metrics): under a name of its own the
application always gets the face it ships. Only the names change: family,
full name, unique id and PostScript name; outlines, metrics, copyright and
licence stay as they are. The digital signature no longer matches and is
dropped.

Usage: rename.py SOURCE.ttf TARGET.ttf FAMILY
FAMILY has no spaces, so it is also the PostScript family. Needs Debian's
python3-fonttools (run with /usr/bin/python3).
"""
import re
import sys

from fontTools.ttLib import TTFont

# family, unique id, full name, PostScript name, typographic family, PostScript prefix
RENAMED = (1, 3, 4, 6, 16, 25)


def rename(font, family, source):
    """Renames an open font in place; source names it in errors."""
    if ' ' in family:
        sys.exit('%s: the family name has a space' % family)
    name = font['name']
    old = (name.getDebugName(16) or name.getDebugName(1)).strip()
    # "Family Mono" and "FamilyMono-Bold", in one pass: the new name may hold the old.
    olds = re.compile(re.escape(old) + '|' + re.escape(old.replace(' ', '')))
    for record in name.names:
        if record.nameID not in RENAMED:
            continue
        text = olds.sub(family, record.toUnicode())
        if family not in text:
            sys.exit('%s: name %d (%r) does not carry the family %r' % (source, record.nameID, text, old))
        record.string = text
    if 'DSIG' in font:
        del font['DSIG']


def main(source, target, family):
    font = TTFont(source, recalcTimestamp=False)  # same input, same bytes
    rename(font, family, source)
    font.save(target)


if __name__ == '__main__':
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
