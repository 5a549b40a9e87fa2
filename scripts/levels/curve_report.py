#!/usr/bin/env python3
"""Plays every shipped level with both bots and writes the difficulty table into docs/levels.md (between its
curve-table marks) and the curve's picture to docs/levels-curve.png.

    curve_report.py --cli build/release/src/tools/tessera-cli [--games 200] [--jobs 6]

The table's planner column is what `tessera-cli autoplay --all --bot planner --games 200 --jobs N` reports.
"""

import argparse
import json
import os
import subprocess
import sys

from png_chart import curve_chart

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, '..', '..')
LEVEL_DIR = os.path.join(ROOT, 'resources', 'Levels')
DOC = os.path.join(ROOT, 'docs', 'levels.md')
PICTURE = os.path.join(ROOT, 'docs', 'levels-curve.png')
BEGIN, END = '<!-- curve table: made by scripts/levels/curve_report.py -->', '<!-- end of curve table -->'

# Each goal item's name for one and for more.
GOAL_NAMES = {3: ('many-layer stone', 'many-layer stones'), 4: ('sweep stone', 'sweep stones'), 5: ('lock', 'locks'),
              6: ('oil', 'oil'), 9: ('ice', 'ice'), 10: ('virus', 'virus'), 11: ('gift', 'gifts'),
              13: ('crown', 'crowns'), 14: ('stone', 'stones'), 17: ('countdown', 'countdowns'),
              18: ('hard stone', 'hard stones')}


def rates(cli, bot, games, jobs):
    command = [cli, 'autoplay', '--all', '--bot', bot, '--games', str(games), '--jobs', str(jobs), '--json']
    run = subprocess.run(command, capture_output=True, text=True, check=True)
    out = {}
    for line in run.stdout.splitlines():
        record = json.loads(line)
        if record['event'] == 'level':
            out[record['level']] = record['winRate']
    return out


def goal_text(goal):
    item, count = goal['itemData'], goal['count']
    if item['id'] == 0:
        return '%d × colour %d' % (count, item.get('color', 0))
    one, many = GOAL_NAMES.get(item['id'], ('item %d' % item['id'],) * 2)
    return '%d %s' % (count, one if count == 1 else many)


def table(planner, greedy):
    lines = ['| level | mechanic | purpose | goals | moves | greedy wins | planner wins | stars 1 / 2 / 3 |',
             '|---|---|---|---|---|---|---|---|']
    for n in sorted(planner):
        with open(os.path.join(LEVEL_DIR, '%d.json' % n), encoding='utf-8') as file:
            level = json.load(file)
        mechanic, _, purpose = level.get('comment', '').partition(': ')
        goals = ', '.join(goal_text(g) for g in level['targetList'])
        lines.append('| %d | %s | %s | %s | %d | %.1f %% | %.1f %% | %d / %d / %d |'
                     % (n, mechanic, purpose, goals, level['moves'], 100 * greedy[n], 100 * planner[n],
                        level['star1'], level['star2'], level['star3']))
    return '\n'.join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--cli', required=True)
    parser.add_argument('--games', type=int, default=200)
    parser.add_argument('--jobs', type=int, default=6)
    args = parser.parse_args()
    planner = rates(args.cli, 'planner', args.games, args.jobs)
    greedy = rates(args.cli, 'greedy', args.games, args.jobs)

    with open(DOC, encoding='utf-8') as file:
        doc = file.read()
    if BEGIN not in doc or END not in doc:
        sys.exit('curve_report: %s has no curve-table marks' % DOC)
    head, rest = doc.split(BEGIN, 1)
    _, tail = rest.split(END, 1)
    with open(DOC, 'w', encoding='utf-8', newline='\n') as file:
        file.write(head + BEGIN + '\n' + table(planner, greedy) + '\n' + END + tail)
    with open(PICTURE, 'wb') as file:
        file.write(curve_chart([((60, 110, 220), planner), ((230, 120, 40), greedy)],
                               [(0.70, 0.95, (222, 240, 222)), (0.35, 0.60, (250, 232, 214))]))
    return 0


if __name__ == '__main__':
    sys.exit(main())
