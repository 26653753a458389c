"""A full and a read-only disk: a small one in memory, mounted over the data in a namespace of its own."""
import collections
import contextlib
import functools
import itertools
import subprocess

import ways
from rig import Finding

FILL = "cat /dev/zero > data/filler 2> /dev/null || true"
LOCK = "mount -o remount,ro,bind data"


@contextlib.contextmanager
def small_disk(folder):
    """Gives the command that runs another where the disk is. Afterwards the data is back on the real one."""
    holder = "mv data real && mkdir data && mount -t tmpfs -o size=8m none data && cp -aT real data && " \
             "rm -r real && echo ready && { read _; cp -a data real; }"
    with subprocess.Popen(["unshare", "--map-root-user", "--mount", "sh", "-c", holder], cwd=folder,
                          stdin=subprocess.PIPE, stdout=subprocess.PIPE) as shell:
        if not shell.stdout.readline():
            raise Finding("this system allows no user namespace to mount a disk in")
        yield ["nsenter", f"--target={shell.pid}", "--user", "--mount", "--preserve-credentials", "--wd"]
    (folder / "real").replace(folder / "data")
    (folder / "data/filler").unlink(missing_ok=True)


def play(rig, player, mishap, is_at_launch, is_online, name):
    original, saved = player
    folder = rig.fresh_folder(name, copy_of=original)
    with rig.server(folder, is_wanted=is_online) as online:
        with small_disk(folder) as there:
            strike = functools.partial(subprocess.run, [*there, "sh", "-c", mishap], check=True)
            if is_at_launch:
                strike()
            with rig.launch(folder, *online, wrapper=there) as game:
                refusal = ways.await_start(game)
                if not refusal:
                    game.do("advance 0.6", *ways.TO_PICTURE)
                    if not is_at_launch:
                        strike()
                    # Enough to complete a colour, which saves too.
                    game.do("paint 14", *ways.SAVE, *ways.OUT_OF_PICTURE, *ways.SAVE)
            if not refusal and not game.errors():
                raise Finding("nothing was logged")
        with rig.launch(folder, *online) as game:
            ways.open_picture(game, saved)
    return collections.Counter([f"said: {refusal}" if refusal else "played on, and logged it"])


def run(rig, _):
    cases = {}
    mishaps = {"full": (FILL, True), "filling-up": (FILL, False), "read-only": (LOCK, True)}
    for mode, is_online in (("offline", False), ("online", True)):
        players = {"old": ways.make_player(rig, f"disk-{mode}", is_online), "new": (None, set())}
        for who, what in itertools.product(players, mishaps):
            cases[f"disk-{mode}-{who}-{what}"] = functools.partial(play, rig, players[who], *mishaps[what], is_online)
    return rig.run_cases(cases)
