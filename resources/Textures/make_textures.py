#!/usr/bin/env python3
"""Makes the game's pictures as SVG files, in one bright, rounded style, from code.

    make_textures.py --out DIR     writes the pictures under DIR (DIR/Items/piece_red.svg ...)
    make_textures.py --check DIR   exits 1 when the files under DIR are not what this script makes

Only the Python standard library is used. Words and numbers are drawn from the outlines of the Comfortaa
font (Debian's fonts-comfortaa, SIL Open Font License), read straight from its TrueType file, because the
SVG rasteriser the game uses draws no text. Gradients use userSpaceOnUse coordinates: the rasteriser
draws unitless fractions flat.

Sizes: board and item pictures are 128 pixels per cell; at 100 pixels per unit and the templates' scale
of 0.4 a cell is 0.512 world units. Interface pictures are drawn at their size in canvas units (the
canvas is 480 x 800).
"""

import argparse
import math
import os
import re
import struct
import sys

FONT_FILES = ['/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf']
CELL = 128


# --- Numbers and documents -------------------------------------------------------------------------------

def n(value):
    """A number as short as it can be written, two decimals at most."""
    text = ('%.2f' % value).rstrip('0').rstrip('.')
    return '0' if text in ('-0', '') else text


def svg(width, height, body, defs=''):
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">'
             % (n(width), n(height), n(width), n(height))]
    if defs:
        parts.append('<defs>%s</defs>' % defs)
    parts.append(body)
    parts.append('</svg>\n')
    return '\n'.join(parts)


def linear(ident, x1, y1, x2, y2, stops):
    s = ''.join('<stop offset="%s%%" stop-color="%s"/>' % (n(o), c) for o, c in stops)
    return ('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s'
            '</linearGradient>' % (ident, n(x1), n(y1), n(x2), n(y2), s))


def radial(ident, cx, cy, r, stops, fx=None, fy=None):
    s = ''.join('<stop offset="%s%%" stop-color="%s" stop-opacity="%s"/>' % (n(o), c, n(a)) for o, c, a in stops)
    focus = ' fx="%s" fy="%s"' % (n(fx), n(fy)) if fx is not None else ''
    return ('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s"%s>%s</radialGradient>'
            % (ident, n(cx), n(cy), n(r), focus, s))


def path(d, fill='none', stroke=None, width=0, opacity=1, extra=''):
    attrs = ['d="%s"' % d, 'fill="%s"' % fill]
    if stroke:
        attrs += ['stroke="%s"' % stroke, 'stroke-width="%s"' % n(width), 'stroke-linejoin="round"',
                  'stroke-linecap="round"']
    if opacity != 1:
        attrs.append('opacity="%s"' % n(opacity))
    if extra:
        attrs.append(extra)
    return '<path %s/>' % ' '.join(attrs)


def circle(cx, cy, r, fill='none', stroke=None, width=0, opacity=1):
    attrs = ['cx="%s" cy="%s" r="%s" fill="%s"' % (n(cx), n(cy), n(r), fill)]
    if stroke:
        attrs.append('stroke="%s" stroke-width="%s"' % (stroke, n(width)))
    if opacity != 1:
        attrs.append('opacity="%s"' % n(opacity))
    return '<circle %s/>' % ' '.join(attrs)


def rect(x, y, w, h, rx=0, fill='none', stroke=None, width=0, opacity=1):
    attrs = ['x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"' % (n(x), n(y), n(w), n(h), n(rx), fill)]
    if stroke:
        attrs.append('stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (stroke, n(width)))
    if opacity != 1:
        attrs.append('opacity="%s"' % n(opacity))
    return '<rect %s/>' % ' '.join(attrs)


def group(body, transform):
    return '<g transform="%s">%s</g>' % (transform, body)


def polygon_d(points):
    return 'M' + ' L'.join('%s,%s' % (n(x), n(y)) for x, y in points) + ' Z'


def star_points(cx, cy, outer, inner, tips, first=-90):
    """The corners of a star around (cx, cy): `tips` points at radius `outer`, the dips between them at
    `inner`, the first tip at `first` degrees (straight up by default; y down)."""
    step = 180 / tips
    points = []
    for k in range(2 * tips):
        radius = outer if k % 2 == 0 else inner
        angle = math.radians(first + step * k)
        points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return points


def unit_path(commands, cx, cy, r, turn=0.0):
    """A path given in unit coordinates (-1..1, y down), placed at (cx, cy) with radius r, turned by `turn`
    degrees. `commands` is a list of (letter, [x, y, ...]) with C, L, M, Z."""
    cs, sn = math.cos(math.radians(turn)), math.sin(math.radians(turn))
    out = []
    for letter, values in commands:
        coords = []
        for i in range(0, len(values), 2):
            x, y = values[i], values[i + 1]
            coords.append('%s,%s' % (n(cx + r * (x * cs - y * sn)), n(cy + r * (x * sn + y * cs))))
        out.append(letter + ' '.join(coords))
    return ' '.join(out)


# --- Font outlines ---------------------------------------------------------------------------------------

class Font:
    """The glyph outlines and advances of a TrueType font (quadratic outlines), enough to draw words."""

    def __init__(self, file):
        self.data = open(file, 'rb').read()
        d = self.data
        count = struct.unpack('>H', d[4:6])[0]
        self.tables = {}
        for i in range(count):
            tag, _, offset, length = struct.unpack('>4sIII', d[12 + 16 * i:28 + 16 * i])
            self.tables[tag.decode('latin-1')] = offset
        head = self.tables['head']
        self.units = struct.unpack('>H', d[head + 18:head + 20])[0]
        self.long_offsets = struct.unpack('>h', d[head + 50:head + 52])[0] == 1
        hhea = self.tables['hhea']
        self.ascent, self.descent = struct.unpack('>hh', d[hhea + 4:hhea + 8])
        self.metric_count = struct.unpack('>H', d[hhea + 34:hhea + 36])[0]
        self.glyph_count = struct.unpack('>H', d[self.tables['maxp'] + 4:self.tables['maxp'] + 6])[0]
        self.cmap = self._read_cmap()

    def _read_cmap(self):
        d = self.data
        base = self.tables['cmap']
        count = struct.unpack('>H', d[base + 2:base + 4])[0]
        for i in range(count):
            platform, encoding, offset = struct.unpack('>HHI', d[base + 4 + 8 * i:base + 12 + 8 * i])
            if platform == 3 and encoding == 1 and struct.unpack('>H', d[base + offset:base + offset + 2])[0] == 4:
                return self._format4(base + offset)
        raise ValueError('no Unicode character map')

    def _format4(self, at):
        d = self.data
        segments = struct.unpack('>H', d[at + 6:at + 8])[0] // 2
        ends = struct.unpack('>%dH' % segments, d[at + 14:at + 14 + 2 * segments])
        starts_at = at + 16 + 2 * segments
        starts = struct.unpack('>%dH' % segments, d[starts_at:starts_at + 2 * segments])
        deltas = struct.unpack('>%dh' % segments, d[starts_at + 2 * segments:starts_at + 4 * segments])
        ranges_at = starts_at + 4 * segments
        ranges = struct.unpack('>%dH' % segments, d[ranges_at:ranges_at + 2 * segments])
        table = {}
        for s in range(segments):
            for code in range(starts[s], ends[s] + 1):
                if code > 0x7E or code < 0x20:
                    continue
                if ranges[s] == 0:
                    glyph = (code + deltas[s]) & 0xFFFF
                else:
                    where = ranges_at + 2 * s + ranges[s] + 2 * (code - starts[s])
                    glyph = struct.unpack('>H', d[where:where + 2])[0]
                    if glyph:
                        glyph = (glyph + deltas[s]) & 0xFFFF
                table[chr(code)] = glyph
        return table

    def advance(self, glyph):
        hmtx = self.tables['hmtx']
        index = min(glyph, self.metric_count - 1)
        return struct.unpack('>H', self.data[hmtx + 4 * index:hmtx + 4 * index + 2])[0]

    def _glyph_range(self, glyph):
        loca = self.tables['loca']
        d = self.data
        if self.long_offsets:
            a, b = struct.unpack('>II', d[loca + 4 * glyph:loca + 4 * glyph + 8])
        else:
            a, b = [2 * v for v in struct.unpack('>HH', d[loca + 2 * glyph:loca + 2 * glyph + 4])]
        return self.tables['glyf'] + a, b - a

    def contours(self, glyph):
        """Contours as lists of (x, y, on_curve) in font units, y up."""
        at, length = self._glyph_range(glyph)
        if length == 0:
            return []
        d = self.data
        count = struct.unpack('>h', d[at:at + 2])[0]
        if count < 0:
            return self._composite(at + 10)
        ends = struct.unpack('>%dH' % count, d[at + 10:at + 10 + 2 * count])
        points = ends[-1] + 1
        p = at + 10 + 2 * count
        instructions = struct.unpack('>H', d[p:p + 2])[0]
        p += 2 + instructions
        flags = []
        while len(flags) < points:
            flag = d[p]
            p += 1
            flags.append(flag)
            if flag & 8:
                repeat = d[p]
                p += 1
                flags.extend([flag] * repeat)
        xs, ys = [], []
        for axis, short_bit, same_bit, values in ((0, 2, 16, xs), (1, 4, 32, ys)):
            value = 0
            for flag in flags:
                if flag & short_bit:
                    delta = d[p]
                    p += 1
                    value += delta if flag & same_bit else -delta
                elif not flag & same_bit:
                    value += struct.unpack('>h', d[p:p + 2])[0]
                    p += 2
                values.append(value)
        contours, start = [], 0
        for end in ends:
            contours.append([(xs[i], ys[i], bool(flags[i] & 1)) for i in range(start, end + 1)])
            start = end + 1
        return contours

    def _composite(self, p):
        d = self.data
        out = []
        while True:
            flags, glyph = struct.unpack('>HH', d[p:p + 4])
            p += 4
            if flags & 1:
                dx, dy = struct.unpack('>hh', d[p:p + 4])
                p += 4
            else:
                dx, dy = struct.unpack('>bb', d[p:p + 2])
                p += 2
            scale = 1.0
            if flags & 8:
                scale = struct.unpack('>h', d[p:p + 2])[0] / 16384
                p += 2
            elif flags & 0x40:
                p += 4
            elif flags & 0x80:
                p += 8
            for contour in self.contours(glyph):
                out.append([(x * scale + dx, y * scale + dy, on) for x, y, on in contour])
            if not flags & 0x20:
                return out

    def outline(self, text, size, x, baseline, letter_spacing=0.0):
        """The SVG path of a line of text starting at x on the baseline (y down), and its width."""
        scale = size / self.units
        pen = 0.0
        parts = []
        for ch in text:
            glyph = self.cmap.get(ch, 0)
            for contour in self.contours(glyph):
                parts.append(self._contour_d(contour, x + pen, baseline, scale))
            pen += self.advance(glyph) * scale + letter_spacing
        return ' '.join(parts), pen - letter_spacing

    @staticmethod
    def _contour_d(contour, ox, oy, scale):
        pts = [(ox + px * scale, oy - py * scale, on) for px, py, on in contour]
        if not pts:
            return ''
        # Start on an on-curve point (or between two off-curve ones).
        start = next((i for i, p in enumerate(pts) if p[2]), None)
        if start is None:
            a, b = pts[0], pts[1]
            pts.insert(0, ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2, True))
            start = 0
        pts = pts[start:] + pts[:start]
        out = ['M%s,%s' % (n(pts[0][0]), n(pts[0][1]))]
        i = 1
        count = len(pts)
        while i <= count:
            p = pts[i % count]
            if p[2]:
                out.append('L%s,%s' % (n(p[0]), n(p[1])))
                i += 1
                continue
            q = pts[(i + 1) % count]
            if q[2]:
                end = q
                i += 2
            else:
                end = ((p[0] + q[0]) / 2, (p[1] + q[1]) / 2, True)
                i += 1
            out.append('Q%s,%s %s,%s' % (n(p[0]), n(p[1]), n(end[0]), n(end[1])))
        out.append('Z')
        return ' '.join(out)


def load_font():
    for file in FONT_FILES:
        if os.path.isfile(file):
            return Font(file)
    sys.exit('make_textures: the Comfortaa font is missing (apt-get install fonts-comfortaa)')


# --- Palette ---------------------------------------------------------------------------------------------
# Piece colours by index, as levels number them. Each colour has its own shape too, so the board reads
# without colour.

COLOURS = [
    # name, shape, light, base, dark, outline
    ('red', 'heart', '#ffa3ab', '#ff4f5e', '#d21f3c', '#8a1028'),
    ('yellow', 'star', '#fff3a8', '#ffd23f', '#eea000', '#9a5a00'),
    ('green', 'leaf', '#b4f7ab', '#52d66b', '#1f9e48', '#0e6a2e'),
    ('blue', 'drop', '#aee0ff', '#3fa9f5', '#1769c9', '#0b3f86'),
    ('purple', 'gem', '#e0c0ff', '#b06bff', '#7a35d6', '#4b1a94'),
    ('orange', 'round', '#ffd596', '#ff9a2e', '#e0620b', '#96380a'),
]

INK = '#3d2a5c'        # outlines of interface art
CREAM = '#fff6e0'
GOLD_LIGHT, GOLD, GOLD_DARK = '#fff1a8', '#ffc531', '#e08a00'
SKY_LIGHT, SKY, SKY_DARK = '#bfe8ff', '#62c2ff', '#2f86d8'
BERRY_LIGHT, BERRY, BERRY_DARK = '#ffb6d9', '#ff6fae', '#d63b80'


# --- Piece shapes (unit coordinates, y down) ----------------------------------------------------------------

