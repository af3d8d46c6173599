#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A short monkey session of each program under valgrind's leak checker. Fails
# when valgrind finds a definite leak that the toolkit suppressions do not cover.
#   tools/valgrind/check-leaks.sh BUILD_DIR
set -euo pipefail
build=${1:?build dir}
here=$(cd "$(dirname "$0")" && pwd)
export QT_QPA_PLATFORM=offscreen MONKEY_EVENTS=${MONKEY_EVENTS:-300}
status=0
for prog in derivview wingmap iterview; do
  log=$build/valgrind-$prog.log
  valgrind --leak-check=full --errors-for-leak-kinds=definite --show-leak-kinds=definite \
    --suppressions="$here/toolkit.supp" --error-exitcode=3 --log-file="$log" \
    "$build/tests/test-gui-$prog-monkey" -silent >/dev/null 2>&1 || status=$?
  echo "$prog: $(grep -E 'definitely lost:' "$log" | tail -1 | sed 's/^==[0-9]*== *//')"
  if ((status != 0)); then
    echo "check-leaks: $prog has definite leaks or errors, see $log" >&2
    exit 1
  fi
done
