"""Each kind of file in the data folder in turn is truncated, emptied and filled with garbage."""
import collections
import functools
import random
import re

import ways

DAMAGES = {
    "truncated": lambda content: content[:len(content) // 2],
    "emptied": lambda content: b"",
    "garbled": lambda content: random.Random(len(content)).randbytes(max(len(content), 64)),
}
# The game reads this one if it is there, but never writes it.
REMOTE_CONFIG = ("remote_config.json", '{"example": "value"}')


def kind_of(file):
    return re.sub(r"[0-9a-f]{8}-[0-9a-f_-]+|\d+", "N", str(file))


def files_in(folder):
    return sorted(file.relative_to(folder) for file in folder.rglob("*") if file.is_file())


def play(rig, original, kind, damage, is_online, name):
    folder = rig.fresh_folder(name, copy_of=original)
    for file in files_in(folder / "data"):
        if kind_of(file) == kind:
            (folder / "data" / file).write_bytes(damage((folder / "data" / file).read_bytes()))
    with rig.server(folder, is_wanted=is_online) as online, rig.launch(folder, *online) as game:
        if refusal := ways.await_start(game):
            return collections.Counter([f"{name} said: {refusal}"])
        game.do(*ways.TO_PICTURE, "paint 1", *ways.OUT_OF_PICTURE)
    return collections.Counter(["started and played"])


def run(rig, _):
    cases = {}
    for mode, is_online in (("offline", False), ("online", True)):
        original, _ = ways.make_player(rig, f"files-{mode}", is_online)
        (original / "data" / REMOTE_CONFIG[0]).write_text(REMOTE_CONFIG[1])
        for kind in {kind_of(file) for file in files_in(original / "data")}:
            for how, damage in DAMAGES.items():
                cases[f"files-{mode}-{kind}-{how}"] = functools.partial(play, rig, original, kind, damage, is_online)
    return rig.run_cases(cases)