def shape_path(shape, cx, cy, r):
    if shape == 'heart':
        return unit_path([('M', [0, 0.92]), ('C', [-0.4, 0.62, -1, 0.2, -1, -0.3]),
                          ('C', [-1, -0.78, -0.55, -0.98, -0.26, -0.88]), ('C', [-0.1, -0.82, 0, -0.68, 0, -0.58]),
                          ('C', [0, -0.68, 0.1, -0.82, 0.26, -0.88]), ('C', [0.55, -0.98, 1, -0.78, 1, -0.3]),
                          ('C', [1, 0.2, 0.4, 0.62, 0, 0.92]), ('Z', [])], cx, cy + 0.04 * r, r)
    if shape == 'star':
        return polygon_d(star_points(cx, cy + 0.08 * r, r * 1.0, r * 0.5, 5))
    if shape == 'leaf':
        return unit_path([('M', [0, -1.02]), ('C', [0.78, -0.55, 0.78, 0.55, 0, 1.02]),
                          ('C', [-0.78, 0.55, -0.78, -0.55, 0, -1.02]), ('Z', [])], cx, cy, r, 45)
    if shape == 'drop':
        return unit_path([('M', [0, -1]), ('C', [0.2, -0.68, 0.82, -0.14, 0.82, 0.3]),
                          ('C', [0.82, 0.76, 0.45, 1, 0, 1]), ('C', [-0.45, 1, -0.82, 0.76, -0.82, 0.3]),
                          ('C', [-0.82, -0.14, -0.2, -0.68, 0, -1]), ('Z', [])], cx, cy, r)
    if shape == 'gem':
        return unit_path([('M', [-0.52, -0.78]), ('L', [0.52, -0.78, 0.98, -0.22, 0, 0.96, -0.98, -0.22]),
                          ('Z', [])], cx, cy, r)
    if shape == 'round':
        return unit_path([('M', [0, -0.9]), ('C', [0.5, -0.9, 0.9, -0.5, 0.9, 0]), ('C', [0.9, 0.5, 0.5, 0.9, 0, 0.9]),
                          ('C', [-0.5, 0.9, -0.9, 0.5, -0.9, 0]), ('C', [-0.9, -0.5, -0.5, -0.9, 0, -0.9]), ('Z', [])],
                         cx, cy, r)
    raise ValueError(shape)


def shape_details(shape, cx, cy, r, colour):
    """What makes each shape read at a glance: the star's centre, the leaf's vein, the gem's facets, the
    orange's leaf."""
    light, outline = colour[2], colour[5]
    if shape == 'leaf':
        vein = unit_path([('M', [0, -0.7]), ('L', [0, 0.72])], cx, cy, r, 45)
        return path(vein, stroke=outline, width=4, opacity=0.45)
    if shape == 'gem':
        facets = unit_path([('M', [-0.98, -0.22]), ('L', [0.98, -0.22]), ('M', [-0.52, -0.78]), ('L', [-0.26, -0.22]),
                            ('L', [0, 0.96]), ('L', [0.26, -0.22]), ('L', [0.52, -0.78])], cx, cy, r)
        return path(facets, stroke=light, width=3, opacity=0.7)
    if shape == 'round':
        leaf = unit_path([('M', [0.02, -0.86]), ('C', [0.2, -1.18, 0.55, -1.2, 0.62, -1.06]),
                          ('C', [0.45, -0.86, 0.22, -0.8, 0.02, -0.86]), ('Z', [])], cx, cy, r)
        return path(leaf, fill='#58c94f', stroke='#2c7a2a', width=3) + circle(cx + 0.3 * r, cy + 0.28 * r, 0.05 * r,
                                                                             fill=outline, opacity=0.25)
    if shape == 'star':
        return circle(cx, cy + 0.08 * r, 0.16 * r, fill=light, opacity=0.6)
    return ''


def piece(index, cx=CELL / 2, cy=CELL / 2, r=46, ident='p'):
    """A coloured piece: soft shadow, dark outline, gradient body, shine."""
    colour = COLOURS[index]
    name, shape, light, base, dark, outline = colour
    d = shape_path(shape, cx, cy, r)
    defs = linear(ident + 'body', 0, cy - r, 0, cy + r, [(0, light), (45, base), (100, dark)])
    body = [
        path(shape_path(shape, cx + 2, cy + 5, r), fill='#000000', opacity=0.18),
        path(d, fill=outline, stroke=outline, width=9),
        path(d, fill='url(#%sbody)' % ident, stroke=dark, width=2),
        shape_details(shape, cx, cy, r, colour),
        '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#ffffff" opacity="0.55" transform="rotate(-30 %s %s)"/>'
        % (n(cx - 0.3 * r), n(cy - 0.38 * r), n(0.26 * r), n(0.13 * r), n(cx - 0.3 * r), n(cy - 0.38 * r)),
        circle(cx + 0.02 * r, cy - 0.5 * r, 0.06 * r, fill='#ffffff', opacity=0.8),
    ]
    return defs, ''.join(body)


def cell_svg(defs, body):
    return svg(CELL, CELL, body, defs)


# --- Items -----------------------------------------------------------------------------------------------

def arrow_band(horizontal):
    """The stripe's mark: a white band with arrow heads pointing along the cleared line."""
    c = CELL / 2
    band = rect(c - 42, c - 8, 84, 16, rx=8, fill='#ffffff', stroke=INK, width=3)
    heads = []
    for sign in (-1, 1):
        tip = c + sign * 60
        heads.append(polygon_d([(tip, c), (tip - sign * 16, c - 14), (tip - sign * 16, c + 14)]))
    arrows = ''.join(path(h, fill='#ffffff', stroke=INK, width=3) for h in heads)
    mark = band + arrows + rect(c - 36, c - 3, 72, 6, rx=3, fill='#fff7b0')
    return mark if horizontal else group(mark, 'rotate(90 %s %s)' % (n(c), n(c)))


def stripe(index, horizontal):
    defs, body = piece(index)
    return cell_svg(defs, body + arrow_band(horizontal))


def bomb(index):
    return cell_svg(*bomb_parts(index))


def bomb_parts(index, ident='p'):
    defs, body = piece(index, ident=ident)
    c = CELL / 2
    defs += radial('bombcore', c - 6, c - 2, 26, [(0, '#6b6b8a', 1), (100, '#1d1b2e', 1)], c - 8, c - 8)
    mark = (path('M%s,%s Q%s,%s %s,%s' % (n(c + 10), n(c - 16), n(c + 20), n(c - 34), n(c + 32), n(c - 30)),
                 stroke='#7a4a1a', width=5) +
            circle(c, c + 4, 22, fill='url(#bombcore)', stroke='#ffffff', width=4) +
            rect(c + 4, c - 22, 12, 9, rx=2, fill='#4a4a66', stroke='#ffffff', width=2) +
            circle(c - 8, c - 4, 5, fill='#ffffff', opacity=0.6) +
            spark_star(c + 33, c - 31, 11, '#ffe14a', '#ff7a00'))
    return defs, body + mark


def spark_star(cx, cy, r, fill, stroke):
    return path(polygon_d(star_points(cx, cy, r, r * 0.4, 4)), fill=fill, stroke=stroke, width=2)


def bubble(index):
    """The colour-changing piece: the piece inside a rainbow bubble."""
    c = CELL / 2
    defs, body = piece(index, r=36)
    defs += linear('rainbow', 8, 8, 120, 120, [(0, '#ff5e7e'), (20, '#ffb03a'), (40, '#ffe94a'), (60, '#5fe07a'),
                                               (80, '#4fb6ff'), (100, '#b06bff')])
    ring = (circle(c, c, 58, stroke='url(#rainbow)', width=7) +
            circle(c, c, 58, fill='#ffffff', opacity=0.12) +
            path('M%s,%s A44,44 0 0 1 %s,%s' % (n(c - 40), n(c - 22), n(c - 18), n(c - 42)), stroke='#ffffff',
                 width=6, opacity=0.8))
    return cell_svg(defs, body + ring)


def plus_moves(index, font):
    """The extra-moves piece: the piece with a +5 badge."""
    defs, body = piece(index, r=44)
    # White on a deep green, unoutlined like the countdown's count: an outline eats the small glyphs.
    d, width = font.outline('+5', 34, 0, 0)
    bx, by = 88, 90
    w = max(44, width + 18)
    badge = (rect(bx - w / 2, by - 20, w, 40, rx=20, fill='#1e9e47', stroke='#ffffff', width=4) +
             path(d, fill='#ffffff', extra='transform="translate(%s %s)"' % (n(bx - width / 2), n(by + 12))))
    return cell_svg(defs, body + badge)


def countdown(index):
    """The countdown piece: the piece with a clock ring; the count itself is its own sprite."""
    c = CELL / 2
    defs, body = piece(index, r=40)
    ticks = []
    for k in range(12):
        a = math.radians(30 * k)
        ticks.append('M%s,%s L%s,%s' % (n(c + 55 * math.sin(a)), n(c - 55 * math.cos(a)),
                                        n(c + 59 * math.sin(a)), n(c - 59 * math.cos(a))))
    ring = circle(c, c, 57, stroke=INK, width=11) + circle(c, c, 57, stroke=GOLD, width=7)
    return cell_svg(defs, ring + path(' '.join(ticks), stroke=INK, width=2.5) + body)


def count_badge(count, font):
    """A count sprite of the countdown piece, drawn over its lower right."""
    text = str(count)
    d, width = font.outline(text, 34, 0, 0)
    bx, by = 90, 92
    w = max(44, width + 18)
    badge = (rect(bx - w / 2, by - 20, w, 40, rx=20, fill='#ff4f5e', stroke='#ffffff', width=4) +
             path(d, fill='#ffffff', extra='transform="translate(%s %s)"' % (n(bx - width / 2), n(by + 12))))
    return svg(CELL, CELL, badge)


def colorful():
    return cell_svg(*colorful_parts())


def colorful_parts():
    c = CELL / 2
    wedges = []
    for k, colour in enumerate(COLOURS):
        a0, a1 = math.radians(60 * k - 90), math.radians(60 * (k + 1) - 90)
        wedges.append(path('M%s,%s L%s,%s A46,46 0 0 1 %s,%s Z' % (n(c), n(c), n(c + 46 * math.cos(a0)),
                                                                   n(c + 46 * math.sin(a0)), n(c + 46 * math.cos(a1)),
                                                                   n(c + 46 * math.sin(a1))), fill=colour[3]))
    defs = radial('gloss', c - 14, c - 18, 50, [(0, '#ffffff', 0.85), (45, '#ffffff', 0.15), (100, '#ffffff', 0)])
    body = (circle(c + 2, c + 5, 50, fill='#000000', opacity=0.18) + circle(c, c, 50, fill=INK) + ''.join(wedges) +
            circle(c, c, 46, fill='url(#gloss)') + circle(c, c, 14, fill='#ffffff', stroke=INK, width=3) +
            spark_star(c + 30, c - 34, 12, '#ffffff', '#ffd23f') + spark_star(c - 36, c + 30, 8, '#ffffff', '#ffd23f'))
    return defs, body


def farm(charge):
    """The farm by charge: a nest that fills with eggs."""
    c = CELL / 2
    defs = linear('nest', 0, 70, 0, 112, [(0, '#d9a25c'), (100, '#8a5526')])
    body = [circle(c + 2, c + 10, 50, fill='#000000', opacity=0.15)]
    eggs = [(c, 64), (c - 22, 70), (c + 22, 70)][:charge]
    for x, y in eggs:
        body.append('<ellipse cx="%s" cy="%s" rx="15" ry="19" fill="#fffaf0" stroke="#c9a46a" stroke-width="3"/>'
                    % (n(x), n(y)))
        body.append('<ellipse cx="%s" cy="%s" rx="5" ry="7" fill="#ffffff"/>' % (n(x - 5), n(y - 7)))
    body.append(path('M14,76 Q64,66 114,76 L104,108 Q64,120 24,108 Z', fill='url(#nest)', stroke='#5e3514',
                     width=4))
    for k in range(5):
        y = 84 + 5 * k
        body.append(path('M%s,%s Q64,%s %s,%s' % (n(20 + 2 * k), n(y), n(y - 6), n(108 - 2 * k), n(y)),
                         stroke='#5e3514', width=2, opacity=0.5))
    for k in range(charge):
        body.append(spark_star(28 + 36 * k, 24, 9, '#ffe14a', '#e08a00'))
    return cell_svg(defs, ''.join(body))


