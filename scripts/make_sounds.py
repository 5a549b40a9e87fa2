#!/usr/bin/env python3
"""Makes every sound and music track of the game from code: no recordings, only the Python standard library.

    make_sounds.py --out DIR     writes the WAV files under DIR (DIR/sound_switch.wav, DIR/word/word_good1.wav ...)
    make_sounds.py --check DIR   exits 1 when the files under DIR are not what this script makes

The output is the same on every run: noise comes from a fixed linear congruential generator, never from the
clock. Files are 16-bit mono at 22050 Hz; effects are short and each has its own character, the music tracks
loop seamlessly (note tails that run past the end are folded back onto the beginning).
"""

import argparse
import math
import os
import struct
import sys
import wave

RATE = 22050
TAU = 2 * math.pi


# --- Building blocks -------------------------------------------------------------------------------------

class Noise:
    """White noise in [-1, 1] from a fixed 32-bit LCG, so every run makes the same samples."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 2147483648.0 - 1.0


def seconds(count):
    return int(round(count * RATE))


def note(name):
    """Frequency of a note such as 'C5', 'F#4', 'Bb3' (A4 = 440 Hz)."""
    steps = {'C': -9, 'D': -7, 'E': -5, 'F': -4, 'G': -2, 'A': 0, 'B': 2}[name[0]]
    rest = name[1:]
    if rest.startswith('#'):
        steps += 1
        rest = rest[1:]
    elif rest.startswith('b'):
        steps -= 1
        rest = rest[1:]
    return 440.0 * 2 ** ((steps + 12 * (int(rest) - 4)) / 12)


def envelope(i, n, attack, release):
    """Linear attack and release in samples, so nothing clicks."""
    gain = 1.0
    if attack > 0 and i < attack:
        gain = i / attack
    if release > 0 and i > n - release:
        gain = min(gain, max(0.0, (n - i) / release))
    return gain


def tone(freq, length, shape='sine', decay=0.0, attack=0.005, release=0.02, sweep_to=None, vibrato=0.0,
         vibrato_rate=6.0, harmonics=None):
    """One voice: a waveform whose frequency may glide (exponentially) to sweep_to, with an exponential
    decay (per second) and gentle edges."""
    n = seconds(length)
    out = [0.0] * n
    phase = 0.0
    a, r = seconds(attack), seconds(release)
    for i in range(n):
        t = i / RATE
        f = freq if sweep_to is None else freq * (sweep_to / freq) ** (i / max(n - 1, 1))
        if vibrato:
            f *= 1 + vibrato * math.sin(TAU * vibrato_rate * t)
        phase += f / RATE
        p = phase % 1.0
        if shape == 'sine':
            v = math.sin(TAU * p)
        elif shape == 'triangle':
            v = 4 * abs(p - 0.5) - 1
        elif shape == 'soft_square':  # a few odd harmonics: round, not harsh
            v = (math.sin(TAU * p) + math.sin(3 * TAU * p) / 3 + math.sin(5 * TAU * p) / 5) * 0.8
        elif shape == 'saw':
            v = sum(math.sin(k * TAU * p) / k for k in range(1, 6)) * 0.6
        else:
            raise ValueError(shape)
        if harmonics:
            v += sum(amount * math.sin(k * TAU * p) for k, amount in harmonics)
        out[i] = v * math.exp(-decay * t) * envelope(i, n, a, r)
    return out


def bell(freq, length, decay=5.0, brightness=1.0):
    """A struck bell or chime: a few partials, the higher ones dying first."""
    partials = [(1.0, 1.0), (2.0, 0.45 * brightness), (3.0, 0.22 * brightness), (4.16, 0.12 * brightness),
                (5.43, 0.06 * brightness)]
    n = seconds(length)
    out = [0.0] * n
    for ratio, amount in partials:
        f = freq * ratio
        if f > RATE / 2.2:
            continue
        d = decay * (1 + 0.6 * (ratio - 1))
        for i in range(n):
            t = i / RATE
            out[i] += amount * math.sin(TAU * f * t) * math.exp(-d * t)
    fade = seconds(0.003)
    for i in range(min(fade, n)):
        out[i] *= i / fade
    tail = seconds(0.02)
    for i in range(max(n - tail, 0), n):
        out[i] *= (n - i) / tail
    return out


def pluck(freq, length, seed, damping=0.996):
    """A plucked string (Karplus-Strong)."""
    noise = Noise(seed)
    period = max(2, int(round(RATE / freq)))
    line = [noise.next() for _ in range(period)]
    offset = sum(line) / period  # the string averages its noise: without this it would keep a DC offset
    line = [v - offset for v in line]
    n = seconds(length)
    out = [0.0] * n
    attack = seconds(0.003)
    for i in range(n):
        j = i % period
        value = line[j]
        out[i] = value * min(1.0, i / attack)
        line[j] = damping * 0.5 * (value + line[(j + 1) % period])
    tail = seconds(0.03)
    for i in range(max(n - tail, 0), n):
        out[i] *= (n - i) / tail
    return out


def noise(length, seed, low_pass=1.0, high_pass=0.0, decay=0.0, attack=0.002, release=0.02, sweep_to=None):
    """Filtered noise: low_pass and high_pass are one-pole coefficients in (0, 1]; sweep_to moves the
    low-pass coefficient over the sound (whooshes)."""
    source = Noise(seed)
    n = seconds(length)
    out = [0.0] * n
    low = 0.0
    slow = 0.0
    a, r = seconds(attack), seconds(release)
    for i in range(n):
        k = low_pass if sweep_to is None else low_pass + (sweep_to - low_pass) * i / max(n - 1, 1)
        low += k * (source.next() - low)
        value = low
        if high_pass > 0:
            slow += high_pass * (value - slow)
            value -= slow
        out[i] = value * math.exp(-decay * i / RATE) * envelope(i, n, a, r)
    return out


def mix_into(target, source, at=0.0, gain=1.0, wrap=False):
    """Adds source into target starting at `at` seconds. The target grows to hold it; with wrap it keeps
    its length and what runs past the end continues at the start (seamless loops)."""
    start = seconds(at)
    if not wrap and start + len(source) > len(target):
        target.extend([0.0] * (start + len(source) - len(target)))
    size = len(target)
    for i, value in enumerate(source):
        target[(start + i) % size] += value * gain


def silence(length):
    return [0.0] * seconds(length)


def normalised(samples, peak):
    top = max((abs(v) for v in samples), default=0.0)
    if top == 0:
        return samples
    return [v * peak / top for v in samples]


# --- Effects ---------------------------------------------------------------------------------------------
# Each returns its samples. Names follow the resource paths the game plays.

def button_clicked():
    out = silence(0.09)
    mix_into(out, noise(0.012, 11, low_pass=0.6, decay=200), gain=0.5)
    mix_into(out, tone(1320, 0.08, decay=45, attack=0.001))
    return out


def throw():
    out = noise(0.3, 21, low_pass=0.02, sweep_to=0.35, high_pass=0.01, attack=0.08, release=0.15)
    mix_into(out, tone(300, 0.3, sweep_to=900, decay=4, attack=0.08, release=0.15), gain=0.15)
    return out


def switch():
    out = silence(0.16)
    mix_into(out, tone(note('E5'), 0.07, 'triangle', decay=20), 0.0)
    mix_into(out, tone(note('A5'), 0.09, 'triangle', decay=25), 0.06)
    return out


def clear_piece():
    out = tone(note('A5'), 0.16, decay=22, sweep_to=note('E5'), harmonics=[(2, 0.3)])
    mix_into(out, noise(0.02, 31, low_pass=0.5, decay=150), gain=0.3)
    return out


def clear_stripe():
    out = tone(1600, 0.32, 'saw', sweep_to=260, decay=6, release=0.08)
    mix_into(out, noise(0.32, 41, low_pass=0.3, high_pass=0.05, decay=8), gain=0.4)
    return out


def clear_bomb():
    out = tone(130, 0.55, sweep_to=38, decay=5, attack=0.002, release=0.1)
    mix_into(out, noise(0.5, 51, low_pass=0.08, decay=7), gain=1.2)
    mix_into(out, noise(0.05, 52, low_pass=0.7, decay=60), gain=0.5)
    return out


def clear_colorful():
    out = silence(0.6)
    for k, name in enumerate(['C6', 'E6', 'G6', 'C7', 'E7']):
        mix_into(out, bell(note(name), 0.35, decay=9, brightness=0.5), 0.045 * k, 0.6)
    mix_into(out, noise(0.6, 61, low_pass=0.9, high_pass=0.3, decay=6), gain=0.12)
    return out


def clear_stone():
    out = noise(0.2, 71, low_pass=0.45, decay=28, attack=0.001)
    mix_into(out, tone(160, 0.18, sweep_to=70, decay=18), gain=0.9)
    mix_into(out, noise(0.06, 72, low_pass=0.9, high_pass=0.4, decay=70), 0.015, 0.4)
    return out


def clear_lock():
    out = silence(0.3)
    for ratio, amount in [(1.0, 1.0), (2.76, 0.6), (5.4, 0.35), (8.9, 0.2)]:
        mix_into(out, tone(1100 * ratio, 0.3, decay=14 + 4 * ratio, attack=0.001), gain=amount)
    mix_into(out, noise(0.015, 81, low_pass=0.8, decay=200), gain=0.4)
    return out


def clear_oil():
    out = tone(420, 0.26, sweep_to=150, decay=8, vibrato=0.08, vibrato_rate=22, harmonics=[(2, 0.25)])
    mix_into(out, noise(0.26, 91, low_pass=0.05, decay=10), gain=0.6)
    return out


def clear_ice():
    out = silence(0.34)
    mix_into(out, noise(0.08, 101, low_pass=0.9, high_pass=0.35, decay=40, attack=0.001), gain=0.7)
    for k, name in enumerate(['B6', 'F#7', 'D7']):
        mix_into(out, bell(note(name), 0.26, decay=14, brightness=0.3), 0.02 + 0.03 * k, 0.5)
    return out


def clear_virus():
    out = silence(0.28)
    for k, f in enumerate([620, 520, 430]):
        mix_into(out, tone(f, 0.09, sweep_to=f * 0.7, decay=25, harmonics=[(2, 0.2)]), 0.06 * k)
    return out


def clear_egg():
    out = noise(0.06, 111, low_pass=0.6, high_pass=0.1, decay=60, attack=0.001)
    out += [0.0] * seconds(0.4)
    mix_into(out, bell(note('G6'), 0.3, decay=10), 0.04, 0.6)
    mix_into(out, bell(note('D7'), 0.3, decay=10), 0.1, 0.5)
    return out


COMBO_NOTES = ['C5', 'D5', 'E5', 'G5', 'A5']


def combo(level):
    """A step up the scale per combo, so a cascade climbs."""
    root = note(COMBO_NOTES[level - 1])
    out = bell(root, 0.32, decay=9)
    mix_into(out, bell(root * 2, 0.25, decay=14, brightness=0.3), 0.03, 0.35)
    return out


def create():
    out = tone(500, 0.34, 'triangle', sweep_to=1800, decay=3, attack=0.01, release=0.08)
    for k, name in enumerate(['E6', 'B6', 'E7']):
        mix_into(out, bell(note(name), 0.2, decay=16, brightness=0.3), 0.08 + 0.07 * k, 0.35)
    return out


def create_chocolate():
    out = tone(180, 0.3, sweep_to=110, decay=6, vibrato=0.12, vibrato_rate=14, harmonics=[(2, 0.4), (3, 0.15)])
    mix_into(out, noise(0.3, 121, low_pass=0.04, decay=8), gain=0.5)
    return out


def lighting():
    out = noise(0.22, 131, low_pass=0.7, high_pass=0.1, decay=14, attack=0.001)
    mix_into(out, tone(2200, 0.22, 'soft_square', sweep_to=700, decay=12, vibrato=0.2, vibrato_rate=45), gain=0.35)
    return out


def star(name):
    out = bell(note(name), 0.55, decay=5)
    mix_into(out, bell(note(name) * 1.5, 0.45, decay=7, brightness=0.4), 0.05, 0.4)
    return out


def starshow():
    out = bell(note('E6'), 0.45, decay=6)
    mix_into(out, bell(note('B6'), 0.4, decay=8, brightness=0.5), 0.06, 0.5)
    mix_into(out, noise(0.3, 141, low_pass=0.9, high_pass=0.4, decay=10), gain=0.08)
    return out


def target_collect():
    out = pluck(note('A6'), 0.16, 151, damping=0.99)
    mix_into(out, tone(note('E7'), 0.1, decay=40), 0.02, 0.3)
    return out


def tool_bomb():
    out = tone(110, 0.7, sweep_to=30, decay=4, release=0.15)
    mix_into(out, noise(0.65, 161, low_pass=0.06, decay=5), gain=1.4)
    mix_into(out, noise(0.08, 162, low_pass=0.8, decay=40), gain=0.5)
    return out


def tool_bomb_line():
    out = silence(0.42)
    mix_into(out, tone(1800, 0.22, 'saw', sweep_to=400, decay=8), 0.0)
    mix_into(out, tone(1400, 0.22, 'saw', sweep_to=300, decay=8), 0.16, 0.8)
    mix_into(out, noise(0.42, 171, low_pass=0.3, high_pass=0.05, decay=6), gain=0.3)
    return out


def tool_same():
    out = silence(0.7)
    for k, name in enumerate(['C6', 'D6', 'E6', 'G6', 'A6', 'C7', 'D7']):
        mix_into(out, bell(note(name), 0.3, decay=10, brightness=0.4), 0.06 * k, 0.5)
    mix_into(out, tone(300, 0.7, 'triangle', sweep_to=1200, decay=2, attack=0.05, release=0.2), gain=0.15)
    return out


def bonus_time():
    out = silence(1.0)
    for k, name in enumerate(['G5', 'C6', 'E6', 'G6']):
        mix_into(out, tone(note(name), 0.2 if k < 3 else 0.5, 'soft_square', decay=3, release=0.06), 0.11 * k, 0.5)
        mix_into(out, bell(note(name), 0.3, decay=8, brightness=0.3), 0.11 * k, 0.4)
    return out


WORD_RUNS = [['C6', 'G6'], ['C6', 'E6', 'G6'], ['C6', 'E6', 'G6', 'C7'], ['G5', 'C6', 'E6', 'G6', 'C7']]


def word_good(level):
    """The praise words' sound: a brighter, longer run for a bigger combo."""
    if level == 5:  # the last word of a won game: a full chord
        out = silence(1.1)
        for name in ['C5', 'E5', 'G5', 'C6']:
            mix_into(out, tone(note(name), 1.0, 'soft_square', decay=2.5, attack=0.01, release=0.2), 0.0, 0.3)
        for k, name in enumerate(['C6', 'E6', 'G6', 'C7', 'E7']):
            mix_into(out, bell(note(name), 0.4, decay=7, brightness=0.4), 0.05 * k, 0.4)
        return out
    run = WORD_RUNS[level - 1]
    out = silence(0.09 * len(run) + 0.4)
    for k, name in enumerate(run):
        mix_into(out, bell(note(name), 0.4, decay=7), 0.09 * k, 0.6)
    if level >= 3:
        mix_into(out, noise(0.4, 180 + level, low_pass=0.9, high_pass=0.4, decay=8), 0.09 * len(run), 0.08)
    return out


