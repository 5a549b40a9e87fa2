#!/usr/bin/env python3
"""Makes the store's and the offers' pictures as SVG files, in the style of make_textures.py (whose drawing
helpers it uses).

    make_store_textures.py --out DIR     writes the pictures under DIR (DIR/Shop/coin_pack_1.svg ...)
    make_store_textures.py --check DIR   exits 1 when the files under DIR are not what this script makes

The coin packs grow from a single coin to a heaped treasure chest, so a bigger pack reads as one at a
glance. The gift before a level is a wrapped box whose lid the page's animation lifts and wobbles; its
opening shows a burst of rays behind the prize.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_textures import (BERRY, BERRY_DARK, BERRY_LIGHT, CREAM, GOLD, GOLD_DARK, GOLD_LIGHT, INK, SKY,  # noqa: E402
                           SKY_DARK, SKY_LIGHT, circle, dialog_frame, group, linear, n, panel, path, pill_button,
                           polygon_d, radial, rect, star_points, svg, write_or_check)

COIN_EDGE = '#8a5200'
WOOD_LIGHT, WOOD, WOOD_DARK = '#e0a060', '#b86b2e', '#7a3f14'
VIOLET_LIGHT, VIOLET, VIOLET_DARK = '#c9a8ff', '#9a6bf0', '#6b3fc8'


# --- Coins -----------------------------------------------------------------------------------------------

def coin_face(cx, cy, r, ident):
    """One coin seen from the front, with its rim and a shine."""
    defs = linear(ident, 0, cy - r, 0, cy + r, [(0, GOLD_LIGHT), (55, GOLD), (100, GOLD_DARK)])
    body = (circle(cx + r * 0.06, cy + r * 0.1, r, fill='#000000', opacity=0.16) +
            circle(cx, cy, r, fill='url(#%s)' % ident, stroke=COIN_EDGE, width=max(2, r * 0.12)) +
            circle(cx, cy, r * 0.7, stroke='#fff1a8', width=max(1.5, r * 0.09)) +
            '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#ffffff" opacity="0.55" transform="rotate(-30 %s %s)"/>'
            % (n(cx - r * 0.35), n(cy - r * 0.42), n(r * 0.28), n(r * 0.14), n(cx - r * 0.35), n(cy - r * 0.42)))
    return defs, body


def coin_edge(cx, cy, r, ident):
    """One coin lying flat, for stacks and heaps."""
    h = r * 0.36
    defs = linear(ident, cx - r, 0, cx + r, 0, [(0, GOLD_DARK), (40, GOLD), (100, GOLD_DARK)])
    body = (rect(cx - r, cy - h * 0.2, 2 * r, h * 0.9, rx=h * 0.45, fill='url(#%s)' % ident, stroke=COIN_EDGE,
                 width=2.5) +
            '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" stroke="%s" stroke-width="2.5"/>'
            % (n(cx), n(cy - h * 0.2), n(r), n(h * 0.5), GOLD_LIGHT, COIN_EDGE))
    return defs, body


def coin_stack(cx, base, r, count, ident):
    defs, body = '', ''
    for k in range(count):
        d, b = coin_edge(cx, base - k * r * 0.3, r, '%s%d' % (ident, k))
        defs += d
        body += b
    return defs, body


def chest(x, y, w, h, ident, heap):
    """A treasure chest of width w, its heap of coins spilling over the rim."""
    defs = linear(ident, 0, y, 0, y + h, [(0, WOOD_LIGHT), (50, WOOD), (100, WOOD_DARK)])
    body = rect(x + 3, y + 6, w, h, rx=12, fill='#000000', opacity=0.18)
    coins = []
    for k in range(heap):
        row = k % 3
        cx = x + w * (0.2 + 0.3 * row) + (k // 3) * 6
        cy = y + 8 - (k // 3) * 11 - (row == 1) * 8
        coins.append((cx, cy))
    for k, (cx, cy) in enumerate(coins):
        d, b = coin_face(cx, cy, w * 0.16, '%sc%d' % (ident, k))
        defs += d
        body += b
    body += (rect(x, y, w, h, rx=12, fill='url(#%s)' % ident, stroke=INK, width=4) +
             rect(x, y + h * 0.38, w, h * 0.16, fill=GOLD, stroke=INK, width=3) +
             rect(x + w * 0.42, y + h * 0.3, w * 0.16, h * 0.32, rx=4, fill=GOLD_LIGHT, stroke=INK, width=3) +
             rect(x + 10, y + 6, w - 20, 7, rx=3.5, fill='#ffffff', opacity=0.3))
    return defs, body


def sparkle_star(cx, cy, r):
    d = polygon_d([(cx, cy - r), (cx + r * 0.25, cy - r * 0.25), (cx + r, cy), (cx + r * 0.25, cy + r * 0.25),
                   (cx, cy + r), (cx - r * 0.25, cy + r * 0.25), (cx - r, cy), (cx - r * 0.25, cy - r * 0.25)])
    return path(d, fill='#ffffff', opacity=0.9)


def coin_pack(size):
    """The picture of coin pack 1 (100 coins) … 6 (12 500 coins), 120 x 100."""
    w, h = 120, 100
    defs, body = '', ''
    if size == 1:
        defs, body = coin_face(60, 52, 34, 'f')
    elif size == 2:
        d1, b1 = coin_stack(40, 80, 24, 4, 's')
        d2, b2 = coin_face(74, 50, 28, 'f')
        defs, body = d1 + d2, b1 + b2
    elif size == 3:
        for k, (cx, count) in enumerate(((30, 4), (60, 6), (90, 3))):
            d, b = coin_stack(cx, 86, 20, count, 's%d' % k)
            defs += d
            body += b
        d, b = coin_face(86, 40, 20, 'f')
        defs += d
        body += b
    elif size == 4:
        defs = linear('bag', 0, 20, 0, 96, [(0, '#d9a878'), (60, '#b07a48'), (100, '#7e4f28')])
        body = ('<ellipse cx="62" cy="94" rx="40" ry="6" fill="#000000" opacity="0.18"/>' +
                path('M40,34 C16,52 18,94 60,94 C102,94 104,52 80,34 Z', fill='url(#bag)', stroke=INK, width=4) +
                path('M42,34 L50,18 L60,26 L70,18 L78,34 Z', fill='#b07a48', stroke=INK, width=4) +
                rect(40, 30, 40, 8, rx=4, fill=GOLD, stroke=INK, width=3))
        d, b = coin_face(60, 64, 17, 'f')
        defs += d
        body += b
        for k, (cx, count) in enumerate(((18, 3), (102, 4))):
            d, b = coin_stack(cx, 92, 14, count, 's%d' % k)
            defs += d
            body += b
    else:
        heap = 6 if size == 5 else 9
        defs, body = chest(18, 44, 84, 50, 'chest', heap)
        if size == 6:
            for cx, cy, r in ((14, 30, 9), (106, 22, 11), (98, 60, 7)):
                body += sparkle_star(cx, cy, r)
    return svg(w, h, body, defs)


# --- The gift --------------------------------------------------------------------------------------------

def gift_box():
    """The closed gift's box, 140 x 110 (the lid is its own picture, so the animation can lift it)."""
    defs = linear('box', 0, 0, 0, 110, [(0, BERRY_LIGHT), (45, BERRY), (100, BERRY_DARK)])
    body = (rect(10, 10, 124, 98, rx=12, fill='#000000', opacity=0.18) +
            rect(6, 4, 124, 98, rx=12, fill='url(#box)', stroke=INK, width=5) +
            rect(56, 4, 24, 98, fill=GOLD, stroke=INK, width=4) +
            rect(62, 8, 6, 90, rx=3, fill='#ffffff', opacity=0.45) +
            rect(16, 12, 30, 8, rx=4, fill='#ffffff', opacity=0.35))
    return svg(140, 110, body, defs)


