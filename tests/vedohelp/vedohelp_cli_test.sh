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

# --help and --version answer on stdout; what it does not know is one line
# and a hint on stderr, status 2.
"$vedohelp" --help > out.txt 2> errors.txt || fail "--help gave status $?"
head -n 1 out.txt | grep -q '^Usage: vedohelp compile' || fail "--help printed: $(cat out.txt)"
[ ! -s errors.txt ] || fail "--help wrote on stderr"
"$vedohelp" --version | grep -qx 'vedohelp [0-9][0-9.]*' || fail "--version: $("$vedohelp" --version)"
for bad in --bogus "compile --x" "" "print" "frobnicate a"; do
  # shellcheck disable=SC2086
  "$vedohelp" $bad > out.txt 2> errors.txt
  status=$?
  [ "$status" -eq 2 ] || fail "'$bad' gave status $status"
  [ ! -s out.txt ] || fail "'$bad' wrote on stdout"
  [ "$(wc -l < errors.txt)" -eq 2 ] && sed -n 2p errors.txt | grep -qx "Try 'vedohelp --help' for more." ||
    fail "'$bad' told: $(cat errors.txt)"
done
"$vedohelp" --bogus 2>&1 | grep -qx "vedohelp: unknown option '--bogus'" ||
  fail "no line for an unknown option"

# Output that cannot be written is a failure with a message.
for args in --help --version "print good.HLP"; do
  # shellcheck disable=SC2086
  if [ -w /dev/full ]; then
    "$vedohelp" $args > /dev/full 2> errors.txt
    [ $? -eq 1 ] && grep -q "^vedohelp: standard output: " errors.txt || fail "$args > /dev/full: $(cat errors.txt)"
  fi
  # shellcheck disable=SC2086
  "$vedohelp" $args >&- 2> errors.txt
  [ $? -eq 1 ] && grep -q "^vedohelp: standard output: " errors.txt || fail "$args >&-: $(cat errors.txt)"
done

# The output is the source itself, by name or through a link: refused, the
# source kept.
cp good.help same.help
ln -s same.help link.HLP
ln same.help hard.HLP
for out in same.help ./same.help link.HLP hard.HLP; do
  "$vedohelp" compile same.help "$out" 2> errors.txt
  status=$?
  [ "$status" -eq 1 ] || fail "compile same.help $out gave status $status"
  grep -qx "$out: is the source itself; the help file needs a name of its own" errors.txt ||
    fail "unexpected message: $(cat errors.txt)"
  cmp -s good.help same.help || fail "the source was overwritten through $out"
done

# Names too long for the file system; the longest legal one is written.
longest=$(getconf NAME_MAX .)
legal=$(printf "%${longest}s" | tr ' ' n)
"$vedohelp" compile good.help "$legal" 2> errors.txt || fail "a name of $longest bytes: $(cat errors.txt)"
cmp -s good.HLP "$legal" || fail "the file of the longest name differs"
rm -f "$legal"
for name in "${legal}x" "${legal}x/out.HLP"; do
  "$vedohelp" compile good.help "$name" 2> errors.txt
  [ $? -eq 1 ] && grep -qx "$name: file name too long" errors.txt || fail "compile to a long name: $(cat errors.txt)"
  "$vedohelp" compile "$name" out.HLP 2> errors.txt
  [ $? -eq 1 ] && grep -qx "$name: file name too long" errors.txt || fail "compile a long name: $(cat errors.txt)"
  "$vedohelp" print "$name" 2> errors.txt
  [ $? -eq 1 ] && grep -qx "$name: file name too long" errors.txt || fail "print a long name: $(cat errors.txt)"
done
"$vedohelp" compile good.help nowhere/out.HLP 2> errors.txt
grep -qx "nowhere/out.HLP: no such directory" errors.txt || fail "no directory: $(cat errors.txt)"

# Faults stop at 20 lines and a count of the rest.
{ printf '@width 30\n@topic a A\n'; i=0; while [ $i -lt 200 ]; do echo '^5'; i=$((i + 1)); done; } > many.help
"$vedohelp" compile many.help many.HLP 2> errors.txt
[ $? -eq 1 ] || fail "many faults: status"
[ "$(wc -l < errors.txt)" -eq 21 ] || fail "many faults: $(wc -l < errors.txt) lines"
tail -n 1 errors.txt | grep -qx "many.help: … and 180 more" || fail "many faults end: $(tail -n 1 errors.txt)"

# Typographic characters compile to their plain forms, each kind told once.
printf '@width 30\n@topic a «A»\n«a» — b\n' > typo.help
printf '@width 30\n@topic a "A"\n"a" - b\n' > plain.help
"$vedohelp" compile typo.help typo.HLP 2> errors.txt || fail "typographic characters refused: $(cat errors.txt)"
"$vedohelp" compile plain.help plain.HLP || fail "plain source refused"
cmp -s typo.HLP plain.HLP || fail "typographic characters did not compile to their plain forms"
[ "$(grep -c ': warning: ' errors.txt)" -eq 3 ] || fail "warnings: $(cat errors.txt)"
grep -q "^typo.help:2: warning: '«' (U+00AB)" errors.txt || fail "warning: $(cat errors.txt)"

"$vedohelp" > /dev/null 2>&1
[ $? -eq 2 ] || fail "no usage status without arguments"
echo ok