# --- Music -----------------------------------------------------------------------------------------------

def chord_notes(root, minor):
    third = 3 if minor else 4
    return [root, root * 2 ** (third / 12), root * 2 ** (7 / 12)]


def pad(freq, length):
    out = silence(length)
    for detune in (0.997, 1.0, 1.003):
        mix_into(out, tone(freq * detune, length, 'triangle', attack=0.25, release=0.4), gain=0.33)
    return out


def kick():
    return tone(150, 0.16, sweep_to=45, decay=18, attack=0.001)


def hat(seed):
    return noise(0.04, seed, low_pass=1.0, high_pass=0.5, decay=60, attack=0.001)


def snare(seed):
    out = noise(0.14, seed, low_pass=0.6, high_pass=0.1, decay=25, attack=0.001)
    mix_into(out, tone(200, 0.1, decay=30), gain=0.5)
    return out


def loop_track(bpm, chords, melody, bass_pattern, drums, lead):
    """Four bars of 4/4: one chord per bar as a pad, a bass line, a lead melody of (beat, note, beats) and
    light drums. The result loops without a seam."""
    beat = 60.0 / bpm
    bars = len(chords)
    out = silence(bars * 4 * beat)
    for bar, (root_name, minor) in enumerate(chords):
        root = note(root_name)
        for f in chord_notes(root, minor):
            mix_into(out, pad(f * 2, 4 * beat), bar * 4 * beat, 0.10, wrap=True)
        for step, offset in bass_pattern:
            mix_into(out, tone(root / 2 * 2 ** (offset / 12), beat * 0.9, 'sine', decay=3, harmonics=[(2, 0.3)]),
                     (bar * 4 + step) * beat, 0.32, wrap=True)
    for k, (at, name, beats) in enumerate(melody):
        if lead == 'pluck':
            voice = pluck(note(name), beats * beat + 0.3, 1000 + k, damping=0.997)
        else:
            voice = bell(note(name), beats * beat + 0.4, decay=3.5, brightness=0.6)
        mix_into(out, voice, at * beat, 0.22, wrap=True)
    for k, (at, kind) in enumerate(drums):
        sound = {'kick': kick(), 'snare': snare(2000 + k), 'hat': hat(3000 + k)}[kind]
        gain = {'kick': 0.45, 'snare': 0.22, 'hat': 0.10}[kind]
        for bar in range(bars):
            mix_into(out, sound, (bar * 4 + at) * beat, gain, wrap=True)
    return out


