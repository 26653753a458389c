"""Random inputs, a few launches for each seed. Every third player is online."""
import collections
import contextlib
import functools
import re

from rig import Finding

INPUTS_PER_LAUNCH = 500
LAUNCHES_PER_SEED = 4
SIZES = ["375x812", "375x812", "768x1024", "320x568", "900x500"]
# Other errors are what the game has to say about a network that comes and goes.
FORBIDDEN = re.compile(r"(FATAL|Unhandled exception).*")


def play_seed(rig, seed):
    folder = rig.fresh_folder(f"monkey-{seed}")
    tally = collections.Counter(seeds=1)
    with rig.server(folder) if seed % 3 == 0 else contextlib.nullcontext(()) as online:
        for launch in range(LAUNCHES_PER_SEED):
            number = seed * LAUNCHES_PER_SEED + launch
            script = f"seed {number}\ndate 2031-05-{17 + launch}T09:30:00Z\nmonkey {number} {INPUTS_PER_LAUNCH}\n"
            outcome = rig.play(folder, script, "--size", SIZES[number % len(SIZES)], *online, timeout=900)
            outcome.expect_success()
            if forbidden := FORBIDDEN.search(outcome.log):
                raise Finding(forbidden[0])
            scenes = re.findall(r"^# input \d+ in (\w+)", outcome.output, re.MULTILINE)
            tally.update(f"inputs in {scene}" for scene in scenes)
            tally.update(launches=1, inputs=len(scenes))
    return tally


def run(rig, arguments):
    count = -(-arguments.inputs // (INPUTS_PER_LAUNCH * LAUNCHES_PER_SEED))
    seeds = range(arguments.seed, arguments.seed + count)
    return rig.run_cases({f"monkey-{seed}": functools.partial(play_seed, rig, seed) for seed in seeds})
