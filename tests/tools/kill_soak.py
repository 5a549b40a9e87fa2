"""Progress survives the game being killed at any moment.

Plays games that store progress on one data folder, alternately a won level (`tessera-cli run`) and a
store purchase delivered by the native layer (`tessera-cli play`, some of them a redelivery of an order
already credited), and kills most of them with SIGKILL at a random moment. After every game the store
is read back (`save export`, which only reads) and checked:

- it opens, and was never moved aside as damaged;
- nothing is lost or doubled: each level's win count and the number of credited orders lie between
  the games that completed and those plus the ones killed, and never go down;
- nothing is half-stored: a level with a win count has its stars, score and the next level unlocked,
  one without has none, and the coins and boosters are exactly the first-launch stock plus what the
  credited orders give.

Usage: kill_soak.py TESSERA_CLI SOURCE_ROOT [--games N] [--seed S]
Prints the figures (games, kills, losses) and exits 1 on the first broken check.
"""

import argparse
import json
import pathlib
import random
import signal
import subprocess
import sys
import tempfile
import time

# What one purchase of the "gift3" offer package credits.
PACKAGE = "gift3"
PACKAGE_COINS = 2000
PACKAGE_HAMMERS = 3
PACKAGE_CROSSES = 3
LEVELS = 12


def export(cli, data):
    """The store's keys as a dict, read without changing it."""
    document = data.parent / "export.json"
    run = subprocess.run([cli, "save", "export", str(document), "--data-dir", str(data)],
                         capture_output=True, text=True)
    if run.returncode != 0:
        return None, run.stderr.strip()
    keys = json.loads(document.read_text())["keys"]
    return {entry["key"]: entry["value"] for entry in keys}, ""


