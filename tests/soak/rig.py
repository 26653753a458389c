"""What the trials share: the programs, a folder for each case, and the tally."""
import collections
import concurrent.futures
import contextlib
import dataclasses
import os
import pathlib
import re
import shutil
import subprocess

ENVIRONMENT = {"ASAN_SYMBOLIZER_PATH": "/usr/bin/llvm-symbolizer-19", "UBSAN_OPTIONS": "print_stacktrace=1",
               **os.environ, "SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "dummy", "LP_NUM_THREADS": "0"}
LOGGED_ERROR = re.compile(r" (?:ERROR|FATAL) (.*)")
# Every launch of a trial is on this day, in long frames, which make it quick.
PREAMBLE = "date 2031-05-17T09:30:00Z\nframes 0.1\n"
TO_LIBRARY = "wait-scene SceneMeta\nwait-gone LoadingScreen\nadvance 0.6\n"


class Finding(Exception):
    """The game did what it must not."""


@dataclasses.dataclass
class Outcome:
    code: int
    output: str
    log: str

    def errors(self):
        return LOGGED_ERROR.findall(self.log)

    def last_words(self):
        report = re.search(r"SUMMARY: .*|.*Assertion.*|terminate called.*", self.log)
        return report[0] if report else self.log.strip().rpartition("\n")[2]

    def expect_success(self):
        if self.code != 0:
            raise Finding(f"exit code {self.code}: {self.last_words()}")
        return self


@dataclasses.dataclass
class Rig:
    build: pathlib.Path
    folder: pathlib.Path
    jobs: int

    def fresh_folder(self, name, copy_of=None):
        folder = self.folder / re.sub(r"[^\w.-]+", "_", name)
        shutil.rmtree(folder, ignore_errors=True)
        folder.mkdir(parents=True)
        if copy_of:
            shutil.copytree(copy_of / "data", folder / "data")
        return folder

    def drive(self, *options):
        return [self.build / "bin/tindra-drive", "--data-dir", "data", *options]

    def play(self, folder, script, *options, wrapper=(), timeout=300):
        """Launches the game on the folder's data. What it prints is added to the folder's two logs."""
        try:
            game = subprocess.run([*wrapper, *self.drive(*options)], cwd=folder, env=ENVIRONMENT, timeout=timeout,
                                  input=script.encode(), capture_output=True, check=False)
            code = game.returncode
        except subprocess.TimeoutExpired as hung:
            game, code = hung, None
        output, log = ((text or b"").decode(errors="replace") for text in (game.stdout, game.stderr))
        for name, text in (("output.txt", output), ("log.txt", log)):
            with open(folder / name, "a", encoding="utf-8") as file:
                file.write(f"launch {' '.join(options)}\n{text}")
        if code is None:
            raise Finding(f"still running after {timeout} s")
        return Outcome(code, output, log)

    @contextlib.contextmanager
    def server(self, folder, *options):
        """Gives the options that connect the game to a server, which keeps its players in the folder's data."""
        command = [self.build / "bin/tindra-backend", "--port", "0", "--data-dir", "data/server", *options]
        with open(folder / "server.txt", "w", encoding="utf-8") as log, subprocess.Popen(
                command, cwd=folder, env=ENVIRONMENT, stdout=subprocess.PIPE, stderr=log, text=True) as server:
            try:
                yield "--server", server.stdout.readline().strip()
            finally:
                server.terminate()

    def run_cases(self, cases):
        """Runs {name: function} side by side. Each answers a Counter or raises; the result is the sum."""
        def run(name):
            try:
                return cases[name]()
            except Finding as finding:
                print(f"  FINDING {name}: {finding}", flush=True)
                return collections.Counter(findings=1)

        with concurrent.futures.ThreadPoolExecutor(self.jobs) as pool:
            return sum(pool.map(run, cases), collections.Counter())