def stone_block(hp, family):
    """Blockers by hit points: every hit point is one pip, and the block looks thicker with more."""
    c = CELL / 2
    styles = {
        'stone': [('#e4e4ee', '#b8b8c8', '#7d7d92'), ('#e8dcc4', '#c4ad86', '#8a7352'),
                  ('#d9c0a8', '#a8805f', '#6e4c33'), ('#c8d0dc', '#8a98ae', '#56627a'),
                  ('#b8a8c8', '#7d6896', '#4a3a66')],
        'move_stone': [('#f5d9a8', '#d9a25c', '#9a6a2e'), ('#eec58a', '#c4843a', '#84521a'),
                       ('#e0b070', '#a86a24', '#6a3e10')],
        'two_stone': [('#ffc2a8', '#e8795a', '#a8432a'), ('#f0a080', '#c4553a', '#84301a')],
        'strong_stone': [('#e8f0f8', '#aebccc', '#6a7a8e'), ('#d0dcea', '#8a9bb2', '#4e5e74'),
                         ('#b8c6d8', '#6e8098', '#38465a')],
    }
    light, base, dark = styles[family][hp - 1]
    defs = linear('block', 0, 14, 0, 114, [(0, light), (55, base), (100, dark)])
    body = [rect(12, 16, 108, 106, rx=20, fill='#000000', opacity=0.18),
            rect(10, 10, 108, 106, rx=20, fill='url(#block)', stroke=dark, width=5)]
    if family == 'stone':
        body.append(path('M26,40 Q40,28 58,34 M74,30 Q92,26 100,42 M30,84 Q46,94 62,86 M78,90 Q92,84 98,70',
                         stroke=dark, width=4, opacity=0.55))
        for k in range(hp - 1):
            inset = 10 + 7 * (k + 1)
            body.append(rect(inset, inset, 128 - 2 * inset, 126 - 2 * inset, rx=max(6, 20 - 4 * k),
                             stroke=light, width=2.5, opacity=0.6))
    elif family == 'move_stone':
        for x in (28, 64, 100):
            body.append(path('M%s,18 L%s,108' % (n(x), n(x)), stroke=dark, width=3, opacity=0.5))
        body.append(path('M18,18 L110,108 M110,18 L18,108', stroke=dark, width=6, opacity=0.7))
        body.append(rect(10, 10, 108, 106, rx=20, stroke=light, width=3, opacity=0.6))
    elif family == 'two_stone':
        for y in (44, 78):
            body.append(path('M12,%s L116,%s' % (n(y), n(y)), stroke=light, width=4, opacity=0.8))
        for x, y0, y1 in ((64, 12, 44), (38, 44, 78), (90, 44, 78), (64, 78, 114)):
            body.append(path('M%s,%s L%s,%s' % (n(x), n(y0), n(x), n(y1)), stroke=light, width=4, opacity=0.8))
    else:
        for x, y in ((24, 24), (104, 24), (24, 102), (104, 102)):
            body.append(circle(x, y, 6, fill=light, stroke=dark, width=2))
        body.append(rect(26, 30, 76, 66, rx=10, stroke=light, width=3, opacity=0.7))
    body.append(rect(20, 16, 88, 14, rx=7, fill='#ffffff', opacity=0.35))
    # The pips: how many hits are left, readable without colour.
    spacing = 16
    start = c - spacing * (hp - 1) / 2
    for k in range(hp):
        body.append(circle(start + spacing * k, 100, 5.5, fill='#ffffff', stroke=dark, width=2.5))
    return cell_svg(defs, ''.join(body))


def lock():
    """A cover: chains across the cell and a padlock; the piece under it stays visible."""
    c = CELL / 2
    chain = []
    for k in range(-3, 4):
        for sign in (-1, 1):
            x = c + 15 * k
            y = c + sign * 15 * k
            chain.append('<ellipse cx="%s" cy="%s" rx="11" ry="6" fill="none" stroke="#8a94a6" stroke-width="5" '
                         'transform="rotate(%s %s %s)"/>' % (n(x), n(y), n(45 * sign), n(x), n(y)))
    defs = linear('lockbody', 0, 58, 0, 100, [(0, GOLD_LIGHT), (50, GOLD), (100, GOLD_DARK)])
    padlock = (path('M48,64 L48,50 A16,16 0 0 1 80,50 L80,64', stroke='#6a7384', width=8) +
               rect(38, 60, 52, 42, rx=10, fill='url(#lockbody)', stroke='#8a5200', width=4) +
               circle(c, 78, 6, fill='#8a5200') + rect(c - 2.5, 80, 5, 12, rx=2, fill='#8a5200'))
    return cell_svg(defs, ''.join(chain) + padlock)


def splat(cx, cy, r, bumps, phase):
    """A round blob with soft bumps along its edge."""
    points = []
    steps = bumps * 4
    for k in range(steps):
        a = 2 * math.pi * k / steps
        radius = r * (1 + 0.14 * math.sin(bumps * a + phase))
        points.append((cx + radius * math.cos(a), cy + radius * math.sin(a)))
    d = 'M%s,%s' % (n((points[-1][0] + points[0][0]) / 2), n((points[-1][1] + points[0][1]) / 2))
    for k, p in enumerate(points):
        q = points[(k + 1) % steps]
        d += ' Q%s,%s %s,%s' % (n(p[0]), n(p[1]), n((p[0] + q[0]) / 2), n((p[1] + q[1]) / 2))
    return d + ' Z'


def oil(hp):
    """An overlay of oil by hit points: more of the cell covered, the piece shows through."""
    blobs = [(64, 64, 36, 5, 0.3), (34, 38, 20, 4, 1.1), (96, 92, 22, 4, 2.0), (98, 34, 16, 3, 0.7),
             (32, 96, 18, 3, 2.6)][:1 + 2 * (hp - 1)]
    body = []
    for x, y, r, bumps, phase in blobs:
        body.append(path(splat(x, y, r + 4, bumps, phase), fill='#140e22', opacity=0.45))
    for x, y, r, bumps, phase in blobs:
        body.append(path(splat(x, y, r, bumps, phase), fill='#3a2c55', opacity=0.55))
        body.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#c9b8ff" opacity="0.5" transform="rotate(-25 %s %s)"/>'
                    % (n(x - r * 0.35), n(y - r * 0.42), n(r * 0.32), n(r * 0.14), n(x - r * 0.35), n(y - r * 0.42)))
    return cell_svg('', ''.join(body))


def ice(hp):
    """A floor of ice under the piece; two layers look thicker and frostier."""
    defs = linear('ice', 0, 0, CELL, CELL, [(0, '#e8f9ff'), (50, '#9fdcf5'), (100, '#5fb4e0')])
    body = [rect(4, 4, 120, 120, rx=14, fill='url(#ice)', stroke='#ffffff', width=4, opacity=0.9 if hp > 1 else 0.7),
            path('M16,30 L40,16 M18,60 L58,20 M70,110 L110,70 M96,112 L112,96', stroke='#ffffff', width=4, opacity=0.8)]
    if hp > 1:
        body.append(rect(14, 14, 100, 100, rx=10, stroke='#ffffff', width=3, opacity=0.7))
        body.append(path('M30,84 L46,70 L52,86 L70,74 M84,40 L94,52 L106,44', stroke='#3f94c8', width=3, opacity=0.6))
    return cell_svg(defs, ''.join(body))


def virus():
    """The spreading blocker: a square of chocolate."""
    defs = linear('choco', 0, 12, 0, 116, [(0, '#a8693e'), (100, '#5a2e16')])
    body = [rect(12, 16, 108, 106, rx=16, fill='#000000', opacity=0.18),
            rect(10, 10, 108, 106, rx=16, fill='url(#choco)', stroke='#3e1c0a', width=5)]
    for x in (22, 66):
        for y in (22, 66):
            body.append(rect(x, y, 40, 38, rx=8, fill='#7a4222', stroke='#c48858', width=3))
            body.append(rect(x + 6, y + 5, 22, 6, rx=3, fill='#d9a276', opacity=0.6))
    return cell_svg(defs, ''.join(body))


def exit_piece(kind):
    """The pieces that must be brought to the exits: a gift (1) and a crown (2)."""
    c = CELL / 2
    if kind == 1:
        defs = linear('gift', 0, 40, 0, 112, [(0, BERRY_LIGHT), (50, BERRY), (100, BERRY_DARK)])
        body = (rect(22, 50, 84, 62, rx=10, fill='url(#gift)', stroke='#8a1a4e', width=5) +
                rect(16, 38, 96, 22, rx=8, fill=BERRY, stroke='#8a1a4e', width=5) +
                rect(c - 8, 38, 16, 74, fill=GOLD, stroke=GOLD_DARK, width=3) +
                path('M64,38 C50,14 28,22 40,36 Z M64,38 C78,14 100,22 88,36 Z', fill=GOLD, stroke=GOLD_DARK,
                     width=4))
    else:
        defs = linear('crown', 0, 30, 0, 104, [(0, GOLD_LIGHT), (50, GOLD), (100, GOLD_DARK)])
        body = (path(polygon_d([(18, 96), (14, 40), (40, 62), (64, 26), (88, 62), (114, 40), (110, 96)]),
                     fill='url(#crown)', stroke='#8a5200', width=5) +
                rect(16, 92, 96, 16, rx=6, fill=GOLD_DARK, stroke='#8a5200', width=4) +
                circle(64, 70, 9, fill='#3fa9f5', stroke='#ffffff', width=3) +
                circle(36, 78, 6, fill='#ff4f5e', stroke='#ffffff', width=2) +
                circle(92, 78, 6, fill='#52d66b', stroke='#ffffff', width=2))
    shadow = '<ellipse cx="66" cy="114" rx="44" ry="8" fill="#000000" opacity="0.15"/>'
    return cell_svg(defs, shadow + body)


def fence(vertical):
    """A fence along the middle of the picture, upright (vertical) or across: the game places a border item
    half a cell towards its border, so the middle line is the border itself; mirrored it is the same."""
    posts = []
    rail = []
    if vertical:
        for y in (10, 64, 118):
            posts.append(rect(58, y - 8, 12, 16, rx=4, fill='#c4843a', stroke='#6a3e10', width=3))
        rail.append(rect(60, 4, 8, 120, rx=4, fill='#e8b070', stroke='#6a3e10', width=3))
    else:
        for x in (10, 64, 118):
            posts.append(rect(x - 8, 58, 16, 12, rx=4, fill='#c4843a', stroke='#6a3e10', width=3))
        rail.append(rect(4, 60, 120, 8, rx=4, fill='#e8b070', stroke='#6a3e10', width=3))
    return cell_svg('', ''.join(rail + posts))


# --- Board -----------------------------------------------------------------------------------------------

def board_cell(dark):
    fill = '#d7e7fb' if dark else '#eaf3ff'
    edge = '#c4d8f2' if dark else '#dbe9fb'
    return cell_svg('', rect(0, 0, CELL, CELL, fill=fill) + rect(3, 3, CELL - 6, CELL - 6, rx=10, stroke=edge,
                                                                   width=2))


def road(corner):
    """The conveyor road: straight pieces run to the right; the corner comes in at the bottom edge and
    leaves at the right edge. The level's direction turns and mirrors them. The arrows sit on the cell's
    edges, half in each cell, because a piece hides the middle of its cell: between the pieces they show
    which way the road runs."""
    body = [rect(0, 0, CELL, CELL, fill='#e6ddf5')]
    arrows = ['M116,46 L136,64 L116,82']  # across the edge it leaves by, the tail half
    if corner:
        body.append(path('M64,128 Q64,64 128,64', stroke='#8a7aa8', width=76))
        body.append(path('M64,128 Q64,64 128,64', stroke='#b3a6cc', width=60))
        arrows.append('M46,140 L64,120 L82,140')  # across the edge it comes in by, the head half
    else:
        body.append(rect(0, 26, CELL, 76, fill='#8a7aa8'))
        body.append(rect(0, 34, CELL, 60, fill='#b3a6cc'))
        arrows.append('M-12,46 L8,64 L-12,82')
    for arrow in arrows:
        body.append(path(arrow, stroke='#ffffff', width=7))
    return cell_svg('', ''.join(body))


# Board outline: each piece is drawn in a box of one and a half cells centred on its cell (192 x 192; the
# cell is 32..160 inside it), so the band can lie outside the cell's edge.
FRAME_BOX = 192
LO, MID, HI = 32, 96, 160
BAND = 14
FRAME_FILL = '#fff2cf'
FRAME_RIM = '#c98a3a'


def frame_band(x0, y0, x1, y1):
    return rect(x0, y0, x1 - x0, y1 - y0, fill=FRAME_FILL) + rect_edge(x0, y0, x1, y1)


def rect_edge(x0, y0, x1, y1):
    """The band's darker outer rim: the side away from the cell."""
    if y1 <= LO:
        return rect(x0, y0, x1 - x0, 5, fill=FRAME_RIM)
    if y0 >= HI:
        return rect(x0, y1 - 5, x1 - x0, 5, fill=FRAME_RIM)
    if x1 <= LO:
        return rect(x0, y0, 5, y1 - y0, fill=FRAME_RIM)
    return rect(x1 - 5, y0, 5, y1 - y0, fill=FRAME_RIM)


def outer_corner(cx, cy, sx, sy):
    """The rounded outside corner at cell corner (cx, cy); sx, sy point away from the cell."""
    r = BAND
    sweep = 1 if sx * sy > 0 else 0  # around the cell's corner, bulging away from the cell
    body = 'M%s,%s L%s,%s A%s,%s 0 0 %d %s,%s Z' % (n(cx), n(cy), n(cx + sx * r), n(cy), n(r), n(r), sweep, n(cx),
                                                    n(cy + sy * r))
    rim = 'M%s,%s A%s,%s 0 0 %d %s,%s' % (n(cx + sx * (r - 2.5)), n(cy), n(r - 2.5), n(r - 2.5), sweep, n(cx),
                                           n(cy + sy * (r - 2.5)))
    return path(body, fill=FRAME_FILL) + path(rim, stroke=FRAME_RIM, width=5)


def frame_piece(name):
    top = (LO - BAND, LO)
    bottom = (HI, HI + BAND)
    left = (LO - BAND, LO)
    right = (HI, HI + BAND)
    body = []
    if name == 'upLeftFrame':
        body += [frame_band(LO, top[0], MID, top[1]), frame_band(left[0], LO, left[1], MID), outer_corner(LO, LO, -1, -1)]
    elif name == 'upRightFrame':
        body += [frame_band(MID, top[0], HI, top[1]), frame_band(right[0], LO, right[1], MID), outer_corner(HI, LO, 1, -1)]
    elif name == 'bottomLeftFrame':
        body += [frame_band(LO, bottom[0], MID, bottom[1]), frame_band(left[0], MID, left[1], HI),
                 outer_corner(LO, HI, -1, 1)]
    elif name == 'bottomRightFrame':
        body += [frame_band(MID, bottom[0], HI, bottom[1]), frame_band(right[0], MID, right[1], HI),
                 outer_corner(HI, HI, 1, 1)]
    elif name == 'upFrame_1':
        body.append(frame_band(LO, top[0], MID, top[1]))
    elif name == 'upFrame_2':
        body.append(frame_band(MID, top[0], HI, top[1]))
    elif name == 'bottomFrame_1':
        body.append(frame_band(LO, bottom[0], MID, bottom[1]))
    elif name == 'bottomFrame_2':
        body.append(frame_band(MID, bottom[0], HI, bottom[1]))
    elif name == 'leftFrame_1':
        body.append(frame_band(left[0], LO, left[1], MID))
    elif name == 'leftFrame_2':
        body.append(frame_band(left[0], MID, left[1], HI))
    elif name == 'rightFrame_1':
        body.append(frame_band(right[0], LO, right[1], MID))
    elif name == 'rightFrame_2':
        body.append(frame_band(right[0], MID, right[1], HI))
    else:
        raise ValueError(name)
    return svg(FRAME_BOX, FRAME_BOX, ''.join(body))


