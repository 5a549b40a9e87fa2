#!/usr/bin/env python3
"""Measures move limits and stars with the planner bot: the drawn levels' in tuning.json, the hand-made levels'
(1-12) in their own files.

    tune_levels.py --cli build/release/src/tools/tessera-cli [--games 100] [--jobs 6] [LEVEL ...]

With --probe, every level is first played with many moves: each won game says how many moves it needed, so the share of
games won with at most N moves is the win rate a limit of N would give. The limit is the fewest moves that
reach the level's place on the curve (a gentle wave, a harder level now and then). Then the level is played
at its limit, which is corrected a move or more at a time for some rounds, and its stars come from the winning scores: one star for every win, two at the median, three
for the best 15 %.
"""

import argparse
import json
import os
import subprocess
import sys

import hand_made
import make_levels
from level_list import LEVELS

PROBE_MOVES = 60
FEWEST_MOVES = 10
TOLERANCE = 0.05
HARD_RATE = 0.47
WAVE = [0.92, 0.88, 0.85, 0.82, 0.79, 0.76, 0.74]   # by levels since the last hard one
# A player's first minutes: the four levels of the special pieces stay easy, and the guided levels after
# them ease down gently towards the drawn levels' first wave.
OPENING = {1: 0.95, 2: 0.95, 3: 0.94, 4: 0.93, 5: 0.92, 6: 0.90, 7: 0.88, 8: 0.86, 9: 0.84, 10: 0.88,
           11: 0.84, 12: 0.82}


def target_rate(number):
    if number in OPENING:
        return OPENING[number]
    if LEVELS[number].get('hard'):
        return HARD_RATE
    since = 0
    while number - since - 1 in LEVELS and not LEVELS[number - since - 1].get('hard'):
        since += 1
    if 'tutorial' in LEVELS[number]['mechanic']:
        return WAVE[0]
    return WAVE[min(since, len(WAVE) - 1)]


def autoplay(cli, levels, games, jobs, moves=None):
    """The autoplay JSON lines per level: (game lines, level line)."""
    command = [cli, 'autoplay', '--bot', 'planner', '--games', str(games), '--jobs', str(jobs), '--json',
               '--level'] + [str(n) for n in levels]
    if moves:
        command += ['--moves', str(moves)]
    run = subprocess.run(command, capture_output=True, text=True, check=True)
    out = {n: ([], None) for n in levels}
    for line in run.stdout.splitlines():
        record = json.loads(line)
        games_, summary = out[record['level']]
        if record['event'] == 'game':
            games_.append(record)
        else:
            out[record['level']] = (games_, record)
    return out


def pick_moves(summary, rate):
    for moves, won in summary.get('winRateByMoves', []):
        if won >= rate:
            return max(moves, FEWEST_MOVES)
    return PROBE_MOVES


def adjusted(moves, rate, wanted):
    """One correction of a move limit towards the wanted win rate: a move is worth about six points near
    the middle of the curve. The bot's hammers in the last moves make the real rate higher than the
    many-moves estimate, so the limit mostly comes down."""
    gap = wanted - rate
    if abs(gap) <= TOLERANCE:
        return moves
    step = max(1, min(4, round(abs(gap) / 0.06)))
    return max(FEWEST_MOVES, moves + (step if gap > 0 else -step))


def rounded(score):
    return int(score) // 50 * 50


def stars(wins):
    scores = sorted(g['score'] for g in wins)
    if not scores:
        return [1000, 3000, 6000]
    return [rounded(scores[0]), rounded(scores[len(scores) // 2]), rounded(scores[min(len(scores) - 1, int(len(scores) * 0.85))])]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--cli', required=True)
    parser.add_argument('--games', type=int, default=100)
    parser.add_argument('--jobs', type=int, default=6)
    parser.add_argument('--probe', action='store_true', help='start from the many-moves estimate')
    parser.add_argument('--rounds', type=int, default=2, help='rounds of correcting the limits at their real value')
    parser.add_argument('levels', type=int, nargs='*')
    args = parser.parse_args()
    levels = args.levels or sorted(hand_made.NUMBERS) + sorted(LEVELS)
    measured = make_levels.tuning()
    for n in hand_made.NUMBERS:
        measured[str(n)] = hand_made.limits(n)
    write(measured)

    if args.probe:
        probe = autoplay(args.cli, levels, args.games, args.jobs, PROBE_MOVES)
        for n in levels:
            measured.setdefault(str(n), dict(make_levels.UNTUNED))['moves'] = pick_moves(probe[n][1], target_rate(n))
    for _ in range(args.rounds):
        write(measured)
        real = autoplay(args.cli, levels, args.games, args.jobs)
        for n in levels:
            entry = measured[str(n)]
            entry['moves'] = adjusted(entry['moves'], real[n][1]['winRate'], target_rate(n))
    write(measured)
    real = autoplay(args.cli, levels, args.games, args.jobs)
    for n in levels:
        games_, summary = real[n]
        entry = measured[str(n)]
        entry['stars'] = stars([g for g in games_ if g['result'] == 'win'])
        print('level %d: %d moves, planner %.1f%% (wanted %.0f%%), stars %s'
              % (n, entry['moves'], 100 * summary['winRate'], 100 * target_rate(n), entry['stars']))
    save(measured)
    write(measured)
    return 0


def drawn(measured):
    return {key: entry for key, entry in measured.items() if int(key) not in hand_made.NUMBERS}


def write(measured):
    """The limits into the level files: the drawn ones made again, the hand-made ones changed in place."""
    make_levels.write_all(drawn(measured))
    for n in hand_made.NUMBERS:
        hand_made.set_limits(n, measured[str(n)])


def save(measured):
    with open(make_levels.TUNING, 'w', encoding='utf-8', newline='\n') as out:
        json.dump(dict(sorted(drawn(measured).items(), key=lambda kv: int(kv[0]))), out, indent=1)
        out.write('\n')


if __name__ == '__main__':
    sys.exit(main())