def gift_lid():
    """The lid with its bow, 160 x 90; the lid's band sits at the bottom."""
    defs = linear('lid', 0, 50, 0, 88, [(0, BERRY_LIGHT), (50, BERRY), (100, BERRY_DARK)])
    loop = 'M80,52 C56,8 20,18 34,44 C42,58 64,56 80,52 Z'
    body = (path(loop, fill=GOLD, stroke=INK, width=4) +
            group(path(loop, fill=GOLD, stroke=INK, width=4), 'translate(160 0) scale(-1 1)') +
            path('M48,28 C54,34 62,42 72,48', stroke='#ffffff', width=3, opacity=0.5) +
            rect(6, 50, 148, 34, rx=10, fill='url(#lid)', stroke=INK, width=5) +
            rect(66, 50, 28, 34, fill=GOLD, stroke=INK, width=4) +
            circle(80, 50, 11, fill=GOLD_LIGHT, stroke=INK, width=4) +
            rect(16, 56, 40, 7, rx=3.5, fill='#ffffff', opacity=0.4))
    return svg(160, 90, body, defs)


def gift_rays():
    """The burst behind an opened gift, 300 x 300: soft gold rays round a glow."""
    c = 150
    defs = radial('glow', c, c, 150, [(0, '#fffbe0', 1), (45, '#ffe27a', 0.75), (100, '#ffd23f', 0)])
    rays = []
    for k in range(12):
        a0 = math.radians(30 * k - 6)
        a1 = math.radians(30 * k + 6)
        rays.append(polygon_d([(c, c), (c + 150 * math.cos(a0), c + 150 * math.sin(a0)),
                               (c + 150 * math.cos(a1), c + 150 * math.sin(a1))]))
    body = path(' '.join(rays), fill='#fff3a0', opacity=0.55) + circle(c, c, 150, fill='url(#glow)')
    for cx, cy, r in ((70, 80, 12), (232, 64, 9), (246, 214, 13), (60, 220, 8), (150, 34, 7)):
        body += sparkle_star(cx, cy, r)
    return svg(300, 300, body, defs)


