"""Ways through the game that several trials take."""
import itertools
import re
import time

from rig import Ended, Finding

# Long frames make a launch quick.
PREAMBLE = ("date 2031-05-17T09:30:00Z", "frames 0.1")
TO_LIBRARY = ("wait-scene SceneMeta", "wait-gone LoadingScreen", "advance 0.6")
# This picture is a download, and has 72 fragments.
TO_PICTURE = ("tap category_mandalas", "wait Match Cell mandalas 1/Preview", "advance 0.6",
              "tap Match Cell mandalas 1", "wait-scene SceneCore", "advance 1.5")
OUT_OF_PICTURE = ("back", "advance 0.6", "tap Button1", "wait-scene SceneMeta")
SAVE = ("pause on", "pause off")

# A player may be kept waiting this long without being told why.
PATIENCE_SECONDS = 60


def painted(game):
    return set(game.do("painted").split())


def open_picture(game, saved):
    """From the launch. Fails unless the picture has all that was saved of it."""
    game.do(*PREAMBLE, *TO_LIBRARY, *TO_PICTURE)
    if lost := saved - painted(game):
        raise Finding(f"{len(lost)} of the {len(saved)} saved fragments are lost")


def make_player(rig, name, is_online):
    """One who has left every kind of file behind. Answers the folder, and what was painted."""
    folder = rig.fresh_folder(name)
    with rig.server(folder, is_wanted=is_online) as online:
        with rig.launch(folder, *online) as game:
            game.do(*PREAMBLE, "wait View - Push Enable", "advance 0.5", "tap Allow", "advance 3", *TO_PICTURE,
                    "paint 3", *OUT_OF_PICTURE)
        with rig.launch(folder, *online) as game:
            game.do(*PREAMBLE, *TO_LIBRARY, "tap explore", "advance 1", "tap gallery", "advance 1", *TO_PICTURE,
                    "paint 3")
            saved = painted(game)
            game.do("pause on")
    return folder, saved


def words_in(tree):
    return re.findall(r'\] "(.+)"', tree)


def await_start(game, waits_past_words=False):
    """None once the library is open; else what the game says instead. Fails if it says nothing."""
    try:
        decoration = words_in(game.do(*PREAMBLE, "tree"))
        start = time.monotonic()
        # Both clocks count, since a request's time-out is in real time.
        for seconds in itertools.count():
            tree = game.do("advance 1", "tree")
            if "Top header" in tree and "LoadingScreen" not in tree:
                return None
            is_held_up = "Top header" not in tree
            words = [word for word in words_in(tree) if is_held_up and word not in decoration]
            if (words and not waits_past_words) or min(seconds, time.monotonic() - start) > PATIENCE_SECONDS:
                break
    except Ended as last_words:
        return str(last_words)
    if not words:
        raise Finding(f"it waited {PATIENCE_SECONDS} s without a word")
    return " / ".join(words)
