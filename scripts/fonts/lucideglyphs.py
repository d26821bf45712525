#!/usr/bin/env python3
"""Writes the icon-name table of the Lucide icon font as C++.

Every glyph name of the font's character map, with the code point it is drawn
at, sorted by name so the application can look names up by binary search.

Usage: lucideglyphs.py Lucide.ttf lucideglyphs.cpp
Needs Debian's python3-fonttools (run with /usr/bin/python3).
"""
import sys

from fontTools.ttLib import TTFont


def main(source, target):
    cmap = TTFont(source).getBestCmap()
    glyphs = {}
    for code, name in sorted(cmap.items()):
        if code >= 0xE000:  # the icons sit in the private-use area
            glyphs.setdefault(name, code)  # the first code point of an aliased glyph
    lines = [
        '// Written by scripts/fonts/lucideglyphs.py from Lucide.ttf; do not edit.',
        '#include "core/ui/lucideglyphs.h"',
        '',
        'namespace tessaron {',
        '',
        "std::span<const LucideGlyph> lucideGlyphs()",
        "{",
        '    static constexpr LucideGlyph glyphs[] = {',
    ]
    for name in sorted(glyphs):
        lines.append('        {"%s", 0x%04x},' % (name, glyphs[name]))
    lines += ['    };', '    return glyphs;', '}', '', '} // namespace tessaron', '']
    with open(target, 'w') as out:
        out.write('\n'.join(lines))


if __name__ == '__main__':
    main(*sys.argv[1:])