def inner_corner(name):
    """The inside corner in a missing cell (the box's middle cell) where two existing neighbours meet at
    its named corner: half a band along each of the two edges there, joined by a rounded fillet."""
    cx = LO if 'Left' in name else HI
    cy = LO if name.startswith('up') else HI
    sx = 1 if cx == LO else -1
    sy = 1 if cy == LO else -1
    half = CELL / 2
    f = BAND  # radius of the fillet
    vertical = (min(cx, cx + sx * BAND), min(cy, cy + sy * half), BAND, half)
    horizontal = (min(cx, cx + sx * half), min(cy, cy + sy * BAND), half, BAND)
    # The fillet: the square in the bands' inner corner minus a quarter circle.
    ix, iy = cx + sx * BAND, cy + sy * BAND
    sweep = 1 if sx * sy < 0 else 0
    fillet = 'M%s,%s L%s,%s A%s,%s 0 0 %d %s,%s Z' % (n(ix), n(iy), n(ix + sx * f), n(iy), n(f), n(f), sweep, n(ix),
                                                     n(iy + sy * f))
    rim = 'M%s,%s L%s,%s A%s,%s 0 0 %d %s,%s L%s,%s' % (
        n(cx + sx * half), n(iy - sy * 2.5), n(ix + sx * f), n(iy - sy * 2.5), n(f + 2.5), n(f + 2.5), sweep,
        n(ix - sx * 2.5), n(iy + sy * f), n(ix - sx * 2.5), n(cy + sy * half))
    body = (rect(*vertical, fill=FRAME_FILL) + rect(*horizontal, fill=FRAME_FILL) + path(fillet, fill=FRAME_FILL) +
            path(rim, stroke=FRAME_RIM, width=5))
    return svg(FRAME_BOX, FRAME_BOX, body)


def exit_mark():
    """Placed just above an exit cell's lower edge: arrows pointing out of the board."""
    body = [rect(8, 4, 112, 40, rx=14, fill='#52d66b', stroke='#1f7a3a', width=4)]
    for x in (36, 64, 92):
        body.append(path('M%s,14 L%s,30 L%s,14' % (n(x - 10), n(x), n(x + 10)), stroke='#ffffff', width=6))
    return svg(CELL, 48, ''.join(body))


def warp_gate():
    defs = radial('portal', 64, 24, 60, [(0, '#ffffff', 1), (35, '#d7a8ff', 0.95), (75, '#8a4dff', 0.85),
                                         (100, '#4b1a94', 0.0)])
    body = ('<ellipse cx="64" cy="24" rx="60" ry="20" fill="url(#portal)"/>'
            '<ellipse cx="64" cy="24" rx="52" ry="14" fill="none" stroke="#ffffff" stroke-width="3" opacity="0.7"/>'
            '<ellipse cx="64" cy="24" rx="30" ry="7" fill="none" stroke="#f0dcff" stroke-width="3" opacity="0.8"/>')
    return svg(CELL, 48, body, defs)


def selection():
    body = (rect(4, 4, 120, 120, rx=18, stroke='#ffffff', width=8) + rect(4, 4, 120, 120, rx=18, stroke=GOLD, width=4))
    return cell_svg('', body)


# --- Effects: white or pale pictures the particle systems tint --------------------------------------------

def soft_glow(size, colour='#ffffff'):
    c = size / 2
    defs = radial('glow', c, c, c, [(0, colour, 1), (40, colour, 0.55), (100, colour, 0)])
    return svg(size, size, circle(c, c, c, fill='url(#glow)'), defs)


def sparkle():
    c = 32
    defs = radial('core', c, c, 14, [(0, '#ffffff', 1), (100, '#ffffff', 0)])
    star = path('M32,2 Q36,28 62,32 Q36,36 32,62 Q28,36 2,32 Q28,28 32,2 Z', fill='#ffffff')
    return svg(64, 64, star + circle(c, c, 14, fill='url(#core)'), defs)


def shard():
    return svg(32, 32, path(polygon_d([(16, 2), (30, 12), (24, 30), (6, 26), (2, 10)]), fill='#ffffff'))


def stone_chip():
    return svg(32, 32, path(polygon_d([(6, 4), (26, 2), (30, 20), (16, 30), (2, 22)]), fill='#ffffff',
                            stroke='#d0d0dc', width=2))


def ice_chip():
    return svg(32, 32, path(polygon_d([(16, 0), (24, 14), (16, 32), (8, 14)]), fill='#e8f9ff', stroke='#9fdcf5',
                            width=2))


def chain_link():
    return svg(32, 32, '<ellipse cx="16" cy="16" rx="13" ry="8" fill="none" stroke="#ffffff" stroke-width="5"/>')


def oil_drop():
    return svg(32, 32, path(unit_path([('M', [0, -1]), ('C', [0.2, -0.6, 0.8, -0.1, 0.8, 0.3]),
                                       ('C', [0.8, 0.8, -0.8, 0.8, -0.8, 0.3]), ('C', [-0.8, -0.1, -0.2, -0.6, 0, -1]),
                                       ('Z', [])], 16, 16, 15), fill='#ffffff'))


def ring():
    return svg(128, 128, circle(64, 64, 54, stroke='#ffffff', width=10) + circle(64, 64, 54, stroke='#ffffff',
                                                                                  width=20, opacity=0.3))


def stripe_sweep():
    """The row or column sweep: a beam across the board, bright in the middle, fading at its ends."""
    def faded(ident, colour, edge):
        stops = ''.join('<stop offset="%s%%" stop-color="%s" stop-opacity="%s"/>' % (n(o), colour, n(a))
                        for o, a in ((0, 0), (edge, 1), (100 - edge, 1), (100, 0)))
        return ('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="1024" y2="0">%s'
                '</linearGradient>' % (ident, stops))
    defs = faded('glow', '#ffd23f', 20) + faded('band', '#fff6c4', 12) + faded('core', '#ffffff', 6)
    body = (rect(0, 8, 1024, 80, rx=40, fill='url(#glow)', opacity=0.5) +
            rect(16, 24, 992, 48, rx=24, fill='url(#band)', opacity=0.9) +
            rect(32, 40, 960, 16, rx=8, fill='url(#core)'))
    return svg(1024, 96, body, defs)


def bomb_burst():
    c = 128
    defs = radial('burst', c, c, 128, [(0, '#ffffff', 1), (30, '#fff3a0', 0.95), (60, '#ffa53a', 0.7),
                                       (100, '#ff5e3a', 0)])
    rays = []
    for k in range(12):
        a = math.radians(30 * k)
        b = math.radians(30 * k + 12)
        rays.append(polygon_d([(c, c), (c + 124 * math.cos(a), c + 124 * math.sin(a)),
                               (c + 96 * math.cos(b), c + 96 * math.sin(b))]))
    return svg(256, 256, path(' '.join(rays), fill='#ffe27a', opacity=0.8) + circle(c, c, 112, fill='url(#burst)'),
               defs)


def lightning():
    """One lightning line of the colourful piece, drawn along x; the line mover stretches it."""
    points = [(0, 24), (30, 12), (52, 30), (84, 8), (110, 28), (140, 14), (170, 32), (200, 10), (226, 26), (256, 20)]
    d = 'M' + ' L'.join('%s,%s' % (n(x), n(y)) for x, y in points)
    return svg(256, 40, path(d, stroke='#b98cff', width=12, opacity=0.5) + path(d, stroke='#e6d6ff', width=6) +
               path(d, stroke='#ffffff', width=2.5))


# --- Interface -------------------------------------------------------------------------------------------

def panel(width, height, light, base, dark, rx=28, ident='panel'):
    defs = linear(ident, 0, 0, 0, height, [(0, light), (60, base), (100, dark)])
    body = (rect(4, 8, width - 8, height - 10, rx=rx, fill='#000000', opacity=0.18) +
            rect(4, 4, width - 8, height - 10, rx=rx, fill='url(#%s)' % ident, stroke=INK, width=5) +
            rect(18, 12, width - 36, 12, rx=6, fill='#ffffff', opacity=0.35))
    return defs, body


def score_board():
    defs, body = panel(480, 150, '#c9a8ff', '#9a6bf0', '#6b3fc8')
    for x in (16, 170, 324):
        body += rect(x, 34, 140, 96, rx=18, fill='#ffffff', opacity=0.2)
    return svg(480, 150, body, defs)


def banner():
    defs, body = panel(480, 110, '#8fd8ff', '#4fb0f0', '#2f7fd0')
    return svg(480, 110, body, defs)


def round_button(size, light, base, dark, icon, ident='button'):
    c = size / 2
    defs = linear(ident, 0, 0, 0, size, [(0, light), (55, base), (100, dark)])
    body = (circle(c, c + 3, c - 3, fill='#000000', opacity=0.2) +
            circle(c, c, c - 4, fill='url(#%s)' % ident, stroke=INK, width=4) +
            '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#ffffff" opacity="0.4"/>'
            % (n(c), n(size * 0.27), n(size * 0.28), n(size * 0.12)) + icon)
    return svg(size, size, body, defs)


def pause_button():
    icon = rect(22, 18, 8, 28, rx=3, fill='#ffffff', stroke=INK, width=2) + rect(34, 18, 8, 28, rx=3, fill='#ffffff',
                                                                                  stroke=INK, width=2)
    return round_button(64, SKY_LIGHT, SKY, SKY_DARK, icon)


def hammer_icon(scale=1.0, dx=0.0, dy=0.0):
    body = (rect(44, 40, 12, 50, rx=5, fill='#c4843a', stroke=INK, width=3) +
            rect(22, 20, 56, 26, rx=8, fill='#aebccc', stroke=INK, width=3) +
            rect(28, 24, 44, 6, rx=3, fill='#ffffff', opacity=0.6))
    return group(body, 'translate(%s %s) rotate(-30 50 50) scale(%s)' % (n(dx), n(dy), n(scale)))


def cross_icon(scale=1.0, dx=0.0, dy=0.0):
    """The cross booster: a bomb with arrows along its row and column."""
    body = (path('M50,8 L50,92 M8,50 L92,50', stroke='#ffffff', width=12) + path('M50,8 L50,92 M8,50 L92,50',
                                                                                   stroke='#ff6f3a', width=6) +
            circle(50, 50, 20, fill='#2e2a44', stroke=INK, width=3) + circle(44, 44, 5, fill='#ffffff', opacity=0.6))
    return group(body, 'translate(%s %s) scale(%s)' % (n(dx), n(dy), n(scale)))


def same_icon(scale=1.0, dx=0.0, dy=0.0):
    """The colourful booster: a magic wand over a rainbow sparkle."""
    body = [group(rect(14, 45, 64, 10, rx=5, fill='#3d3558', stroke=INK, width=3), 'rotate(-40 50 50)')]
    for k, colour in enumerate(COLOURS):
        a = math.radians(60 * k - 90)
        body.append(circle(70 + 16 * math.cos(a), 30 + 16 * math.sin(a), 6, fill=colour[3], stroke=INK, width=1.5))
    body.append(spark_star(70, 30, 12, '#ffffff', '#ffd23f'))
    return group(''.join(body), 'translate(%s %s) scale(%s)' % (n(dx), n(dy), n(scale)))


def booster_button(kind):
    icons = {'hammer': hammer_icon(0.72, 14, 14), 'cross': cross_icon(0.72, 14, 14), 'colorful': same_icon(0.72, 14, 14)}
    return round_button(100, GOLD_LIGHT, GOLD, GOLD_DARK, icons[kind])


def product_icon(kind):
    """The store's icons (booster products, coins, no ads), 128 x 128."""
    if kind == 'coin':
        defs = linear('coin', 0, 14, 0, 114, [(0, GOLD_LIGHT), (55, GOLD), (100, GOLD_DARK)])
        body = (circle(66, 70, 52, fill='#000000', opacity=0.18) + circle(64, 64, 52, fill='url(#coin)', stroke='#8a5200',
                                                                          width=6) +
                circle(64, 64, 38, stroke='#fff1a8', width=5) +
                path('M56,40 L72,40 L72,90 M56,90 L88,90', stroke='#b86e00', width=10) +
                '<ellipse cx="46" cy="36" rx="14" ry="7" fill="#ffffff" opacity="0.55" transform="rotate(-30 46 36)"/>')
        return svg(128, 128, body, defs)
    if kind == 'noad':
        body = (circle(64, 64, 54, fill='#ffffff', stroke='#d21f3c', width=10) +
                rect(34, 44, 60, 40, rx=8, fill='#9aa6b8', stroke=INK, width=4) +
                path('M56,54 L74,64 L56,74 Z', fill='#ffffff') + path('M26,102 L102,26', stroke='#d21f3c', width=10))
        return svg(128, 128, body)
    defs = radial('halo', 64, 64, 62, [(0, '#fff6c0', 1), (70, '#ffe27a', 0.6), (100, '#ffe27a', 0)])
    icon = {'hammer': hammer_icon(1.0, 14, 14), 'cross': cross_icon(1.0, 14, 14), 'colorful': same_icon(1.0, 14, 14)}[kind]
    return svg(128, 128, circle(64, 64, 62, fill='url(#halo)') + icon, defs)


