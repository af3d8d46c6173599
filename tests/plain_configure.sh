#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A plain "cmake -S SOURCE -B DIR -G Ninja", as a user who only runs the programs
# types it: it must configure with no test framework to be found, and build the
# three programs and their sound module, and no test or tool. With CMake's default
# generator (make), which makes no output's folder itself, the compiled English texts
# are built too.
#   tests/plain_configure.sh SOURCE
set -uo pipefail
src=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
if ! cmake -S "$src" -B "$dir" -G Ninja -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
     -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >"$dir/configure.log" 2>&1; then
  echo "FAIL: a plain configure needs a test framework:"; cat "$dir/configure.log"; exit 1
fi
targets=$(ninja -C "$dir" -t targets all | sed -n 's/^\([^:]*\): .*/\1/p')
failed=0
for wanted in bin/derivview bin/wingmap bin/iterview mathviews_sound.so; do
  grep -qE -- "(^|/)$wanted\$" <<<"$targets" || { echo "FAIL: a plain build does not make $wanted"; failed=1; }
done
extra=$(grep -E '(^|/)(test-[^/]*|modeltrace|fuzz-[^/]*|events_bench|screenshots)$' <<<"$targets")
[[ -z $extra ]] || { echo "FAIL: a plain build makes tests or tools: $extra"; failed=1; }
make_dir=$dir/make
if ! { cmake -S "$src" -B "$make_dir" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON &&
       cmake --build "$make_dir" --target translations; } >"$dir/make.log" 2>&1; then
  echo "FAIL: the default generator does not build the English texts:"; tail -20 "$dir/make.log"; failed=1
fi
for catalog in common derivview wingmap iterview; do
  [[ -s $make_dir/share/mathviews/translations/${catalog}_en.qm ]] ||
    { echo "FAIL: the default generator makes no ${catalog}_en.qm"; failed=1; }
done
((failed == 0)) && echo "a plain build configures without test frameworks and makes the programs alone"
exit $failed
