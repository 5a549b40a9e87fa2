#!/usr/bin/env python3
"""Makes the level map's and the daily reward's pictures as SVG files, in the style of make_textures.py
(whose drawing helpers and font it uses).

    make_map_textures.py --out DIR     writes the pictures under DIR (DIR/Map/meadow_1.svg ...)
    make_map_textures.py --check DIR   exits 1 when the files under DIR are not what this script makes

The map is a winding road of level nodes over scenery. Each scenery panel is 720 x 880 canvas units (the
screen shows the middle 480) and holds eight levels (one every 110 units); the road follows the same curve in every panel, so panels stack
into one long picture. The first map page (levels 1-48) is a meadow, the second (49-96) a lagoon; a longer
map goes round the two pages again. The road's curve is the one the map's level entries are placed on:
change it here and in the map's code together.
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_textures as mt  # noqa: E402  (the shared drawing helpers)
from make_textures import (GOLD, GOLD_DARK, GOLD_LIGHT, INK, SKY, SKY_DARK, SKY_LIGHT, circle, linear, n, path,  # noqa: E402
                           radial, rect, svg)

PANEL_W, PANEL_H = 720, 880  # wider than the 480 of the screen: wide screens see more scenery
LINE = 110            # canvas units per level
LEVELS_PER_PANEL = 8
PANELS_PER_PAGE = 6   # 48 levels to a map page
CENTRE_X = 360
SWING = 125           # how far the road swings left and right of the centre


def road_x(t):
    """The road's x at level position t (0 = the first level of a panel, fractional between levels)."""
    return CENTRE_X + SWING * math.sin(2 * math.pi * t / LEVELS_PER_PANEL)


def road_points():
    points = []
    y = -40
    while y <= PANEL_H + 40:
        points.append((road_x((y - LINE / 2) / LINE), y))
        y += 8
    return points


def polyline_d(points):
    return 'M' + ' L'.join('%s,%s' % (n(x), n(y)) for x, y in points)


def near_road(x, y, margin):
    return abs(x - road_x((y - LINE / 2) / LINE)) < margin


# --- Scenery pieces ----------------------------------------------------------------------------------------

def tree(x, y, s, leaf, leaf_dark):
    return (rect(x - 5 * s, y - 6 * s, 10 * s, 26 * s, rx=3 * s, fill='#9a6232', stroke=INK, width=2.5) +
            circle(x, y + 22 * s, 16 * s, fill='#000000', opacity=0.12) +
            circle(x - 12 * s, y - 10 * s, 17 * s, fill=leaf_dark, stroke=INK, width=2.5) +
            circle(x + 12 * s, y - 12 * s, 17 * s, fill=leaf_dark, stroke=INK, width=2.5) +
            circle(x, y - 24 * s, 20 * s, fill=leaf, stroke=INK, width=2.5) +
            circle(x - 6 * s, y - 30 * s, 6 * s, fill='#ffffff', opacity=0.35))


def pine(x, y, s):
    return (rect(x - 4 * s, y + 10 * s, 8 * s, 12 * s, rx=2, fill='#8a5a2b', stroke=INK, width=2.5) +
            path('M%s,%s L%s,%s L%s,%s Z' % (n(x), n(y - 40 * s), n(x - 22 * s), n(y + 12 * s), n(x + 22 * s),
                                             n(y + 12 * s)), fill='#2f9e5a', stroke=INK, width=2.5) +
            path('M%s,%s L%s,%s L%s,%s Z' % (n(x), n(y - 46 * s), n(x - 14 * s), n(y - 12 * s), n(x + 14 * s),
                                             n(y - 12 * s)), fill='#4cc47a', stroke=INK, width=2.5))


def flower(x, y, colour):
    petals = ''.join(circle(x + 5 * math.cos(a), y + 5 * math.sin(a), 4, fill=colour)
                     for a in (k * math.pi * 2 / 5 for k in range(5)))
    return petals + circle(x, y, 3, fill='#ffe34d')


