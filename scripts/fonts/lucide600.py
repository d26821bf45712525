#!/usr/bin/env python3
"""Derives the heavier icon cut "Lucide600" from the Lucide icon font.

Lucide is drawn with a 2-unit stroke on a 24-unit grid. Every outline is
emboldened by FreeType (the same routine as its synthetic bold) so that strokes
come out 2.5 units wide; points keep their count and order, so the glyphs stay
clean TrueType outlines at the same code points.

Usage: lucide600.py Lucide.ttf Lucide600.ttf
Needs Debian's python3-fonttools and python3-freetype.
"""
import ctypes
import sys

import freetype
from fontTools.ttLib import TTFont
from fontTools.ttLib.tables._g_l_y_f import GlyphCoordinates

STROKE_INCREASE = 0.5  # grid units: 2 -> 2.5
FAMILY = 'Lucide600'


def main(source, target):
    font = TTFont(source, recalcTimestamp=False)  # same input, same bytes
    face = freetype.Face(source)
    glyf = font['glyf']
    order = font.getGlyphOrder()
    if face.num_glyphs != len(order):
        sys.exit('%s: FreeType and fontTools disagree on the glyph count' % source)
    strength = round(STROKE_INCREASE / 24 * font['head'].unitsPerEm)
    for index, name in enumerate(order):
        glyph = glyf[name]
        if glyph.numberOfContours <= 0:  # empty or composite
            continue
        face.load_glyph(index, freetype.FT_LOAD_NO_SCALE | freetype.FT_LOAD_NO_HINTING)
        outline = face.glyph.outline
        freetype.raw.FT_Outline_Embolden(ctypes.byref(outline._FT_Outline), strength)
        points = outline.points
        if len(points) != len(glyph.coordinates):
            sys.exit('%s: glyph %s changed its point count' % (source, name))
        glyph.coordinates = GlyphCoordinates(points)
        glyph.recalcBounds(glyf)
    for record in font['name'].names:
        if record.nameID in (1, 3, 4, 6):  # family, unique id, full name, PostScript name
            record.string = FAMILY
    font['OS/2'].usWeightClass = 600
    font.save(target)


if __name__ == '__main__':
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
