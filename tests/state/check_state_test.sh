#!/bin/bash
# The state check on a small library of its own: the variables it must find
# (a namespace-scope variable, one in an anonymous namespace, a function's
# static, a string), what it must pass over (constants, a relocated constant
# table, guard variables, vtables, typeinfo), and the names it prints when
# the README's table lacks them.
# Usage: check_state_test.sh check_state.py c++ ar
set -u
script=$1 cxx=$2 ar=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cat > "$work/state.cpp" <<'CPP'
#include <string>
namespace demo {
struct Shape { virtual ~Shape() = default; virtual int Corners() const { return 0; } };
Shape* MakeShape() { return new Shape; }
int Counter = 3;
std::string Name = "x";
namespace { bool flag; }
const char* const kNames[] = {"a", "b"};
constexpr int kLimit = 7;
const char* NameAt(int i) { return kNames[i % 2]; }
int Next() { static std::string cache = Name; flag = !flag; return ++Counter + kLimit + int(cache.size()); }
}
CPP
"$cxx" -std=c++20 -O2 -fPIC -c "$work/state.cpp" -o "$work/state.o" || { echo "cannot compile"; exit 1; }
"$ar" rcs "$work/libdemo.a" "$work/state.o"

expected='demo::(anonymous namespace)::flag
demo::Counter
demo::Name
demo::Next()::cache'
listed=$(python3 "$script" --list "$work/libdemo.a" 2>/dev/null)
[ "$listed" = "$expected" ] || fail "listed:
$listed
expected:
$expected"

cat > "$work/README.md" <<'MD'
# Demo
## The program's state
| Variable | Owner | Changed by |
|----------|-------|------------|
| `demo::Counter` | the run | Next |
| `demo::Next()::cache` | Next | Next |
| `demo::Gone` | nobody | nobody |
## Afterwards
| `demo::Name` | not in the table's section | |
MD
out=$(python3 "$script" --readme "$work/README.md" "$work/libdemo.a")
status=$?
[ $status -eq 1 ] || fail "status $status with names missing, expected 1"
grep -qx 'not in the README.s state table: demo::Name' <<<"$out" || fail "demo::Name not named: $out"
grep -qx 'not in the README.s state table: demo::(anonymous namespace)::flag' <<<"$out" ||
  fail "flag not named: $out"
grep -qx 'in the table but no longer in the libraries: demo::Gone' <<<"$out" || fail "demo::Gone not named: $out"
grep -q 'Counter\|cache' <<<"$(grep '^not in' <<<"$out")" && fail "a named variable reported: $out"

# Every variable named but a row left behind: that fails too.
printf '| `demo::Name` | | |\n| `demo::(anonymous namespace)::flag` | | |\n' > "$work/rows"
sed -i "/^| \`demo::Counter\`/r $work/rows" "$work/README.md"
python3 "$script" --readme "$work/README.md" "$work/libdemo.a" > "$work/out" &&
  fail "passes with a row of a variable no longer there: $(cat "$work/out")"

# With every variable named and no row left behind it passes.
sed -i '/^| `demo::Gone`/d' "$work/README.md"
python3 "$script" --readme "$work/README.md" "$work/libdemo.a" > "$work/out" ||
  fail "fails with every variable named: $(cat "$work/out")"

[ $failures -eq 0 ] && echo "check_state: all cases pass"
exit $((failures > 0))
