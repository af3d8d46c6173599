#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The project on a bare machine: a minimal Debian root of RELEASE (bookworm, the
# default, or trixie; debootstrap minbase, plus git and sudo), a newcomer's account in it with sudo, a clone of the
# current commit, and then, with an empty environment, the README's commands:
# ./dev test, and ./dev run derivview on an Xvfb display of its own until the
# title window shows. On a release other than this machine's, the charts' picture
# test built here (against this machine's Qt) also runs in the root, against its
# Qt, as a package built here and installed there would. Prints the time of each
# step.
#
# The pristine root is built once per release and kept in CACHE/RELEASE (default
# ~/.cache/mathviews/fresh/RELEASE); each run works on a copy of it, so every run
# starts bare. Downloaded packages are kept beside it. Everything mounted or
# started is undone on exit, also after a failure or Ctrl+C.
# The root's Debian mirror is the one this machine's own apt sources name for its
# release; the same mirror must carry RELEASE, which is checked first.
#   tools/fresh/fresh.sh [SOURCE_REPO] [RELEASE]
# Needs root (chroot, mount) and debootstrap.
set -euo pipefail
src=$(cd "${1:-$(dirname "$0")/../..}" && pwd)
suite=${2:-bookworm}
case $suite in
  bookworm|trixie) ;;
  *) echo "fresh: unknown release '$suite' (bookworm or trixie)" >&2; exit 2 ;;
esac
cache=${MATHVIEWS_FRESH_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/mathviews/fresh}/$suite
# This machine's own release, whose entries in the apt sources name the mirror.
host_suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
user=newcomer

[[ $(id -u) -eq 0 ]] || { echo "fresh: needs root (debootstrap, chroot, mount)" >&2; exit 2; }
command -v debootstrap >/dev/null || { echo "fresh: needs debootstrap" >&2; exit 2; }

step_start=0
step() { step_name=$1; step_start=$(date +%s); echo "fresh: $step_name ..."; }
step_done() { echo "fresh: $step_name took $(($(date +%s) - step_start)) s"; }

