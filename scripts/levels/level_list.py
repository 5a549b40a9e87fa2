"""Levels 13 and on, as drawings. Levels 1-12 are hand-made files (docs/levels.md).

Each entry: `mechanic` (for the table), `purpose` (the file's comment), `board` and optional `floor` /
`cover` drawings (board_drawing.py), `goals` as (item id, colour, count; None = all on the board),
`colours`, the file's optional lists, and `hard` for the levels the curve makes harder. Move limits and
stars are measured by tune_levels.py into tuning.json.
"""

from features import LEFT, RIGHT, drop, exits, fence, fences_right_of, fences_under, gates, generators, road
from shapes import col_cells, corners_cut, cross, cut, diamond, full, guarded, hourglass, only, paint, ring, row_cells
from tutorials import BELOW, MOVER, guided_board, guided_step

COLOUR, COLUMN_STRIPE, STONE, STONE5, SWEEP_STONE, LOCK, OIL, ICE, VIRUS = 0, 2, 14, 3, 4, 5, 6, 9, 10
GIFT, CROWN, BUBBLE, PLUS5, COUNTDOWN, HARD_STONE, FARM = 11, 13, 15, 16, 17, 18, 19
ALL = None
R9 = range(9)
# The cross's side arms have no board above them and the cell under a ring's hole has holes on both
# upper corners: nothing falls into them, so they get generators of their own.
CROSS_ARM_TOPS = [(3, 0), (3, 1), (3, 7), (3, 8)]
UNDER_RING_HOLE = [(6, 4)]
# A locked row with a gap every third cell: locked pieces do not fall, so the cells under the row fill
# only from an open corner above them.
LOCK_ROW = [0, 2, 3, 5, 6, 8]


def bottom_exits(board):
    last = len(board) - 1
    return exits([(last, c) for c, ch in enumerate(board[last]) if ch != '_'])


LEVELS = {}


def level(number, **entry):
    LEVELS[number] = entry


# --- 13-18: many-layer stones, shapes, fences ---------------------------------------------------------------

level(13, mechanic='many-layer stones (tutorial)', purpose='big stones take up to five hits; a line beside one breaks a layer',
      board=guided_board({cell: 'q' for cell in BELOW} | {(6, 3): 'q'}, seed=13),
      goals=[(STONE5, 0, ALL)],
      guideDataList=guided_step('guide_stone_layers', 'text_stone_layers', BELOW))

level(14, mechanic='many-layer stones', purpose='a wall of thick stones across the middle',
      board=paint(full(9, 9), row_cells(4, [1, 3, 5, 7]), 'q'),
      goals=[(STONE5, 0, ALL), (COLOUR, 2, 25)])

level(15, mechanic='diamond board, ice', purpose='a diamond board: the ice sits in the narrow corners',
      board=diamond(9),
      floor=only(diamond(9), [(0, 4), (1, 3), (1, 4), (1, 5), (7, 3), (7, 4), (7, 5), (8, 4),
                             (4, 0), (3, 1), (4, 1), (5, 1), (4, 8), (3, 7), (4, 7), (5, 7)], 'I'),
      goals=[(ICE, 0, ALL)])

level(16, mechanic='locks on a cross', purpose='a plus-shaped board whose arms are locked',
      board=cross(9, 3), genSquareList=generators(cross(9, 3), CROSS_ARM_TOPS),
      cover=only(cross(9, 3), [(1, 4), (7, 4), (4, 1), (4, 7), (3, 3), (3, 5), (5, 3), (5, 5)], 'L'),
      goals=[(LOCK, 0, ALL), (COLOUR, 1, 20)])

level(17, mechanic='oil and thick stones', purpose='oil over the bottom rows and thick stones guarding them',
      hard=True,
      board=paint(full(9, 9), [(5, 1), (5, 4), (5, 7)], 'Q'),
      cover=only(full(9, 9), row_cells(7, R9) + row_cells(8, R9), 'O'),
      goals=[(OIL, 0, ALL), (STONE5, 0, ALL)])

level(18, mechanic='fences (tutorial)', purpose='fences stop swaps and falls across the border they close',
      # Short fences, each with open corners beside it: the pieces above stay put and the cells under
      # the fence fill from the side. The first is over the guided line, away from the moving piece.
      board=guided_board({}, seed=18),
      outItems=fences_under(3, [2, 3]) + fences_under(5, [5, 6]),
      goals=[(COLOUR, 0, 30), (COLOUR, 3, 30)],
      guideDataList=guided_step('guide_fence', 'text_fence', [(3, 2), (3, 3)]))

