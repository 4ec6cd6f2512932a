# The manual pages render without a single warning, as man shows them and
# under groff with every warning on, and name themselves for whatis.
# Arguments: the manual pages.
set -u
failed=0
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
for page in "$@"; do
  name=$(basename "$page")
  warnings=$(groff -k -ww -man -Tutf8 -z "$page" 2>&1)
  [ -z "$warnings" ] || { echo "FAIL [$name]: groff -ww: $warnings" >&2; failed=1; }
  shown=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings=w -l "$page" 2>"$errors")
  [ ! -s "$errors" ] || { echo "FAIL [$name]: man -l: $(cat "$errors")" >&2; failed=1; }
  grep -q '^NAME' <<<"$shown" || { echo "FAIL [$name]: no NAME section shown" >&2; failed=1; }
  lexgrog "$page" | grep -qF "\"${name%.*} - " || { echo "FAIL [$name]: whatis cannot read its name" >&2; failed=1; }
  # Advice that works only with a setting names the setting in the same
  # paragraph: xterm's resize -s needs allowWindowOps.
  if grep -q 'resize -s' <<<"$shown"; then
    awk 'BEGIN { RS = "" } /resize -s/ && !/allowWindowOps/ { bad = 1 } END { exit bad }' <<<"$shown" ||
      { echo "FAIL [$name]: resize -s without allowWindowOps" >&2; failed=1; }
  fi
done
if [ "$failed" != 0 ]; then exit 1; fi
echo "manual page test passed"