# The Debian mirror this machine itself uses, from its apt sources: the one that
# carries this machine's release (or RELEASE itself).
debian_mirror() {
  local f uri s
  for s in "$suite" "$host_suite"; do
    [[ -n $s ]] || continue
    uri=$(mirror_of "$s") && { echo "$uri"; return; }
  done
  echo "fresh: no Debian $suite or $host_suite mirror in this machine's apt sources" >&2
  return 1
}
mirror_of() {
  local suite=$1 f uri
  for f in /etc/apt/sources.list.d/*.sources; do
    [[ -f $f ]] || continue
    uri=$(awk -v s="$suite" '
      /^URIs:/ { u = $2 } /^Suites:/ { for (i = 2; i <= NF; i++) if ($i == s) found = 1 }
      /^$/ { if (found && u) exit; u = ""; found = 0 }
      END { if (found && u) print u }' "$f")
    [[ -n $uri ]] && { echo "$uri"; return; }
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f $f ]] || continue
    uri=$(awk -v s="$suite" '$1 == "deb" { for (i = 2; i <= NF; i++) if ($i !~ /^\[/ && $(i + 1) == s) { print $i; exit } }' "$f")
    [[ -n $uri ]] && { echo "$uri"; return; }
  done
  return 1
}

work=
mounts=()
cleanup() {
  local status=$?
  trap - EXIT INT TERM
  if [[ -n $work && -d $work ]]; then
    # Whatever still runs inside the root (Xvfb, the program, a build).
    local p
    for p in /proc/[0-9]*; do
      [[ $(readlink "$p/root" 2>/dev/null) == "$work" ]] && kill -9 "${p#/proc/}" 2>/dev/null || true
    done
    local i
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
      umount -l "${mounts[$i]}" 2>/dev/null || true
    done
    rm -rf --one-file-system "$work"
  fi
  exit $status
}
trap cleanup EXIT
trap 'exit 130' INT TERM

total_start=$(date +%s)
mkdir -p "$cache"
if [[ ! -f $cache/root.done ]]; then
  step "making a minimal Debian $suite root in $cache/root"
  rm -rf --one-file-system "$cache/root"
  mirror=$(debian_mirror)
  # The mirror must carry the release: its Release file, fetched as apt would
  # (with this machine's proxy settings).
  /usr/lib/apt/apt-helper download-file "$mirror/dists/$suite/InRelease" "$cache/InRelease" >/dev/null 2>&1 ||
    { echo "fresh: $mirror does not carry Debian $suite (no dists/$suite/InRelease)" >&2; exit 1; }
  echo "fresh: $mirror carries $(grep -m1 '^Version:' "$cache/InRelease" | cut -d' ' -f2- | sed 's/^/Debian /') ($suite)"
  debootstrap --variant=minbase --include=git,sudo,ca-certificates "$suite" "$cache/root" "$mirror" >"$cache/debootstrap.log" 2>&1 ||
    { tail -20 "$cache/debootstrap.log" >&2; exit 1; }
  # The same Debian sources as this machine (the mirror, updates and security),
  # with this machine's release replaced by the root's.
  rm -f "$cache/root/etc/apt/sources.list"
  from=$suite
  grep -lqsE "(^|[[:space:]])$suite([[:space:]-]|$)" /etc/apt/sources.list.d/*.sources /etc/apt/sources.list || from=$host_suite
  for f in /etc/apt/sources.list.d/*.sources /etc/apt/sources.list; do
    [[ -f $f ]] && grep -qE "(^|[[:space:]])$from([[:space:]-]|$)" "$f" && grep -q debian "$f" &&
      sed "s/\b$from\b/$suite/g" "$f" >"$cache/root/etc/apt/sources.list.d/$(basename "$f")" || true
  done
  [[ -n $(ls "$cache/root/etc/apt/sources.list.d/") ]] ||
    echo "deb $mirror $suite main" >"$cache/root/etc/apt/sources.list"
  # And the settings this machine needs to reach it: proxies, a snapshot's dates.
  apt-config dump | grep -E '^Acquire::((https?|ftp)::Proxy|Check-Valid-Until|Check-Date) ' \
    >"$cache/root/etc/apt/apt.conf.d/50host-acquire" || true
  chroot "$cache/root" useradd --create-home --shell /bin/bash "$user"
  echo "$user ALL=(ALL) NOPASSWD: ALL" >"$cache/root/etc/sudoers.d/$user"
  chmod 440 "$cache/root/etc/sudoers.d/$user"
  touch "$cache/root.done"
  step_done
fi

step "copying the cached root"
work=$(mktemp -d "${TMPDIR:-/tmp}/mathviews-fresh.XXXXXX")
cp -a "$cache/root/." "$work/"
cp /etc/resolv.conf "$work/etc/resolv.conf" 2>/dev/null || true
mkdir -p "$cache/archives/partial"
bind() { mount --bind "$1" "$2"; mounts+=("$2"); }
mount -t proc proc "$work/proc"; mounts+=("$work/proc")
mount -t sysfs sys "$work/sys"; mounts+=("$work/sys")
bind /dev "$work/dev"
mount -t devpts devpts "$work/dev/pts" -o newinstance,ptmxmode=0666 2>/dev/null && mounts+=("$work/dev/pts") || true
mount -t tmpfs tmpfs "$work/dev/shm"; mounts+=("$work/dev/shm")
bind "$cache/archives" "$work/var/cache/apt/archives"
# Keep the downloaded packages for the next run.
echo 'Binary::apt::APT::Keep-Downloaded-Packages "true";' >"$work/etc/apt/apt.conf.d/10keep"
step_done

step "cloning the current commit"
home=/home/$user
git -C "$src" rev-parse HEAD >/dev/null
chroot "$work" true
git clone -q --no-hardlinks "$src" "$work$home/mathviews"
git -C "$work$home/mathviews" checkout -q "$(git -C "$src" rev-parse HEAD)"
chroot "$work" chown -R "$user:$user" "$home/mathviews"
step_done

# As the newcomer, in an empty environment but for what a login gives.
as_newcomer() {
  chroot --userspec="$user:$user" "$work" /usr/bin/env -i HOME="$home" USER="$user" LOGNAME="$user" \
    ${MATHVIEWS_DISPLAYS:+MATHVIEWS_DISPLAYS="$MATHVIEWS_DISPLAYS"} \
    PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 TERM=dumb bash -c "cd ~/mathviews && $1"
}

# The picture test built on this machine, from the same commit, for the root's run.
host_test=
if [[ $suite != "$host_suite" ]]; then
  step "building the picture test on this machine ($host_suite) for the $suite root"
  host_build=$cache/host-build
  # Kept from run to run for speed, but a build of another checkout is started anew:
  # CMake refuses a build folder made from another source folder.
  if [[ -f $host_build/CMakeCache.txt ]] &&
     ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$src" "$host_build/CMakeCache.txt"; then
    rm -rf "$host_build"
  fi
  { cmake -S "$src" -B "$host_build" -DMATHVIEWS_TESTS=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
    cmake --build "$host_build" -j4 --target test-gui-samepictures; } >"$cache/host-build.log" 2>&1 ||
    { tail -20 "$cache/host-build.log" >&2; echo "fresh: the picture test did not build here" >&2; exit 1; }
  host_test=$host_build/tests/test-gui-samepictures
  step_done
fi

step "./dev test"
as_newcomer './dev test' >"$cache/test.log" 2>&1 || { tail -40 "$cache/test.log" >&2; echo "fresh: ./dev test failed (log: $cache/test.log)" >&2; exit 1; }
grep -E 'tests passed|tests failed' "$cache/test.log" || true
step_done

if [[ -n $host_test ]]; then
  step "the $host_suite build's picture test against $suite's Qt"
  install -m 755 "$host_test" "$work$home/test-gui-samepictures-$host_suite"
  as_newcomer "QT_QPA_PLATFORM=offscreen PICTURES_REFERENCE_DIR=\$HOME/mathviews/tests/pictures \
    ~/test-gui-samepictures-$host_suite" >"$cache/host-pictures.log" 2>&1 ||
    { cat "$cache/host-pictures.log" >&2; echo "fresh: the $host_suite build draws other pictures on $suite" >&2; exit 1; }
  grep -E '^Totals' "$cache/host-pictures.log" || true
  step_done
fi

step "./dev run derivview on a display of its own"
as_newcomer '. tools/x11/xvfb.sh && start_xvfb && { ./dev run derivview >/dev/null 2>&1 & } &&
  timeout 60 xdotool search --sync --onlyvisible --name "^About\$" >/dev/null && echo "fresh: the title window shows on $DISPLAY"; s=$?; kill %1 2>/dev/null; stop_xvfb; exit $s' ||
  { echo "fresh: derivview did not show its title window" >&2; exit 1; }
step_done

echo "fresh: all steps passed in $(($(date +%s) - total_start)) s"