def bush(x, y, s, colour):
    return (circle(x - 10 * s, y, 12 * s, fill=colour, stroke=INK, width=2) +
            circle(x + 10 * s, y, 12 * s, fill=colour, stroke=INK, width=2) +
            circle(x, y - 7 * s, 13 * s, fill=colour, stroke=INK, width=2))


def pond(x, y, w, h):
    return ('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#5fc3f0" stroke="%s" stroke-width="3"/>'
            % (n(x), n(y), n(w), n(h), INK) +
            '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#ffffff" opacity="0.35"/>'
            % (n(x - w * 0.3), n(y - h * 0.3), n(w * 0.35), n(h * 0.2)))


def rock(x, y, s, colour='#b9b3c9'):
    d = 'M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (
        n(x - 18 * s), n(y + 8 * s), n(x - 16 * s), n(y - 14 * s), n(x), n(y - 14 * s),
        n(x + 18 * s), n(y - 12 * s), n(x + 20 * s), n(y + 8 * s), n(x), n(y + 14 * s), n(x - 18 * s), n(y + 8 * s))
    return path(d, fill=colour, stroke=INK, width=2.5)


def palm(x, y, s, lean):
    trunk = 'M%s,%s Q%s,%s %s,%s' % (n(x), n(y + 30 * s), n(x + lean * 8 * s), n(y), n(x + lean * 14 * s), n(y - 34 * s))
    top = (x + lean * 14 * s, y - 34 * s)
    leaves = ''
    for a in (-160, -120, -60, -20, 200):
        r = math.radians(a)
        tip = (top[0] + 34 * s * math.cos(r), top[1] + 20 * s * math.sin(r) + 8 * s)
        mid = (top[0] + 20 * s * math.cos(r), top[1] + 14 * s * math.sin(r) - 10 * s)
        leaves += path('M%s,%s Q%s,%s %s,%s' % (n(top[0]), n(top[1]), n(mid[0]), n(mid[1]), n(tip[0]), n(tip[1])),
                       stroke='#2f9e5a', width=9 * s)
    return (path(trunk, stroke=INK, width=11 * s) + path(trunk, stroke='#c98a4a', width=7 * s) + leaves +
            circle(top[0], top[1] + 4 * s, 5 * s, fill='#8a5a2b'))


def shell(x, y, colour):
    return (path('M%s,%s A9,9 0 0 1 %s,%s Z' % (n(x - 9), n(y), n(x + 9), n(y)), fill=colour, stroke=INK, width=2) +
            path('M%s,%s L%s,%s M%s,%s L%s,%s' % (n(x), n(y), n(x), n(y - 8), n(x), n(y), n(x - 5), n(y - 6)),
                 stroke=INK, width=1.5))


def sign(x, y, text, font):
    d, width = font.outline(text, 18, 0, 0)
    w = width + 24
    return (rect(x - 4, y, 8, 44, rx=2, fill='#9a6232', stroke=INK, width=2.5) +
            rect(x - w / 2, y - 18, w, 34, rx=8, fill='#f7d79a', stroke=INK, width=3) +
            '<g transform="translate(%s %s)">%s</g>' % (n(x - width / 2), n(y + 6), path(d, fill=INK)))


# --- Panels --------------------------------------------------------------------------------------------------

def road():
    d = polyline_d(road_points())
    return (path(d, stroke='#000000', width=58, opacity=0.12) +
            path(d, stroke='#b98a52', width=52) +
            path(d, stroke='#f6e2b4', width=40) +
            path(d, stroke='#ffffff', width=5, opacity=0.8, extra='stroke-dasharray="2 16"'))