# --- 19-24: fences, viruses ---------------------------------------------------------------------------------

level(19, mechanic='fences and ice', purpose='a fenced pen in the middle holds the ice',
      board=full(9, 9),
      floor=only(full(9, 9), [(r, c) for r in range(2, 7) for c in range(2, 7)], 'I'),
      outItems=fences_right_of(1, range(2, 7)) + fences_right_of(6, range(2, 7)),
      goals=[(ICE, 0, ALL)])

level(20, mechanic='warp gates, hourglass', purpose='an hourglass board; gates carry pieces over the waist',
      board=cut(hourglass(9), row_cells(4, R9)),
      floor=only(hourglass(9), [(r, c) for r in (7, 8) for c in R9 if hourglass(9)[r][c] == '.'], 'i'),
      doorList=gates(3, 5, [c for c in R9 if hourglass(9)[3][c] == '.' and hourglass(9)[5][c] == '.']),
      goals=[(ICE, 0, ALL), (COLOUR, 4, 20)])

level(21, mechanic='virus (tutorial)', purpose='a virus spreads each turn nothing hits it; a line beside it clears it',
      # The guided line clears the two viruses beside it; the third, away from it, shows the spreading.
      board=guided_board({(5, 2): 'v', (5, 3): 'v', (7, 6): 'v'}, seed=21),
      goals=[(VIRUS, 0, ALL), (COLOUR, 1, 25)],
      guideDataList=guided_step('guide_virus', 'text_virus', [(5, 2), (5, 3)]))

level(22, mechanic='virus in the corners', purpose='viruses in two corners race to take the board',
      board=paint(full(9, 9), [(8, 0), (8, 1), (7, 0), (8, 8), (8, 7), (7, 8)], 'v'),
      goals=[(VIRUS, 0, ALL), (COLOUR, 3, 45)])

level(23, mechanic='virus and stones', purpose='viruses behind a line of stones, hard to reach',
      hard=True,
      board=paint(paint(full(9, 9), row_cells(6, R9), 'S'), [(8, 3), (8, 4), (8, 5)], 'v'),
      goals=[(VIRUS, 0, ALL), (STONE, 0, ALL), (COLOUR, 0, 30)])

level(24, mechanic='a road and locks', purpose='locked pieces ride a road along row 5',
      board=full(9, 9),
      cover=only(full(9, 9), row_cells(5, [0, 2, 4, 6, 8]), 'L'),
      roadList=[road(row_cells(5, R9), RIGHT)],
      goals=[(LOCK, 0, ALL), (COLOUR, 0, 45)])

# --- 25-30: colour-changing pieces ---------------------------------------------------------------------------

level(25, mechanic='colour-changing piece (tutorial)', purpose='a bubble takes a new colour every turn: catch it while it fits',
      board=guided_board({(4, 2): 'U'}, seed=25), legend={'U': {'id': BUBBLE, 'color': 0}},
      defaultGenList=drop(BUBBLE, [0, 1, 2, 3, 4], 2),
      goals=[(COLOUR, 0, 30), (COLOUR, 2, 30)],
      guideDataList=guided_step('guide_bubble', 'text_bubble', []))

level(26, mechanic='colour-changing pieces, ring', purpose='a ring board where bubbles keep falling in',
      board=ring(9, 3), genSquareList=generators(ring(9, 3), UNDER_RING_HOLE),
      defaultGenList=drop(BUBBLE, [0, 1, 2, 3, 4], 3),
      goals=[(COLOUR, 1, 30), (COLOUR, 3, 30)])

level(27, mechanic='gift exit pieces, diamond', purpose='gifts come down a diamond to its bottom point',
      board=diamond(9), goals=[(GIFT, 0, 2)],
      exitList=exits([(7, 2), (7, 6)] + [(8, c) for c in range(3, 6)]))

level(28, mechanic='countdowns and ice', purpose='two countdowns sit on ice between stones',
      board=guarded(full(9, 9), [(5, 2), (5, 6)], 'T'),
      legend={'T': {'id': COUNTDOWN, 'hp': 12, 'color': 2}},
      floor=only(full(9, 9), row_cells(7, R9) + row_cells(8, R9), 'i'),
      goals=[(COUNTDOWN, 2, 2), (ICE, 0, ALL)])

