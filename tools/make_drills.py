#!/usr/bin/env python3
"""Writes the row-drill exercise texts into data/ (UTF-8, LF line ends).

Each drill exercise teaches a few new keys on top of the keys of the
exercises before it. A drill line is a run of short pseudo-words in which
the new keys come most often, or a line of short repeated words of one
new key and one earlier key, for the finger's way out and back. Every file
has a seed of its own, so running the script again gives the same files;
the files are committed and the build only converts them.

Two files are shared by several exercises that skip a fixed number of
lines before each line they present: the upper-row file (every 26th and
every 44th line belong to the two wider exercises) and the lower-row file
(every 41st line). A line that two exercises present uses only the keys
both allow; every other line is a drill of the file's first exercise.

Usage: tools/make_drills.py [data directory]
"""

import pathlib
import random
import sys

LINE_LIMIT = 63  # what the sample pane shows of a line
PRESENTED = 51  # lines an exercise presents with the default line limit
SHORTEST_LINE = 44

# Keys each drill exercise adds; every exercise also has all keys of the
# exercises before it in this list.
STEPS = [
    (111, {"rus": "фываолдж", "eng": "asdfjkl;"}),
    (112, {"rus": "пэр", "eng": "gh'"}),
    (121, {"rus": "кенг", "eng": "rtyu"}),
    (122, {"rus": "уш", "eng": "ei"}),
    (123, {"rus": "цщ", "eng": "wo"}),
    (124, {"rus": "йзхъ", "eng": "qp[]"}),
    (131, {"rus": "мить", "eng": "vbnm"}),
    (132, {"rus": "чсбю", "eng": "xc,."}),
    (133, {"rus": "я.,", "eng": "z/"}),
]

# File, the exercises that present its lines, each with the lines it skips
# before every line it presents. The first exercise owns the file.
FILES = [
    ("job1a", [(111, 0)]),
    ("job1b", [(112, 0)]),
    ("job2a", [(121, 0)]),
    ("job2b", [(122, 0), (123, 25), (124, 43)]),
    ("job3a", [(131, 0)]),
    ("job3b", [(132, 0), (133, 40)]),
]
UNSHARED_LINES = 120  # more than the default needs, for a raised line limit

VOWELS = set("аоыэуеяию" + "aeiouy")
SIGNS = set("ьъ")  # only after a consonant, never first
MARKS = set(";',./[]")

# Keys struck by the same finger of the other hand: pairs for the first
# exercise, which has no earlier keys.
MIRROR = {"rus": dict(zip("фываолдж", "жлдоавыф")),
          "eng": dict(zip("asdfjkl;", ";lkjfdsa"))}


def key_sets(language):
    """Maps every drill exercise to (all its keys, its new keys)."""
    sets, known = {}, ""
    for command, added in STEPS:
        known += added[language]
        sets[command] = (known, added[language])
    return sets


class Deck:
    """Deals keys evenly: every key once in a shuffled round, then again."""

    def __init__(self, keys, rng):
        self.keys, self.rng, self.cards = list(keys), rng, []

    def deal(self, fits, prefer):
        """The first card that fits, preferring one of the next few that
        also has the preferred property."""
        if not self.keys:
            return None
        while len(self.cards) < 2 * len(self.keys):
            round_ = self.keys[:]
            self.rng.shuffle(round_)
            self.cards += round_
        near = [i for i in range(min(4, len(self.cards))) if fits(self.cards[i])]
        best = [i for i in near if prefer(self.cards[i])]
        pool = best or near or [i for i, c in enumerate(self.cards) if fits(c)]
        if not pool:
            return None
        return self.cards.pop(pool[0])