def scatter(rng, count, margin, box=(30, 690, 30, 850)):
    spots = []
    tries = 0
    while len(spots) < count and tries < count * 40:
        tries += 1
        x, y = rng.uniform(box[0], box[1]), rng.uniform(box[2], box[3])
        if near_road(x, y, margin) or any((x - a) ** 2 + (y - b) ** 2 < 60 ** 2 for a, b in spots):
            continue
        spots.append((x, y))
    return spots


def meadow(number, font):
    rng = random.Random(1000 + number)
    defs = linear('ground', 0, 0, 0, PANEL_H, [(0, '#9be37a'), (50, '#86d86a'), (100, '#9be37a')])
    body = rect(0, 0, PANEL_W, PANEL_H, fill='url(#ground)')
    for x, y in scatter(rng, 14, 80):
        body += '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#b7ee94" opacity="0.7"/>' % (
            n(x), n(y), n(rng.uniform(30, 60)), n(rng.uniform(12, 22)))
    body += road()
    pieces = []
    if number % 3 == 1:
        x, y = scatter(rng, 1, 150, (140, 580, 120, 760))[0]
        pieces.append((y, pond(x, y, 56, 30)))
    for x, y in scatter(rng, 13, 72):
        kind = rng.random()
        if kind < 0.45:
            pieces.append((y, tree(x, y, rng.uniform(0.8, 1.1), '#5fd06a', '#3fae52')))
        elif kind < 0.7:
            pieces.append((y, bush(x, y, rng.uniform(0.8, 1.1), '#4cc45c')))
        elif kind < 0.85:
            pieces.append((y, pine(x, y, rng.uniform(0.8, 1.0))))
        else:
            pieces.append((y, rock(x, y, rng.uniform(0.7, 1.0))))
    for x, y in scatter(rng, 22, 50):
        pieces.append((y, flower(x, y, rng.choice(['#ff6f91', '#ffffff', '#b06bff', '#ff9a2e']))))
    if number == 1:  # drawn last, over the scenery around it
        pieces.append((PANEL_H * 2, sign(200, 30, 'Meadow', font)))
    body += ''.join(piece for _, piece in sorted(pieces, key=lambda p: p[0]))
    return svg(PANEL_W, PANEL_H, body, defs)


def lagoon(number, font):
    rng = random.Random(2000 + number)
    if number == 1:  # the meadow gives way to sand
        stops = [(0, '#86d86a'), (12, '#c9e08a'), (24, '#f7e2a6'), (100, '#f3d592')]
    else:
        stops = [(0, '#f3d592'), (50, '#f7e2a6'), (100, '#f3d592')]
    defs = linear('sand', 0, 0, 0, PANEL_H, stops) + linear('sea', 0, 0, 0, PANEL_H, [(0, '#7fd8f7'), (100, '#3fb4e8')])
    body = rect(0, 0, PANEL_W, PANEL_H, fill='url(#sand)')
    # A strip of sea along one side, with foam where it meets the sand.
    side = 1 if number % 2 else -1
    edge = []
    y = -10
    while y <= PANEL_H + 10:
        wave = 24 * math.sin(y / 70 + number) + 10 * math.sin(y / 23)
        edge.append(((PANEL_W - 160 + wave) if side > 0 else (160 + wave), y))
        y += 10
    far = PANEL_W + 10 if side > 0 else -10
    water = polyline_d(edge) + ' L%s,%s L%s,%s Z' % (n(far), n(PANEL_H + 10), n(far), n(-10))
    if number == 1:
        body += '<g opacity="0.9">%s</g>' % path(water, fill='url(#sea)')
    else:
        body += path(water, fill='url(#sea)')
    body += path(polyline_d(edge), stroke='#ffffff', width=6, opacity=0.8)
    body += road()
    pieces = []
    inland = (40, 530, 30, 850) if side > 0 else (190, 690, 30, 850)
    for x, y in scatter(rng, 7, 78, inland):
        kind = rng.random()
        if kind < 0.5:
            pieces.append((y, palm(x, y, rng.uniform(0.8, 1.1), rng.choice([-1, 1]))))
        elif kind < 0.75:
            pieces.append((y, rock(x, y, rng.uniform(0.7, 1.0), '#d8c7a8')))
        else:
            pieces.append((y, bush(x, y, rng.uniform(0.7, 0.9), '#59c46a')))
    for x, y in scatter(rng, 10, 48, inland):
        pieces.append((y, shell(x, y, rng.choice(['#ffb6d9', '#ffffff', '#ffd596']))))
    if number == 1:  # drawn last, over the scenery around it
        pieces.append((PANEL_H * 2, sign(200 if side > 0 else 520, 140, 'Lagoon', font)))
    body += ''.join(piece for _, piece in sorted(pieces, key=lambda p: p[0]))
    return svg(PANEL_W, PANEL_H, body, defs)


