#!/usr/bin/env python3
"""Bytes per key and memory of VEDO beside the other tutor, gtypist.

Both programs run in one go on a pseudo-terminal of 80 x 25 (TERM
xterm-256color, a UTF-8 locale) and are typed the same keys: the lines of
the first middle-row exercise (job1a.rus), 51 of them as one exercise
presents, with one wrong key in the middle of each line. VEDO takes them in
its exercise; gtypist in drills of ten lines of the same text, written into
a lesson file of its own.

The two differ in how a line ends and what a wrong key does, and each is
typed as its user would: in VEDO the line's last character ends it and a
wrong key is followed by the right one; gtypist wants Enter after each line
and moves on past a wrong key (the wrong key stands for the right one), and
after each drill it asks whether to go on (N).

Reported for each: bytes per correct key, per wrong key and per line end
(VEDO's last character of a line, gtypist's Enter within a drill; the
largest too), the mean over every key of the exercise (gtypist's drill ends
and the N that goes on included), and the peak resident memory after
start-up and after the exercise; then VEDO's figures as a share of
gtypist's. Where gtypist is not installed the script says so and reports
VEDO alone.

Usage: bench/side_by_side.py [build directory] [lines, at most 51]
"""

import contextlib
import os
import shutil
import signal
import statistics
import sys
import tempfile

import pty_session
from pty_session import drain, into_first_exercise, past_help_box, peak_rss_kb, prepared_lines

BUILD = sys.argv[1] if len(sys.argv) > 1 else "build"
LINES = min(51, int(sys.argv[2]) if len(sys.argv) > 2 else 51)
QUIET = 0.01  # seconds without output that end one key's answer
DRILL_LINES = 10
WRONG_KEY = "ъ"  # not in the middle-row text
ENVIRONMENT = {"TERM": "xterm-256color", "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8"}


class Tally:
    """Bytes of each kind of key, and of the whole exercise."""

    def __init__(self):
        self.kinds = {"correct": [], "wrong": [], "line end": []}
        self.total = 0
        self.keys = 0
        self.start_kb = 0
        self.end_kb = 0

    def key(self, fd, key, kind):
        os.write(fd, key.encode())
        answer = drain(fd, QUIET)
        self.total += len(answer)
        self.keys += 1
        if kind:
            self.kinds[kind].append(len(answer))
        return answer


def wrong_at(line):
    return len(line) // 2


@contextlib.contextmanager
def running(argv, work):
    """The program on its pseudo-terminal in the directory work, ended and
    the directory removed afterwards: its pid and the terminal."""
    pid, fd = pty_session.start(argv, work, ENVIRONMENT)
    try:
        yield pid, fd
    finally:
        os.kill(pid, signal.SIGTERM)
        os.waitpid(pid, 0)
        os.close(fd)
        shutil.rmtree(work, ignore_errors=True)


def run_vedo(lines):
    binary = os.path.abspath(os.path.join(BUILD, "bin", "vedo"))
    tally = Tally()
    with running([binary], tempfile.mkdtemp(prefix="vedo-side-")) as (pid, fd):
        past_help_box(fd)
        tally.start_kb = peak_rss_kb(pid)
        into_first_exercise(fd)
        for number, line in enumerate(lines):
            for at, char in enumerate(line):
                if at == wrong_at(line):
                    tally.key(fd, WRONG_KEY, "wrong")
                kind = "correct" if at < len(line) - 1 else "line end"
                # The exercise's last key brings its results, as gtypist's
                # last Enter does: counted in the mean alone.
                tally.key(fd, char, None if number == len(lines) - 1 and kind == "line end" else kind)
        tally.end_kb = peak_rss_kb(pid)
    return tally


def lesson(lines):
    """A gtypist lesson: the lines in drills of DRILL_LINES."""
    text = "B:VEDO side by side\n"
    for first in range(0, len(lines), DRILL_LINES):
        for index, line in enumerate(lines[first:first + DRILL_LINES]):
            text += ("D:" if index == 0 else " :") + line + "\n"
    return text + "X:\n"


def run_gtypist(lines, program):
    work = tempfile.mkdtemp(prefix="vedo-side-gtypist-")
    path = os.path.join(work, "side.typ")
    with open(path, "w", encoding="utf-8") as script:
        script.write(lesson(lines))
    tally = Tally()
    # Silent (VEDO's bell is one byte), never failed for errors, no questions.
    with running([program, "-q", "-S", "-e", "100", path], work) as (pid, fd):
        drain(fd, 0.5)
        tally.start_kb = peak_rss_kb(pid)
        for number, line in enumerate(lines):
            for at, char in enumerate(line):
                if at == wrong_at(line):
                    tally.key(fd, WRONG_KEY, "wrong")
                else:
                    tally.key(fd, char, "correct")
            drill_end = number % DRILL_LINES == DRILL_LINES - 1 or number == len(lines) - 1
            tally.key(fd, "\r", None if drill_end else "line end")
            if drill_end and number < len(lines) - 1:
                tally.key(fd, "N", None)
                tally.total += len(drain(fd, 0.2))
        tally.end_kb = peak_rss_kb(pid)
    return tally


def figures(tally):
    mean = lambda values: statistics.mean(values) if values else 0.0
    return {
        "correct key": mean(tally.kinds["correct"]),
        "wrong key": mean(tally.kinds["wrong"]),
        "line end": mean(tally.kinds["line end"]),
        "largest line end": max(tally.kinds["line end"], default=0),
        "mean over the exercise": tally.total / max(1, tally.keys),
        "peak RSS after start-up, kB": tally.start_kb,
        "peak RSS after the exercise, kB": tally.end_kb,
    }


def main():
    lines = [line for line in prepared_lines(os.path.join(BUILD, "share", "vedo", "job1a.rus"))
             if line][:LINES]
    vedo = figures(run_vedo(lines))
    program = shutil.which("gtypist")
    other = figures(run_gtypist(lines, program)) if program else None
    print("%d lines of job1a.rus, %d keys of text, one wrong key a line"
          % (len(lines), sum(len(line) for line in lines)))
    print("%-32s %10s %10s %8s" % ("bytes per key", "VEDO", "gtypist", "ratio"))
    for name, value in vedo.items():
        if name == "peak RSS after start-up, kB":
            print("%-32s %10s %10s %8s" % ("memory", "", "", ""))
        if other:
            ratio = value / other[name] if other[name] else float("nan")
            print("%-32s %10.1f %10.1f %7.2f×" % (name, value, other[name], ratio))
        else:
            print("%-32s %10.1f %10s" % (name, value, "-"))
    if not other:
        print("gtypist is not installed (apt-get install gtypist): VEDO's figures alone")


if __name__ == "__main__":
    main()