def music_menu():
    chords = [('C4', False), ('A3', True), ('F3', False), ('G3', False)]
    melody = [(0, 'E5', 1), (1, 'G5', 1), (2, 'A5', 1.5), (3.5, 'G5', 0.5),
              (4, 'E5', 1), (5, 'C5', 1), (6, 'D5', 2),
              (8, 'C5', 1), (9, 'D5', 1), (10, 'E5', 1), (11, 'G5', 1),
              (12, 'D5', 1.5), (13.5, 'E5', 0.5), (14, 'D5', 2)]
    bass = [(0, 0), (2, 7)]
    drums = [(0, 'kick'), (2, 'kick'), (1, 'hat'), (3, 'hat'), (1.5, 'hat'), (3.5, 'hat')]
    return loop_track(100, chords, melody, bass, drums, 'bell')


def music_gaming():
    chords = [('F3', False), ('G3', False), ('E3', True), ('A3', True)]
    melody = [(0, 'A5', 0.5), (0.5, 'C6', 0.5), (1, 'A5', 0.5), (1.5, 'G5', 0.5), (2, 'F5', 1), (3, 'G5', 1),
              (4, 'B5', 0.5), (4.5, 'D6', 0.5), (5, 'B5', 0.5), (5.5, 'A5', 0.5), (6, 'G5', 2),
              (8, 'G5', 0.5), (8.5, 'B5', 0.5), (9, 'G5', 0.5), (9.5, 'E5', 0.5), (10, 'B5', 1), (11, 'G5', 1),
              (12, 'A5', 0.5), (12.5, 'C6', 0.5), (13, 'E6', 1), (14, 'C6', 0.5), (14.5, 'B5', 0.5), (15, 'A5', 1)]
    bass = [(0, 0), (1, 12), (1.5, 0), (2, 7), (3, 12), (3.5, 7)]
    drums = [(0, 'kick'), (2, 'kick'), (2.5, 'kick'), (1, 'snare'), (3, 'snare')] + \
            [(k / 2, 'hat') for k in range(8)]
    return loop_track(120, chords, melody, bass, drums, 'pluck')