level(29, mechanic='oil on a road', purpose='double oil on a road that never stops',
      hard=True, board=full(9, 9),
      cover=only(full(9, 9), row_cells(3, R9) + row_cells(5, R9) + row_cells(7, R9) + row_cells(8, R9), 'P'),
      roadList=[road(row_cells(3, R9), RIGHT), road(row_cells(5, list(reversed(R9))), LEFT)],
      goals=[(OIL, 0, ALL)])

level(30, mechanic='locks and stripes', purpose='locks on every other cell of the bottom three rows',
      board=full(9, 9),
      cover=only(full(9, 9), [(r, c) for r in (6, 7, 8) for c in R9 if (r + c) % 2 == 0], 'L'),
      goals=[(LOCK, 0, ALL)])

# --- 31-36: sweep-stopping stones ----------------------------------------------------------------------------

level(31, mechanic='sweep-stopping stone (tutorial)', purpose='these stones stop stripes and take hits from lines beside them',
      board=guided_board({cell: 'M' for cell in BELOW}, seed=31),
      goals=[(SWEEP_STONE, 0, ALL), (COLOUR, 1, 35)],
      guideDataList=guided_step('guide_sweep_stone', 'text_sweep_stone', BELOW))

level(32, mechanic='sweep-stopping stones in columns', purpose='columns of sweep stones split the board into lanes',
      board=paint(full(9, 9), col_cells(2, range(3, 8)) + col_cells(6, range(3, 8)), 'M'),
      goals=[(SWEEP_STONE, 0, ALL), (COLOUR, 4, 30)])

level(33, mechanic='cut corners, ice and locks', purpose='an octagon with locked ice in the middle',
      board=corners_cut(9, 9, 2),
      floor=only(full(9, 9), [(r, c) for r in range(3, 6) for c in range(2, 7)], 'I'),
      cover=only(full(9, 9), [(4, 2), (4, 4), (4, 6)], 'L'),
      goals=[(ICE, 0, ALL), (LOCK, 0, ALL)])

level(34, mechanic='gates and gifts', purpose='gifts fall through gates across a missing row',
      board=cut(full(9, 9), row_cells(4, R9)),
      doorList=gates(3, 5, R9), exitList=bottom_exits(full(9, 9)),
      goals=[(GIFT, 0, 2), (COLOUR, 2, 20)])

level(35, mechanic='sweep stones and oil', purpose='oil under a roof of sweep stones',
      hard=True,
      board=paint(full(9, 9), row_cells(5, [0, 1, 3, 5, 7, 8]), 'M'),
      cover=only(full(9, 9), row_cells(7, R9) + row_cells(8, R9), 'O'),
      goals=[(OIL, 0, ALL), (SWEEP_STONE, 0, ALL)])

level(36, mechanic='virus and ice', purpose='a virus in the middle of an icy floor',
      board=paint(full(9, 9), [(4, 4)], 'v'),
      floor=only(full(9, 9), [(r, c) for r in range(2, 7) for c in range(2, 7)], 'I'),
      goals=[(ICE, 0, ALL), (VIRUS, 0, ALL), (COLOUR, 2, 30)])

# --- 37-42: extra moves ------------------------------------------------------------------------------------

level(37, mechanic='extra-moves piece (tutorial)', purpose='clearing a +5 piece gives five more moves',
      board=guided_board({(4, 3): 'A'}, seed=37), legend={'A': {'id': PLUS5, 'color': 0}},
      defaultGenList=drop(PLUS5, [0], 1),
      goals=[(COLOUR, 0, 55), (COLOUR, 4, 55)],
      guideDataList=guided_step('guide_plus_moves', 'text_plus_moves', []))

level(38, mechanic='extra moves and thick stones', purpose='a field of stones and +5 pieces to keep going',
      board=paint(full(9, 9), [(r, c) for r in (3, 5, 7) for c in (1, 4, 7)], 'q'),
      defaultGenList=drop(PLUS5, [0], 1),
      goals=[(STONE5, 0, ALL), (COLOUR, 2, 30)])

