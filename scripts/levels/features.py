"""The level file's lists for roads, gates, exits, fences, generators and tutorial steps, built from cells."""

RIGHT, LEFT, DOWN, UP = 3, 2, 1, 0


def road(cells, direction):
    """A straight road over the cells in the order its pieces travel."""
    return [{'row': r, 'col': c, 'direction': direction} for r, c in cells]


def gates(from_row, to_row, cols):
    """Gates under every given column of `from_row` into the same column of `to_row`."""
    return [{'beginRow': from_row, 'beginCol': c, 'endRow': to_row, 'endCol': c} for c in cols]


def exits(cells):
    return [{'row': r, 'col': c} for r, c in cells]


def fence(row, col, side):
    """A fence on one border of a cell: 0 top, 1 bottom, 2 left, 3 right."""
    return {'id': 12, 'row': row, 'col': col, 'direction': side}


def fences_under(row, cols):
    return [fence(row, c, 1) for c in cols]


def fences_right_of(col, rows):
    return [fence(r, col, 3) for r in rows]


def drop(item_id, colours, percent):
    """Generator entries that drop `item_id` in each given colour, `percent` each."""
    return [{'itemData': {'id': item_id, 'color': c}, 'Probability': percent} for c in colours]


def guide_step(swap, view, image, text, rows):
    """One tutorial step: the two cells to swap, the cells shown above the dimming, and the frame away from
    them: the frame sits low for cells in the board's upper half and high for cells in its lower half."""
    cells = list(swap) + [cell for cell in view if cell not in swap]
    upper = max(r for r, _ in cells) < rows / 2
    return {
        'inputPoints': [{'x': r, 'y': c} for r, c in swap],
        'ViewPoints': [{'x': r, 'y': c} for r, c in cells],
        'pagePoint': {'x': 0, 'y': -290 if upper else 280},
        'imageUrl': 'guide/' + image,
        'textUrl': 'guide/' + text,
    }


def generators(board, extra):
    """The top row's generators and more on cells nothing could fall into, such as an arm's top under
    no board, so they refill too."""
    return [{'row': 0, 'col': c} for c, ch in enumerate(board[0]) if ch != '_'] + [
        {'row': r, 'col': c} for r, c in extra]
