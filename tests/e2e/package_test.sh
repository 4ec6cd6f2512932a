# The Debian package as a user gets it: built by CPack from the install
# rules, with the dependencies dpkg-shlibdeps found, unpacked with dpkg -x
# into a root of its own and started there from an empty directory, where
# the program finds its help and its texts through ../share/vedo.
# Arguments: the vedo binary, the build directory.
source "$(dirname "$0")/tmux_lib.sh"
BUILD_DIR=$(cd "$2" && pwd)
export LC_ALL=C.UTF-8

CASE=package
cpack -G DEB --config "$BUILD_DIR/CPackConfig.cmake" -B "$E2E_DIR/out" >"$E2E_DIR/cpack.log" 2>&1 ||
  { fail "cpack failed: $(tail -n 5 "$E2E_DIR/cpack.log")"; e2e_done; }
deb=$(ls "$E2E_DIR"/out/vedo_*.deb)
[ "$(dpkg-deb -f "$deb" Package)" = vedo ] || fail "package name: $(dpkg-deb -f "$deb" Package)"

# The dependencies come from the binaries, whatever they link today: at
# least the C library, and every one a package this machine has.
depends=$(dpkg-deb -f "$deb" Depends)
grep -qE '(^|, )libc6( |,|$)' <<<"$depends" || fail "no libc6 among the dependencies: $depends"
for package in $(sed 's/([^)]*)//g; s/|/,/g; s/,/ /g' <<<"$depends"); do
  dpkg-query -W "$package" >/dev/null 2>&1 || fail "dependency $package is no package here"
done

root=$E2E_DIR/root
dpkg -x "$deb" "$root"
for file in usr/bin/vedo usr/bin/vedohelp usr/share/vedo/vedo.HLP usr/share/vedo/jobtext.rus \
  usr/share/vedo/job1a.rus usr/share/vedo/job3c.eng usr/share/vedo/joblangu.eng \
  usr/share/man/man6/vedo.6.gz usr/share/man/man1/vedohelp.1.gz; do
  [ -e "$root/$file" ] || fail "the package lacks /$file"
done
# What lies in the data directory is exactly what the build staged.
diff <(cd "$BUILD_DIR/share/vedo" && ls) <(cd "$root/usr/share/vedo" && ls) >/dev/null ||
  fail "the package's data differ from the staged data"
[ "$("$root/usr/bin/vedo" --version </dev/null)" = "$("$BUILD_DIR/bin/vedo" --version </dev/null)" ] ||
  fail "the packaged program is another version"
LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$root/usr/share/man/man6/vedo.6.gz" 2>&1 | grep -q '^NAME' ||
  fail "the packaged manual page does not render"

# Started in an empty directory, the unpacked program opens with its help
# (no problem box about the help file) and runs an exercise from its texts.
start_in_dir unpacked "$E2E_DIR/work" "$root/usr/bin/vedo"
wait_until "the menu" screen_has "Познакомит с программой VEDO"
if screen_has "Проблемы с HELP-файлом"; then fail "the help file was not found"; fi
t send-keys -t unpacked Enter
wait_until "the introduction from the help file" screen_has "Знакомство с VEDO"
t send-keys -t unpacked Escape
wait_until "the menu again" eval '! screen_has "Знакомство с VEDO"'
to_exercise unpacked
if screen_has "Проблемы"; then fail "a problem box: $(screen | grep Проблемы)"; fi
t send-keys -t unpacked 'C-\'
finished unpacked 130
[ -z "$(ls -A "$E2E_DIR/work")" ] || fail "the program left files in its directory: $(ls "$E2E_DIR/work")"

e2e_done
