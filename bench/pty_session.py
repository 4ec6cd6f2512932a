"""What the pseudo-terminal benchmarks share: the exercise lines as the
program shows them, a program started on a pseudo-terminal of 80 x 25, and
reading what it writes until it falls silent."""

import fcntl
import os
import pty
import select
import struct
import sys
import termios
import time


def prepared_lines(path):
    """The lines as the exercise shows them: trimmed, collapsed, cut to 63."""
    text = open(path, "rb").read().split(b"\x1a")[0].decode("cp866")
    for raw in text.replace("\r\n", "\r").split("\r"):
        line = raw.strip("".join(chr(c) for c in range(33)))
        while "  " in line:
            line = line.replace("  ", " ")
        yield line[:63]


def start(argv, directory, environment):
    """Runs argv in directory on a new pseudo-terminal of 80 x 25; the pid
    and the terminal's master side."""
    pid, fd = pty.fork()
    if pid == 0:
        os.chdir(directory)
        # A measured run leaves no record in the user's journal.
        os.environ["VEDO_JOURNAL"] = "off"
        os.environ.update(environment)
        os.execvp(argv[0], argv)
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
    return pid, fd


def drain(fd, quiet, limit=1.0):
    """Reads until the program has been silent for `quiet` seconds, or for
    `limit` seconds at most (a wait box's spinner never falls silent)."""
    data = b""
    end = time.monotonic() + limit
    while time.monotonic() < end and select.select([fd], [], [], quiet)[0]:
        try:
            chunk = os.read(fd, 65536)
        except OSError:
            break
        if not chunk:
            break
        data += chunk
    return data


def wait_for(fd, needle, timeout=10.0):
    """Reads until needle has come and the program is quiet again."""
    seen = b""
    end = time.monotonic() + timeout
    while needle not in seen:
        if time.monotonic() > end:
            sys.exit("timed out waiting for %r" % needle)
        seen += drain(fd, 0.05)
    return seen + drain(fd, 0.1)


def past_help_box(fd):
    """Without a help file a problem box comes first; Enter answers it."""
    if b"HELP" in drain(fd, 0.5):
        os.write(fd, b"\r")
        drain(fd, 0.2)


def into_first_exercise(fd):
    """From the menu into the first middle-row exercise (job1a.rus)."""
    for key in ("У", "С"):
        os.write(fd, key.encode())
        drain(fd, 0.2)
    os.write(fd, b"\r")
    wait_for(fd, "JOB1A.RUS".encode())


def peak_rss_kb(pid):
    """The process's peak resident set so far, in kB."""
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0