def music_succ():
    out = silence(3.2)
    for k, name in enumerate(['C5', 'E5', 'G5', 'C6', 'E6', 'G6']):
        mix_into(out, bell(note(name), 0.6, decay=5), 0.12 * k, 0.5)
    for name in ['C4', 'G4', 'C5', 'E5']:
        mix_into(out, pad(note(name), 2.3), 0.75, 0.35)
    mix_into(out, bell(note('C7'), 1.5, decay=2.5, brightness=0.5), 0.75, 0.4)
    return out


def music_fail():
    out = silence(3.2)
    for k, name in enumerate(['E5', 'D5', 'C5', 'A4']):
        mix_into(out, bell(note(name), 0.9, decay=3.5, brightness=0.6), 0.38 * k, 0.5)
    for name in ['A3', 'E4', 'A4', 'C5']:
        mix_into(out, pad(note(name), 1.9), 1.2, 0.3)
    return out


# --- The list the game plays ------------------------------------------------------------------------------

EFFECT_PEAK = 0.7
MUSIC_PEAK = 0.55


def catalogue():
    """(resource name under Sounds/, maker, peak)."""
    sounds = [
        ('sound_button_clicked', button_clicked),
        ('sound_throw', throw),
        ('sound_switch', switch),
        ('sound_clear_piece', clear_piece),
        ('sound_clear_stripe', clear_stripe),
        ('sound_clear_bomb', clear_bomb),
        ('sound_clear_colorful', clear_colorful),
        ('sound_clear_stone', clear_stone),
        ('sound_clear_lock', clear_lock),
        ('sound_clear_oil', clear_oil),
        ('sound_clear_ice', clear_ice),
        ('sound_clear_virus', clear_virus),
        ('sound_clear_egg', clear_egg),
        ('sound_create', create),
        ('sound_create_chocolate', create_chocolate),
        ('sound_lighting', lighting),
        ('sound_star1', lambda: star('C6')),
        ('sound_star2', lambda: star('E6')),
        ('sound_starshow', starshow),
        ('sound_target_collect', target_collect),
        ('sound_tool_bomb', tool_bomb),
        ('sound_tool_bomb_line', tool_bomb_line),
        ('sound_tool_same', tool_same),
        ('sound_bonus_time', bonus_time),
    ]
    sounds += [('sound_combo%d' % level, (lambda level=level: combo(level))) for level in range(1, 6)]
    sounds += [('word/word_good%d' % level, (lambda level=level: word_good(level))) for level in range(1, 6)]
    made = [(name, maker, EFFECT_PEAK) for name, maker in sounds]
    made += [('music_menu', music_menu, MUSIC_PEAK), ('music_gaming', music_gaming, MUSIC_PEAK),
             ('music_succ', music_succ, MUSIC_PEAK), ('music_fail', music_fail, MUSIC_PEAK)]
    return made