level(39, mechanic='countdowns on a cross', purpose='three countdowns at the arms of a cross',
      board=guarded(cross(9, 3), [(4, 1), (4, 7), (7, 4)], 'T'),
      genSquareList=generators(cross(9, 3), CROSS_ARM_TOPS),
      legend={'T': {'id': COUNTDOWN, 'hp': 14, 'color': 1}},
      goals=[(COUNTDOWN, 1, 3), (STONE, 0, ALL)])

level(40, mechanic='road and gifts', purpose='gifts ride a road before they can drop',
      board=full(9, 9), roadList=[road(row_cells(4, R9), RIGHT)], exitList=bottom_exits(full(9, 9)),
      goals=[(GIFT, 0, 3)])

level(41, mechanic='locked virus', purpose='viruses under locks in the middle band',
      hard=True,
      board=paint(full(9, 9), [(4, 0), (4, 2), (4, 6), (4, 8)], 'v'),
      cover=only(full(9, 9), [(r, c) for r in (2, 3, 5, 6) for c in LOCK_ROW], 'L'),
      goals=[(VIRUS, 0, ALL), (LOCK, 0, ALL)])

level(42, mechanic='fenced lanes', purpose='fences split the board into three lanes',
      board=full(9, 9),
      outItems=fences_right_of(2, range(2, 9)) + fences_right_of(5, range(2, 9)),
      floor=only(full(9, 9), row_cells(8, R9), 'I'),
      goals=[(ICE, 0, ALL), (COLOUR, 0, 25)])

# --- 43-48: hard stones -----------------------------------------------------------------------------------

level(43, mechanic='hard stone (tutorial)', purpose='only specials crack a hard stone until its last layer',
      # The guided piece is a striped one: its column's sweep cracks the hard stone under the line, which
      # a plain line beside it would not.
      board=guided_board({MOVER: 'Z', (5, 4): 'H', (5, 2): 'S', (5, 3): 'S'}, seed=43),
      legend={'Z': {'id': COLUMN_STRIPE, 'color': 0}},
      goals=[(HARD_STONE, 0, ALL), (STONE, 0, ALL), (COLOUR, 1, 25)],
      guideDataList=guided_step('guide_hard_stone', 'text_hard_stone', BELOW))

level(44, mechanic='hard stones in a row', purpose='a line of hard stones across the board',
      board=paint(full(9, 9), row_cells(5, [1, 3, 5, 7]), 'h'),
      goals=[(HARD_STONE, 0, ALL), (COLOUR, 3, 25)])

level(45, mechanic='ring board and oil', purpose='oil on the inside of a ring',
      board=ring(9, 3), genSquareList=generators(ring(9, 3), UNDER_RING_HOLE),
      cover=only(ring(9, 3), [(r, c) for r in (2, 6) for c in range(2, 7)] + [(r, c) for r in (3, 4, 5) for c in (2, 6)], 'O'),
      goals=[(OIL, 0, ALL)])

level(46, mechanic='countdowns and a road', purpose='countdowns ride a road: match them as they pass',
      board=guarded(full(9, 9), [(6, 1), (6, 5)], 'T'), legend={'T': {'id': COUNTDOWN, 'hp': 13, 'color': 0}},
      roadList=[road(row_cells(6, R9), RIGHT)],
      goals=[(COUNTDOWN, 0, 2), (COLOUR, 2, 60)])

level(47, mechanic='hard stones and locks', purpose='hard stones over locked pieces',
      hard=True,
      board=paint(full(9, 9), [(6, 1), (6, 4), (6, 7), (4, 2), (4, 6)], 'H'),
      cover=only(full(9, 9), row_cells(7, LOCK_ROW), 'L'),
      goals=[(HARD_STONE, 0, ALL), (LOCK, 0, ALL)])

level(48, mechanic='bubbles and ice', purpose='bubbles over a floor of ice',
      board=full(8, 8),
      floor=only(full(8, 8), [(r, c) for r in (5, 6, 7) for c in range(8)], 'i'),
      defaultGenList=drop(BUBBLE, [0, 1, 2, 3, 4], 3),
      goals=[(ICE, 0, ALL), (COLOUR, 4, 25)])

# --- 49-54: crowns ------------------------------------------------------------------------------------------

level(49, mechanic='crown exit piece (tutorial)', purpose='clear the pieces under a crown to bring it down to the exits',
      board=guided_board({(3, 3): 'G'}, seed=49),
      exitList=exits([(7, c) for c in range(8)]),
      goals=[(CROWN, 0, 2)],
      guideDataList=guided_step('guide_crown', 'text_crown', [(3, 3)]))

