#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every tracked source file names the programs' licence in an SPDX line
# at its top (after a #! line), and names each file that does not; with --fix it
# writes the line into those files instead. Running --fix again changes nothing.
#   tools/licence/headers.sh [--fix]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
spdx='SPDX-License-Identifier: GPL-3.0-or-later'
fix=false
[[ ${1:-} == --fix ]] && fix=true

# The comment that carries the line in a file of this kind, or nothing for a file that
# takes none: pictures, fuzz corpora, expected outputs, JSON, the desktop entries and
# metainfo files (installed data; the metainfo is CC0-1.0), documents, the Debian
# changelog and copyright, LICENSE itself.
comment_for() {
  case $1 in
    tools/fuzz/corpus/*) ;;
    *.cpp | *.h | *.h.in) echo '//' ;;
    *.sh | *.py | *.cmake | CMakeLists.txt | */CMakeLists.txt | *.supp) echo '#' ;;
    *.1) echo '.\"' ;;
    *) [[ ${1##*/} != *.* && $(head -c 2 "$1") == '#!' ]] && echo '#' ;;
  esac
  return 0
}

if [[ ! -e .git ]]; then
  echo "headers: not a git checkout, nothing to check"
  exit 77
fi
files=$(git ls-files)
missing=()
while IFS= read -r file; do
  [[ -f $file ]] || continue
  comment=$(comment_for "$file")
  [[ -n $comment ]] || continue
  top=$(head -n 1 "$file")
  [[ $top == '#!'* ]] && top=$(sed -n 2p "$file")
  [[ $top == "$comment $spdx" ]] && continue
  if $fix; then
    # Written over the file in place, so that its mode (and a script's x bit) stays.
    shebang=0
    [[ $(head -c 2 "$file") == '#!' ]] && shebang=1
    tmp=$(mktemp)
    { head -n "$shebang" "$file"; printf '%s\n' "$comment $spdx"; tail -n "+$((shebang + 1))" "$file"; } >"$tmp"
    cat "$tmp" >"$file"
    rm -f "$tmp"
  else
    missing+=("$file")
  fi
done <<<"$files"
if ((${#missing[@]})); then
  printf 'headers: no licence line at the top of %s\n' "${missing[@]}" >&2
  echo "headers: \"$spdx\" is missing from ${#missing[@]} of the tracked files; tools/licence/headers.sh --fix writes it" >&2
  exit 1
fi
echo "headers: every source file names its licence"