class Drill:
    """Makes the drill lines of one exercise in one language."""

    def __init__(self, language, keys, new, rng):
        self.language, self.rng = language, rng
        self.keys, self.new = keys, new
        letters = [k for k in keys if k not in MARKS]
        new_letters = [k for k in new if k not in MARKS]
        old_letters = [k for k in letters if k not in new]
        self.new_letters = new_letters
        self.new_deck = Deck(new_letters, rng)
        self.old_deck = Deck(old_letters, rng)
        # The first exercise has nothing earlier: all its keys are new.
        self.has_old = bool(old_letters) and bool(new_letters)
        self.new_marks = [m for m in new if m in MARKS]
        self.old_marks = [m for m in keys if m in MARKS and m not in new]

    def letter(self, deck, previous, strict=False):
        """A key from the deck that may follow the previous one; vowels and
        consonants alternate where the deck allows, always when strict."""
        vowel_next = previous is None or previous not in VOWELS

        def fits(key):
            if key == previous:
                return False  # doubled keys are for the pair lines
            if key in SIGNS:
                return previous is not None and previous not in VOWELS | SIGNS
            if strict and (key in VOWELS) != vowel_next:
                return False
            return not (previous is None and key == "ы")

        def prefer(key):
            return (key in VOWELS) == vowel_next

        return deck.deal(fits, prefer)

    def group(self):
        """A pseudo-word of two to six letters with at least one new key."""
        length = self.rng.choice([2, 3, 3, 4, 4, 4, 5, 5, 6])
        share = 0.8 if self.has_old else 1.0
        word, fresh = "", 0
        for position in range(length):
            previous = word[-1] if word else None
            forced = position == length - 1 and fresh == 0
            key = None
            if not self.has_old or forced:
                key = self.letter(self.new_deck, previous)
            elif self.rng.random() < share:
                # A new key only where it keeps the word pronounceable.
                key = self.letter(self.new_deck, previous, strict=True)
            key = key or self.letter(self.old_deck, previous) or self.letter(
                self.new_deck, previous)
            if key is None:
                break
            fresh += key in self.new_letters
            word += key
        return self.marked(word)

    def marked(self, word):
        """Puts the punctuation keys on a word the way they are typed: a
        stop or a comma after it, brackets around it, an apostrophe or a
        slash inside it. A new key comes far more often than an old one."""
        def chosen(marks):
            fresh = [m for m in marks if m in self.new_marks]
            if fresh and self.rng.random() < min(0.85, 0.45 * len(fresh)):
                return self.rng.choice(fresh)
            old = [m for m in marks if m in self.old_marks]
            if old and self.rng.random() < 0.06 * len(old):
                return self.rng.choice(old)
            return None

        inner = chosen([m for m in "'/" if m in self.keys])
        if inner and len(word) >= 2:
            cut = self.rng.randint(1, len(word) - 1)
            word = word[:cut] + inner + word[cut:]
        if chosen(["["] if "[" in self.keys else []):
            word = "[" + word + "]"
        after = chosen([m for m in ";,." if m in self.keys])
        if after:
            word += after
        return word

    def pair_words(self):
        """Short words of one new key and one earlier key, the new one
        twice as often, so the finger goes out to the new key and back."""
        key = self.new_deck.deal(lambda k: True, lambda k: True)
        if not self.has_old:
            partner = MIRROR[self.language][key]
        elif key in SIGNS:
            partner = self.old_deck.deal(lambda k: k not in VOWELS | SIGNS, lambda k: True)
        else:
            partner = self.old_deck.deal(lambda k: k not in SIGNS, lambda k: True)
        if key in SIGNS:
            # A soft or hard sign only follows a consonant: "ть тть".
            patterns = ["ba", "ba", "bba", "ba"]
        else:
            patterns = ["aab", "aba", "baa", "aa", "ab", "ba", "aaba", "abaa", "aabaa"]
        return [self.marked("".join(key if c == "a" else partner for c in p))
                for p in patterns]

    def line(self, pairs):
        """One drill line of words, a little shorter than the pane allows
        and of varying length."""
        target = self.rng.randint(SHORTEST_LINE, LINE_LIMIT)
        text, words = "", []
        while True:
            if not words:
                words = self.pair_words() if pairs else [self.group()]
            word = words.pop(0)
            candidate = word if not text else text + " " + word
            if len(candidate) > target:
                if text:
                    return text
                continue
            text = candidate


def presenters(line_number, readers):
    """The exercises that present a line with the default line limit."""
    return [command for command, skip in readers
            if line_number % (skip + 1) == 0 and line_number // (skip + 1) <= PRESENTED]


def file_lines(name, readers, language):
    sets = key_sets(language)
    line_count = max(PRESENTED * (skip + 1) for _, skip in readers)
    if len(readers) == 1:
        line_count = UNSHARED_LINES
    rng = random.Random(f"vedo drills {name}.{language}")
    drills = {command: Drill(language, *sets[command], rng) for command, _ in readers}
    lines = []
    for number in range(1, line_count + 1):
        # The exercises of one file widen each other's keys, so the one
        # listed first among those presenting a line allows the fewest.
        owner = (presenters(number, readers) or [readers[0][0]])[0]
        lines.append(drills[owner].line(pairs=rng.random() < 0.3))
    return lines


def main():
    data = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else
                        pathlib.Path(__file__).resolve().parent.parent / "data")
    data.mkdir(exist_ok=True)
    for name, readers in FILES:
        for language in ("rus", "eng"):
            text = "\n".join(file_lines(name, readers, language)) + "\n"
            (data / f"{name}.{language}").write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
