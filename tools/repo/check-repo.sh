#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The school's repository as an admin meets it. For each RELEASE (default: bookworm
# and trixie), a repository of OLD.deb made by make-repo.sh with a key of its own; two
# bare roots of that release follow the repository's README, one reaching it through
# file://, the other over HTTP from a server on 127.0.0.1 that this script starts and
# stops, and install mathviews; NEW.deb is added and both upgrade to it.
#   tools/repo/check-repo.sh OLD.deb NEW.deb [RELEASE...]
# Needs root (debootstrap, chroot, mount), reprepro, gpg and python3.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
old=$(realpath "$1") new=$(realpath "$2"); shift 2
releases=("$@")
((${#releases[@]})) || releases=(bookworm trixie)
[[ $(id -u) -eq 0 ]] || { echo "check-repo: needs root (chroot, mount)" >&2; exit 2; }
old_version=$(dpkg-deb -f "$old" Version) new_version=$(dpkg-deb -f "$new" Version)
dpkg --compare-versions "$new_version" gt "$old_version" ||
  { echo "check-repo: $new_version is not newer than $old_version" >&2; exit 2; }
. "$here/../roots/bareroot.sh"

work=$(mktemp -d) server=
cleanup() {
  local status=$?
  trap - EXIT
  set +e
  if [[ -n $server ]]; then kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; fi
  drop_all_roots
  GNUPGHOME=$work/gnupg gpgconf --kill gpg-agent 2>/dev/null || true
  rm -rf "$work"
  exit $status
}
trap cleanup EXIT
trap 'exit 130' INT TERM
export MATHVIEWS_REPO_GNUPGHOME=$work/gnupg
repo=$work/repo

# An HTTP server on 127.0.0.1 on a port that is free (the kernel picks it), serving the
# repository; its first line names the port.
python3 -u -m http.server --bind 127.0.0.1 --directory "$repo" 0 >"$work/http.log" 2>&1 &
server=$!
for ((i = 0; i < 100; i++)); do
  port=$(sed -n 's/.*port \([0-9]\+\).*/\1/p' "$work/http.log" | head -1)
  [[ -n $port ]] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
[[ -n ${port:-} ]] || { echo "check-repo: the HTTP server did not start: $(cat "$work/http.log")" >&2; exit 1; }

failed=0
fail() { echo "check-repo: $*" >&2; failed=1; }

# The commands of the README's steps (its indented lines), run in root $1 as the
# admin runs them: as root already, so without sudo; apt's questions answered yes.
follow_readme() {
  local root=$1 readme=$2 steps
  steps=$(sed -n 's/^    //p' "$readme" | sed 's/^sudo //; s/| sudo /| /')
  ROOT_DIR=$root in_root bash -euxc "$steps" >"$root/tmp/steps.log" 2>&1
}

installed() { ROOT_DIR=$1 in_root dpkg-query -W -f='${Version}' mathviews 2>/dev/null || true; }

# What make-repo.sh must refuse, leaving the repository as it was: another key than
# the one the machines trust, and a rebuilt package under a version it already holds
# (apt would not fetch it, and machines that have the old one would keep it).
"$here/make-repo.sh" "$repo" "$old" >/dev/null
keyring=mathviews-archive-keyring.gpg
state() { (cd "$repo" && sha256sum dists/*/InRelease "$keyring" README); }
before=$(state)
mkdir -m 700 "$work/other"
GNUPGHOME=$work/other gpg --batch --quiet --passphrase '' --quick-generate-key other rsa2048 sign never 2>/dev/null
GNUPGHOME=$work/other gpg --batch --export-secret-keys >"$work/other.key"
GNUPGHOME=$work/other gpgconf --kill gpg-agent 2>/dev/null || true
mkdir -p "$work/rebuilt"
dpkg-deb -R "$old" "$work/rebuilt/tree"
echo rebuilt >>"$work/rebuilt/tree/usr/share/doc/mathviews/copyright"
dpkg-deb -b "$work/rebuilt/tree" "$work/rebuilt/mathviews_${old_version}_amd64.deb" >/dev/null
for wrong in "--key $work/other.key" "$work/rebuilt/mathviews_${old_version}_amd64.deb"; do
  # shellcheck disable=SC2086 # the option and its value are two words
  if "$here/make-repo.sh" "$repo" $wrong >"$work/wrong.log" 2>&1; then
    fail "make-repo.sh took $wrong"
  elif [[ $(state) != "$before" ]]; then
    fail "make-repo.sh refused $wrong but changed the repository"
  else
    echo "check-repo: make-repo.sh refuses $(basename "${wrong##* }"): $(grep '^repo:' "$work/wrong.log" | head -1 | cut -c1-100)"
  fi
done

for release in "${releases[@]}"; do
  rm -rf "$repo"
  "$here/make-repo.sh" "$repo" "$old" >/dev/null
  roots=()
  for via in file http; do
    new_root "$release"
    root=$ROOT_DIR
    roots+=("$via=$root")
    echo 'APT::Get::Assume-Yes "true";' >"$root/etc/apt/apt.conf.d/90admin-yes"
    if [[ $via == file ]]; then
      mkdir -p "$root/srv/mathviews"
      root_mount "$root" --bind -o ro "$repo" "$root/srv/mathviews"
      url=file:///srv/mathviews
    else
      url=http://127.0.0.1:$port
    fi
    "$here/make-repo.sh" "$repo" --url "$url" >/dev/null
    cp "$repo/README" "$root/tmp/README"
    if follow_readme "$root" "$root/tmp/README" && [[ $(installed "$root") == "$old_version" ]]; then
      echo "check-repo: $release over $via: the README's steps install mathviews $old_version"
    else
      tail -15 "$root/tmp/steps.log" >&2
      fail "$release over $via: the README's steps did not install mathviews $old_version"
    fi
  done
  "$here/make-repo.sh" "$repo" "$new" >/dev/null
  for entry in "${roots[@]}"; do
    via=${entry%%=*} root=${entry#*=}
    # An update that cannot check the repository's signature is an error, not a warning.
    if ROOT_DIR=$root in_root apt-get update -q >"$root/tmp/update.log" 2>&1 &&
       ! grep -qE '^(W|E|Err):' "$root/tmp/update.log" &&
       ROOT_DIR=$root in_root apt-get upgrade -q >"$root/tmp/upgrade.log" 2>&1 &&
       [[ $(installed "$root") == "$new_version" ]]; then
      echo "check-repo: $release over $via: apt upgrade brings mathviews $new_version"
    else
      cat "$root/tmp/update.log" >&2; tail -15 "$root/tmp/upgrade.log" >&2 2>/dev/null || true
      fail "$release over $via: no upgrade to $new_version (installed: $(installed "$root"))"
    fi
    drop_root "$root"
  done
done
((failed == 0)) && echo "check-repo: the repository installs and upgrades on ${releases[*]}, over file:// and HTTP"
exit $failed
