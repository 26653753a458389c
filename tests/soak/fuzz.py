"""The targets of tests/fuzz, each for a while. A corpus is kept from one run to the next."""
import collections
import functools
import re
import subprocess
import tempfile

from rig import ENVIRONMENT, SANITIZER_REPORT, Finding


def play(rig, program, arguments, name):
    folder = rig.folder / name
    (folder / "corpus").mkdir(parents=True, exist_ok=True)
    # An input's limit is above the half minute that a test waits for work under way before it names that work.
    command = [program, f"-max_total_time={arguments.fuzz_seconds}", f"-seed={arguments.seed}", "-timeout=45",
               "-rss_limit_mb=3000", "-print_final_stats=1", "corpus"]
    # In memory, where a durable write costs nothing.
    with open(folder / "log.txt", "wb") as log, tempfile.TemporaryDirectory(dir="/dev/shm") as scratch:
        code = subprocess.call(command, cwd=folder, env={**ENVIRONMENT, "TMPDIR": scratch}, stdout=log, stderr=log)
    log = (folder / "log.txt").read_text(errors="replace")
    if code != 0:
        report = SANITIZER_REPORT.search(log)
        raise Finding(report[0] if report else f"exit code {code}")
    return collections.Counter({f"inputs to {name}": int(re.search(r"executed_units: (\d+)", log)[1])})


def run(rig, arguments):
    programs = sorted(rig.build.glob("bin/fuzz_*"))
    if not programs:
        raise SystemExit("Build the target 'fuzzers' first.")
    return rig.run_cases({program.name: functools.partial(play, rig, program, arguments) for program in programs})
