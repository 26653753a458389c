"""SIGKILL while the game starts, paints and saves. Every third player is online."""
import collections
import functools
import random
import threading

import ways
from rig import Finding

KILLS_PER_PLAYER = 10
STROKES_PER_LAUNCH = 5
# How long after the start of each kind of step the kill may come, in seconds.
SPANS = {"starting": 2.5, "painting": 0.4, "saving": 0.02, "leaving": 0.8}


class Launch:
    """Paints and saves until the kill, which is timed from one step chosen by chance."""

    def __init__(self, game, chance, saved):
        self.saved = saved
        self.step = None
        self._game = game
        self._target = chance.choices(list(SPANS), weights=[1, 3, 4, 2])[0]
        self._skips = chance.randrange(STROKES_PER_LAUNCH) if self._target in ("painting", "saving") else 0
        self._killer = threading.Timer(chance.uniform(0, SPANS[self._target]), self._kill)
        self._is_killed = False

    def play(self):
        try:
            self._begin("starting")
            ways.open_picture(self._game, self.saved)
            for _ in range(STROKES_PER_LAUNCH):
                self._paint_and("saving", *ways.SAVE)
            self._paint_and("leaving", *ways.OUT_OF_PICTURE, *ways.SAVE)
            self._begin("idle")
            self._killer.join()
        except Finding as finding:
            if not self._is_killed or "exit code -9" not in str(finding):
                raise
        finally:
            self._killer.cancel()

    def _paint_and(self, step, *commands):
        self._begin("painting")
        self._game.do("paint 1", "advance 0.3")
        painted = ways.painted(self._game)
        self._begin(step)
        self._game.do(*commands)
        self.saved = painted

    def _begin(self, step):
        self.step = step
        if step == self._target:
            self._skips -= 1
            if self._skips == -1:
                self._killer.start()

    def _kill(self):
        self._is_killed = True
        self._game.kill()


def play(rig, seed, name):
    folder = rig.fresh_folder(name)
    chance = random.Random(seed)
    tally = collections.Counter()
    saved = set()
    with rig.server(folder, is_wanted=seed % 3 == 0) as online:
        for _ in range(KILLS_PER_PLAYER):
            with rig.launch(folder, *online) as game:
                launch = Launch(game, chance, saved)
                launch.play()
            if errors := game.errors():
                raise Finding(errors[0])
            saved = launch.saved
            tally.update(["kills", f"kills while {launch.step}"])
        with rig.launch(folder, *online) as game:
            ways.open_picture(game, saved)
    return tally + collections.Counter({"fragments saved and found again": len(saved)})


def run(rig, arguments):
    seeds = range(arguments.seed, arguments.seed - (-arguments.kills // KILLS_PER_PLAYER))
    return rig.run_cases({f"kills-{seed}": functools.partial(play, rig, seed) for seed in seeds})
