#!/usr/bin/env python3
"""Derives a cut of a font whose figures are all of one width.

Qt 6.4 cannot switch on the font feature "tnum", so tabular text draws with a
cut whose character map itself points at the tabular forms: every character
whose glyph the feature's substitutions replace (the figures and the
punctuation, spaces and signs set with them) is mapped to its replacement.
A font without the feature gets tabular figures made here: each figure
becomes a new glyph, a reference to the figure centred in the width of the
widest one, and the figures' characters are mapped to those. Every other
glyph, metric and table stays as it is; the names change as rename.py changes
them.

Usage: tabular.py SOURCE.ttf TARGET.ttf FAMILY
Needs Debian's python3-fonttools (run with /usr/bin/python3).
"""
import sys

from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

from rename import rename

FIGURES = '0123456789'


def tnum_substitutions(font):
    """Glyph to glyph, from the single substitutions of every tnum feature."""
    if 'GSUB' not in font:
        return {}
    gsub = font['GSUB'].table
    mapping = {}
    for record in gsub.FeatureList.FeatureRecord:
        if record.FeatureTag != 'tnum':
            continue
        for index in record.Feature.LookupListIndex:
            lookup = gsub.LookupList.Lookup[index]
            for subtable in lookup.SubTable:
                kind = lookup.LookupType
                if kind == 7:  # extension
                    kind, subtable = subtable.ExtSubTable.LookupType, subtable.ExtSubTable
                if kind != 1:
                    sys.exit('tnum lookup %d is of type %d, not a single substitution' % (index, kind))
                mapping.update(subtable.mapping)
    return mapping


def make_tabular_figures(font):
    """Adds a figure.tf glyph per figure, all as wide as the widest figure."""
    cmap = font.getBestCmap()
    names = [cmap[ord(figure)] for figure in FIGURES]
    glyf, hmtx = font['glyf'], font['hmtx']
    width = max(hmtx[name][0] for name in names)
    gdef = font['GDEF'].table if 'GDEF' in font else None
    classes = gdef.GlyphClassDef.classDefs if gdef and gdef.GlyphClassDef else None
    mapping = {}
    for name in names:
        advance, lsb = hmtx[name]
        shift = (width - advance) // 2
        pen = TTGlyphPen(glyf)
        pen.addComponent(name, (1, 0, 0, 1, shift, 0))
        glyph = pen.glyph()
        tabular = name + '.tf'
        if tabular in glyf:
            sys.exit('the font already has a glyph %s' % tabular)
        glyf[tabular] = glyph  # appended to the glyph order
        glyph.recalcBounds(glyf)
        hmtx[tabular] = (width, lsb + shift)
        if classes is not None and name in classes:
            classes[tabular] = classes[name]
        mapping[name] = tabular
    font.setGlyphOrder(glyf.glyphOrder)
    return mapping


def main(source, target, family):
    font = TTFont(source, recalcTimestamp=False)  # same input, same bytes
    mapping = tnum_substitutions(font) or make_tabular_figures(font)
    for table in font['cmap'].tables:
        if table.format == 14:  # variation sequences map to default glyphs
            continue
        for code, name in list(table.cmap.items()):
            if name in mapping:
                table.cmap[code] = mapping[name]
    cmap = font.getBestCmap()
    if len({font['hmtx'][cmap[ord(figure)]][0] for figure in FIGURES}) != 1:
        sys.exit('%s: the figures of the tabular cut differ in width' % source)
    rename(font, family, source)
    font.save(target)


if __name__ == '__main__':
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
