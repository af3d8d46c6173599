#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The translation sources: each catalog's English translation, FOLDER/translations/
# CATALOG_en.ts, holds every text of its folders' sources (not their tests), in the
# order lupdate writes them, without source locations, so that a moved line changes
# nothing.
#   tools/translations/lupdate.sh           bring every catalog up to date with the sources
#   tools/translations/lupdate.sh --check   change nothing; fail, naming the texts, when a
#                                           catalog lacks a text of the sources, keeps one
#                                           they no longer have, or has one untranslated
# LUPDATE names the lupdate to run (default: Qt 6's, from qt6-l10n-tools).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
lupdate=${LUPDATE:-$(command -v lupdate6 || echo /usr/lib/qt6/bin/lupdate)}
[[ -x $lupdate ]] || { echo "lupdate: $lupdate not found (Debian's qt6-l10n-tools)" >&2; exit 2; }
check=false
[[ ${1:-} == --check ]] && check=true

# catalog: the folders whose sources it translates, the first holding translations/
catalogs=(
  "common:common common/platform common/sound common/widgets common/accessibility common/charts common/application"
  "derivview:derivview"
  "wingmap:wingmap"
  "iterview:iterview"
)

# Models hand their texts through common::translatedText (common/translatedtext.h).
# -I . finds the headers as the sources include them, "derivview/derivwindow.h": without
# them lupdate does not know a window's namespace and files its tr() texts under
# "DerivWindow" rather than "derivview::DerivWindow", the context tr() looks up.
options=(-source-language ru -target-language en -locations none -no-obsolete -no-ui-lines -silent -I .
  -tr-function-alias "translate+=translatedText,QT_TRANSLATE_NOOP+=MATHVIEWS_TRANSLATE_NOOP")

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
for entry in "${catalogs[@]}"; do
  catalog=${entry%%:*}
  read -r -a folders <<<"${entry#*:}"
  ts=${folders[0]}/translations/${catalog}_en.ts
  sources=()
  for folder in "${folders[@]}"; do
    while IFS= read -r -d '' file; do sources+=("$file"); done \
      < <(find "$folder" -maxdepth 1 \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
  done
  if ! $check; then
    mkdir -p "${ts%/*}"
    "$lupdate" "${options[@]}" "${sources[@]}" -ts "$ts"
    continue
  fi
  if [[ ! -f $ts ]]; then
    echo "translations: $ts is missing; run tools/translations/lupdate.sh" >&2
    status=1
    continue
  fi
  cp "$ts" "$scratch/${ts##*/}"
  "$lupdate" "${options[@]}" "${sources[@]}" -ts "$scratch/${ts##*/}"
  if ! diff -u "$ts" "$scratch/${ts##*/}" >"$scratch/$catalog.diff"; then
    echo "translations: $ts differs from its sources; run tools/translations/lupdate.sh:" >&2
    cat "$scratch/$catalog.diff" >&2
    status=1
  fi
  if grep -q 'type="unfinished"' "$ts"; then
    echo "translations: $ts has texts without an English translation:" >&2
    grep -B2 'type="unfinished"' "$ts" | grep '<source>' | sed 's/^ */  /' >&2
    status=1
  fi
done
exit $status
