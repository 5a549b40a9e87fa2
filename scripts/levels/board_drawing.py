"""Turns a level written as small board drawings into the game's level JSON.

A drawing is a list of equal-length strings, row 0 on top. The middle drawing holds the pieces and stones;
optional floor and cover drawings of the same size hold ice and locks or oil. Characters mean:

  middle  .  a random piece      _  no cell          0-5  a piece of that colour
          s S  stone, 1 or 2 layers           r R q Q  many-layer stone, 2 3 4 5 layers
          m M  sweep-stopping stone, 1 or 2   h H  hard stone, 2 or 3 layers
          v  virus    E  gift exit piece    G  crown exit piece    F  farm
  floor   i I  ice of 1 or 2 layers
  cover   L  lock     o O P  oil of 1, 2 or 3 layers
  any     anything else must be in the level's own legend (e.g. countdown, colour-changing pieces)
"""

MIDDLE = {
    's': {'id': 14, 'hp': 1}, 'S': {'id': 14, 'hp': 2},
    'r': {'id': 3, 'hp': 2}, 'R': {'id': 3, 'hp': 3}, 'q': {'id': 3, 'hp': 4}, 'Q': {'id': 3, 'hp': 5},
    'm': {'id': 4, 'hp': 1}, 'M': {'id': 4, 'hp': 2},
    'h': {'id': 18, 'hp': 2}, 'H': {'id': 18, 'hp': 3},
    'v': {'id': 10}, 'E': {'id': 11}, 'G': {'id': 13}, 'F': {'id': 19},
}
FLOOR = {'i': {'id': 9}, 'I': {'id': 9, 'hp': 2}}
LOCK = 5
COVER = {'L': {'id': LOCK}, 'o': {'id': 6}, 'O': {'id': 6, 'hp': 2}, 'P': {'id': 6, 'hp': 3}}
RANDOM = {'id': 0, 'color': -1}
COLOURED = {0, 1, 2, 7, 15, 16, 17}   # items whose colour can line up


def layer(drawing, legend, rows, cols, what):
    """The flat, row-major records of one drawing; blanks and '.' are empty."""
    if drawing is None:
        return [None] * (rows * cols)
    if len(drawing) != rows or any(len(line) != cols for line in drawing):
        raise ValueError('%s drawing is not %d x %d' % (what, rows, cols))
    out = []
    for line in drawing:
        for ch in line:
            if ch in '._ ':
                out.append(None)
            elif ch in legend:
                out.append(dict(legend[ch]))
            else:
                raise ValueError('%s drawing: unknown cell %r' % (what, ch))
    return out


def middle_layer(drawing, extra, rows, cols):
    legend = dict(MIDDLE)
    legend.update({str(c): {'id': 0, 'color': c} for c in range(6)})
    legend.update(extra)
    out = []
    for line in drawing:
        for ch in line:
            if ch == '.':
                out.append(dict(RANDOM))
            elif ch == '_':
                out.append(None)
            elif ch in legend:
                out.append(dict(legend[ch]))
            else:
                raise ValueError('middle drawing: unknown cell %r' % ch)
    if len(out) != rows * cols:
        raise ValueError('middle drawing is not %d x %d' % (rows, cols))
    return out


def start_colours(middle, cells):
    """Each cell's colour as the start board knows it: a number, -1 for random, None for no colour."""
    out = []
    for record, exists in zip(middle, cells):
        if not exists or record is None or record.get('id', 0) not in COLOURED:
            out.append(None)
        else:
            out.append(record.get('color', 0))
    return out


def check_no_start_line(number, colours, rows, cols):
    """Random pieces avoid lines only with the cells before them, so a fixed piece must not end a line that
    random or equal pieces above or to its left could make: the game would clear it before the first move."""
    def at(r, c):
        return colours[r * cols + c] if 0 <= r < rows and 0 <= c < cols else None

    for r in range(rows):
        for c in range(cols):
            colour = at(r, c)
            if colour is None or colour < 0:
                continue
            def may(rr, cc):
                other = at(rr, cc)
                return other is not None and (other == colour or other == -1)
            if (may(r, c - 1) and may(r, c - 2)) or (may(r - 1, c) and may(r - 2, c)):
                raise ValueError('level %d: the piece at (%d, %d) may start a line' % (number, r, c))