# --- Buttons and panels ----------------------------------------------------------------------------------

def video_icon():
    """A clapper screen with a play mark, 64 x 64: the coin video."""
    body = (rect(6, 14, 52, 40, rx=8, fill='#ffffff', stroke=INK, width=4) +
            path('M26,24 L42,34 L26,44 Z', fill=BERRY, stroke=INK, width=3) +
            rect(12, 6, 40, 10, rx=4, fill=INK) +
            path('M18,6 L24,16 M30,6 L36,16 M42,6 L48,16', stroke='#ffffff', width=3))
    return svg(64, 64, body)


def offer_icon():
    """A checklist with a coin, 64 x 64: the offer wall's tasks."""
    body = (rect(8, 6, 40, 52, rx=6, fill='#ffffff', stroke=INK, width=4) +
            path('M16,20 L20,24 L28,16 M16,34 L20,38 L28,30', stroke='#2fbf5a', width=4) +
            path('M32,21 L40,21 M32,35 L40,35 M16,48 L40,48', stroke='#9a86bd', width=3.5) +
            circle(48, 48, 12, fill=GOLD, stroke=COIN_EDGE, width=3) + circle(48, 48, 7, stroke='#fff1a8', width=2))
    return svg(64, 64, body)


def pack_card():
    """The card behind one coin pack, 136 x 176."""
    defs, body = panel(136, 176, '#ffffff', '#fff3d6', '#f5dfb0', rx=22, ident='card')
    return svg(136, 176, body, defs)


def offer_card():
    """The card behind one product of a bundle offer, 116 x 140."""
    defs, body = panel(116, 140, '#e8f6ff', SKY_LIGHT, '#8fd0ff', rx=20, ident='offer')
    return svg(116, 140, body, defs)


def ribbon(width, light, base, dark, ident):
    """A banner ribbon with folded tails, for a page's headline."""
    h = 56
    defs = linear(ident, 0, 0, 0, h, [(0, light), (55, base), (100, dark)])
    tail = polygon_d([(0, 14), (34, 14), (34, h), (0, h), (12, 35)])
    body = (path(tail, fill=dark, stroke=INK, width=4) +
            group(path(tail, fill=dark, stroke=INK, width=4), 'translate(%s 0) scale(-1 1)' % n(width)) +
            rect(20, 4, width - 40, h - 12, rx=10, fill='url(#%s)' % ident, stroke=INK, width=4) +
            rect(32, 10, width - 64, 8, rx=4, fill='#ffffff', opacity=0.4))
    return svg(width, h, body, defs)


def discount_badge():
    """A star-edged badge for the offer's saving, 96 x 96 (the page writes the words over it)."""
    points = star_points(48, 48, 46, 38, 12, first=0)
    defs = linear('badge', 0, 4, 0, 92, [(0, '#ff9aa6'), (55, '#ff4f5e'), (100, '#d21f3c')])
    return svg(96, 96, path(polygon_d(points), fill='url(#badge)', stroke=INK, width=4) +
               circle(48, 48, 30, stroke='#ffffff', width=2.5, opacity=0.6), defs)


def strike():
    """The red stroke over a full price, 120 x 24."""
    return svg(120, 24, path('M8,16 L112,8', stroke='#ffffff', width=5, opacity=0.8) +
               path('M8,16 L112,8', stroke='#e0263f', width=2.5))


def pictures():
    """Every picture: relative path (without .svg) → document."""
    out = {'Shop/coin_pack_%d' % size: coin_pack(size) for size in range(1, 7)}
    out['Shop/gift_box'] = gift_box()
    out['Shop/gift_lid'] = gift_lid()
    out['Shop/gift_rays'] = gift_rays()
    out['Shop/icon_video'] = video_icon()
    out['Shop/icon_offer'] = offer_icon()
    out['Shop/pack_card'] = pack_card()
    out['Shop/offer_card'] = offer_card()
    out['Shop/ribbon_gold'] = ribbon(300, GOLD_LIGHT, GOLD, GOLD_DARK, 'gold')
    out['Shop/ribbon_berry'] = ribbon(300, BERRY_LIGHT, BERRY, BERRY_DARK, 'berry')
    out['Shop/discount_badge'] = discount_badge()
    out['Shop/strike'] = strike()
    out['Shop/store_frame'] = dialog_frame(452, 640, True)
    out['Shop/offer_frame'] = dialog_frame(440, 520, True)
    out['Shop/pill_violet'] = pill_button(220, 72, VIOLET_LIGHT, VIOLET, VIOLET_DARK, 'violet')
    out['Shop/pill_small_gold'] = pill_button(120, 48, GOLD_LIGHT, GOLD, GOLD_DARK, 'smallgold')
    out['Shop/pill_small_blue'] = pill_button(200, 56, SKY_LIGHT, SKY, SKY_DARK, 'smallblue')
    return out


def main():
    return write_or_check('make_store_textures', pictures)


if __name__ == '__main__':
    sys.exit(main())
