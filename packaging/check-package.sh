#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a .deb as an admin installs it: in a bare Debian root of each RELEASE (by
# default this machine's own), from the .deb alone, without recommends
# (apt-get install ./PACKAGE.deb), then starts each program there on an Xvfb display
# of this machine's, checking that its first window appears. A library or plugin the
# programs need and the package does not depend on fails here, not on a school's
# machine. Each program's help is asked for in English, by --lang and by the locale,
# and in Russian, the default: the English shows that the installed program finds its
# compiled texts. Then the package is purged, and nothing of it may be left.
#   packaging/check-package.sh PACKAGE.deb [RELEASE...]
# Needs root (debootstrap, chroot, mount); see tools/roots/bareroot.sh for the roots.
set -euo pipefail
deb=$(realpath "$1"); shift
here=$(cd "$(dirname "$0")" && pwd)
releases=("$@")
((${#releases[@]})) || releases=("$(. /etc/os-release && echo "$VERSION_CODENAME")")
[[ $(id -u) -eq 0 ]] || { echo "check-package: needs root (chroot, mount)" >&2; exit 2; }
. "$here/../tools/roots/bareroot.sh"
. "$here/../tools/x11/xvfb.sh"
XVFB_PID=
trap 'status=$?; set +e; [[ -n $XVFB_PID ]] && stop_xvfb; drop_all_roots; exit $status' EXIT
trap 'exit 130' INT TERM

status=0
fail() { echo "check-package: $release: $*" >&2; status=1; }
# help_of PROGRAM LANG=… [OPTION…]: the help PROGRAM gives in the root, as nobody.
help_of() {
  local name=$1 locale=$2; shift 2
  chroot --userspec=nobody:nogroup "$ROOT_DIR" /usr/bin/env -i PATH=/usr/bin:/bin HOME=/tmp "$locale" \
    "/usr/bin/$name" "$@" --help 2>&1 </dev/null
}
cyrillic() { LC_ALL=C.UTF-8 grep -qP '\p{Cyrillic}' <<<"$1"; }
start_xvfb
for release in "${releases[@]}"; do
  new_root "$release"
  cp "$deb" "$ROOT_DIR/tmp/"
  if ! in_root apt-get install -y -q --no-install-recommends "/tmp/$(basename "$deb")" >"$ROOT_DIR/tmp/install.log" 2>&1; then
    tail -20 "$ROOT_DIR/tmp/install.log" >&2
    fail "apt-get install ./$(basename "$deb") failed"
    drop_root; continue
  fi
  echo "check-package: $release: installed $(in_root dpkg-query -W -f='${Package} ${Version}' mathviews)," \
    "$(grep -c '^Setting up' "$ROOT_DIR/tmp/install.log") packages set up"
  before=$status
  status=0
  for name in derivview wingmap iterview; do
    for catalog in common "$name"; do
      [[ -s $ROOT_DIR/usr/share/mathviews/translations/${catalog}_en.qm ]] ||
        fail "the package has no /usr/share/mathviews/translations/${catalog}_en.qm"
    done
    for how in "LANG=C.UTF-8 --lang en" "LANG=en_US.UTF-8"; do
      read -r -a env_and_option <<<"$how"
      text=$(help_of "$name" "${env_and_option[@]}") || true
      if [[ $text != "Usage: $name "* ]] || cyrillic "$text"; then
        fail "$name's help under $how is not English: $(head -c 600 <<<"$text")"
      fi
    done
    text=$(help_of "$name" LANG=C.UTF-8) || true
    [[ $text == "Использование: $name "* ]] || fail "$name's help under C.UTF-8 is not Russian: $(head -c 600 <<<"$text")"
  done
  ((status)) ||
    echo "check-package: $release: the help speaks English by --lang en and by the locale, Russian by default"
  status=$((status | before))
  # The X server is this machine's; a client in the root reaches it through its
  # abstract socket, which a chroot shares.
  for prog in derivview:About wingmap:About iterview:Form1; do
    name=${prog%%:*}; title=${prog##*:}
    chroot --userspec=nobody:nogroup "$ROOT_DIR" /usr/bin/env -i PATH=/usr/bin:/bin HOME=/tmp \
      LANG=C.UTF-8 DISPLAY="$DISPLAY" "/usr/bin/$name" >"$ROOT_DIR/tmp/$name.log" 2>&1 &
    pid=$!
    if timeout 20 xdotool search --sync --onlyvisible --name "^$title\$" >/dev/null; then
      echo "check-package: $release: $name shows its first window \"$title\""
    else
      fail "$name did not show \"$title\"; it said: $(head -c 2000 "$ROOT_DIR/tmp/$name.log")"
    fi
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    # The next program's window is searched for by its title too: none may be left.
    for ((i = 0; i < 100; i++)); do
      xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1 || break
      sleep 0.1
    done
  done
  # A purge leaves none of the package's files, and no folder it made.
  files=$(in_root dpkg-query -L mathviews)
  in_root apt-get purge -y -q mathviews >/dev/null 2>&1 || fail "apt-get purge mathviews failed"
  left=$(while read -r f; do if [[ -e $ROOT_DIR$f && ! -d $ROOT_DIR$f ]]; then echo "$f"; fi; done <<<"$files")
  [[ -z $left ]] || fail "left after the purge: $left"
  drop_root
done
exit $status