def to_pcm(samples, peak):
    values = normalised(samples, peak)
    return b''.join(struct.pack('<h', max(-32767, min(32767, int(round(v * 32767))))) for v in values)


def write_wav(path, pcm):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, 'wb') as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(pcm)


def read_pcm(path):
    with wave.open(path, 'rb') as source:
        if (source.getnchannels(), source.getsampwidth(), source.getframerate()) != (1, 2, RATE):
            return None
        return source.readframes(source.getnframes())


def differs(expected, actual):
    """Samples may differ by the last bit where another machine's maths library rounds differently."""
    if actual is None or len(expected) != len(actual):
        return True
    count = len(expected) // 2
    a = struct.unpack('<%dh' % count, expected)
    b = struct.unpack('<%dh' % count, actual)
    return any(abs(x - y) > 2 for x, y in zip(a, b))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    group = parser.add_mutually_exclusive_group(required=True)
    group.add_argument('--out', help='folder to write the sounds into')
    group.add_argument('--check', help='folder whose sounds must match')
    args = parser.parse_args()

    stale = []
    for name, maker, peak in catalogue():
        pcm = to_pcm(maker(), peak)
        if args.out:
            write_wav(os.path.join(args.out, name + '.wav'), pcm)
            continue
        path = os.path.join(args.check, name + '.wav')
        if not os.path.isfile(path) or differs(pcm, read_pcm(path)):
            stale.append(path)
    if stale:
        print('make_sounds: these files are not what scripts/make_sounds.py makes (run it with --out '
              'resources/Sounds):', file=sys.stderr)
        for path in stale:
            print('  ' + path, file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
