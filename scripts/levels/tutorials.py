"""The guided first levels of the later items: one swap next to the new item, on a fixed board."""

from features import guide_step
from shapes import fixed_colours, paint

ROWS = COLS = 8
LINE = [(4, 2), (4, 3)]       # two pieces of colour 0 waiting for a third
MOVER, GAP = (3, 4), (4, 4)   # the colour-0 piece above the gap, and the gap it drops into
BELOW = [(5, 2), (5, 3), (5, 4)]


def guided_board(items, seed, colours=5):
    """The fixed 8 x 8 board: the line and the piece that completes it, `items` ({cell: char}) placed
    after the colours are chosen. An item on the line or on the moving piece keeps the colour 0 the fill
    saw there (a bubble in the line, a striped mover); elsewhere the fill sees no colour."""
    board = ['.' * COLS for _ in range(ROWS)]
    board = paint(board, LINE + [MOVER], '0')
    placeholders = {cell: ch for cell, ch in items.items() if cell not in LINE + [MOVER]}
    board = paint(board, list(placeholders), 'x')
    filled = fixed_colours([line.replace('x', '_') for line in board], colours, seed)
    out = [list(line) for line in filled]
    for (r, c), ch in items.items():
        out[r][c] = ch
    return [''.join(line) for line in out]


def guided_step(image, text, shown):
    """The one guided swap: the colour-0 piece down into the row, with the item's cells shown too."""
    return [guide_step([MOVER, GAP], LINE + list(shown), image, text, ROWS)]