level(50, mechanic='crowns and gifts', purpose='gifts and crowns, both to the bottom',
      board=full(9, 9), exitList=bottom_exits(full(9, 9)),
      goals=[(CROWN, 0, 2), (GIFT, 0, 2)])

level(51, mechanic='thick stones, diamond', purpose='a diamond with a core of thick stones',
      board=paint(diamond(9), [(4, 3), (4, 5), (3, 4), (5, 4)], 'R'),
      floor=only(diamond(9), [(4, 4)], 'I'),
      goals=[(STONE5, 0, ALL), (COLOUR, 1, 25)])

level(52, mechanic='virus behind fences', purpose='a fenced corner breeds virus',
      board=paint(full(9, 9), [(8, 8), (8, 7)], 'v'),
      outItems=fences_right_of(5, range(6, 9)) + [fence(6, 7, 1)],
      goals=[(VIRUS, 0, ALL), (COLOUR, 0, 50)])

level(53, mechanic='crowns through gates', purpose='crowns pass gates over a missing band',
      hard=True,
      board=cut(full(9, 9), row_cells(3, R9) + row_cells(4, R9)),
      doorList=gates(2, 5, R9), exitList=bottom_exits(full(9, 9)),
      floor=only(full(9, 9), row_cells(8, R9), 'i'),
      goals=[(CROWN, 0, 2), (ICE, 0, ALL)])

level(54, mechanic='sweep stones and locks', purpose='locks behind sweep stones that stop the stripes',
      board=paint(full(9, 9), col_cells(4, range(2, 8)), 'M'),
      cover=only(full(9, 9), col_cells(3, range(2, 8)) + col_cells(5, range(2, 8)), 'L'),
      goals=[(LOCK, 0, ALL), (SWEEP_STONE, 0, ALL)])

# --- 55-60: the farm ---------------------------------------------------------------------------------------

level(55, mechanic='farm (tutorial)', purpose='hit the farm three times and it hatches pieces of a new colour',
      board=guided_board({(5, 3): 'F'}, seed=55),
      goals=[(COLOUR, 5, 9)],
      guideDataList=guided_step('guide_farm', 'text_farm', [(5, 3)]))

level(56, mechanic='two farms', purpose='two farms to keep charged, and their colour to collect',
      board=paint(full(9, 9), [(6, 2), (6, 6)], 'F'),
      goals=[(COLOUR, 5, 15), (COLOUR, 1, 20)])

level(57, mechanic='farm and ice', purpose='a farm in the middle of an icy floor',
      board=paint(full(9, 9), [(4, 4)], 'F'),
      floor=only(full(9, 9), [(r, c) for r in (6, 7, 8) for c in R9], 'i'),
      goals=[(ICE, 0, ALL), (COLOUR, 5, 9)])

level(58, mechanic='countdowns and oil', purpose='countdowns under oil: clear the oil first',
      board=guarded(full(9, 9), [(5, 2), (5, 6)], 'T'),
      legend={'T': {'id': COUNTDOWN, 'hp': 12, 'color': 3}},
      cover=only(full(9, 9), [(5, 2), (5, 6), (5, 3), (5, 7), (6, 2), (6, 6)], 'o'),
      goals=[(COUNTDOWN, 3, 2), (OIL, 0, ALL), (COLOUR, 1, 40)])

level(59, mechanic='virus and hard stones', purpose='hard stones shelter the viruses',
      hard=True,
      board=paint(paint(full(9, 9), row_cells(6, [1, 4, 7]), 'H'), row_cells(7, [1, 4, 7]), 'v'),
      goals=[(VIRUS, 0, ALL), (HARD_STONE, 0, ALL), (COLOUR, 3, 30)])

level(60, mechanic='hourglass and locks', purpose='the waist of an hourglass is locked',
      board=hourglass(9),
      cover=only(hourglass(9), [(r, c) for r in (3, 4, 5) for c in (2, 4, 6)], 'L'),
      goals=[(LOCK, 0, ALL), (COLOUR, 2, 20)])

# --- 61-96: everything together, in harder forms --------------------------------------------------------------

level(61, mechanic='roads in both directions', purpose='two roads run against each other',
      board=full(9, 9),
      floor=only(full(9, 9), row_cells(3, R9) + row_cells(5, R9) + row_cells(7, R9), 'I'),
      roadList=[road(row_cells(3, R9), RIGHT), road(row_cells(5, list(reversed(R9))), LEFT)],
      goals=[(ICE, 0, ALL), (COLOUR, 4, 30)])

