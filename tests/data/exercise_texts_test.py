#!/usr/bin/env python3
"""Checks the staged exercise texts (code page 866, CR LF) against the rules
every exercise must keep: which keys its presented lines may use and must
use, which keys come most often, how long a line may be and how many lines
the default line limit needs.

The lines an exercise presents are found the way the program reads them:
a line ends at CR (an LF right after it belongs to the line end), Ctrl-Z or
the end of the file ends the file, and before each presented line the
exercise skips its fixed number of lines.

Usage: exercise_texts_test.py <staged data directory>
"""

import functools
import pathlib
import re
import sys
import typing
import unittest

DATA = None  # set from the command line
PANE_WIDTH = 63  # characters the sample pane shows of a line
DEFAULT_LINES = 51  # the default line limit of 50 presents one line more

# The three letter rows, as the row exercises name their keys.
RU_MIDDLE, RU_UPPER, RU_LOWER = "фывапролджэ", "йцукенгшщзхъ", "ячсмитьбю.,"
EN_MIDDLE, EN_UPPER, EN_LOWER = "asdfghjkl;'", "qwertyuiop[]", "zxcvbnm,./"

# Every key of every row exercise, earlier rows included.
KEYS = {
    "rus": {
        111: "фываолдж",
        112: RU_MIDDLE,
        121: RU_MIDDLE + "кенг",
        122: RU_MIDDLE + "укенгш",
        123: RU_MIDDLE + "цукенгшщ",
        124: RU_MIDDLE + RU_UPPER,
        131: RU_MIDDLE + RU_UPPER + "мить",
        132: RU_MIDDLE + RU_UPPER + "чсмитьбю",
        133: RU_MIDDLE + RU_UPPER + RU_LOWER,
    },
    "eng": {
        111: "asdfjkl;",
        112: EN_MIDDLE,
        121: EN_MIDDLE + "rtyu",
        122: EN_MIDDLE + "ertyui",
        123: EN_MIDDLE + "wertyuio",
        124: EN_MIDDLE + EN_UPPER,
        131: EN_MIDDLE + EN_UPPER + "vbnm",
        132: EN_MIDDLE + EN_UPPER + "xcvbnm,.",
        133: EN_MIDDLE + EN_UPPER + EN_LOWER,
    },
}
RUSSIAN_LETTERS = "абвгдежзийклмнопрстуфхцчшщъыьэюя"
LATIN_LETTERS = "abcdefghijklmnopqrstuvwxyz"
FREE_PUNCTUATION = " .,;:!?-()\"'"


def final_keys(language):
    """The whole keyboard: every key, in both cases; the English shifted
    punctuation of the taught keys as well."""
    keys = KEYS[language][133]
    shifted = ":\"?" if language == "eng" else ""
    return keys + keys.upper() + shifted


class Exercise(typing.NamedTuple):
    command: int
    file: str
    skip: int  # lines skipped before each presented line
    allowed: str  # keys its lines may use, besides the blank
    required: str  # keys its presented lines must use between them
    new: str  # keys new to it, to come more often than the earlier ones
    drill: bool  # a lower-case row drill


def exercises():
    table = []
    for language in ("rus", "eng"):
        keys = KEYS[language]
        drills = [(111, "job1a", 0, None), (112, "job1b", 0, 111),
                  (121, "job2a", 0, 112), (122, "job2b", 0, 121),
                  (123, "job2b", 25, 122), (124, "job2b", 43, 123),
                  (131, "job3a", 0, 124), (132, "job3b", 0, 131),
                  (133, "job3b", 40, 132)]
        for command, stem, skip, before in drills:
            earlier = keys[before] if before else ""
            new = "".join(k for k in keys[command] if k not in earlier)
            table.append(Exercise(command, f"{stem}.{language}", skip,
                                  keys[command], keys[command], new, True))
        for command, stem, allowed in [(113, "job1c", keys[112]),
                                       (125, "job2c", keys[124])]:
            table.append(Exercise(command, f"{stem}.{language}", 0,
                                  allowed, allowed, "", False))
        table.append(Exercise(134, f"job3c.{language}", 0,
                              final_keys(language), keys[133], "", False))
    russian = RUSSIAN_LETTERS + RUSSIAN_LETTERS.upper()
    table.append(Exercise(14, "jobtext.rus", 0,
                          russian + "0123456789" + FREE_PUNCTUATION,
                          RUSSIAN_LETTERS, "", False))
    table.append(Exercise(15, "joblangu.eng", 0,
                          "".join(chr(c) for c in range(32, 127)),
                          LATIN_LETTERS, "", False))
    return table


