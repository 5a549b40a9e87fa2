"""Board outlines and the small drawing edits the level list is written with."""

import random


def full(rows, cols):
    return ['.' * cols for _ in range(rows)]


def cut(board, cells):
    """The board without the given (row, col) cells."""
    return paint(board, cells, '_')


def paint(board, cells, ch):
    grid = [list(line) for line in board]
    for r, c in cells:
        grid[r][c] = ch
    return [''.join(line) for line in grid]


def only(board, layer_cells, ch):
    """A drawing of the board's size with `ch` on the given cells and nothing elsewhere."""
    rows, cols = len(board), len(board[0])
    return paint(['.' * cols for _ in range(rows)], layer_cells, ch)


def cells_where(drawing, chars):
    return [(r, c) for r, line in enumerate(drawing) for c, ch in enumerate(line) if ch in chars]


def row_cells(row, cols):
    return [(row, c) for c in cols]


def col_cells(col, rows):
    return [(r, col) for r in rows]


def diamond(size):
    """A diamond: the corners cut away, so the middle rows are the widest."""
    mid = size // 2
    return [''.join('.' if abs(r - mid) + abs(c - mid) <= mid + 1 else '_' for c in range(size))
            for r in range(size)]


def cross(size, arm):
    """A plus sign whose arms are `arm` cells wide."""
    lo = (size - arm) // 2
    hi = lo + arm
    return [''.join('.' if lo <= r < hi or lo <= c < hi else '_' for c in range(size)) for r in range(size)]


def hourglass(size):
    mid = size // 2
    return [''.join('.' if abs(c - mid) <= max(1, abs(r - mid)) + 1 else '_' for c in range(size))
            for r in range(size)]


def ring(size, hole):
    """A square with a square hole of `hole` cells in the middle."""
    lo = (size - hole) // 2
    hi = lo + hole
    return [''.join('_' if lo <= r < hi and lo <= c < hi else '.' for c in range(size)) for r in range(size)]


def corners_cut(rows, cols, depth):
    """A rectangle with triangular corners of `depth` cells cut away."""
    out = []
    for r in range(rows):
        line = ''
        for c in range(cols):
            d = min(r, rows - 1 - r) + min(c, cols - 1 - c)
            line += '_' if d < depth else '.'
        out.append(line)
    return out


def fixed_colours(board, colours, seed):
    """A tutorial board: every random piece gets a fixed colour that lines up with nothing, so the guided
    swap works on the board the player sees. Drawn here, by the script's own seed, not the game's."""
    rng = random.Random(seed)
    grid = [list(line) for line in board]
    rows, cols = len(grid), len(grid[0])

    def colour(r, c):
        if 0 <= r < rows and 0 <= c < cols and grid[r][c].isdigit():
            return grid[r][c]
        return None

    def makes_line(r, c, ch):
        for dr, dc in ((0, 1), (1, 0)):
            run = 1
            for sign in (1, -1):
                k = 1
                while colour(r + sign * k * dr, c + sign * k * dc) == ch:
                    run += 1
                    k += 1
            if run >= 3:
                return True
        return False

    for r in range(rows):
        for c in range(cols):
            if grid[r][c] != '.':
                continue
            choices = [str(k) for k in range(colours)]
            rng.shuffle(choices)
            grid[r][c] = next(ch for ch in choices if not makes_line(r, c, ch))
    return [''.join(line) for line in grid]


def guarded(board, cells, item, guard='S'):
    """`item` on the cells with a `guard` blocker above and to the left of each, so the fixed-colour item
    starts in no line with the random pieces around it."""
    guards = [(r - 1, c) for r, c in cells] + [(r, c - 1) for r, c in cells]
    return paint(paint(board, [cell for cell in guards if board[cell[0]][cell[1]] == '.'], guard), cells, item)
