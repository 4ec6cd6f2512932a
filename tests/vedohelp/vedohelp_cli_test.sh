#!/bin/sh
# The help compiler as a command: a good source compiles and prints back to
# the same file; a bad one gives "file:line: reason", status 1 and no file.
set -u
vedohelp="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
fail() { echo "FAIL: $*"; exit 1; }

printf '@width 30\n@index b\n@topic a Первая\nтекст [дальше|b]\n@topic b B\n^1b^1\n' > good.help
"$vedohelp" compile good.help good.HLP || fail "good source rejected"
"$vedohelp" print good.HLP > printed.help || fail "print failed"
"$vedohelp" compile printed.help again.HLP || fail "printed source rejected"
cmp -s good.HLP again.HLP || fail "round trip changed the file"

printf '@width 30\n@topic a A\nok\n[x|nowhere]\n' > bad.help
"$vedohelp" compile bad.help bad.HLP 2> errors.txt
status=$?
[ "$status" -eq 1 ] || fail "bad source gave status $status"
grep -qx "bad.help:4: cross-reference to unknown topic 'nowhere'" errors.txt ||
  fail "unexpected message: $(cat errors.txt)"
[ ! -e bad.HLP ] && [ ! -e bad.HLP.tmp ] || fail "a file was written for a bad source"

"$vedohelp" print bad.help 2> errors.txt && fail "printed a file that is no help file"
grep -q "^bad.help: " errors.txt || fail "unexpected message: $(cat errors.txt)"
"$vedohelp" > /dev/null 2>&1
[ $? -eq 2 ] || fail "no usage status without arguments"
echo ok