class Soak:
    def __init__(self, cli, root, work, seed):
        self.cli = cli
        self.resources = root / "resources"
        self.work = work
        self.data = work / "data"
        self.random = random.Random(seed)
        self.completed = {}  # wins of games that ran to their end, by level
        self.killed = {}     # wins of games killed before their end, by level
        self.ordered = set()    # order ids delivered, to their end or not
        self.fulfilled = set()  # order ids of deliveries that ran to their end
        self.last = {}
        self.kills = 0
        self.games = 0
        self.win = json.loads((root / "tests/tools/fixtures/run/win-in-one.json").read_text())
        self.script = root / "tests/tools/fixtures/run/win-in-one.txt"
        self.durations = {}

    def command(self, kind, number):
        if kind == "win":
            level = dict(self.win, level=number)
            file = self.work / f"{number}.json"
            file.write_text(json.dumps(level))
            return [self.cli, "run", "--resources", str(self.resources), "--data-dir", str(self.data),
                    "--level-file", str(file), "--script", str(self.script)]
        answer = {"ID": 40, "stringValue": f"com.example.{PACKAGE}", "stringValue2": f"soak-{number}"}
        script = self.work / "buy.txt"
        script.write_text("answer " + json.dumps(answer) + "\n")
        return [self.cli, "play", "--resources", str(self.resources), "--native", "recording",
                "--data-dir", str(self.data), "--script", str(script)]

    def play(self, kind, number, kill):
        """Runs one game; kills it after a random part of its usual time when `kill`. True when it ran
        to its end."""
        command = self.command(kind, number)
        started = time.monotonic()
        game = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if kill and kind in self.durations:
            # Progress is written as a game ends, so most kills aim at its last part.
            start = 0.6 if self.random.random() < 0.7 else 0.0
            time.sleep(self.random.uniform(start, 1.05) * self.durations[kind])
            if game.poll() is None:
                game.send_signal(signal.SIGKILL)
                game.wait()
                self.kills += 1
                return False
        if game.wait() != 0:
            sys.exit(f"kill_soak: {' '.join(command)} failed with {game.returncode}")
        self.durations[kind] = time.monotonic() - started
        return True

    def check(self, baseline):
        keys, error = export(self.cli, self.data)
        problems = []
        if keys is None:
            return [f"the store does not open: {error}"]
        aside = [p.name for p in self.data.iterdir() if "corrupt" in p.name]
        if aside:
            problems.append(f"the store was moved aside as damaged: {aside}")
        for level in range(1, LEVELS + 1):
            wins = keys.get(f"/PER_LEVEL_WIN_TIME/{level}", 0)
            low, high = self.completed.get(level, 0), self.completed.get(level, 0) + self.killed.get(level, 0)
            if not low <= wins <= high:
                problems.append(f"level {level}: {wins} wins stored, {low} to {high} expected")
            if wins < self.last.get(level, 0):
                problems.append(f"level {level}: the win count went down to {wins}")
            self.last[level] = wins
            stars, score = keys.get(f"/START_COUNT/{level}", 0), keys.get(f"/SCORE/{level}", 0)
            if wins > 0 and (stars < 1 or score < 1 or keys.get("/CURRENT_LEVEL/", 1) <= level):
                problems.append(f"level {level}: won but stored without its stars, score or next level")
            if wins == 0 and (stars != 0 or score != 0):
                problems.append(f"level {level}: stars or score stored without the win")
        # Levels are won in order, so the highest unlocked one follows the highest won.
        won = [level for level in range(1, LEVELS + 1) if keys.get(f"/PER_LEVEL_WIN_TIME/{level}", 0) > 0]
        unlocked = keys.get("/CURRENT_LEVEL/", 1)
        if unlocked != (max(won) + 1 if won else 1):
            problems.append(f"level {unlocked} is unlocked, but the highest level won is {max(won) if won else None}")
        credited = {key.removeprefix("/FULFILLED_ORDER/") for key in keys if key.startswith("/FULFILLED_ORDER/")}
        if not self.fulfilled <= credited <= self.ordered:
            problems.append(f"orders credited: {sorted(credited)}; at least {sorted(self.fulfilled)}, "
                            f"at most {sorted(self.ordered)}")
        if not self.last.get("orders", set()) <= credited:
            problems.append(f"credited orders were lost: {sorted(self.last['orders'] - credited)}")
        self.last["orders"] = credited
        credited = len(credited)
        for key, each in (("/COINS/", PACKAGE_COINS), ("HAMMERcount", PACKAGE_HAMMERS),
                          ("CROSScount", PACKAGE_CROSSES), ("/TOTAL_PAY_TIMES/", 1)):
            if keys.get(key, 0) != baseline.get(key, 0) + each * credited:
                problems.append(f"{key} is {keys.get(key, 0)} for {credited} credited orders "
                                f"(first launch: {baseline.get(key, 0)})")
        return problems

    def run(self, games):
        # A first start grants the first-launch stock every later figure adds to.
        self.play("purchase", 0, kill=False)
        self.ordered.add("soak-0")
        self.fulfilled.add("soak-0")
        keys, error = export(self.cli, self.data)
        if keys is None:
            sys.exit(f"kill_soak: the first store does not open: {error}")
        baseline = {key: value - each for key, value, each in
                    ((k, keys.get(k, 0), e) for k, e in (("/COINS/", PACKAGE_COINS), ("HAMMERcount", PACKAGE_HAMMERS),
                                                        ("CROSScount", PACKAGE_CROSSES), ("/TOTAL_PAY_TIMES/", 1)))}
        # The first game of each kind runs to its end, to learn how long a game takes.
        for n in range(games):
            kind = "win" if n % 2 == 0 else "purchase"
            kill = n >= 2 and self.random.random() < 0.9
            if kind == "win":
                target = n // 2 % LEVELS + 1
            elif self.random.random() < 0.25:
                target = self.random.randrange(len(self.ordered))  # a redelivery: credited once at most
            else:
                target = len(self.ordered)
            done = self.play(kind, target, kill)
            self.games += 1
            if kind == "win":
                tally = self.completed if done else self.killed
                tally[target] = tally.get(target, 0) + 1
            else:
                self.ordered.add(f"soak-{target}")
                if done:
                    self.fulfilled.add(f"soak-{target}")
            problems = self.check(baseline)
            if problems:
                print(f"kill_soak: after game {n} ({kind} {target}, {'ran to its end' if done else 'killed'}):")
                for problem in problems:
                    print("  " + problem)
                return 1
        print(f"kill_soak: {self.games} games, {self.kills} killed by SIGKILL, 0 lost, doubled or half-stored "
              f"({sum(self.completed.values())} wins and {len(self.fulfilled)} orders ran to their end)")
        return 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("cli")
    parser.add_argument("root", type=pathlib.Path)
    parser.add_argument("--games", type=int, default=40)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="tessera-soak-") as work:
        return Soak(args.cli, args.root.resolve(), pathlib.Path(work), args.seed).run(args.games)


if __name__ == "__main__":
    sys.exit(main())
