#!/usr/bin/env python3
"""Lists the program's mutable namespace-scope and static variables and holds
them to the README's table of the program's state.

The variables are read from the symbols of the built static libraries
(nm, with each symbol's section): the data and bss symbols (B b D d, and the
unique globals u of function-local statics in inline functions), without
what the compiler makes itself (guard variables, vtables, typeinfo, the
iostream initialiser, sanitizer and coverage tables) and without the data
that is read-only once relocated (.data.rel.ro). A variable defined in
several translation units or libraries counts once.

The table is the one under the README heading "## The program's state":
every row whose first cell is a name in backquotes names one variable,
spelt as this script prints it.

Usage:
  check_state.py --readme README.md LIB.a...   fails (1) and prints each
                                               variable the table lacks and
                                               each row of one no longer there
  check_state.py --list LIB.a...               prints the variables
  check_state.py --readme README.md --rows LIB.a...
                                               also prints a row to fill in
                                               for each variable missing
"""
import argparse
import re
import subprocess
import sys

STATE_HEADING = "## The program's state"
DATA_CLASSES = set("BbDdu")
# What the compiler and its runtimes define for themselves.
MADE_BY_COMPILER = re.compile(
    r"^(guard variable for |vtable for |construction vtable for |VTT for |typeinfo for |"
    r"typeinfo name for |TLS init function for |TLS wrapper function for |reference temporary )"
    r"|^std::__ioinit$|^__(asan|ubsan|sancov|odr_asan|gcov|llvm|profc|profd|covrec)"
    r"|^\.L|^DW\.ref\.|^_GLOBAL_|^__dso_handle$|^__TMC_END__$|__tls_guard$")
# The ABI tags of std::string's new layout say nothing about the variable.
ABI_TAG = re.compile(r"\[abi:[^\]]*\]")
READ_ONLY_SECTIONS = (".data.rel.ro", ".rodata", ".tbss.ro")


def variables(libraries, nm="nm"):
    """The variables defined in the libraries, each name once, sorted."""
    found = set()
    for library in libraries:
        out = subprocess.run([nm, "-C", "--defined-only", "--format=sysv", library],
                             check=True, capture_output=True, text=True).stdout
        for line in out.splitlines():
            fields = [field.strip() for field in line.split("|")]
            if len(fields) < 7:
                continue  # the archive member's heading and the column names
            name, symbol_class, section = fields[0], fields[2], fields[6]
            if symbol_class not in DATA_CLASSES or not name:
                continue
            if section.startswith(READ_ONLY_SECTIONS) or MADE_BY_COMPILER.search(name):
                continue
            found.add(ABI_TAG.sub("", name))
    return sorted(found)


def table_names(readme_path):
    """The names in the first column of the README's state table."""
    names = set()
    inside = False
    with open(readme_path, encoding="utf-8") as readme:
        for line in readme:
            if line.startswith("## "):
                inside = line.strip() == STATE_HEADING
                continue
            if inside:
                match = re.match(r"^\|\s*`([^`]+)`\s*\|", line)
                if match:
                    names.add(match.group(1))
    return names


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--readme", help="README.md holding the state table")
    parser.add_argument("--list", action="store_true", help="print the variables and stop")
    parser.add_argument("--rows", action="store_true",
                        help="with --readme: print a table row to fill in for each missing name")
    parser.add_argument("--nm", default="nm", help="the nm to use (default: nm)")
    parser.add_argument("libraries", nargs="+")
    args = parser.parse_args()
    found = variables(args.libraries, args.nm)
    if args.list or not args.readme:
        for name in found:
            print(name)
        print(f"{len(found)} variables", file=sys.stderr)
        return 0
    named = table_names(args.readme)
    if not named:
        print(f"{args.readme}: no table under '{STATE_HEADING}'", file=sys.stderr)
        return 1
    missing = [name for name in found if name not in named]
    for name in missing:
        print(f"not in the README's state table: {name}")
    gone = sorted(named - set(found))
    for name in gone:
        print(f"in the table but no longer in the libraries: {name}")
    if args.rows:
        for name in missing:
            print(f"| `{name}` | ? | ? |")
    print(f"{len(found)} variables, {len(missing)} not in the table, {len(gone)} in the table only")
    # A row left behind would make the table say the program holds what it
    # no longer does: the table is to match the code both ways.
    return 1 if missing or gone else 0


if __name__ == "__main__":
    sys.exit(main())