def badge_add():
    body = (circle(18, 18, 16, fill='#2fbf5a', stroke='#ffffff', width=3) +
            path('M18,10 L18,26 M10,18 L26,18', stroke='#ffffff', width=5))
    return svg(36, 36, body)


def badge_count():
    return svg(40, 32, rect(2, 2, 36, 28, rx=14, fill='#ff4f5e', stroke='#ffffff', width=3))


def score_bar(fill):
    if fill:
        defs = linear('fill', 0, 0, 300, 0, [(0, '#ffe066'), (50, '#ffb030'), (100, '#ff6f3a')])
        body = rect(2, 2, 296, 20, rx=10, fill='url(#fill)') + rect(8, 5, 284, 5, rx=2.5, fill='#ffffff', opacity=0.5)
        return svg(300, 24, body, defs)
    return svg(300, 24, rect(1, 1, 298, 22, rx=11, fill='#4b2a8a', stroke=INK, width=2) + rect(4, 4, 292, 16, rx=8,
                                                                                              fill='#2e1a5c'))


def star_icon(lit):
    points = star_points(24, 26, 22, 10, 5)
    if lit:
        defs = linear('star', 0, 4, 0, 48, [(0, GOLD_LIGHT), (50, GOLD), (100, GOLD_DARK)])
        return svg(48, 48, path(polygon_d(points), fill='url(#star)', stroke='#8a5200', width=3.5) +
                   circle(18, 18, 4, fill='#ffffff', opacity=0.8), defs)
    return svg(48, 48, path(polygon_d(points), fill='#6b5a8a', stroke=INK, width=3.5, opacity=0.9))


def goal_slot():
    return svg(72, 72, rect(3, 3, 66, 66, rx=16, fill='#ffffff', stroke=INK, width=3, opacity=0.85))


def tick():
    return svg(36, 36, circle(18, 18, 16, fill='#2fbf5a', stroke='#ffffff', width=3) +
               path('M10,18 L16,25 L27,11', stroke='#ffffff', width=5))


def word_picture(text, font, size, light, base, dark, outline, width_limit=None):
    """A word in the game's rounded font: thick outline, gradient fill, a little shine."""
    d, width = font.outline(text, size, 0, 0)
    if width_limit and width > width_limit:
        size *= width_limit / width
        d, width = font.outline(text, size, 0, 0)
    pad = size * 0.22
    ascent = font.ascent / font.units * size
    descent = -font.descent / font.units * size
    w = width + 2 * pad
    h = ascent + descent + 2 * pad
    baseline = pad + ascent
    place = 'transform="translate(%s %s)"' % (n(pad), n(baseline))
    defs = linear('word', 0, pad, 0, h - pad, [(0, light), (50, base), (100, dark)])
    body = (path(d, fill='#000000', stroke='#000000', width=size * 0.2, opacity=0.2,
                 extra='transform="translate(%s %s)"' % (n(pad + 2), n(baseline + size * 0.05))) +
            path(d, fill=outline, stroke=outline, width=size * 0.18, extra=place) +
            path(d, fill='url(#word)', extra=place))
    return svg(w, h, body, defs)


def dialog_frame(width, height, title_band):
    defs, body = panel(width, height, '#fff9ec', CREAM, '#f5dfb0', rx=34)
    if title_band:
        defs += linear('title', 0, 0, 0, 64, [(0, '#c9a8ff'), (100, '#7a4fd8')])
        body += rect(width * 0.15, 0, width * 0.7, 58, rx=26, fill='url(#title)', stroke=INK, width=4)
    return svg(width, height, body, defs)


def background():
    defs = linear('sky', 0, 0, 0, 800, [(0, '#8fd0ff'), (55, '#c4e6ff'), (100, '#f4d9ff')])
    bubbles = ''.join(circle(x, y, r, fill='#ffffff', opacity=0.25) for x, y, r in
                      ((60, 120, 40), (420, 90, 26), (380, 300, 54), (90, 520, 30), (440, 660, 44), (150, 740, 22)))
    return svg(480, 800, rect(0, 0, 480, 800, fill='url(#sky)') + bubbles, defs)


# --- Home screen -----------------------------------------------------------------------------------------

MINT_LIGHT, MINT, MINT_DARK = '#b8f5a0', '#52d66b', '#1f9e48'


def login_background():
    """The home screen's sky: a deep dusk gradient, soft rays, rolling hills and pieces drifting about."""
    defs = [linear('sky', 0, 0, 0, 800, [(0, '#4a3fb8'), (45, '#8a63e6'), (80, '#e89ad8'), (100, '#ffc9c0')]),
            radial('sun', 240, 250, 300, [(0, '#fff6d0', 0.55), (40, '#ffe0f0', 0.2), (100, '#ffffff', 0)]),
            linear('hill1', 0, 600, 0, 800, [(0, '#9fe6b0'), (100, '#4fb98a')]),
            linear('hill2', 0, 660, 0, 800, [(0, '#6fd39a'), (100, '#2f9a78')])]
    body = [rect(0, 0, 480, 800, fill='url(#sky)'), rect(0, 0, 480, 800, fill='url(#sun)')]
    for k in range(12):
        a0, a1 = math.radians(-90 + 30 * k), math.radians(-90 + 30 * k + 12)
        body.append(path('M240,250 L%s,%s L%s,%s Z' % (n(240 + 900 * math.cos(a0)), n(250 + 900 * math.sin(a0)),
                                                       n(240 + 900 * math.cos(a1)), n(250 + 900 * math.sin(a1))),
                         fill='#ffffff', opacity=0.06))
    for x, y, r in ((40, 70, 2.5), (120, 40, 1.8), (430, 60, 2.2), (360, 130, 1.6), (70, 200, 1.6), (455, 230, 2),
                    (300, 30, 1.5), (20, 330, 1.8), (470, 380, 1.5)):
        body.append(circle(x, y, r, fill='#ffffff', opacity=0.8))
    body.append(path('M0,640 C90,590 170,600 250,640 C330,680 410,600 480,620 L480,800 L0,800 Z', fill='url(#hill1)'))
    body.append(path('M0,700 C80,670 160,690 240,720 C320,750 400,680 480,690 L480,800 L0,800 Z', fill='url(#hill2)'))
    drifting = ((0, 60, 430, 26, -15), (1, 420, 470, 22, 12), (2, 35, 600, 18, 20), (3, 400, 330, 16, -10),
                (4, 38, 300, 14, 8), (5, 445, 560, 16, -18), (1, 150, 760, 20, 10), (4, 330, 760, 22, -8))
    for k, (colour, x, y, r, turn) in enumerate(drifting):
        pd, pb = piece(colour, x, y, r, ident='bg%d' % k)
        defs.append(pd)
        body.append(group(pb, 'rotate(%s %s %s)' % (n(turn), n(x), n(y))))
    return svg(480, 800, ''.join(body), ''.join(defs))


def login_title(font):
    """The game's name in big gold letters on a glow, a ribbon below and pieces around it."""
    width, height = 440, 230
    defs = [radial('glow', 220, 95, 200, [(0, '#ffffff', 0.5), (100, '#ffffff', 0)]),
            linear('ribbon', 0, 150, 0, 200, [(0, BERRY_LIGHT), (50, BERRY), (100, BERRY_DARK)])]
    body = ['<ellipse cx="220" cy="100" rx="215" ry="95" fill="url(#glow)"/>']
    size = 104
    d, w = font.outline('Tessera', size, 0, 0)
    # Room at both ends for the pieces around the word.
    if w > 330:
        size *= 330 / w
        d, w = font.outline('Tessera', size, 0, 0)
    x, base = (width - w) / 2, 128
    place = 'transform="translate(%s %s)"' % (n(x), n(base))
    # The gradient is in the word's own coordinates: the baseline is y 0.
    defs.append(linear('word', 0, -size * 0.75, 0, 0, [(0, GOLD_LIGHT), (45, GOLD), (100, '#ff7a1a')]))
    body.append(path(d, fill='#000000', stroke='#000000', width=size * 0.2, opacity=0.25,
                     extra='transform="translate(%s %s)"' % (n(x + 3), n(base + 6))))
    body.append(path(d, fill='#7a2a8a', stroke='#7a2a8a', width=size * 0.2, extra=place))
    body.append(path(d, fill='url(#word)', extra=place))
    body.append(path(d, fill='none', stroke='#ffffff', width=1.5, opacity=0.5, extra=place))
    # The ribbon with its folded ends.
    body.append(path('M60,162 L30,162 L44,180 L30,198 L80,198 Z', fill=BERRY_DARK, stroke=INK, width=3))
    body.append(path('M380,162 L410,162 L396,180 L410,198 L360,198 Z', fill=BERRY_DARK, stroke=INK, width=3))
    body.append(rect(70, 150, 300, 44, rx=14, fill='url(#ribbon)', stroke=INK, width=3.5))
    body.append(rect(84, 155, 272, 8, rx=4, fill='#ffffff', opacity=0.35))
    sd, sw = font.outline('Match-3 Puzzle', 24, 0, 0)
    sx = (width - sw) / 2
    body.append(path(sd, fill=INK, stroke=INK, width=5, extra='transform="translate(%s 181)"' % n(sx)))
    body.append(path(sd, fill='#ffffff', extra='transform="translate(%s 181)"' % n(sx)))
    for k, (colour, px, py, r, turn) in enumerate(((0, 28, 44, 19, -20), (3, 414, 42, 18, 15), (1, 420, 120, 13, 10),
                                                   (4, 20, 120, 12, -12))):
        pd, pb = piece(colour, px, py, r, ident='t%d' % k)
        defs.append(pd)
        body.append(group(pb, 'rotate(%s %s %s)' % (n(turn), n(px), n(py))))
    body.append(spark_star(372, 26, 12, '#ffffff', GOLD))
    body.append(spark_star(70, 22, 9, '#ffffff', GOLD))
    return svg(width, height, ''.join(body), ''.join(defs))


def labelled_pill_button(width, height, light, base, dark, label, font, label_outline):
    """A pill button with its label drawn in, for a screen whose buttons carry no text of their own."""
    defs, body = pill_parts(width, height, light, base, dark, 'pill')
    size = height * 0.46
    d, w = font.outline(label, size, 0, 0)
    x, base_y = (width - w) / 2, (height - 8) / 2 + 3 + size * 0.36
    place = 'transform="translate(%s %s)"' % (n(x), n(base_y))
    body += (path(d, fill=label_outline, stroke=label_outline, width=size * 0.22, extra=place) +
             path(d, fill='#ffffff', extra=place))
    return svg(width, height, body, defs)


def speaker_icon(size):
    s = size / 84
    body = (path('M24,36 L34,36 L46,25 L46,59 L34,48 L24,48 Z', fill='#ffffff', stroke=INK, width=3,
                 extra='stroke-linejoin="round"') +
            path('M52,34 C57,38 57,46 52,50', stroke='#ffffff', width=4) +
            path('M57,28 C66,35 66,49 57,56', stroke='#ffffff', width=4))
    return group(body, 'scale(%s)' % n(s))


def note_icon(size):
    s = size / 84
    body = (path('M36,54 L36,26 L58,21 L58,48', stroke=INK, width=9, extra='stroke-linejoin="round"') +
            path('M36,54 L36,26 L58,21 L58,48', stroke='#ffffff', width=4.5, extra='stroke-linejoin="round"') +
            '<ellipse cx="31" cy="56" rx="8" ry="6.5" fill="#ffffff" stroke="%s" stroke-width="3"/>' % INK +
            '<ellipse cx="53" cy="50" rx="8" ry="6.5" fill="#ffffff" stroke="%s" stroke-width="3"/>' % INK)
    return group(body, 'scale(%s)' % n(s))


def mute_slash(size):
    s = size / 84
    return group(path('M22,22 L62,62', stroke=INK, width=10) + path('M22,22 L62,62', stroke='#ff4f5e', width=6),
                 'scale(%s)' % n(s))


def trophy_icon(size):
    s = size / 84
    body = (path('M28,22 L56,22 L54,40 C52,48 46,52 42,52 C38,52 32,48 30,40 Z', fill=GOLD_LIGHT, stroke=INK,
                 width=3, extra='stroke-linejoin="round"') +
            path('M28,27 C18,27 18,40 30,42 M56,27 C66,27 66,40 54,42', stroke=INK, width=3) +
            rect(38, 52, 8, 8, fill=GOLD_LIGHT, stroke=INK, width=2.5) +
            rect(30, 59, 24, 8, rx=3, fill=GOLD_LIGHT, stroke=INK, width=3) +
            rect(34, 26, 5, 14, rx=2.5, fill='#ffffff', opacity=0.7))
    return group(body, 'scale(%s)' % n(s))


def more_icon(size):
    s = size / 84
    body = ''
    for k, (x, y) in enumerate(((24, 24), (44, 24), (24, 44), (44, 44))):
        body += rect(x, y, 16, 16, rx=5, fill=COLOURS[(k * 2) % 6][2], stroke=INK, width=3)
    return group(body, 'scale(%s)' % n(s))


def login_badge():
    return svg(30, 30, circle(15, 15, 13, fill='#ff4f5e', stroke='#ffffff', width=3) +
               rect(13.2, 7, 3.6, 10, rx=1.8, fill='#ffffff') + circle(15, 21.5, 2.2, fill='#ffffff'))


