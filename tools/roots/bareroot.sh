# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that check the package as an admin meets it: bare Debian
# roots (debootstrap minbase, nothing else), each run on a copy of a pristine one.
#   . tools/roots/bareroot.sh
#   new_root RELEASE        a copy of the pristine root of RELEASE (bookworm, trixie), with
#                           /proc, /dev and a shared apt download cache mounted, its
#                           package lists updated; sets ROOT_DIR. Made on first use.
#   in_root COMMAND...      runs COMMAND as root inside ROOT_DIR, in an empty environment
#   drop_root               stops what still runs in ROOT_DIR, undoes its mounts and removes it
# Every root still there is dropped on exit. The pristine roots and the downloaded
# packages are kept in $MATHVIEWS_ROOTS (default ~/.cache/mathviews/roots). Needs root.
# The mirror is the one this machine's apt sources name, or MATHVIEWS_MIRROR.

roots_cache=${MATHVIEWS_ROOTS:-${XDG_CACHE_HOME:-$HOME/.cache}/mathviews/roots}
ROOT_DIR=
declare -A root_mounts=()
live_roots=()

# The first Debian mirror in this machine's apt sources (deb822 or one-line form).
host_mirror() {
  local uri
  uri=$(awk '/^URIs:/ && $2 ~ /\/debian\/?$/ { print $2; exit }' /etc/apt/sources.list.d/*.sources 2>/dev/null)
  [[ -n $uri ]] ||
    uri=$(awk '$1 == "deb" { for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\/.*\/debian\/?$/) { print $i; exit } }' \
      /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null | head -1)
  [[ -n $uri ]] || { echo "bareroot: no Debian mirror in this machine's apt sources; set MATHVIEWS_MIRROR" >&2; return 1; }
  echo "${uri%/}"
}

pristine_root() {
  local release=$1 dir=$roots_cache/$1 mirror
  case $release in
    bookworm|trixie) ;;
    *) echo "bareroot: unknown release '$release' (bookworm or trixie)" >&2; return 2 ;;
  esac
  [[ -f $dir/root.done ]] && return 0
  mirror=${MATHVIEWS_MIRROR:-$(host_mirror)} || return 1
  echo "bareroot: making a bare Debian $release root in $dir/root (debootstrap, from $mirror)" >&2
  rm -rf --one-file-system "$dir/root"
  mkdir -p "$dir"
  debootstrap --variant=minbase "$release" "$dir/root" "$mirror" >"$dir/debootstrap.log" 2>&1 ||
    { tail -20 "$dir/debootstrap.log" >&2; return 1; }
  # What this machine needs to reach the mirror: proxies, a snapshot's dates.
  apt-config dump | grep -E '^Acquire::((https?|ftp)::Proxy|Check-Valid-Until|Check-Date) ' \
    >"$dir/root/etc/apt/apt.conf.d/50host-acquire" || true
  touch "$dir/root.done"
}

new_root() {
  local release=$1 work
  pristine_root "$release" || return 1
  work=$(mktemp -d "${TMPDIR:-/tmp}/mathviews-root-$release.XXXXXX")
  live_roots+=("$work")
  ROOT_DIR=$work
  cp -a "$roots_cache/$release/root/." "$work/"
  cp /etc/resolv.conf "$work/etc/resolv.conf" 2>/dev/null || true
  mkdir -p "$roots_cache/$release/archives/partial"
  root_mount "$work" -t proc proc "$work/proc"
  root_mount "$work" --bind /dev "$work/dev"
  root_mount "$work" -t devpts -o newinstance,ptmxmode=0666 devpts "$work/dev/pts"
  root_mount "$work" -t tmpfs tmpfs "$work/dev/shm"
  root_mount "$work" --bind "$roots_cache/$release/archives" "$work/var/cache/apt/archives"
  echo 'Binary::apt::APT::Keep-Downloaded-Packages "true";' >"$work/etc/apt/apt.conf.d/10keep"
  in_root apt-get update -q >/dev/null || { echo "bareroot: apt-get update failed in the $release root" >&2; return 1; }
}

# root_mount ROOT MOUNT-ARGUMENTS... MOUNTPOINT (the mount point last): mounts, and notes
# it for drop_root.
root_mount() {
  local work=$1; shift
  mount "$@" || return 1
  root_mounts[$work]+="${*: -1}"$'\n'
}

in_root() {
  chroot "$ROOT_DIR" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"
}

drop_root() {
  local work=${1:-$ROOT_DIR} p m
  [[ -n $work && -d $work ]] || return 0
  for p in /proc/[0-9]*; do
    [[ $(readlink "$p/root" 2>/dev/null) == "$work" ]] && kill -9 "${p#/proc/}" 2>/dev/null || true
  done
  # The mounts in the reverse order; the tree is removed only once none is left in it.
  local list=() i
  mapfile -t list < <(printf '%s' "${root_mounts[$work]:-}")
  for ((i = ${#list[@]} - 1; i >= 0; i--)); do
    [[ -n ${list[$i]} ]] && { umount "${list[$i]}" 2>/dev/null || umount -l "${list[$i]}"; }
  done
  unset "root_mounts[$work]"
  if findmnt -rn -o TARGET | grep -q "^$work/"; then
    echo "bareroot: $work still has mounts; left in place" >&2
    return 1
  fi
  rm -rf --one-file-system "$work"
}

drop_all_roots() {
  local w
  for w in "${live_roots[@]}"; do drop_root "$w" || true; done
  live_roots=()
}
