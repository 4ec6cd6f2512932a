# The Debian package as a user gets it: built by CPack from the install
# rules, with the dependencies dpkg-shlibdeps found, unpacked with dpkg -x
# into a root of its own and started there from an empty directory, where
# the program finds its help and its texts through ../share/vedo.
# Arguments: the vedo binary, the build directory.
source "$(dirname "$0")/tmux_lib.sh"
BUILD_DIR=$(cd "$2" && pwd)
SOURCE_DIR=$(cd "$(dirname "$0")/../.." && pwd)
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

# As Debian expects a package: lintian with no error or warning, the
# licence in the machine-readable format, a changelog of this version.
CASE=lintian
if command -v lintian >/dev/null; then
  lintian --fail-on error,warning "$deb" >"$E2E_DIR/lintian.log" 2>&1 ||
    fail "lintian: $(grep -E '^[EW]:' "$E2E_DIR/lintian.log" || tail -n 5 "$E2E_DIR/lintian.log")"
else
  fail "lintian is not installed (tools/install-deps.sh test installs it)"
fi
[ "$(dpkg-deb -f "$deb" Section)" = education ] || fail "section: $(dpkg-deb -f "$deb" Section)"
[ "$(dpkg-deb -f "$deb" Priority)" = optional ] || fail "priority: $(dpkg-deb -f "$deb" Priority)"
CASE=maintainer
# DEB_MAINTAINER first, then git; without either a name and an address of
# the form lintian takes.
[ "$(DEB_MAINTAINER='A B <a@b.org>' bash "$SOURCE_DIR/tools/deb_maintainer.sh" 2>/dev/null)" = "A B <a@b.org>" ] ||
  fail "DEB_MAINTAINER is not taken"
mkdir -p "$E2E_DIR/nogit"
fallback=$(cd "$E2E_DIR/nogit" && HOME="$E2E_DIR/nogit" GIT_CONFIG_NOSYSTEM=1 GIT_CEILING_DIRECTORIES="$E2E_DIR" \
  GIT_DIR="$E2E_DIR/nogit/none" bash "$SOURCE_DIR/tools/deb_maintainer.sh" 2>"$E2E_DIR/said")
grep -qE '^[^<>]+ <[^@<> ]+@[a-z0-9-]+(\.[a-z0-9-]+)+>$' <<<"$fallback" || fail "fallback maintainer: $fallback"
grep -q "git has no user.name" "$E2E_DIR/said" || fail "make deb does not say where it came from: $(cat "$E2E_DIR/said")"

root=$E2E_DIR/root
dpkg -x "$deb" "$root"
for file in usr/bin/vedo usr/bin/vedohelp usr/share/vedo/vedo.HLP usr/share/vedo/jobtext.rus \
  usr/share/vedo/job1a.rus usr/share/vedo/job3c.eng usr/share/vedo/joblangu.eng \
  usr/share/man/man6/vedo.6.gz usr/share/man/man1/vedohelp.1.gz usr/share/doc/vedo/copyright \
  usr/share/doc/vedo/changelog.Debian.gz; do
  [ -e "$root/$file" ] || fail "the package lacks /$file"
done
CASE=copyright
head -n 1 "$root/usr/share/doc/vedo/copyright" |
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "copyright is not in the machine-readable format"
# The licence's own words, as LICENSE has them.
diff <(sed -n '/^License: /,$p' "$root/usr/share/doc/vedo/copyright" | tail -n +2 | sed 's/^ //; s/^\.$//') \
  <(tail -n +5 "$SOURCE_DIR/LICENSE") >/dev/null || fail "copyright does not carry LICENSE"
zcat "$root/usr/share/doc/vedo/changelog.Debian.gz" | head -n 1 |
  grep -qx "vedo ($(dpkg-deb -f "$deb" Version)) unstable; urgency=medium" || fail "changelog: $(zcat "$root/usr/share/doc/vedo/changelog.Debian.gz" | head -n 1)"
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