EXERCISES = exercises()


def read_lines(path):
    """The raw lines of a staged file, as the program reads them."""
    data = path.read_bytes()
    end = data.find(b"\x1a")
    if end >= 0:
        data = data[:end]
    lines, start = [], 0
    while start < len(data):
        cut = data.find(b"\r", start)
        if cut < 0:
            cut = len(data)
        lines.append(data[start:cut][:255].decode("cp866"))
        start = cut + 1
        if data[start:start + 1] == b"\n":
            start += 1
    return lines


def prepare(line):
    """Trims and collapses a line the way the program does before it shows
    it."""
    start, end = 0, len(line)
    while start < end and ord(line[start]) <= 32:
        start += 1
    while end > start and ord(line[end - 1]) <= 32:
        end -= 1
    line = line[start:end]
    while "  " in line:
        line = line.replace("  ", " ")
    return line


def to_capital(char):
    """The program's capital of one code page 866 character."""
    code = char.encode("cp866")[0]
    if 0x61 <= code <= 0x7F or 0xA0 <= code <= 0xAF:
        code -= 0x20
    elif 0xE0 <= code <= 0xEF:
        code -= 0x50
    return bytes([code]).decode("cp866")


def presented(lines, skip, count=DEFAULT_LINES):
    """Line numbers (from 1) and lines an exercise presents."""
    step = skip + 1
    return [(n, lines[n - 1] if n <= len(lines) else "")
            for n in range(step, step * count + 1, step)]


def key_counts(lines):
    counts = {}
    for line in lines:
        for c in line.lower():
            if c != " ":
                counts[c] = counts.get(c, 0) + 1
    return counts


@functools.cache
def file_lines(name):
    return read_lines(DATA / name)


def presented_lines(exercise):
    return presented(file_lines(exercise.file), exercise.skip)


def stray_keys(line, allowed):
    return sorted(set(line) - set(allowed + " "))


FILES = sorted({exercise.file for exercise in EXERCISES})


