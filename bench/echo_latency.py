#!/usr/bin/env python3
"""Time from a typed key's bytes to the first byte of its echo.

Runs the real program in a pseudo-terminal of 80 x 25, started in an empty
directory so that the first middle-row exercise comes from the staged data,
types the exercise's lines key by key and reports the median and the 99th
percentile of the delay between writing a key and the first byte the
program writes back.

Usage: bench/echo_latency.py [build directory] [number of keys]

With VEDO_LATENCY_REALTIME=1 (needs the right to) both processes run under
the real-time FIFO scheduler, which takes a busy machine's other work out of
the figure; VEDO_LATENCY_DETAIL=1 lists every slow key.
"""

import os
import pty
import select
import statistics
import sys
import tempfile
import time

import pty_session
from pty_session import drain, into_first_exercise, past_help_box, prepared_lines

BUILD = sys.argv[1] if len(sys.argv) > 1 else "build"
KEYS = int(sys.argv[2]) if len(sys.argv) > 2 else 1000
QUIET = 0.004  # seconds without output that end one key's answer


def echo_delays(fd, keys):
    """For each key in turn, the time from writing it to the first byte of
    the answer; the rest of the answer is read before the next key."""
    delays = []
    for key in keys:
        start = time.perf_counter()
        os.write(fd, key.encode())
        select.select([fd], [], [], 1.0)
        delays.append(time.perf_counter() - start)
        drain(fd, QUIET)
    return delays


def baseline(keys):
    """The same keys echoed by cat on a raw terminal: what the pseudo-terminal
    and the machine cost without the program."""
    pid, fd = pty.fork()
    if pid == 0:
        os.execv("/bin/sh", ["sh", "-c", "stty raw -echo; exec cat"])
    drain(fd, 0.2)
    delays = echo_delays(fd, keys)
    os.kill(pid, 15)
    os.waitpid(pid, 0)
    return delays


def report(name, delays):
    ms = sorted(d * 1000 for d in delays)
    p99 = ms[min(len(ms) - 1, int(round(0.99 * len(ms))) - 1)]
    print("%-8s keys %d  median %.3f ms  p99 %.3f ms  max %.3f ms"
          % (name, len(ms), statistics.median(ms), p99, ms[-1]))


def main():
    if os.environ.get("VEDO_LATENCY_REALTIME"):
        os.sched_setscheduler(0, os.SCHED_FIFO, os.sched_param(10))
    binary = os.path.abspath(os.path.join(BUILD, "bin", "vedo"))
    lines = [l for l in prepared_lines(os.path.join(BUILD, "share", "vedo", "job1a.rus"))]
    keys = [c for l in lines[:51] for c in l]
    work = tempfile.mkdtemp(prefix="vedo-latency-")

    pid, fd = pty_session.start([binary], work, {"TERM": "xterm-256color"})

    past_help_box(fd)
    into_first_exercise(fd)
    delays = echo_delays(fd, keys[:KEYS])

    os.write(fd, b"\x1b")
    time.sleep(0.2)
    os.kill(pid, 15)
    os.waitpid(pid, 0)
    os.rmdir(work)

    if os.environ.get("VEDO_LATENCY_DETAIL"):
        ends = set()
        n = 0
        for l in lines[:51]:
            n += len(l)
            ends.add(n - 1)
        for i, d in enumerate(delays):
            if d > 0.0004:
                print("key %d%s: %.3f ms" % (i, " (line end)" if i in ends else "", d * 1000))
    report("vedo", delays)
    report("cat", baseline(keys[:KEYS]))


if __name__ == "__main__":
    main()
