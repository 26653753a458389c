"""What the trials share: a folder for each case, the game and the server as processes, and the tally."""
import collections
import concurrent.futures
import contextlib
import dataclasses
import os
import pathlib
import re
import shutil
import subprocess
import threading

ENVIRONMENT = {"ASAN_SYMBOLIZER_PATH": "/usr/bin/llvm-symbolizer-19", "UBSAN_OPTIONS": "print_stacktrace=1",
               **os.environ, "SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "dummy", "LP_NUM_THREADS": "0"}
SANITIZER_REPORT = re.compile(r"SUMMARY: \w+Sanitizer.*|.*Assertion .* failed.*|terminate called.*")
HUNG_AFTER_SECONDS = 900


class Finding(Exception):
    """The game did what it must not."""


class Ended(Finding):
    """The game ended by itself, with one line that says why."""


class Game:
    """One launch of tindra-drive on a folder's data. Leaving its `with` quits it, and expects that to go well."""

    def __init__(self, command, folder):
        self._transcript = open(folder / "transcript.txt", "a", encoding="utf-8", buffering=1)
        self._log = open(folder / "log.txt", "a+", encoding="utf-8", errors="replace")
        self._log_start = self._log.tell()
        self._transcript.write(f"# {' '.join(map(str, command))}\n")
        self._process = subprocess.Popen(command, cwd=folder, env=ENVIRONMENT, text=True, errors="replace",
                                         stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self._log)
        self._has_ended = False
        self._watchdog = threading.Timer(HUNG_AFTER_SECONDS, self._process.kill)
        self._watchdog.start()

    def __enter__(self):
        return self

    def __exit__(self, failure, *_):
        if failure:
            self._process.kill()
        self._process.communicate()
        self._watchdog.cancel()
        self._transcript.close()
        if not failure and not self._has_ended and self._process.returncode != 0:
            raise self._why_it_ended()

    def do(self, *lines):
        """Answers what the commands printed."""
        self._transcript.write("".join(f"# {line}\n" for line in lines))
        with contextlib.suppress(BrokenPipeError):
            os.write(self._process.stdin.fileno(), "\n".join([*lines, "echo done", ""]).encode())
        printed = ""
        for line in self._process.stdout:
            if line == "done\n":
                return printed
            self._transcript.write(line)
            printed += line
        self._process.wait()
        self._has_ended = True
        raise self._why_it_ended()

    def kill(self):
        self._has_ended = True
        self._process.kill()

    def log(self):
        self._log.seek(self._log_start)
        return self._log.read()

    def errors(self):
        return re.findall(r" (?:ERROR|FATAL) (.*)", self.log())

    def _why_it_ended(self):
        log = self.log()
        if report := SANITIZER_REPORT.search(log):
            return Finding(report[0])
        last_words = re.search(r"^tindra-drive: .*", log, re.MULTILINE)
        if self._process.returncode == 1 and last_words:
            return Ended(last_words[0])
        return Finding(f"it hung or died, with exit code {self._process.returncode}")


@dataclasses.dataclass
class Rig:
    build: pathlib.Path
    folder: pathlib.Path
    jobs: int

    def fresh_folder(self, name, copy_of=None):
        folder = self.folder / re.sub(r"[^\w.-]+", "_", name)
        shutil.rmtree(folder, ignore_errors=True)
        (folder / "data").mkdir(parents=True)
        if copy_of:
            for part in filter(pathlib.Path.exists, [copy_of / "data", copy_of / "server"]):
                shutil.copytree(part, folder / part.name, dirs_exist_ok=True)
        return folder

    def launch(self, folder, *options, wrapper=()):
        return Game([*wrapper, self.build / "bin/tindra-drive", "--data-dir", "data", *options], folder)

    @contextlib.contextmanager
    def server(self, folder, *options, is_wanted=True):
        """Gives the options that connect the game to it."""
        if not is_wanted:
            yield ()
            return
        command = [self.build / "bin/tindra-backend", "--port", "0", "--data-dir", "server", "--verbose", *options]
        with open(folder / "requests.txt", "w", encoding="utf-8") as log, subprocess.Popen(
                command, cwd=folder, env=ENVIRONMENT, stdout=subprocess.PIPE, stderr=log, text=True) as server:
            try:
                yield "--server", server.stdout.readline().strip()
            finally:
                server.terminate()

    def run_cases(self, cases):
        """Runs {name: function(name)} side by side. Each answers a Counter or raises; the result is the sum."""
        def run(name):
            try:
                return cases[name](name)
            except Finding as finding:
                print(f"  FINDING {name}: {finding}", flush=True)
                return collections.Counter(findings=1)

        with concurrent.futures.ThreadPoolExecutor(self.jobs) as pool:
            return sum(pool.map(run, cases), collections.Counter(cases=len(cases)))
