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
# Inputs that cannot be read: "file: reason", status 1, no output file.
mkdir folder
for input in folder missing.help; do
  "$vedohelp" compile "$input" out.HLP 2> errors.txt
  status=$?
  [ "$status" -eq 1 ] || fail "compile $input gave status $status"
  grep -q "^$input: " errors.txt || fail "unexpected message: $(cat errors.txt)"
  [ ! -e out.HLP ] || fail "an output file for $input"
  "$vedohelp" print "$input" > out.txt 2> errors.txt
  [ $? -eq 1 ] && grep -q "^$input: " errors.txt || fail "print $input: $(cat errors.txt)"
done
# An existing output is replaced whole, or left as it was.
cp good.HLP kept.HLP
"$vedohelp" compile bad.help kept.HLP 2> /dev/null
cmp -s good.HLP kept.HLP || fail "a failed compile changed the output file"
ls | grep -q 'kept.HLP.' && fail "a temporary file was left: $(ls)"

# A count the file cannot back: refused at once, nothing on stdout.
cp good.HLP many.HLP
printf '\377\377' | dd of=many.HLP bs=1 seek=4 conv=notrunc 2> /dev/null
timeout 10 "$vedohelp" print many.HLP > out.txt 2> errors.txt
status=$?
[ "$status" -eq 1 ] || fail "print of TopicCount 65535 gave status $status"
[ ! -s out.txt ] || fail "print wrote a part of a source"
grep -q "^many.HLP: TopicCount 65535" errors.txt || fail "unexpected message: $(cat errors.txt)"

# What the viewer does not show: left out, with a warning on stderr only.
printf '@width 30\n@topic a A\n%s\n' xxxxxxxxxxxxxxxxxxxxxxxx > narrow.help
"$vedohelp" compile narrow.help narrow.HLP || fail "narrow source rejected"
printf '\024' | dd of=narrow.HLP bs=1 seek=11 conv=notrunc 2> /dev/null  # width 20
"$vedohelp" print narrow.HLP > narrow2.help 2> errors.txt || fail "print of a narrow window failed"
grep -q "^narrow.HLP: warning: " errors.txt || fail "no warning: $(cat errors.txt)"
grep -q "warning" narrow2.help && fail "a warning went to stdout"

"$vedohelp" > /dev/null 2>&1
[ $? -eq 2 ] || fail "no usage status without arguments"
echo ok
