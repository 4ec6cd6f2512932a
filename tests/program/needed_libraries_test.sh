#!/bin/sh
# The programs need only the C library (with its maths library and loader)
# and ncurses: the C++ runtime is linked into them, so that it neither
# comes in as a dependency nor costs the memory of a shared copy.
# Usage: needed_libraries_test.sh PROGRAM...
status=0
for program in "$@"; do
  needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
  [ -n "$needed" ] || { echo "FAIL: $program: no NEEDED entries read"; status=1; continue; }
  for library in $needed; do
    case $library in
      libc.so.* | libm.so.* | ld-linux*.so.* | libtinfo.so.* | libtinfow.so.* | libncursesw.so.*) ;;
      *) echo "FAIL: $program needs $library"; status=1 ;;
    esac
  done
  echo "$program needs: $(echo $needed)"
done
[ $status = 0 ] && echo "needed libraries test passed"
exit $status