class ExerciseTextTest(unittest.TestCase):

    def test_staged_files_are_code_page_866_with_cr_lf(self):
        for name in FILES:
            with self.subTest(file=name):
                data = (DATA / name).read_bytes()
                self.assertTrue(data.endswith(b"\r\n"), "last line has no CR LF")
                self.assertEqual(data.count(b"\r"), data.count(b"\r\n"), "lone CR")
                self.assertEqual(data.count(b"\n"), data.count(b"\r\n"), "lone LF")
                self.assertNotIn(b"\x1a", data)
                if name.endswith(".eng"):
                    self.assertTrue(data.isascii(), "English text is not ASCII")

    def test_every_line_is_typed_as_it_stands_and_fits_the_pane(self):
        for name in FILES:
            with self.subTest(file=name):
                for number, line in enumerate(file_lines(name), 1):
                    where = f"line {number} {line!r}"
                    self.assertTrue(line, f"line {number} is empty")
                    self.assertEqual(prepare(line), line, f"{where} changes when prepared")
                    self.assertTrue(all(ord(c) >= 32 for c in line),
                                    f"{where} has a control character")
                    self.assertLessEqual(len(line), PANE_WIDTH, f"{where} is cut by the pane")

    def test_capitals_mode_changes_only_the_letters(self):
        # With capitals on, every character is shown through the program's
        # capital mapping; it must give the capital of a letter and leave
        # every other character as it is (it would turn "{" into "[" and
        # leave "ё" small).
        for name in FILES:
            with self.subTest(file=name):
                for number, line in enumerate(file_lines(name), 1):
                    odd = sorted({c for c in line if to_capital(c) != c.upper()})
                    self.assertFalse(odd, f"line {number} {line!r}")

    def test_the_default_line_limit_finds_a_line_every_time(self):
        for exercise in EXERCISES:
            with self.subTest(command=exercise.command, file=exercise.file):
                lines = file_lines(exercise.file)
                self.assertGreaterEqual(len(lines), DEFAULT_LINES * (exercise.skip + 1))
                for number, line in presented_lines(exercise):
                    self.assertTrue(line, f"line {number} is empty")

    def test_presented_lines_use_only_the_allowed_keys(self):
        for exercise in EXERCISES:
            with self.subTest(command=exercise.command, file=exercise.file):
                for number, line in presented_lines(exercise):
                    stray = stray_keys(line, exercise.allowed)
                    self.assertFalse(stray, f"line {number} {line!r} has {stray}")

    def test_lines_nobody_presents_stay_within_the_files_first_exercise(self):
        # Raising the line limit shows more of a file; its extra lines must
        # suit the exercise that reads the file from the top.
        first, seen = {}, {}
        for exercise in EXERCISES:
            first.setdefault(exercise.file, exercise)
            seen.setdefault(exercise.file, set()).update(
                number for number, _ in presented_lines(exercise))
        for name in FILES:
            with self.subTest(file=name):
                for number, line in enumerate(file_lines(name), 1):
                    if number not in seen[name]:
                        stray = stray_keys(line, first[name].allowed)
                        self.assertFalse(stray, f"line {number} {line!r} has {stray}")

    def test_presented_lines_use_every_key_of_the_exercise(self):
        for exercise in EXERCISES:
            with self.subTest(command=exercise.command, file=exercise.file):
                counts = key_counts(line for _, line in presented_lines(exercise))
                missing = sorted(set(exercise.required) - set(counts))
                self.assertFalse(missing, f"keys never used: {missing}")

    def test_new_keys_come_more_often_than_any_earlier_key(self):
        for exercise in EXERCISES:
            earlier = set(exercise.required) - set(exercise.new)
            if not exercise.new or not earlier:
                continue
            with self.subTest(command=exercise.command, file=exercise.file):
                counts = key_counts(line for _, line in presented_lines(exercise))
                rarest_new = min(exercise.new, key=lambda k: counts.get(k, 0))
                commonest_old = max(earlier, key=lambda k: counts.get(k, 0))
                self.assertGreater(
                    counts.get(rarest_new, 0), counts.get(commonest_old, 0),
                    f"new key {rarest_new!r} is rarer than earlier key {commonest_old!r}")

    def test_drills_are_lower_case(self):
        for name in sorted({exercise.file for exercise in EXERCISES if exercise.drill}):
            with self.subTest(file=name):
                for number, line in enumerate(file_lines(name), 1):
                    self.assertEqual(line, line.lower(), f"line {number} {line!r}")

    def test_sentences_of_finished_texts_begin_with_capitals(self):
        for exercise in EXERCISES:
            if exercise.command not in (134, 14):
                continue
            with self.subTest(command=exercise.command, file=exercise.file):
                text = " ".join(file_lines(exercise.file))
                sentences = re.split(r"(?<=[.!?])\"? ", text)
                self.assertGreater(len(sentences), DEFAULT_LINES // 2)
                for sentence in sentences:
                    first = next((c for c in sentence if c.isalpha()), "")
                    self.assertTrue(first.isupper(), sentence)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    DATA = pathlib.Path(sys.argv.pop(1))
    unittest.main()