def loading_bar(fill):
    if fill:
        defs = linear('fill', 0, 0, 308, 0, [(0, MINT_LIGHT), (50, MINT), (100, '#2fbf8a')])
        body = rect(0, 0, 308, 24, rx=12, fill='url(#fill)') + rect(8, 4, 292, 6, rx=3, fill='#ffffff', opacity=0.5)
        return svg(308, 24, body, defs)
    return svg(320, 36, rect(2, 2, 316, 32, rx=16, fill='#3b2470', stroke='#ffffff', width=3) +
               rect(6, 6, 308, 24, rx=12, fill='#25154d'))


def login_pictures(font):
    """The home screen's pictures, below UI/Login."""
    size = 84
    out = {
        'background': login_background(),
        'title': login_title(font),
        'button_play': labelled_pill_button(260, 100, MINT_LIGHT, MINT, MINT_DARK, 'Play', font, '#0e6a2e'),
        'button_sound': round_button(size, SKY_LIGHT, SKY, SKY_DARK, speaker_icon(size), 'snd'),
        'button_sound_mute': round_button(size, '#d9dde8', '#a3aabd', '#6f7790', speaker_icon(size) + mute_slash(size),
                                          'snd'),
        'button_music': round_button(size, SKY_LIGHT, SKY, SKY_DARK, note_icon(size), 'mus'),
        'button_music_mute': round_button(size, '#d9dde8', '#a3aabd', '#6f7790', note_icon(size) + mute_slash(size),
                                          'mus'),
        'button_rank': round_button(size, GOLD_LIGHT, GOLD, GOLD_DARK, trophy_icon(size), 'rank'),
        'button_more': round_button(size, BERRY_LIGHT, BERRY, BERRY_DARK, more_icon(size), 'more'),
        'badge': login_badge(),
        'loading_back': loading_bar(False),
        'loading_fill': loading_bar(True),
    }
    return out


# --- Tutorial pictures: a small before-and-after diagram per step, and its words ---------------------------
# A diagram is the board before the guided swap (an arrow shows the piece that moves), a big arrow, and the
# board after it. Boards are written as rows of cells: a colour number, 'S'/'s' + colour for a column or
# row stripe, 'B' + colour for a bomb, 'C' for the colourful piece, '' for an empty cell. Pieces keep the
# board's shapes, so a step reads without colour too.

GUIDE_SIZE = (300, 120)   # the guide frame's picture rect
GUIDE_TEXT_WIDTH = 340    # the guide frame's text rect: two lines at most


class GuideBoard:
    """One board of a diagram: its cells at (x, y) with `cell` pixels a side, and what is drawn over them.
    A row given as None is a missing row crossed by warp gates; `road_row` lies on a road running right;
    `fences` are the (row, col) cells with a fence on their lower border."""

    def __init__(self, rows, x, y, cell, road_row=None, fences=()):
        self.rows, self.x, self.y, self.cell, self.road_row, self.fences = rows, x, y, cell, road_row, fences

    def centre(self, row, col):
        return self.x + (col + 0.5) * self.cell, self.y + (row + 0.5) * self.cell

    def draw(self, defs, under=''):
        """The board's back and cells, `under` over the cells, then the items."""
        s = self.cell
        cols = len(next(row for row in self.rows if row is not None))
        width = cols * s
        out = []
        for first, last in self.bands():
            out.append(rect(self.x - 4, self.y + first * s - 4, width + 8, (last - first + 1) * s + 8, rx=10,
                            fill='#eaf3ff', stroke=INK, width=3))
        for r, row in enumerate(self.rows):
            for c in range(cols if row is not None else 0):
                if (r + c) % 2:
                    out.append(rect(self.x + c * s, self.y + r * s, s, s, rx=4, fill='#d7e7fb'))
        if self.road_row is not None:
            out.append(self.road(cols))
        out.append(under)
        out.append(self.gates(cols))
        for r, row in enumerate(self.rows):
            for c, item in enumerate(row or []):
                if item:
                    out.append(guide_item(item, self.x + c * s, self.y + r * s, s, defs))
        out.extend(fence_bar(self, r, c) for r, c in self.fences)
        return ''.join(out)

    def bands(self):
        """The (first, last) rows of each run of rows that exist."""
        out, start = [], None
        for r, row in enumerate(self.rows + [None]):
            if row is not None and start is None:
                start = r
            elif row is None and start is not None:
                out.append((start, r - 1))
                start = None
        return out

    def road(self, cols):
        """The road's band along its row, chevrons pointing the way it carries the pieces."""
        s = self.cell
        y = self.y + self.road_row * s
        out = [rect(self.x, y + s * 0.2, cols * s, s * 0.6, fill='#8a7aa8'),
               rect(self.x, y + s * 0.27, cols * s, s * 0.46, fill='#b3a6cc')]
        for c in range(cols):
            x = self.x + (c + 0.5) * s
            out.append(path('M%s,%s L%s,%s L%s,%s' % (n(x - s * 0.1), n(y + s * 0.36), n(x + s * 0.08), n(y + s / 2),
                                                      n(x - s * 0.1), n(y + s * 0.64)), stroke='#ffffff', width=3))
        return ''.join(out)

    def gates(self, cols):
        """A glowing gate on each side of every missing row: under the row above, over the row below."""
        s = self.cell
        out = []
        for r, row in enumerate(self.rows):
            if row is not None:
                continue
            for c in range(cols):
                x = self.x + (c + 0.5) * s
                for y in (self.y + r * s - 1, self.y + (r + 1) * s + 1):
                    out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#b98cff" stroke="#4b1a94" '
                               'stroke-width="1.5"/>' % (n(x), n(y), n(s * 0.42), n(s * 0.12)))
        return ''.join(out)


def guide_item(item, x, y, size, defs):
    """A board item drawn in a cell of `size` pixels whose top-left is (x, y); 'a|b' stacks the items of
    one cell, the first drawn first (ice under a piece, a lock or oil over it)."""
    if '|' in item:
        return ''.join(guide_item(part, x, y, size, defs) for part in item.split('|') if part)
    kind, colour = ('P', int(item)) if item.isdigit() else (item[0], int(item[1:] or 0))
    if kind == 'C':
        part_defs, body = colorful_parts()
    elif kind == 'B':
        part_defs, body = bomb_parts(colour, ident='g%d' % colour)
    elif kind in GUIDE_BLOCKERS:
        part_defs, body = document_parts(GUIDE_BLOCKERS[kind](colour), 'g' + item)
    else:
        part_defs, body = piece(colour, ident='g%d' % colour)
        if kind in 'Ss':
            body += arrow_band(kind == 's')
    if part_defs not in defs:
        defs.append(part_defs)
    return group(body, 'translate(%s %s) scale(%s)' % (n(x), n(y), n(size / CELL)))


# The later items in diagrams, by letter and a number (layers, charge or colour): the item pictures
# themselves, their gradient names kept apart per diagram cell.
GUIDE_BLOCKERS = {
    'R': lambda hp: stone_block(hp, 'stone'),
    'M': lambda hp: stone_block(hp, 'move_stone'),
    'H': lambda hp: stone_block(hp, 'strong_stone'),
    'V': lambda _: virus(),
    'U': bubble,
    'G': lambda _: exit_piece(2),
    'F': farm,
    'A': lambda colour: plus_moves(colour, load_font()),
    'T': lambda hp: stone_block(hp, 'two_stone'),
    'I': ice,
    'L': lambda _: lock(),
    'O': oil,
    'E': lambda _: exit_piece(1),
    'K': countdown,
}


def document_parts(document, prefix):
    """The defs and body of a picture this script made, its ids prefixed so that several fit one diagram."""
    inner = document[document.index('>') + 1:document.rindex('</svg>')].strip()
    inner = re.sub(r'id="([^"]+)"', lambda m: 'id="%s%s"' % (prefix, m.group(1)), inner)
    inner = re.sub(r'url\(#([^)]+)\)', lambda m: 'url(#%s%s)' % (prefix, m.group(1)), inner)
    if inner.startswith('<defs>'):
        end = inner.index('</defs>')
        return inner[len('<defs>'):end], inner[end + len('</defs>'):]
    return '', inner


def swap_arrow(a, b, cell):
    """A bold arrow from the centre of the piece that moves to the cell it moves to, with a touch ring."""
    (x0, y0), (x1, y1) = a, b
    length = math.hypot(x1 - x0, y1 - y0)
    ux, uy = (x1 - x0) / length, (y1 - y0) / length
    px, py = -uy, ux
    tail, head = 0.15 * length, 1.2 * length
    neck = head - 14
    points = [(tail, -5), (neck, -5), (neck, -12), (head, 0), (neck, 12), (neck, 5), (tail, 5)]
    shape = [(x0 + ux * t + px * w, y0 + uy * t + py * w) for t, w in points]
    ring = cell * 0.3
    return (circle(x0, y0, ring, stroke='#ffffff', width=3) + circle(x0, y0, ring, stroke=INK, width=1.5, opacity=0.6) +
            path(polygon_d(shape), fill='#ffffff', stroke=INK, width=3))


def line_glow(board, cells):
    """The glow behind a line of matched cells."""
    (r0, c0), (r1, c1) = cells[0], cells[-1]
    s = board.cell
    x, y = board.x + min(c0, c1) * s, board.y + min(r0, r1) * s
    w, h = (abs(c1 - c0) + 1) * s, (abs(r1 - r0) + 1) * s
    return rect(x + 1, y + 1, w - 2, h - 2, rx=s / 2.4, fill='#ffe27a', stroke=GOLD, width=3, opacity=0.85)


def sparkles(board, cells):
    out = []
    for r, c in cells:
        x, y = board.centre(r, c)
        out.append(spark_star(x, y, board.cell * 0.32, '#ffffff', GOLD))
    return ''.join(out)


def column_beam(board, col):
    x, _ = board.centre(0, col)
    top, bottom = board.y - 6, board.y + len(board.rows) * board.cell + 6
    w = board.cell * 0.62
    return (rect(x - w / 2, top, w, bottom - top, rx=w / 2, fill='#ffd23f', stroke=GOLD_DARK, width=2,
                 opacity=0.9) +
            rect(x - w / 4, top + 5, w / 2, bottom - top - 10, rx=w / 4, fill='#fffbe0'))


def blast(board, row, col):
    x, y = board.centre(row, col)
    r = board.cell * 0.95
    rays = []
    for k in range(12):
        a, b = math.radians(30 * k), math.radians(30 * k + 12)
        rays.append(polygon_d([(x, y), (x + r * math.cos(a), y + r * math.sin(a)),
                               (x + r * 0.78 * math.cos(b), y + r * 0.78 * math.sin(b))]))
    return (path(' '.join(rays), fill='#ffb347', opacity=0.85) + circle(x, y, r * 0.72, fill='#ffe27a', opacity=0.9) +
            circle(x, y, r * 0.4, fill='#ffffff'))


def bolt(a, b):
    """The colourful piece's lightning between two cell centres."""
    (x0, y0), (x1, y1) = a, b
    length = math.hypot(x1 - x0, y1 - y0)
    px, py = -(y1 - y0) / length, (x1 - x0) / length
    points = []
    for k in range(6):
        t = k / 5
        wobble = 0 if k in (0, 5) else (5 if k % 2 else -5)
        points.append((x0 + (x1 - x0) * t + px * wobble, y0 + (y1 - y0) * t + py * wobble))
    d = 'M' + ' L'.join('%s,%s' % (n(x), n(y)) for x, y in points)
    return path(d, stroke='#b98cff', width=7, opacity=0.6) + path(d, stroke='#ffffff', width=2.5)


def guide_diagram(before, after, swap, over_after, road_row=None, fences=()):
    """Before and after boards side by side; `swap` is ((row, col), (row, col)) on the first board and
    `over_after(board)` what is drawn over the second (glows go under its pieces, the rest over them)."""
    width, height = GUIDE_SIZE
    cols, rows = len(next(row for row in before if row is not None)), len(before)
    gap = 50 if cols < 5 else 40
    cell = min(36, (width - gap - 16) / (2 * cols), (height - 12) / rows)
    board_w = cols * cell
    x0 = (width - 2 * board_w - gap) / 2
    y0 = (height - rows * cell) / 2
    first = GuideBoard(before, x0, y0, cell, road_row, fences)
    second = GuideBoard(after, x0 + board_w + gap, y0, cell, road_row, fences)
    defs = []
    under, over = over_after(second)
    body = [first.draw(defs), swap_arrow(first.centre(*swap[0]), first.centre(*swap[1]), cell)]
    body.append(second.draw(defs, under) + over)
    mid_x, mid_y = width / 2, height / 2
    body.append(path(polygon_d([(mid_x - 18, mid_y - 7), (mid_x + 2, mid_y - 7), (mid_x + 2, mid_y - 16),
                                (mid_x + 20, mid_y), (mid_x + 2, mid_y + 16), (mid_x + 2, mid_y + 7),
                                (mid_x - 18, mid_y + 7)]), fill=GOLD, stroke=INK, width=3))
    return svg(width, height, ''.join(body), ''.join(defs))


