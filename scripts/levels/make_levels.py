#!/usr/bin/env python3
"""Writes resources/Levels/13.json and on from the drawings in level_list.py and the move limits and stars
that tune_levels.py measured (tuning.json).

    make_levels.py            writes the level files
    make_levels.py --check    exits 1 when a level file is not what this script makes
"""

import argparse
import json
import os
import sys

from board_drawing import level_json
from level_list import LEVELS

HERE = os.path.dirname(os.path.abspath(__file__))
LEVEL_DIR = os.path.join(HERE, '..', '..', 'resources', 'Levels')
TUNING = os.path.join(HERE, 'tuning.json')
UNTUNED = {'moves': 25, 'stars': [1000, 3000, 6000]}


def tuning():
    if not os.path.isfile(TUNING):
        return {}
    with open(TUNING, encoding='utf-8') as file:
        return json.load(file)


def level_text(number, measured):
    entry = dict(LEVELS[number])
    entry.update(measured.get(str(number), UNTUNED))
    return json.dumps(level_json(number, entry), indent=1) + '\n'


def write_all(measured):
    for number in sorted(LEVELS):
        with open(level_file(number), 'w', encoding='utf-8', newline='\n') as out:
            out.write(level_text(number, measured))


def level_file(number):
    return os.path.join(LEVEL_DIR, '%d.json' % number)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--check', action='store_true', help='compare instead of writing')
    args = parser.parse_args()
    measured = tuning()
    if not args.check:
        write_all(measured)
        return 0
    stale = [level_file(n) for n in sorted(LEVELS)
             if not os.path.isfile(level_file(n)) or open(level_file(n), encoding='utf-8').read() != level_text(n, measured)]
    for file in stale:
        print('make_levels: %s is not what make_levels.py makes' % file, file=sys.stderr)
    return 1 if stale else 0


if __name__ == '__main__':
    sys.exit(main())
