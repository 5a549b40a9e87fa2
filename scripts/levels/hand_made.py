"""Levels 1-12 are hand-made files (docs/levels.md): the tuner changes only their move limit and stars, in
place, so the rest of each file stays as its designer wrote it."""

import json
import os
import re

NUMBERS = range(1, 13)
LEVEL_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'resources', 'Levels')
MOVES = re.compile(r'^  "moves": \d+,$', re.M)
STARS = re.compile(r'^  "star1": \d+, "star2": \d+, "star3": \d+,$', re.M)


def path(number):
    return os.path.join(LEVEL_DIR, '%d.json' % number)


def limits(number):
    """The file's move limit and stars, as tuning.json keeps them for the drawn levels."""
    with open(path(number), encoding='utf-8') as file:
        level = json.load(file)
    return {'moves': level['moves'], 'stars': [level['star1'], level['star2'], level['star3']]}


def set_limits(number, entry):
    with open(path(number), encoding='utf-8') as file:
        text = file.read()
    for pattern in (MOVES, STARS):
        if len(pattern.findall(text)) != 1:
            raise ValueError('%s: no single line of the form %s to change' % (path(number), pattern.pattern))
    text = MOVES.sub('  "moves": %d,' % entry['moves'], text)
    text = STARS.sub('  "star1": %d, "star2": %d, "star3": %d,' % tuple(entry['stars']), text)
    with open(path(number), 'w', encoding='utf-8', newline='\n') as file:
        file.write(text)