# --- Level nodes and the map's buttons -------------------------------------------------------------------------

def node(kind):
    """A level node, 96 x 96: a bright gem when open, a grey stone with a padlock badge when locked."""
    c = 48
    if kind == 'open':
        defs = linear('node', 0, 8, 0, 90, [(0, '#ffb3d0'), (55, '#ff6fae'), (100, '#d63b80')])
        body = (circle(c, c + 5, 40, fill='#000000', opacity=0.22) +
                circle(c, c, 41, fill=GOLD, stroke=INK, width=4) +
                circle(c, c, 33, fill='url(#node)', stroke=GOLD_DARK, width=3) +
                '<ellipse cx="38" cy="28" rx="14" ry="7" fill="#ffffff" opacity="0.5" transform="rotate(-25 38 28)"/>')
        return svg(96, 96, body, defs)
    defs = linear('stone', 0, 8, 0, 90, [(0, '#d6d2e2'), (60, '#a9a3bd'), (100, '#857e9c')]) + linear(
        'padlock', 0, 60, 0, 92, [(0, GOLD_LIGHT), (50, GOLD), (100, GOLD_DARK)])
    body = (circle(c, c + 5, 40, fill='#000000', opacity=0.22) +
            circle(c, c, 41, fill='#8a83a0', stroke=INK, width=4) +
            circle(c, c, 33, fill='url(#stone)') +
            path('M66,66 L66,58 A9,9 0 0 1 84,58 L84,66', stroke='#5a5470', width=5) +
            rect(60, 64, 30, 24, rx=6, fill='url(#padlock)', stroke=INK, width=3) +
            circle(75, 74, 3.5, fill='#8a5200'))
    return svg(96, 96, body, defs)


def current_ring():
    """The ring that marks the level to play next, 124 x 124."""
    defs = radial('ring', 62, 62, 62, [(0, '#fff6a8', 0), (62, '#fff6a8', 0), (74, '#ffe34d', 0.9),
                                       (86, '#ffc531', 0.55), (100, '#ffc531', 0)])
    return svg(124, 124, circle(62, 62, 62, fill='url(#ring)'), defs)


def header():
    defs = linear('header', 0, 0, 0, 86, [(0, '#9b6cff'), (100, '#6a3fc8')])
    body = (rect(0, 0, 480, 80, fill='url(#header)') + rect(0, 76, 480, 8, fill=INK, opacity=0.35) +
            rect(0, 72, 480, 6, fill='#c9a8ff'))
    return svg(480, 84, body, defs)


def icon_back():
    return path('M38,20 L24,32 L38,44', stroke='#ffffff', width=8)


def icon_location():
    return (path('M32,50 C32,50 18,34 18,27 A14,14 0 0 1 46,27 C46,34 32,50 32,50 Z', fill='#ffffff') +
            circle(32, 27, 6, fill=SKY_DARK))


def icon_video():
    return (rect(14, 20, 28, 24, rx=5, fill='#ffffff') + path('M42,28 L52,22 L52,42 L42,36 Z', fill='#ffffff') +
            path('M24,26 L34,32 L24,38 Z', fill='#2fbf5a'))


