#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How dev gets root to install what is missing, and which packages it asks for: with
# a terminal and without one, with sudo asking for a password and without. A copy of
# dev runs as a normal user against stand-ins for id, sudo, dpkg-query and apt-get,
# which log what they are asked; nothing is installed and nothing built.
#   tests/dev_sudo.sh DEV
set -uo pipefail
dev=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin" "$work/tree"
cp "$dev" "$work/tree/dev"
cat >"$work/bin/id" <<'END'
#!/bin/sh
echo 1000
END
# Nothing is installed.
cat >"$work/bin/dpkg-query" <<'END'
#!/bin/sh
exit 1
END
# sudo -n works only when SUDO_NOPASSWD=1; sudo -v stands for the password given; an
# apt-get install stops the run once logged.
cat >"$work/bin/sudo" <<'END'
#!/bin/sh
echo "sudo $*" >>"$SUDO_LOG"
case "$1" in
  -n) [ "$SUDO_NOPASSWD" = 1 ]; exit ;;
  -v) exit 0 ;;
esac
case "$*" in *"apt-get install"*) exit 3 ;; esac
exit 0
END
chmod +x "$work/bin/"*

failed=0
check() { # NAME CONDITION-STATUS MESSAGE
  if [[ $2 -ne 0 ]]; then echo "FAIL $1: $3"; failed=1; fi
}

# name | a terminal | sudo without a password | command | what must be asked of sudo, in order |
# what sudo must not be asked | what dev must print
cases=(
  "no terminal, password|0|0|run derivview|^sudo -n true$||sudo apt-get install -y --no-install-recommends .*qt6-charts-dev"
  "terminal, password|1|0|run derivview|^sudo -v$,apt-get install .*qt6-charts-dev|libgtest-dev|sudo asks for your password"
  "no terminal, no password|0|1|run derivview|apt-get install .*qt6-charts-dev|^sudo -v$|installing [0-9]+ Debian packages"
  "terminal, no password|1|1|run derivview|apt-get install .*qt6-charts-dev|^sudo -v$|installing [0-9]+ Debian packages"
  "a test build|0|1|build|apt-get install .*libgtest-dev.*libbenchmark-dev||installing"
)
for row in "${cases[@]}"; do
  IFS='|' read -r name terminal nopasswd command asked not_asked printed <<<"$row"
  log=$work/sudo.log out=$work/out.log
  : >"$log"
  if ((terminal)); then
    SUDO_LOG=$log SUDO_NOPASSWD=$nopasswd PATH=$work/bin:$PATH \
      script -qec "$work/tree/dev $command" /dev/null </dev/null >"$out" 2>&1
  else
    SUDO_LOG=$log SUDO_NOPASSWD=$nopasswd PATH=$work/bin:$PATH \
      setsid "$work/tree/dev" $command </dev/null >"$out" 2>&1
  fi
  IFS=',' read -ra wanted <<<"$asked"
  line=0
  for w in "${wanted[@]}"; do
    at=$(tail -n +$((line + 1)) "$log" | grep -nE -m1 -- "$w" | cut -d: -f1)
    check "$name" "$([[ -n $at ]]; echo $?)" "sudo was not asked /$w/ (after line $line); it was asked: $(cat "$log")"
    line=$((line + ${at:-0}))
  done
  if [[ -n $not_asked ]]; then
    ! grep -qE -- "$not_asked" "$log"
    check "$name" $? "sudo was asked /$not_asked/: $(cat "$log")"
  fi
  grep -qE -- "$printed" "$out"
  check "$name" $? "dev did not print /$printed/: $(cat "$out")"
  # A run installs what running needs and no test framework, screen reader or benchmark.
  if [[ $command == run* ]]; then
    ! grep -qE 'gtest|gmock|benchmark|orca|xvfb|libxtst' "$log" "$out"
    check "$name" $? "a run asks for test packages: $(cat "$log" "$out")"
  fi
done
((failed == 0)) && echo "dev asks sudo as each case needs"
exit $failed
