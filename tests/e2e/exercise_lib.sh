# Shared by the end-to-end tests that type an exercise: the text of a pane
# row and typing a text into the exercise, into the pane of the current case.

# The text of a pane row: screen columns 11 to 74, trailing blanks cut.
pane_text() {
  local line
  line=$(row "$1")
  line=${line:10:64}
  printf '%s' "${line%"${line##*[! ]}"}"
}

# Types the text a few keys at a time, each group once the one before is
# echoed in the row given: the keyboard buffer holds fifteen keys, as on
# the PC, and drops what comes beyond them.
type_into() {
  local text=$1 echo_row=$2 done=0 typed
  while [ "$done" -lt "${#text}" ]; do
    keys -l "${text:$done:8}"
    done=$((done + 8))
    typed=${text:0:$done}
    typed=${typed%"${typed##*[! ]}"}
    wait_until "the echo of $typed" eval '[ "$(pane_text '"$echo_row"')" = "$typed" ]' || return 1
  done
}
