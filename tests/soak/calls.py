"""Each call that a launch makes in turn fails, stalls and answers garbage: once, and for good."""
import collections
import functools
import itertools

import files
import ways
from rig import Finding

FAULTS = ["fail", "stall", "garbage"]
TIMES = {"once": 1, "always": 10_000}


def paths_of_launch(rig, folder):
    """One of each kind."""
    with rig.server(folder) as online, rig.launch(folder, *online) as game:
        game.do(*ways.PREAMBLE, *ways.TO_LIBRARY)
    paths = [line.split()[-1] for line in (folder / "requests.txt").read_text().splitlines()]
    return {files.kind_of(path): path for path in paths}


def play(rig, original, fault, name):
    folder = rig.fresh_folder(name, copy_of=original)
    is_once = fault[2] == "1"
    with rig.server(folder, "--fault", *fault) as online, rig.launch(folder, *online) as game:
        refusal = ways.await_start(game, waits_past_words=is_once)
    if fault[0] not in (folder / "requests.txt").read_text():
        return collections.Counter(["started without making the call"])
    if refusal and is_once:
        raise Finding(f"one bad answer kept it from starting: {refusal}")
    return collections.Counter([f"said: {refusal}" if refusal else "started"])


def run(rig, _):
    returning = rig.fresh_folder("calls")
    calls = {kind: (None, path) for kind, path in paths_of_launch(rig, returning).items()}
    for kind, path in paths_of_launch(rig, returning).items():
        calls.setdefault(kind, (returning, path))
    return rig.run_cases({
        f"calls-{kind}-{fault}-{often}": functools.partial(play, rig, original, (path, fault, str(TIMES[often])))
        for (kind, (original, path)), fault, often in itertools.product(calls.items(), FAULTS, TIMES)})