level(62, mechanic='farm and stones', purpose='a farm walled in by stones',
      board=paint(paint(full(9, 9), [(7, 4)], 'F'), [(6, 3), (6, 5), (7, 3), (7, 5)], 'S'),
      goals=[(COLOUR, 5, 12), (STONE, 0, ALL)])

level(63, mechanic='thick stones on a road', purpose='thick stones travel along a road',
      board=paint(full(9, 9), row_cells(6, [0, 3, 6]), 'Q'),
      roadList=[road(row_cells(6, R9), RIGHT)],
      goals=[(STONE5, 0, ALL), (COLOUR, 4, 40)])

level(64, mechanic='crowns, cut corners', purpose='crowns down an octagon',
      board=corners_cut(9, 9, 2), exitList=exits([(8, 2), (8, 3), (8, 4), (8, 5), (8, 6)]),
      goals=[(CROWN, 0, 2)])

level(65, mechanic='oil, locks and ice', purpose='three layers to clear on one band',
      hard=True, board=full(9, 9),
      floor=only(full(9, 9), row_cells(6, R9), 'I'),
      cover=only(full(9, 9), row_cells(6, R9), 'O'),
      goals=[(ICE, 0, ALL), (OIL, 0, ALL)])

level(66, mechanic='bubbles and locks', purpose='locked pieces among the bubbles',
      board=full(9, 9), cover=only(full(9, 9), [(r, c) for r in (2, 4, 6) for c in (1, 3, 5, 7)], 'L'),
      defaultGenList=drop(BUBBLE, [0, 1, 2, 3, 4], 3),
      goals=[(LOCK, 0, ALL)])

level(67, mechanic='virus and extra moves', purpose='a big virus field; +5 pieces help to finish',
      board=paint(full(9, 9), [(r, c) for r in (7, 8) for c in (3, 4, 5)], 'v'),
      defaultGenList=drop(PLUS5, [0], 1),
      goals=[(VIRUS, 0, ALL), (COLOUR, 0, 40)])

level(68, mechanic='gifts and sweep stones', purpose='sweep stones stand in the gifts\' way',
      board=paint(full(9, 9), [(5, 1), (5, 4), (5, 7)], 'm'), exitList=bottom_exits(full(9, 9)),
      goals=[(GIFT, 0, 3), (SWEEP_STONE, 0, ALL)])

level(69, mechanic='ice on a ring', purpose='double ice all round a ring',
      board=ring(9, 3), genSquareList=generators(ring(9, 3), UNDER_RING_HOLE),
      floor=only(ring(9, 3), [(r, c) for r in (0, 8) for c in R9] + [(r, c) for r in range(1, 8) for c in (0, 8)], 'I'),
      goals=[(ICE, 0, ALL)])

level(70, mechanic='countdowns, diamond', purpose='countdowns in the side points of a diamond',
      board=guarded(diamond(9), [(4, 1), (4, 7)], 'T'),
      legend={'T': {'id': COUNTDOWN, 'hp': 15, 'color': 4}},
      goals=[(COUNTDOWN, 4, 2), (STONE, 0, ALL), (COLOUR, 0, 35)])

level(71, mechanic='hard stones and oil', purpose='hard stones above an oil floor',
      hard=True,
      board=paint(full(9, 9), row_cells(5, [0, 2, 4, 6, 8]), 'H'),
      cover=only(full(9, 9), row_cells(8, R9), 'O'),
      goals=[(HARD_STONE, 0, ALL), (OIL, 0, ALL)])

level(72, mechanic='fences and gates', purpose='fenced upper board feeding through gates',
      board=cut(full(9, 9), row_cells(4, R9)), doorList=gates(3, 5, R9),
      outItems=fences_right_of(3, range(0, 4)) + fences_right_of(4, range(5, 9)),
      floor=only(full(9, 9), row_cells(8, R9) + row_cells(7, R9), 'i'),
      goals=[(ICE, 0, ALL)])

level(73, mechanic='farms and locks', purpose='farms in the corners, locks between them',
      board=paint(full(9, 9), [(8, 0), (8, 8)], 'F'),
      cover=only(full(9, 9), row_cells(8, range(2, 7)), 'L'),
      goals=[(LOCK, 0, ALL), (COLOUR, 5, 9)])