def check_pieces_can_fall_in(number, entry, cells, cover, rows, cols):
    """A locked piece does not fall and a fence stops falls across it, so the cell under either fills
    only by a piece sliding in from an upper corner that is open below. Without one, every piece cleared
    there leaves a hole (for as long as the lock holds, or for the rest of the level under a fence)."""
    closed = {(i // cols, i % cols) for i, record in enumerate(cover) if record is not None and record['id'] == LOCK}
    for item in entry.get('outItems', []):
        r, c, side = item['row'], item['col'], item['direction']
        if side == 1:
            closed.add((r, c))
        elif side == 0:
            closed.add((r - 1, c))

    def exists(r, c):
        return 0 <= r < rows and 0 <= c < cols and cells[r * cols + c]

    for r, c in sorted(closed):
        if not exists(r + 1, c) or (r + 1, c) in closed:
            continue
        if not any(exists(r, cc) and (r, cc) not in closed for cc in (c - 1, c + 1)):
            raise ValueError('level %d: nothing can fall into (%d, %d) under its lock or fence' % (number, r + 1, c))


def check_every_cell_refills(number, entry, cells, rows, cols):
    """Pieces enter at the generators and move only down: straight, through a gate, diagonally past a
    blocked cell, or along a road. A cell none of those can reach stays empty once cleared, for the rest
    of the level. Stones and locks go in time, so only the board's shape, fences and gates count here."""
    def exists(r, c):
        return 0 <= r < rows and 0 <= c < cols and cells[r * cols + c]

    closed_below = set()
    for item in entry.get('outItems', []):
        if item['direction'] == 1:
            closed_below.add((item['row'], item['col']))
        elif item['direction'] == 0:
            closed_below.add((item['row'] - 1, item['col']))
    gate_exit = {(g['beginRow'], g['beginCol']): (g['endRow'], g['endCol']) for g in entry.get('doorList', [])}
    generators = entry.get('genSquareList') or [{'row': 0, 'col': c} for c in range(cols)]
    reached = {(g['row'], g['col']) for g in generators if exists(g['row'], g['col'])}
    roads = [[(cell['row'], cell['col']) for cell in one] for one in entry.get('roadList', [])]

    def fed_by(source):
        r, c = source
        if source in gate_exit:
            er, ec = gate_exit[source]
            return [(er, ec), (er, ec + 1), (er, ec - 1)]
        if source in closed_below:
            return []
        return [(r + 1, c), (r + 1, c + 1), (r + 1, c - 1)]

    todo = list(reached)
    while todo:
        for target in fed_by(todo.pop()):
            if exists(*target) and target not in reached:
                reached.add(target)
                todo.append(target)
        for one in roads:
            if any(cell in reached for cell in one):
                fresh = [cell for cell in one if exists(*cell) and cell not in reached]
                reached.update(fresh)
                todo.extend(fresh)
    for i, playable in enumerate(cells):
        if playable and (i // cols, i % cols) not in reached:
            raise ValueError('level %d: nothing can ever fall into (%d, %d)' % (number, i // cols, i % cols))


def check_exits_at_the_bottom(number, entry, cells, rows, cols):
    """An exit piece leaves the board from its exit cell, so an exit with a cell below it would take the
    piece away from the middle of the board, its arrows drawn over the pieces underneath."""
    for exit_cell in entry.get('exitList', []):
        r, c = exit_cell['row'], exit_cell['col']
        if r + 1 < rows and cells[(r + 1) * cols + c]:
            raise ValueError('level %d: the exit at (%d, %d) has a cell below it' % (number, r, c))


def level_json(number, entry):
    """The level file's object for one level description."""
    middle_drawing = entry['board']
    rows, cols = len(middle_drawing), len(middle_drawing[0])
    cells = [ch != '_' for line in middle_drawing for ch in line]
    middle = middle_layer(middle_drawing, entry.get('legend', {}), rows, cols)
    bottom = layer(entry.get('floor'), FLOOR, rows, cols, 'floor')
    cover = layer(entry.get('cover'), COVER, rows, cols, 'cover')
    for i, exists in enumerate(cells):
        if not exists:
            middle[i] = bottom[i] = cover[i] = None
        elif cover[i] is not None and middle[i] is None:
            raise ValueError('level %d: a cover without a piece under it at index %d' % (number, i))
    check_no_start_line(number, start_colours(middle, cells), rows, cols)
    check_pieces_can_fall_in(number, entry, cells, cover, rows, cols)
    check_every_cell_refills(number, entry, cells, rows, cols)
    check_exits_at_the_bottom(number, entry, cells, rows, cols)

    level = {
        'level': number,
        'comment': '%s: %s' % (entry['mechanic'], entry['purpose']),
        'target': 0,
        'moves': entry['moves'],
        'star1': entry['stars'][0], 'star2': entry['stars'][1], 'star3': entry['stars'][2],
        'maxRows': rows, 'maxCols': cols,
        'colorLimit': entry.get('colours', 5),
        'squareFlag': cells,
        'bottomItems': bottom,
        'middleItems': middle,
        'coverItems': cover,
        'targetList': [goal_json(goal, middle, bottom, cover) for goal in entry['goals']],
    }
    for key in ('defaultGenList', 'genSquareList', 'outItems', 'roadList', 'doorList', 'exitList',
                'guideDataList'):
        if entry.get(key):
            level[key] = entry[key]
    return level


def goal_json(goal, middle, bottom, cover):
    """A goal (id, colour, count); a count of None asks for every such item the start board holds."""
    item_id, colour, count = goal
    if count is None:
        count = sum(1 for layer_ in (middle, bottom, cover) for record in layer_
                    if record is not None and record.get('id', 0) == item_id)
    return {'itemData': {'id': item_id, 'color': colour}, 'count': count}
