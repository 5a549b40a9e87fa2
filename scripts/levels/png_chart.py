"""A small chart written straight to PNG with the standard library: the difficulty curve's picture."""

import struct
import zlib

# 3 x 5 digits for the axis labels.
DIGITS = {
    '0': ['111', '101', '101', '101', '111'], '1': ['010', '110', '010', '010', '111'],
    '2': ['111', '001', '111', '100', '111'], '3': ['111', '001', '111', '001', '111'],
    '4': ['101', '101', '111', '001', '001'], '5': ['111', '100', '111', '001', '111'],
    '6': ['111', '100', '111', '101', '111'], '7': ['111', '001', '010', '010', '010'],
    '8': ['111', '101', '111', '101', '111'], '9': ['111', '101', '111', '001', '111'],
    '%': ['101', '001', '010', '100', '101'],
}


class Canvas:
    def __init__(self, width, height, background=(255, 255, 255)):
        self.width, self.height = width, height
        self.pixels = [list(background) * width for _ in range(height)]

    def dot(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][3 * x:3 * x + 3] = colour

    def box(self, x0, y0, x1, y1, colour):
        for y in range(max(0, min(y0, y1)), min(self.height, max(y0, y1) + 1)):
            for x in range(max(0, min(x0, x1)), min(self.width, max(x0, x1) + 1)):
                self.pixels[y][3 * x:3 * x + 3] = colour

    def line(self, x0, y0, x1, y1, colour, thick=1):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for k in range(steps + 1):
            x = round(x0 + (x1 - x0) * k / steps)
            y = round(y0 + (y1 - y0) * k / steps)
            self.box(x - thick // 2, y - thick // 2, x + thick // 2, y + thick // 2, colour)

    def text(self, x, y, text, colour, scale=2):
        for ch in text:
            for r, bits in enumerate(DIGITS[ch]):
                for c, bit in enumerate(bits):
                    if bit == '1':
                        self.box(x + c * scale, y + r * scale, x + (c + 1) * scale - 1, y + (r + 1) * scale - 1, colour)
            x += 4 * scale

    def png(self):
        raw = b''.join(b'\x00' + bytes(row) for row in self.pixels)

        def chunk(kind, data):
            body = kind + data
            return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xffffffff)

        header = struct.pack('>IIBBBBB', self.width, self.height, 8, 2, 0, 0, 0)
        return b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')


def curve_chart(series, bands, width=980, height=360):
    """Win rates (0-1) by level as lines: `series` is [(colour, {level: rate})], `bands` [(lo, hi, colour)]
    shaded behind them. Levels along the bottom, every 12th labelled; 0, 50 and 100 % up the side."""
    canvas = Canvas(width, height)
    left, right, top, bottom = 44, width - 12, 12, height - 28
    levels = sorted({n for _, rates in series for n in rates})
    last = levels[-1]

    def px(level):
        return left + round((level - 1) * (right - left) / max(1, last - 1))

    def py(rate):
        return bottom - round(rate * (bottom - top))

    for lo, hi, colour in bands:
        canvas.box(left, py(hi), right, py(lo), colour)
    for rate in (0.0, 0.5, 1.0):
        canvas.line(left, py(rate), right, py(rate), (200, 200, 200))
        label = '%d%%' % round(rate * 100)
        canvas.text(left - 6 - 8 * len(label), py(rate) - 5, label, (60, 60, 60))
    for level in levels:
        if level == 1 or level % 12 == 0:
            canvas.line(px(level), bottom, px(level), bottom + 4, (60, 60, 60))
            canvas.text(px(level) - 4 * len(str(level)), bottom + 8, str(level), (60, 60, 60))
    canvas.line(left, top, left, bottom, (60, 60, 60))
    canvas.line(left, bottom, right, bottom, (60, 60, 60))
    for colour, rates in series:
        points = [(px(n), py(rates[n])) for n in sorted(rates)]
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            canvas.line(x0, y0, x1, y1, colour, thick=2)
        for x, y in points:
            canvas.box(x - 2, y - 2, x + 2, y + 2, colour)
    return canvas.png()
