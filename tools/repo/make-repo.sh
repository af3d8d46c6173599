#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A signed APT repository for a school's machines, made with reprepro: adds each
# PACKAGE.deb given to the repository in DIR (made on first use), signs its index
# and writes beside it the public key and a README of the three steps each machine
# needs. Run it again with a newer package and the machines get it with their
# updates.
#   tools/repo/make-repo.sh DIR [--key KEYID|KEYFILE] [--url URL] [PACKAGE.deb...]
# --key KEYID: a secret key in your own gpg keyring signs; --key KEYFILE: a secret
# key exported to a file (gpg --export-secret-keys) signs. Without --key the
# repository's own key signs: the one DIR was signed with before, or a new one,
# made in $MATHVIEWS_REPO_GNUPGHOME (default ~/.local/share/mathviews/repo-gnupg).
# --url: where the machines reach DIR (http://server/mathviews), for the README;
# file://DIR by default.
set -euo pipefail
usage() { echo "usage: make-repo.sh DIR [--key KEYID|KEYFILE] [--url URL] [PACKAGE.deb...]" >&2; exit 2; }
die() { echo "repo: $*" >&2; exit 1; }
[[ $# -ge 1 && $1 != -* ]] || usage
dir=$(realpath -m "$1"); shift
key= url= debs=()
while (($#)); do
  case $1 in
    --key) [[ $# -ge 2 ]] || usage; key=$2; shift 2 ;;
    --url) [[ $# -ge 2 ]] || usage; url=${2%/}; shift 2 ;;
    -*) usage ;;
    *) [[ -f $1 ]] || die "no such package: $1"; debs+=("$(realpath "$1")"); shift ;;
  esac
done
url=${url:-file://$dir}
command -v reprepro >/dev/null && command -v gpg >/dev/null || die "needs reprepro and gpg (gnupg)"

# The packages are built on this machine's release; later releases run them too.
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
[[ -f $dir/conf/distributions ]] && codename=$(awk '$1 == "Codename:" { print $2; exit }' "$dir/conf/distributions")
keyring=mathviews-archive-keyring.gpg

# The signing key and the keyring it is in.
tmp_home=
trap '[[ -n $tmp_home ]] && { gpgconf --kill gpg-agent 2>/dev/null; rm -rf "$tmp_home"; }' EXIT
if [[ -n $key && -f $key ]]; then
  tmp_home=$(mktemp -d)
  export GNUPGHOME=$tmp_home
  gpg --batch --quiet --import "$key" 2>/dev/null || die "$key holds no key gpg can import"
  fingerprint=$(gpg --batch --with-colons --list-secret-keys 2>/dev/null | awk -F: '$1 == "fpr" { print $10; exit }' || true)
  [[ -n $fingerprint ]] || die "$key holds no secret key: the repository must be signed with one"
elif [[ -n $key ]]; then
  fingerprint=$(gpg --batch --with-colons --list-secret-keys -- "$key" 2>/dev/null | awk -F: '$1 == "fpr" { print $10; exit }' || true)
  [[ -n $fingerprint ]] || die "no secret key '$key' in your gpg keyring (gpg --list-secret-keys)"
else
  export GNUPGHOME=${MATHVIEWS_REPO_GNUPGHOME:-${XDG_DATA_HOME:-$HOME/.local/share}/mathviews/repo-gnupg}
  mkdir -p "$GNUPGHOME" && chmod 700 "$GNUPGHOME"
  fingerprint=$(gpg --batch --with-colons --list-secret-keys 2>/dev/null | awk -F: '$1 == "fpr" { print $10; exit }' || true)
  if [[ -z $fingerprint ]]; then
    # Unattended signing: the key has no passphrase; its folder is readable by you alone.
    gpg --batch --quiet --passphrase '' --quick-generate-key \
      "mathviews repository signing key ($(hostname))" rsa4096 sign never 2>/dev/null ||
      die "gpg could not make a key in $GNUPGHOME"
    fingerprint=$(gpg --batch --with-colons --list-secret-keys 2>/dev/null | awk -F: '$1 == "fpr" { print $10; exit }' || true)
    echo "repo: made a new signing key $fingerprint; its secret half is in $GNUPGHOME" \
      "(keep it, and a copy of it: the machines accept updates signed with it alone)"
  fi
fi
# A repository signed before keeps its key: machines that trust it refuse another.
if [[ -f $dir/conf/distributions ]]; then
  before=$(awk '$1 == "SignWith:" { print $2; exit }' "$dir/conf/distributions")
  [[ $before == "$fingerprint" ]] ||
    die "$dir is signed with key $before, not $fingerprint; give that key with --key"
fi

mkdir -p "$dir/conf"
cat >"$dir/conf/distributions" <<END
Origin: mathviews
Label: mathviews
Codename: $codename
Architectures: amd64
Components: main
Description: mathviews, three programs for teaching mathematics
SignWith: $fingerprint
END
for deb in "${debs[@]}"; do
  reprepro --basedir "$dir" --silent includedeb "$codename" "$deb" ||
    die "reprepro did not add $(basename "$deb") (its message is above); a package rebuilt with a version the repository holds needs a new version"
done
reprepro --basedir "$dir" --silent export "$codename"
gpg --batch --yes --export "$fingerprint" >"$dir/$keyring"
sha256=$(sha256sum "$dir/$keyring" | cut -d' ' -f1)

cat >"$dir/README" <<END
mathviews for this school's machines
====================================

On each machine, as an administrator, three steps. The repository is at
$url
and signed with the key $fingerprint.

1. The key, checked against its SHA-256 sum:

    sudo install -d -m 755 /etc/apt/keyrings
    sudo /usr/lib/apt/apt-helper download-file $url/$keyring /etc/apt/keyrings/mathviews.gpg SHA256:$sha256

2. The repository, for apt, trusted with that key alone:

    printf '%s\n' 'Types: deb' 'URIs: $url' 'Suites: $codename' 'Components: main' 'Signed-By: /etc/apt/keyrings/mathviews.gpg' | sudo tee /etc/apt/sources.list.d/mathviews.sources >/dev/null

3. The programs:

    sudo apt update
    sudo apt install mathviews

Updates then come with the machine's own: sudo apt update && sudo apt upgrade.
Serve this folder as it is (dists/, pool/ and $keyring are what the machines
read; conf/ and db/ are reprepro's own).
END
echo "repo: $dir holds $(reprepro --basedir "$dir" list "$codename" | sed 's/^[^:]*: //' | paste -sd, -), signed with $fingerprint; README there"
