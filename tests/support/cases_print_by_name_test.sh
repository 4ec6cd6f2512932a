#!/bin/sh
# Every case of a table test prints by what it is, in the list of tests and
# beside a failure, never as the bytes of its struct.
tests=$1
bytes=$("$tests" --gtest_list_tests | grep -e '-byte object')
if [ -n "$bytes" ]; then
  echo "cases that print as bytes (give them a name, or a PrintTo):"
  echo "$bytes"
  exit 1
fi
