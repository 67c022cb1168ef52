#!/usr/bin/env bash
# A line of Ctrl+Z alone from a pipe is the order's answer, which is no
# integer: only at a console does that line end the input (an end at the first
# prompt would be a silent status 0).
#   console-ctrl-z-line.sh [EMULATOR] GAUSS-CONSOLE.EXE
set -u
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
status=0
printf '\032\n' | "$@" >"$out" 2>"$err" || status=$?
failed=0
[ "$status" -eq 1 ] || { echo "exit status $status, not 1" >&2; failed=1; }
[ ! -s "$out" ] || { echo "standard output is not empty: $(cat "$out")" >&2; failed=1; }
# Its end: wine may write notes of its own before.
report=$(printf "''\032'' is not a valid integer value.\n" | od -An -tx1)
[ "$(tail -c 36 "$err" | od -An -tx1)" = "$report" ] ||
  { echo "standard error does not end with the bad order's report: $(od -c "$err" | tail -5)" >&2; failed=1; }
exit "$failed"