def icon_gift():
    return (rect(16, 28, 32, 22, rx=3, fill='#ffffff') + rect(13, 21, 38, 10, rx=3, fill='#ffffff') +
            rect(29, 21, 6, 29, fill='#ff4f5e') +
            path('M32,21 C26,10 16,14 22,21 M32,21 C38,10 48,14 42,21', stroke='#ffffff', width=4))


def map_buttons():
    return {
        'Map/button_back': mt.round_button(64, '#e0c0ff', '#b06bff', '#7a35d6', icon_back(), 'back'),
        'Map/button_location': mt.round_button(64, SKY_LIGHT, SKY, SKY_DARK, icon_location(), 'loc'),
        'Map/button_offer': mt.round_button(64, '#b4f7ab', '#52d66b', '#1f9e48', icon_video(), 'offer'),
        'Map/button_sale': mt.round_button(64, '#ffa3ab', '#ff4f5e', '#d21f3c', icon_gift(), 'sale'),
        'Map/timer_pill': svg(96, 30, rect(2, 2, 92, 26, rx=13, fill='#3d2a5c', stroke='#ffffff', width=2.5)),
    }


# --- The daily reward ------------------------------------------------------------------------------------------

def tile(width, height, light, base, dark, ident):
    defs = linear(ident, 0, 0, 0, height, [(0, light), (60, base), (100, dark)])
    body = (rect(3, 6, width - 6, height - 7, rx=16, fill='#000000', opacity=0.18) +
            rect(3, 3, width - 6, height - 7, rx=16, fill='url(#%s)' % ident, stroke=INK, width=3.5) +
            rect(14, 9, width - 28, 8, rx=4, fill='#ffffff', opacity=0.4))
    return svg(width, height, body, defs)


def today_frame(width, height):
    defs = linear('today', 0, 0, 0, height, [(0, '#fff6a8'), (100, '#ffc531')])
    body = (rect(2, 2, width - 4, height - 4, rx=18, stroke='url(#today)', width=6) +
            rect(8, 8, width - 16, height - 16, rx=13, fill='#fff6a8', opacity=0.25))
    return svg(width, height, body, defs)


def reward_pictures(font):
    out = {
        'LoginReward/tile': tile(112, 128, '#fff9ec', '#ffe9b8', '#f2c777', 'tile'),
        'LoginReward/tile_big': tile(236, 128, '#ffe0f0', '#ffb6d9', '#ff6fae', 'bigtile'),
        'LoginReward/today': today_frame(112, 128),
        'LoginReward/today_big': today_frame(236, 128),
        'LoginReward/glow': mt.soft_glow(64, '#fff3a8'),
        'LoginReward/title': mt.word_picture('Daily Reward', font, 40, '#ffffff', '#fff3d6', '#ffd98a', INK),
        'LoginReward/title_double': mt.word_picture('Double it!', font, 40, '#ffffff', '#fff3d6', '#ffd98a', INK),
    }
    for day in range(1, 8):
        out['LoginReward/day_%d' % day] = mt.word_picture('Day %d' % day, font, 22, '#ffffff', '#e9dcff', '#c9a8ff',
                                                          INK)
    return out


# --- The list --------------------------------------------------------------------------------------------------

def pictures(font):
    out = {}
    for number in range(1, PANELS_PER_PAGE + 1):
        out['Map/meadow_%d' % number] = meadow(number, font)
        out['Map/lagoon_%d' % number] = lagoon(number, font)
    out['Map/node_open'] = node('open')
    out['Map/node_lock'] = node('lock')
    out['Map/node_current'] = current_ring()
    out['Map/header'] = header()
    out.update(map_buttons())
    out.update(reward_pictures(font))
    return out


def main():
    return mt.write_or_check('make_map_textures', lambda: pictures(mt.load_font()))


if __name__ == '__main__':
    sys.exit(main())
