# Shared by the shell tests outside tmux: a scratch directory removed on exit,
# failures that are reported and counted without ending the script, and the
# exit status that tells them. Plain sh, so that sh and bash scripts both
# source it.
SCRATCH=$(mktemp -d)
trap 'rm -rf "$SCRATCH"' EXIT
CHECKS_FAILED=0

fail() {
  echo "FAIL [$CASE]: $*" >&2
  CHECKS_FAILED=1
}

checks_done() {
  if [ "$CHECKS_FAILED" != 0 ]; then exit 1; fi
}