def guide_pictures():
    """The eight tutorial diagrams, by resource name under guide/."""
    row3 = [(1, 0), (1, 1), (1, 2)]
    col3 = [(0, 2), (1, 2), (2, 2)]
    return {
        # Level 1: a piece moves down into a row of three; a piece moves right into a column of three.
        'guide_swap_row': guide_diagram(
            [['3', '1', '0'], ['0', '0', '1'], ['2', '3', '2']],
            [['3', '1', '1'], ['0', '0', '0'], ['2', '3', '2']], ((0, 2), (1, 2)),
            lambda b: (line_glow(b, row3), sparkles(b, []))),
        'guide_swap_column': guide_diagram(
            [['1', '2', '0'], ['3', '1', '0'], ['2', '0', '3']],
            [['1', '2', '0'], ['3', '1', '0'], ['2', '3', '0']], ((2, 1), (2, 2)),
            lambda b: (line_glow(b, col3), '')),
        # Level 2: four in a row make a column stripe; the stripe, matched, clears its column.
        'guide_make_stripe': guide_diagram(
            [['3', '2', '1', '3'], ['1', '1', '0', '1'], ['2', '3', '2', '0']],
            [['3', '2', '0', '3'], ['', '', 'S1', ''], ['2', '3', '2', '0']], ((0, 2), (1, 2)),
            lambda b: (line_glow(b, [(1, 0), (1, 3)]), sparkles(b, [(1, 0), (1, 1), (1, 3)]))),
        'guide_use_stripe': guide_diagram(
            [['3', '2', 'S1'], ['1', '1', '0'], ['2', '3', '2']],
            [['3', '2', ''], ['', '', ''], ['2', '3', '']], ((0, 2), (1, 2)),
            lambda b: ('', column_beam(b, 2) + sparkles(b, [(1, 0), (1, 1)]))),
        # Level 3: a T of five makes a bomb; the bomb, matched, blasts the cells around it.
        'guide_make_bomb': guide_diagram(
            [['1', '2', '3'], ['2', '0', '2'], ['3', '2', '1'], ['1', '2', '0']],
            [['1', '0', '3'], ['', 'B2', ''], ['3', '', '1'], ['1', '', '0']], ((0, 1), (1, 1)),
            lambda b: (line_glow(b, [(1, 0), (1, 2)]) + line_glow(b, [(1, 1), (3, 1)]),
                       sparkles(b, [(1, 0), (1, 2), (2, 1), (3, 1)]))),
        'guide_use_bomb': guide_diagram(
            [['3', '1', 'B2'], ['2', '2', '0'], ['1', '3', '1']],
            [['3', '', ''], ['', '', ''], ['1', '', '']], ((0, 2), (1, 2)),
            lambda b: ('', blast(b, 1, 2))),
        # Level 4: five in a row make the colourful piece; swapped with a piece, it clears that colour.
        'guide_make_colorful': guide_diagram(
            [['2', '0', '3', '1', '2'], ['3', '3', '1', '3', '3']],
            [['2', '0', '1', '1', '2'], ['', '', 'C', '', '']], ((0, 2), (1, 2)),
            lambda b: (line_glow(b, [(1, 0), (1, 4)]), sparkles(b, [(1, 0), (1, 1), (1, 3), (1, 4)]))),
        'guide_use_colorful': guide_diagram(
            [['0', 'C', '1'], ['2', '0', '3'], ['0', '1', '0']],
            [['', '', '1'], ['2', '', '3'], ['', '1', '']], ((0, 1), (1, 1)),
            lambda b: ('', ''.join(bolt(b.centre(1, 1), b.centre(r, c)) for r, c in ((0, 0), (0, 1), (2, 0), (2, 2))) +
                       sparkles(b, [(0, 0), (0, 1), (2, 0), (2, 2)]))),
        # The later items: a line of three beside the item, and what the line does to it.
        'guide_stone_layers': beside_line('R3', 'R2'),
        'guide_sweep_stone': beside_line('M2', 'M1'),
        'guide_virus': beside_line('V', ''),
        'guide_farm': beside_line('F1', 'F2'),
        # The pieces above the fence stay where they are; only the open column falls.
        'guide_fence': guide_diagram(
            [['3', '1', '0'], ['0', '0', '1'], ['2', '3', '2']],
            [['3', '1', ''], ['', '', '1'], ['2', '3', '2']], ((0, 2), (1, 2)),
            lambda b: (line_glow(b, row3), ''), fences=[(0, 0), (0, 1)]),
        'guide_bubble': guide_diagram(
            [['3', '1', '0'], ['U0', '0', '1'], ['2', '3', '2']],
            [['3', '1', '1'], ['U0', '0', '0'], ['2', '3', '2']], ((0, 2), (1, 2)),
            lambda b: (line_glow(b, row3), sparkles(b, [(1, 0)]))),
        'guide_plus_moves': guide_diagram(
            [['3', '1', '0'], ['0', 'A0', '1'], ['2', '3', '2']],
            [['3', '1', '1'], ['0', 'A0', '0'], ['2', '3', '2']], ((0, 2), (1, 2)),
            lambda b: (line_glow(b, row3), sparkles(b, [(1, 1)]))),
        'guide_hard_stone': guide_diagram(
            [['3', 'S0', '1'], ['0', '2', '0'], ['2', 'H2', '3']],
            [['3', '', '1'], ['', '', ''], ['2', 'H1', '3']], ((0, 1), (1, 1)),
            lambda b: ('', column_beam(b, 1) + sparkles(b, [(2, 1)]))),
        # The line on single ice breaks it, so the goal counts down at once; double ice below waits.
        'guide_ice': guide_diagram(
            [['3', '1', '0'], ['I1|0', 'I1|0', 'I1|1'], ['I2|2', 'I2|3', 'I2|2']],
            [['3', '1', '1'], ['0', '0', '0'], ['I2|2', 'I2|3', 'I2|2']], ((0, 2), (1, 2)),
            lambda b: (line_glow(b, row3), sparkles(b, row3))),
        'guide_lock': guide_diagram(
            [['3', '1', '0'], ['0|L', '0', '1'], ['2', '3', '2']],
            [['3', '1', '1'], ['0|L', '0', '0'], ['2', '3', '2']], ((0, 2), (1, 2)),
            lambda b: (line_glow(b, row3), sparkles(b, [(1, 0)]))),
        'guide_two_stone': beside_line('T2', 'T1'),
        'guide_oil': guide_diagram(
            [['3', '1', '0'], ['0', '0', '1'], ['2|O1', '3|O1', '2|O1']],
            [['3', '1', '1'], ['0', '0', '0'], ['2', '3', '2']], ((0, 2), (1, 2)),
            lambda b: (line_glow(b, row3), sparkles(b, [(2, 0), (2, 1), (2, 2)]))),
        # The gift sits on the top row, so the piece that completes the line comes up from below.
        'guide_gift': guide_diagram(
            [['3', 'E', '1'], ['0', '0', '2'], ['2', '3', '0']],
            [['', '', ''], ['3', 'E', '1'], ['2', '3', '2']], ((2, 2), (1, 2)),
            lambda b: ('', sparkles(b, [(1, 1)]))),
        'guide_countdown': guide_diagram(
            [['3', '1', '0'], ['K0', '0', '1'], ['2', '3', '2']],
            [['3', '1', '1'], ['K0', '0', '0'], ['2', '3', '2']], ((0, 2), (1, 2)),
            lambda b: (line_glow(b, row3), sparkles(b, [(1, 0)]))),
        # The line under the gates empties its cells, and the pieces above come down through the gates.
        'guide_warp_gate': guide_diagram(
            [['3', '1', '2'], None, ['0', '0', '1'], ['2', '3', '0']],
            [['', '', ''], None, ['3', '1', '2'], ['2', '3', '1']], ((3, 2), (2, 2)),
            lambda b: ('', ''.join(fall_arrow(b, 1, c) for c in range(3)))),
        # The line beside the road cracks a stone on it; then the road carries its row one cell right.
        'guide_road': guide_diagram(
            [['3', '1', '0', '2'], ['0', '0', '1', '3'], ['2', 'T2', '3', '1']],
            [['', '', '', '2'], ['3', '1', '1', '3'], ['1', '2', 'T1', '3']], ((0, 2), (1, 2)),
            lambda b: ('', sparkles(b, [(2, 2)])), road_row=2),
        'guide_crown': guide_diagram(
            [['3', 'G', '0'], ['0', '0', '1'], ['2', '3', '2']],
            [['', '', '1'], ['3', 'G', '1'], ['2', '3', '2']], ((0, 2), (1, 2)),
            lambda b: ('', sparkles(b, [(1, 1)]))),
    }


def beside_line(item, hit):
    """A line of three made above an item, which takes the hit: `item` before, `hit` after."""
    return guide_diagram(
        [['3', '1', '0'], ['0', '0', '1'], ['2', item, '2']],
        [['3', '1', '1'], ['0', '0', '0'], ['2', hit, '2']], ((0, 2), (1, 2)),
        lambda b: (line_glow(b, [(1, 0), (1, 1), (1, 2)]), sparkles(b, [(2, 1)])))


def fall_arrow(board, row, col):
    """A short arrow down the middle of a cell: a piece on its way through."""
    x, y = board.centre(row, col)
    h, w = board.cell * 0.45, board.cell * 0.22
    d = polygon_d([(x - w / 3, y - h), (x + w / 3, y - h), (x + w / 3, y), (x + w, y), (x, y + h), (x - w, y),
                   (x - w / 3, y)])
    return path(d, fill='#ffffff', stroke=INK, width=2)


def fence_bar(board, row, col):
    """A fence along the lower border of a diagram cell."""
    y = board.y + (row + 1) * board.cell
    return rect(board.x + col * board.cell - 1, y - 3, board.cell + 2, 6, rx=3, fill='#e8b070', stroke='#6a3e10',
                width=2)


GUIDE_TEXTS = {
    'text_level1_step1': ['Swap two pieces to', 'line up three!'],
    'text_level1_step2': ['Lines can go', 'up and down too!'],
    'text_level2_step1': ['Line up four to make', 'a striped piece!'],
    'text_level2_step2': ['Match the stripe to', 'clear its whole line!'],
    'text_level3_step1': ['Make a T or an L', 'of five for a bomb!'],
    'text_level3_step2': ['Match the bomb to', 'blast all around it!'],
    'text_level4_step1': ['Line up five to make', 'a rainbow piece!'],
    'text_level4_step2': ['Swap the rainbow piece', 'to clear a whole colour!'],
    'text_stone_layers': ['A line beside a big stone', 'breaks one of its layers!'],
    'text_fence': ['Fences stop swaps and', 'falls across them!'],
    'text_virus': ['Clear the virus before', 'it spreads each turn!'],
    'text_bubble': ['Bubbles change colour:', 'catch them while they fit!'],
    'text_sweep_stone': ['A line beside these stones cracks', 'them, and stripes stop at them!'],
    'text_plus_moves': ['Clear a +5 piece for', 'five more moves!'],
    'text_hard_stone': ['Only special pieces crack', 'the top layers of this stone!'],
    'text_ice': ['Match on the ice', 'to break it!'],
    'text_lock': ['A locked piece cannot move:', 'match it to free it!'],
    'text_two_stone': ['A line beside a stone', 'cracks it, layer by layer!'],
    'text_oil': ['Matches on or beside oil', 'wipe it away!'],
    'text_gift': ['Clear below the gift to', 'bring it down to the exit!'],
    'text_countdown': ['Match a countdown piece', 'before its count runs out!'],
    'text_crown': ['Clear below the crown', 'to bring it down!'],
    'text_farm': ['Hit the farm three times', 'and it hatches new pieces!'],
    'text_warp_gate': ['Pieces fall through the gates', 'into the board below!'],
    'text_road': ['After every move the road', 'carries its row one step along!'],
}


def guide_text(lines, font, size=24):
    """A tutorial's words: up to two centred lines in the game's font, dark on the frame's cream."""
    widths = [font.outline(line, size, 0, 0)[1] for line in lines]
    if max(widths) > GUIDE_TEXT_WIDTH - 12:
        size *= (GUIDE_TEXT_WIDTH - 12) / max(widths)
        widths = [font.outline(line, size, 0, 0)[1] for line in lines]
    ascent = font.ascent / font.units * size
    descent = -font.descent / font.units * size
    step = (ascent + descent) * 0.95
    pad = 6
    width, height = GUIDE_TEXT_WIDTH, 2 * pad + ascent + descent + step * (len(lines) - 1)
    defs = linear('words', 0, pad, 0, height - pad, [(0, '#8a5ad8'), (100, '#4b1a94')])
    body = []
    for k, line in enumerate(lines):
        d, _ = font.outline(line, size, 0, 0)
        place = 'transform="translate(%s %s)"' % (n((width - widths[k]) / 2), n(pad + ascent + k * step))
        body.append(path(d, fill='#ffffff', stroke='#ffffff', width=size * 0.2, extra=place) +
                    path(d, fill='url(#words)', extra=place))
    return svg(width, height, ''.join(body), defs)


# --- Dialog buttons and pictures of the result, pause and booster screens --------------------------------

GRASS_LIGHT, GRASS, GRASS_DARK = '#b8f59a', '#4fcf4a', '#25952f'
CORAL_LIGHT, CORAL, CORAL_DARK = '#ffc2a8', '#ff7a4f', '#d2452a'
ROSE_LIGHT, ROSE, ROSE_DARK = '#ffb3c4', '#f0506e', '#b52346'


def pill_parts(width, height, light, base, dark, ident):
    """The gradient and the body of a pill button: shadow, outlined face, shine."""
    rx = height / 2 - 2
    defs = linear(ident, 0, 0, 0, height, [(0, light), (55, base), (100, dark)])
    body = (rect(3, 7, width - 6, height - 8, rx=rx, fill='#000000', opacity=0.2) +
            rect(3, 3, width - 6, height - 8, rx=rx, fill='url(#%s)' % ident, stroke=INK, width=4) +
            rect(rx * 0.7, 9, width - rx * 1.4, (height - 8) * 0.28, rx=(height - 8) * 0.14, fill='#ffffff',
                 opacity=0.4))
    return defs, body


def pill_button(width, height, light, base, dark, ident='pill'):
    """A wide rounded button for a labelled choice; the label is the button's own text."""
    defs, body = pill_parts(width, height, light, base, dark, ident)
    return svg(width, height, body, defs)


def icon_close():
    return path('M22,22 L42,42 M42,22 L22,42', stroke='#ffffff', width=8)


def icon_next():
    return path('M24,18 L40,32 L24,46', stroke='#ffffff', width=8)


