"""What tools/soak, tools/monkey and tools/kill-test share: a running tandix-drive, and their common options."""

import argparse
import json
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CONFIGS = {"shipped": [], "everything": ["--config", ROOT / "assets/remote_config_everything.json"]}
NEW_PLAYER = ["--now", "1767614400"]
# Error lines that the game writes in the course of ordinary play: a seasonal run that ends below every tier.
ORDINARY_ERRORS = ("Failed to get leaderboard tier",)


class Failure(Exception):
    """The game did not pass."""


class Died(Failure):
    """The process ended while it was wanted."""


class Game:
    """One run of the driver. Leaving its `with` block closes the game, which must then exit cleanly."""

    def __init__(self, build, data, options=(), **popen):
        command = [Path(build) / "tandix-drive", "--data", data, "--zone", "UTC", *options]
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, bufsize=0, **popen)
        self._answers = open(self.process.stdout.fileno(), "rb", closefd=False)

    def __enter__(self):
        return self

    def __exit__(self, error, *_):
        self.process.stdin.close()
        status = self.process.wait()
        self.process.stdout.close()
        if status and not error:
            raise Died(f"exit status {status}")

    def do(self, *commands):
        """Runs the commands and returns the last answer."""
        for command in commands:
            try:
                self.process.stdin.write(command.encode() + b"\n")
                answer = json.loads(self._answers.readline())
            except (BrokenPipeError, ValueError):
                raise Died(f"{command}: exit status {self.process.wait()}") from None
            if not answer["ok"]:
                raise Failure(f"{command}: {answer['error']}")
        return answer

    def user(self):
        return self.do("state")["user"]

    def check_errors(self, allowed=()):
        """Fails on any error line that contains none of the allowed texts, nor one of the ordinary outcomes."""
        allowed = (*allowed, *ORDINARY_ERRORS)
        errors = [line for line in self.do("state")["errors"] if not any(text in line for text in allowed)]
        if errors:
            raise Failure(f"error lines: {errors}")


def parser(description):
    result = argparse.ArgumentParser(description=description, formatter_class=argparse.ArgumentDefaultsHelpFormatter)
    result.add_argument("--build", default=ROOT / "build/release", help="the folder of tandix-drive")
    return result


def run(main):
    sys.stdout.reconfigure(line_buffering=True)
    try:
        main()
    except Failure as failure:
        sys.exit(f"FAILED: {failure}")