level(74, mechanic='thick stones everywhere', purpose='a checker of thick stones',
      board=paint(full(9, 9), [(r, c) for r in (2, 4, 6, 8) for c in (0, 2, 4, 6, 8) if (r // 2 + c // 2) % 2 == 0], 'r'),
      goals=[(STONE5, 0, ALL)])

level(75, mechanic='virus on a cross', purpose='viruses at the centre of a cross',
      board=paint(cross(9, 3), [(4, 4)], 'v'), genSquareList=generators(cross(9, 3), CROSS_ARM_TOPS),
      floor=only(cross(9, 3), [(4, c) for c in R9] + [(r, 4) for r in R9], 'I'),
      goals=[(VIRUS, 0, ALL), (ICE, 0, ALL)])

level(76, mechanic='gifts and crowns on a road', purpose='exit pieces ride a road before they drop',
      board=full(9, 9), roadList=[road(row_cells(5, list(reversed(R9))), LEFT)],
      exitList=bottom_exits(full(9, 9)), goals=[(GIFT, 0, 2), (CROWN, 0, 2)])

level(77, mechanic='sweep stones, locks and ice', purpose='a locked, icy core behind sweep stones',
      hard=True,
      board=paint(full(9, 9), [(3, 3), (3, 5), (5, 3), (5, 5)], 'M'),
      floor=only(full(9, 9), [(r, c) for r in range(2, 7) for c in range(2, 7)], 'I'),
      cover=only(full(9, 9), [(3, 4), (4, 3), (4, 4), (4, 5), (5, 4)], 'L'),
      goals=[(ICE, 0, ALL), (LOCK, 0, ALL), (SWEEP_STONE, 0, ALL)])

level(78, mechanic='bubbles and countdowns', purpose='countdowns among falling bubbles',
      board=guarded(full(9, 9), [(6, 3), (6, 5)], 'T'),
      legend={'T': {'id': COUNTDOWN, 'hp': 15, 'color': 2}},
      defaultGenList=drop(BUBBLE, [0, 1, 2, 3, 4], 3),
      goals=[(COUNTDOWN, 2, 2), (COLOUR, 2, 45)])

level(79, mechanic='oil on an hourglass', purpose='oil in both bulbs of an hourglass',
      board=hourglass(9),
      cover=only(hourglass(9), [(r, c) for r in (0, 1, 7, 8) for c in R9 if hourglass(9)[r][c] == '.'], 'o'),
      goals=[(OIL, 0, ALL)])

level(80, mechanic='farm and virus', purpose='the farm races the virus',
      board=paint(paint(full(9, 9), [(4, 4)], 'F'), [(8, 0), (8, 8)], 'v'),
      goals=[(COLOUR, 5, 12), (VIRUS, 0, ALL)])

level(81, mechanic='stone wall and gates', purpose='a stone wall above a gate band',
      board=paint(cut(full(9, 9), row_cells(4, R9)), row_cells(3, [1, 3, 5, 7]), 'S'),
      doorList=gates(3, 5, [0, 2, 4, 6, 8]),
      goals=[(STONE, 0, ALL), (COLOUR, 3, 30)])

level(82, mechanic='thick stones, ring', purpose='thick stones at a ring\'s inside corners',
      board=paint(ring(9, 3), [(2, 2), (2, 6), (6, 2), (6, 6)], 'R'),
      genSquareList=generators(ring(9, 3), UNDER_RING_HOLE),
      goals=[(STONE5, 0, ALL), (COLOUR, 1, 20)])

level(83, mechanic='thick stones and virus', purpose='viruses spread around thick stones',
      hard=True,
      board=paint(paint(full(9, 9), row_cells(5, [0, 2, 4, 6, 8]), 'Q'), row_cells(8, [0, 4, 8]), 'v'),
      goals=[(STONE5, 0, ALL), (VIRUS, 0, ALL), (COLOUR, 1, 30)])

level(84, mechanic='locks and extra moves', purpose='three locked bands; +5 pieces help',
      board=full(9, 9), cover=only(full(9, 9), row_cells(4, LOCK_ROW) + row_cells(6, LOCK_ROW) + row_cells(8, R9), 'L'),
      defaultGenList=drop(PLUS5, [0], 1),
      goals=[(LOCK, 0, ALL), (COLOUR, 3, 30)])

level(85, mechanic='countdowns, cut corners', purpose='three countdowns in an octagon',
      board=guarded(corners_cut(9, 9, 2), [(6, 2), (6, 4), (6, 6)], 'T'),
      legend={'T': {'id': COUNTDOWN, 'hp': 13, 'color': 0}},
      goals=[(COUNTDOWN, 0, 3), (STONE, 0, ALL), (COLOUR, 2, 30)])

level(86, mechanic='crowns and oil', purpose='crowns over an oily bottom',
      board=full(9, 9), cover=only(full(9, 9), row_cells(7, R9), 'o'),
      exitList=bottom_exits(full(9, 9)), goals=[(CROWN, 0, 2), (OIL, 0, ALL)])

level(87, mechanic='sweep stones on a road', purpose='sweep stones ride a road and block the stripes',
      board=paint(full(9, 9), row_cells(4, [0, 2, 4, 6, 8]), 'M'),
      roadList=[road(row_cells(4, R9), RIGHT)],
      goals=[(SWEEP_STONE, 0, ALL), (COLOUR, 0, 60)])

level(88, mechanic='farm, diamond', purpose='a farm at the heart of a diamond',
      board=paint(diamond(9), [(4, 4)], 'F'),
      floor=only(diamond(9), [(r, c) for r in (3, 5) for c in range(2, 7)], 'i'),
      goals=[(COLOUR, 5, 12), (ICE, 0, ALL)])

level(89, mechanic='locked oil and stones', purpose='locks and oil behind stones',
      hard=True,
      board=paint(full(9, 9), row_cells(4, [1, 3, 5, 7]) + row_cells(5, [0, 2, 4, 6, 8]), 'S'),
      cover=only(full(9, 9), row_cells(6, R9) + row_cells(7, R9), 'P'),
      goals=[(STONE, 0, ALL), (OIL, 0, ALL)])

level(90, mechanic='bubbles and gifts', purpose='gifts come down among bubbles',
      board=full(9, 9), exitList=bottom_exits(full(9, 9)),
      defaultGenList=drop(BUBBLE, [0, 1, 2, 3, 4], 3),
      goals=[(GIFT, 0, 3), (COLOUR, 1, 20)])

level(91, mechanic='virus and fences', purpose='a fence splits the board; the virus starts on the narrow side',
      board=paint(full(9, 9), [(0, 0), (8, 0)], 'v'),
      outItems=fences_right_of(2, R9),
      goals=[(VIRUS, 0, ALL), (COLOUR, 2, 40)])

level(92, mechanic='ice everywhere', purpose='double ice under the whole lower half',
      board=full(9, 9), floor=only(full(9, 9), [(r, c) for r in range(5, 9) for c in R9], 'I'),
      goals=[(ICE, 0, ALL)])

level(93, mechanic='countdowns and hard stones', purpose='countdowns under hard stones',
      board=guarded(paint(full(9, 9), [(5, 2), (5, 6)], 'h'), [(6, 2), (6, 6)], 'T'),
      legend={'T': {'id': COUNTDOWN, 'hp': 14, 'color': 1}},
      goals=[(COUNTDOWN, 1, 2), (HARD_STONE, 0, ALL), (COLOUR, 4, 30)])

level(94, mechanic='thick stones and farm', purpose='a farm behind thick stones',
      board=paint(paint(full(9, 9), [(7, 4)], 'F'), [(6, 3), (6, 4), (6, 5)], 'R'),
      goals=[(STONE5, 0, ALL), (COLOUR, 5, 9)])

level(95, mechanic='everything at once', purpose='ice, locks and stones on one board',
      board=paint(full(9, 9), row_cells(4, [0, 2, 4, 6, 8]), 'S'),
      floor=only(full(9, 9), row_cells(7, R9) + row_cells(8, R9), 'I'),
      cover=only(full(9, 9), row_cells(6, LOCK_ROW), 'L'),
      goals=[(ICE, 0, ALL), (LOCK, 0, ALL), (STONE, 0, ALL)])

level(96, mechanic='the last level: crowns and virus', purpose='bring two crowns home while the virus spreads',
      hard=True,
      board=paint(full(9, 9), [(8, 0), (8, 8)], 'v'),
      exitList=exits([(8, c) for c in range(1, 8)]),
      goals=[(CROWN, 0, 2), (VIRUS, 0, ALL)])
