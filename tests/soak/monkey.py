"""Random inputs, a few launches for each seed. Every third player is online."""
import collections
import functools
import re

from rig import Finding

INPUTS_PER_LAUNCH = 500
LAUNCHES_PER_SEED = 4
SIZES = ["375x812", "375x812", "768x1024", "320x568", "900x500"]
# The other errors are what the game has to say about a network that comes and goes.
FORBIDDEN = re.compile(r"(FATAL|Unhandled exception).*")


def play(rig, seed, name):
    folder = rig.fresh_folder(name)
    tally = collections.Counter()
    with rig.server(folder, is_wanted=seed % 3 == 0) as online:
        for launch in range(LAUNCHES_PER_SEED):
            number = seed * LAUNCHES_PER_SEED + launch
            with rig.launch(folder, "--size", SIZES[number % len(SIZES)], *online) as game:
                inputs = game.do(f"seed {number}", f"date 2031-05-{17 + launch}T09:30:00Z",
                                 f"monkey {number} {INPUTS_PER_LAUNCH}")
            if forbidden := FORBIDDEN.search(game.log()):
                raise Finding(forbidden[0])
            scenes = re.findall(r"^# input \d+ in (\w+)", inputs, re.MULTILINE)
            tally.update(f"inputs in {scene}" for scene in scenes)
            tally.update(launches=1, inputs=len(scenes))
    return tally


def run(rig, arguments):
    count = -(-arguments.inputs // (INPUTS_PER_LAUNCH * LAUNCHES_PER_SEED))
    seeds = range(arguments.seed, arguments.seed + count)
    return rig.run_cases({f"monkey-{seed}": functools.partial(play, rig, seed) for seed in seeds})