def icon_retry():
    arc = path('M44,24 A14,14 0 1 0 46,36', stroke='#ffffff', width=7)
    head = path('M37,16 L47,25 L35,29 Z', fill='#ffffff', stroke='#ffffff', width=3)
    return arc + head


def icon_menu():
    """Back to the map: a little house."""
    return (path('M16,32 L32,17 L48,32', stroke='#ffffff', width=7) +
            path('M22,31 L22,47 L42,47 L42,31', fill='#ffffff', stroke='#ffffff', width=4) +
            rect(29, 37, 6, 10, rx=2, fill=SKY_DARK))


def icon_play():
    return path('M25,18 L47,32 L25,46 Z', fill='#ffffff', stroke='#ffffff', width=5)


def icon_sound(muted):
    body = path('M16,27 L24,27 L34,18 L34,46 L24,37 L16,37 Z', fill='#ffffff', stroke='#ffffff', width=3)
    if muted:
        return body + path('M39,26 L49,38 M49,26 L39,38', stroke='#ffffff', width=5)
    return body + path('M40,25 A10,10 0 0 1 40,39', stroke='#ffffff', width=4) + path(
        'M44,20 A16,16 0 0 1 44,44', stroke='#ffffff', width=4)


def icon_music(muted):
    body = (path('M27,42 L27,18 L45,14 L45,38', stroke='#ffffff', width=5) +
            circle(23, 42, 6, fill='#ffffff') + circle(41, 38, 6, fill='#ffffff'))
    if muted:
        body += path('M14,14 L50,50', stroke=ROSE_DARK, width=9) + path('M14,14 L50,50', stroke='#ffffff', width=4)
    return body


def dialog_button(colours, icon, ident):
    return round_button(64, colours[0], colours[1], colours[2], icon, ident)


def big_star(lit):
    """A result star, 100 pixels: gold and shining when earned, a dim hollow when not."""
    points = star_points(50, 54, 46, 21, 5)
    if lit:
        defs = linear('bigstar', 0, 8, 0, 100, [(0, GOLD_LIGHT), (50, GOLD), (100, GOLD_DARK)])
        return svg(100, 100, path(polygon_d(points), fill='url(#bigstar)', stroke='#8a5200', width=5) +
                   '<ellipse cx="38" cy="38" rx="9" ry="5" fill="#ffffff" opacity="0.75" transform="rotate(-30 38 38)"/>',
                   defs)
    return svg(100, 100, path(polygon_d(points), fill='#d9c9ef', stroke='#9a86bd', width=5))


def coin_chip(plus=True):
    """The coin counter that opens the store: a pill with a coin at its left and a plus at its right.
    Without the plus for a page that lays its own plus badge over the pill (the map's, which it shows and
    hides)."""
    defs = linear('chip', 0, 0, 0, 44, [(0, '#7a4fd8'), (100, '#4b2a8a')]) + linear(
        'chipcoin', 0, 4, 0, 40, [(0, GOLD_LIGHT), (55, GOLD), (100, GOLD_DARK)])
    body = (rect(2, 4, 156, 38, rx=19, fill='url(#chip)', stroke=INK, width=3) +
            circle(22, 22, 18, fill='url(#chipcoin)', stroke='#8a5200', width=3) +
            circle(22, 22, 11, stroke='#fff1a8', width=2.5))
    if plus:
        body += (circle(138, 22, 13, fill='#2fbf5a', stroke='#ffffff', width=2.5) +
                 path('M138,15 L138,29 M131,22 L145,22', stroke='#ffffff', width=4))
    return svg(160, 44, body, defs)


def time_bar(fill):
    """The continue offer's ten-second bar."""
    if fill:
        defs = linear('timefill', 0, 0, 320, 0, [(0, '#7ee06a'), (60, '#ffd23f'), (100, '#ff6f3a')])
        return svg(320, 26, rect(2, 2, 316, 22, rx=11, fill='url(#timefill)') +
                   rect(10, 5, 300, 6, rx=3, fill='#ffffff', opacity=0.5), defs)
    return svg(320, 26, rect(1, 1, 318, 24, rx=12, fill='#e6d6f5', stroke=INK, width=2))


def pointer_arrow():
    """The tutorial arrow that points down at the next button."""
    shape = polygon_d([(22, 0), (42, 0), (42, 34), (60, 34), (32, 66), (4, 34), (22, 34)])
    return svg(64, 70, path(shape, fill=GOLD, stroke=INK, width=4) +
               rect(27, 6, 6, 24, rx=3, fill='#ffffff', opacity=0.6))


def result_pictures():
    out = {
        'Frames/toast': dialog_frame(420, 400, True),
        'Frames/result': dialog_frame(440, 560, True),
        'UI/button_close': dialog_button((ROSE_LIGHT, ROSE, ROSE_DARK), icon_close(), 'close'),
        'UI/button_next': dialog_button((GRASS_LIGHT, GRASS, GRASS_DARK), icon_next(), 'next'),
        'UI/button_retry': dialog_button((CORAL_LIGHT, CORAL, CORAL_DARK), icon_retry(), 'retry'),
        'UI/button_menu': dialog_button((SKY_LIGHT, SKY, SKY_DARK), icon_menu(), 'menu'),
        'UI/button_resume': dialog_button((GRASS_LIGHT, GRASS, GRASS_DARK), icon_play(), 'resume'),
        'UI/button_sound': dialog_button((SKY_LIGHT, SKY, SKY_DARK), icon_sound(False), 'sound'),
        'UI/button_sound_mute': dialog_button(('#e0dce8', '#a99fbd', '#7a6f91'), icon_sound(True), 'soundoff'),
        'UI/button_music': dialog_button((SKY_LIGHT, SKY, SKY_DARK), icon_music(False), 'music'),
        'UI/button_music_mute': dialog_button(('#e0dce8', '#a99fbd', '#7a6f91'), icon_music(True), 'musicoff'),
        'UI/pill_green': pill_button(220, 72, GRASS_LIGHT, GRASS, GRASS_DARK, 'green'),
        'UI/pill_orange': pill_button(220, 72, CORAL_LIGHT, CORAL, CORAL_DARK, 'orange'),
        'UI/pill_blue': pill_button(220, 72, SKY_LIGHT, SKY, SKY_DARK, 'blue'),
        'UI/pill_gold': pill_button(220, 72, GOLD_LIGHT, GOLD, GOLD_DARK, 'gold'),
        'UI/star_big_on': big_star(True),
        'UI/star_big_off': big_star(False),
        'UI/coin_chip': coin_chip(),
        'UI/coin_chip_bare': coin_chip(plus=False),
        'UI/time_bar_back': time_bar(False),
        'UI/time_bar_fill': time_bar(True),
        'UI/arrow': pointer_arrow(),
        'UI/dim': svg(8, 8, rect(0, 0, 8, 8, fill='#1a1030', opacity=0.65)),
    }
    return out


# --- The list --------------------------------------------------------------------------------------------

FRAME_PIECES = ['upLeftFrame', 'upRightFrame', 'bottomLeftFrame', 'bottomRightFrame', 'upFrame_1', 'upFrame_2',
                'bottomFrame_1', 'bottomFrame_2', 'leftFrame_1', 'leftFrame_2', 'rightFrame_1', 'rightFrame_2']
INNER_PIECES = ['upLeftFrame', 'upRightFrame', 'bottomLeftFrame', 'bottomRightFrame']
REMAIN_COUNTS = 31  # count sprites 0 ... 30
WORDS = [('word_good', 'Good!'), ('word_great', 'Great!'), ('word_excellent', 'Excellent!'),
         ('word_unbelievable', 'Unbelievable!'), ('word_bonus_time', 'Bonus Time!'),
         ('word_no_more_matches', 'No more matches!')]
LABELS = [('label_level', 'Level'), ('label_moves', 'Moves'), ('label_score', 'Score'), ('label_goals', 'Goals')]


def pictures(font):
    """Every picture: relative path (without .svg) → document."""
    out = {}
    for index, colour in enumerate(COLOURS):
        name = colour[0]
        defs, body = piece(index)
        out['Items/piece_' + name] = cell_svg(defs, body)
        out['Items/stripe_row_' + name] = stripe(index, True)
        out['Items/stripe_col_' + name] = stripe(index, False)
        out['Items/bomb_' + name] = bomb(index)
        out['Items/bubble_' + name] = bubble(index)
        out['Items/add_5_moves_' + name] = plus_moves(index, font)
        out['Items/remain_' + name] = countdown(index)
    for count in range(REMAIN_COUNTS):
        out['Items/remain_count_%d' % count] = count_badge(count, font)
    out['Items/colorful'] = colorful()
    for charge in (1, 2, 3):
        out['Items/farm_%d' % charge] = farm(charge)
    for family, most in (('stone', 5), ('move_stone', 3), ('two_stone', 2), ('strong_stone', 3)):
        for hp in range(1, most + 1):
            out['Items/%s_%d' % (family, hp)] = stone_block(hp, family)
    out['Items/lock'] = lock()
    for hp in (1, 2, 3):
        out['Items/oil_%d' % hp] = oil(hp)
    for hp in (1, 2):
        out['Items/ice_%d' % hp] = ice(hp)
    out['Items/virus'] = virus()
    out['Items/exit_1'] = exit_piece(1)
    out['Items/exit_2'] = exit_piece(2)
    out['Items/fence_vertical'] = fence(True)
    out['Items/fence_horizontal'] = fence(False)

    out['Board/cell_light'] = board_cell(False)
    out['Board/cell_dark'] = board_cell(True)
    out['Board/road_straight'] = road(False)
    out['Board/road_corner'] = road(True)
    for name in FRAME_PIECES:
        out['Board/Frame/outer_' + name] = frame_piece(name)
    for name in INNER_PIECES:
        out['Board/Frame/inner_' + name] = inner_corner(name)
    out['Board/exit'] = exit_mark()
    out['Board/warp_gate'] = warp_gate()
    out['Board/selection'] = selection()

    out['Effects/glow'] = soft_glow(64)
    out['Effects/sparkle'] = sparkle()
    out['Effects/spark'] = soft_glow(24)
    out['Effects/shard'] = shard()
    out['Effects/stone_chip'] = stone_chip()
    out['Effects/ice_chip'] = ice_chip()
    out['Effects/chain_link'] = chain_link()
    out['Effects/oil_drop'] = oil_drop()
    out['Effects/ring'] = ring()
    out['Effects/stripe_sweep'] = stripe_sweep()
    out['Effects/bomb_burst'] = bomb_burst()
    out['Effects/lightning'] = lightning()
    out['Effects/star_glow'] = soft_glow(96, '#fff3a0')

    out['HUD/score_board'] = score_board()
    out['HUD/banner'] = banner()
    out['HUD/button_pause'] = pause_button()
    for kind in ('hammer', 'cross', 'colorful'):
        out['HUD/booster_' + kind] = booster_button(kind)
    out['HUD/badge_add'] = badge_add()
    out['HUD/badge_count'] = badge_count()
    out['HUD/score_bar_back'] = score_bar(False)
    out['HUD/score_bar_fill'] = score_bar(True)
    out['HUD/star_off'] = star_icon(False)
    out['HUD/star_on'] = star_icon(True)
    out['HUD/goal_slot'] = goal_slot()
    out['HUD/tick'] = tick()
    for name, text in LABELS:
        out['HUD/' + name] = word_picture(text, font, 30, '#ffffff', '#fff3d6', '#ffd98a', INK)

    out['Frames/goal_preview'] = dialog_frame(400, 280, True)
    out['Frames/guide'] = dialog_frame(380, 220, False)
    out['Frames/dialog'] = dialog_frame(420, 520, True)
    out['UI/background'] = background()
    for name, document in login_pictures(font).items():
        out['UI/Login/' + name] = document
    for name, document in guide_pictures().items():
        out['guide/' + name] = document
    for name, lines in GUIDE_TEXTS.items():
        out['guide/' + name] = guide_text(lines, font)

    for name, text in WORDS:
        out['Words/' + name] = word_picture(text, font, 64, '#fff6a8', '#ffc531', '#ff7a1a', '#7a2a8a', 440)

    # The store's and boosters' icons, at the paths the game names.
    out['magic_hammer'] = product_icon('hammer')
    out['magic_bomb'] = product_icon('cross')
    out['magic_same'] = product_icon('colorful')
    out['hotsale_coin'] = product_icon('coin')
    out['no-ad'] = product_icon('noad')
    out.update(result_pictures())
    return out


def write_or_check(script, pictures):
    """The command line every picture script shares: --out DIR writes the pictures, --check DIR exits 1 when
    the files there are not what the script makes."""
    parser = argparse.ArgumentParser(description=sys.modules['__main__'].__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    group_ = parser.add_mutually_exclusive_group(required=True)
    group_.add_argument('--out', help='folder to write the pictures into')
    group_.add_argument('--check', help='folder whose pictures must match')
    args = parser.parse_args()

    stale = []
    for name, document in sorted(pictures().items()):
        if args.out:
            file = os.path.join(args.out, name + '.svg')
            os.makedirs(os.path.dirname(file), exist_ok=True)
            with open(file, 'w', encoding='utf-8', newline='\n') as out:
                out.write(document)
            continue
        file = os.path.join(args.check, name + '.svg')
        if not os.path.isfile(file) or open(file, encoding='utf-8').read() != document:
            stale.append(file)
    if stale:
        print('%s: these pictures are not what %s.py makes (run it with --out on the Textures folder):'
              % (script, script), file=sys.stderr)
        for file in stale:
            print('  ' + file, file=sys.stderr)
        return 1
    return 0


def main():
    return write_or_check('make_textures', lambda: pictures(load_font()))


if __name__ == '__main__':
    sys.exit(main())
