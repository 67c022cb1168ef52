#!/usr/bin/env bash
# The Win32 window under wine in an X server of its own, driven as a user
# drives it: xdotool clicks and types, window_probe reads the pane and the
# message boxes. Each pane is compared, whole, with what gauss-console prints
# for the same answers.
# Before that, win32_window_tests looks at the form from inside, and once
# more under a limit on a file's size.
#   window-test.sh GAUSS.EXE GAUSS-CONSOLE.EXE WINDOW_PROBE.EXE WIN32_WINDOW_TESTS.EXE
set -euo pipefail
gauss=$1 console=$2 probe=$3 inside=$4
. "$(dirname "$0")/../../scripts/windows-env.sh"
work=$WINEPREFIX/window-test
mkdir "$work"
failures=0
StartDisplay

probe() { wine "$probe" "$@"; }
wine "$inside" || failures=$((failures + 1))
# A save cut short as a full disk cuts it: a limit of 8 KiB on the size of a
# file the program writes, its signal ignored so that the write fails instead.
(trap '' XFSZ; ulimit -f 8; GAUSS_TEST_FILE_SIZE_LIMIT=8192 wine "$inside" --gtest_filter='*WriteCutShort*') ||
  failures=$((failures + 1))
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
step() { echo "-- $*" >&2; }

# The labels of a run's prompts, in order, for the answers given.
labels() {
  local n=$1 i j
  echo Ordem
  for ((i = 1; i <= n; i++)); do for ((j = 1; j <= n; j++)); do echo "a[$i,$j]"; done; done
  for ((i = 1; i <= n; i++)); do echo "b[$i]"; done
}

# Types each answer into its prompt and confirms it with Enter.
answer_run() {
  local label k=0 answers=("$@")
  while read -r label; do
    [ $k -lt ${#answers[@]} ] || break
    probe prompt "$label"
    xdotool type --delay 20 -- "${answers[$k]}"
    xdotool key Return
    k=$((k + 1))
  done < <(labels "$1")
}

form=
click() { # x y in the form's client area
  xdotool mousemove --window "$form" "$1" "$2" click 1
}
executar() { click 692 132; }
limpar() { click 692 44; }

# The pane, with the control's CR LF as LF and a line end after the last line
# (as gauss-console writes it), against the console's output for the answers.
read_pane() {
  probe pane | sed 's/\r$//' >"$work/pane"
  [ -s "$work/pane" ] && [ -n "$(tail -c1 "$work/pane")" ] && echo >>"$work/pane"
  return 0
}
expect_pane() {
  local what=$1 expected=$2
  read_pane
  if ! cmp -s "$work/pane" "$expected"; then
    fail "$what: the pane differs from gauss-console's output"; cp "$work/pane" "${TMPDIR:-/tmp}/window-test-pane.txt"
    diff "$expected" "$work/pane" | grep "^[<>]" | head -40 >&2 || true
  fi
}
console_output() { # file separator answers...; console_options, when set, go first
  local out=$1 sep=$2
  shift 2
  printf '%s\n' "$@" | wine "$console" ${console_options:-} --decimal-separator "$sep" >"$out" 2>/dev/null || true
}
expect_box() {
  local what=$1 text=$2
  local shown
  shown=$(probe box | sed 's/\r$//')
  [ "$shown" = "$text" ] || fail "$what: the message box shows '$shown', not '$text'"
  xdotool key Return
  probe closed
}

window=
start_window() {
  wine "$gauss" &
  window=$!
  probe form
  form=$(xdotool search --sync --onlyvisible --name 'Pivoteamneto' | head -1)
}
start_window

step "The two worked examples, one after the other, without \"Limpar\""
first=(2 1 2 3 4 5 6)
second=(3 2 1 -1 -3 -1 2 -2 1 2 8 -11 -3)
executar
answer_run "${first[@]}"
executar
answer_run "${second[@]}"
console_output "$work/expected" . "${first[@]}" "${second[@]}"
expect_pane "two worked examples" "$work/expected"

step "\"Limpar\" empties the pane"
limpar
probe closed
expect_pane "Limpar" /dev/null

step "Enter on \"Executar\" after a click on it starts a run"
# The dialog manager sends IDOK for a focused button that is not the default:
# before any Tab, which would make "Executar" the default.
executar
probe prompt Ordem
xdotool key Escape
expect_box "Esc at the order prompt" "gauss
'''' is not a valid integer value."
xdotool key Return
probe prompt Ordem
xdotool key Escape
expect_box "Esc at the order prompt after Enter" "gauss
'''' is not a valid integer value."

step "Tab from \"Limpar\" to \"Executar\" and Enter start a run; Esc at its first prompt"
# A click focuses "Limpar". Esc is an empty answer: the error report, nothing
# in the pane.
limpar
xdotool key Tab Return
probe prompt Ordem
xdotool key Escape
expect_box "Esc at the order prompt" "gauss
'''' is not a valid integer value."
expect_pane "Esc at the order prompt" /dev/null

step "Esc does nothing, whichever control has the focus; the pane keeps its text"
click 200 200
xdotool type --delay 20 typed
printf 'typed\n' >"$work/typed"
for row in "pane 0" "Limpar 1" "Executar 2"; do
  read -r focus tabs <<<"$row"
  click 200 200
  for ((k = 0; k < tabs; k++)); do xdotool key Tab; done
  xdotool key Escape
  # A close would be posted: give it the time to arrive.
  sleep 0.5
  kill -0 "$window" 2>/dev/null || { fail "Esc on $focus closed the window"; start_window; continue; }
  expect_pane "Esc on $focus" "$work/typed"
done
limpar
probe closed

step "A rejected value ends the run where it is; what was printed stays"
# The box takes 255 characters at most.
long=$(printf 'x%.0s' $(seq 260))
executar
answer_run 2 1 "$long"
expect_box "a rejected value" "gauss
'${long:0:255}' is not a valid floating point value."
console_output "$work/expected" . 2 1 "${long:0:255}"
expect_pane "a rejected value" "$work/expected"

step "Space on a focused \"Limpar\""
# The click left the focus on "Executar"; Shift+Tab goes back to "Limpar".
xdotool key shift+Tab space
probe closed
expect_pane "Space on Limpar" /dev/null

step "A system pasted at the first prompt, with one value left over: the notice"
printf '2\r\n1\t2\r\n3\t4\r\n5\r\n6\r\n7\r\n' >"$work/clipboard"
probe clipboard "$work/clipboard"
executar
probe prompt Ordem
xdotool key ctrl+v
expect_box "a pasted system" "gauss
1 valor colado não foi usado."
console_output "$work/expected" . 2 1 2 3 4 5 6
expect_pane "a pasted system" "$work/expected"

step "F1 and the pane menu's last item show the help, its text focused; Esc closes it"
click 200 200
xdotool key F1
probe help
xdotool key Escape
probe nohelp
click 200 200
xdotool key shift+F10
probe menu
xdotool key Up Return
probe help
xdotool key Escape
probe nohelp

step "The pane's menu by a right click, the context-menu key and Shift+F10; \"Mostrar as etapas\" on"
limpar
probe closed
# A left click first: the keys then go to the pane.
xdotool mousemove --window "$form" 200 200 click 1 click 3
probe menu
xdotool key Escape
probe nomenu
xdotool key Menu
probe menu
xdotool key Escape
probe nomenu
xdotool key shift+F10
probe menu
# Up from none chosen is the last item, "Ajuda"; before it "Opções da
# eliminação...", "Comparar com a aritmética exata" and "Mostrar as etapas".
xdotool key Up Up Up Up Return
probe nomenu
singular=(3 1 2 3 4 5 6 7 8 9 1 2 3)
executar
answer_run "${singular[@]}"
console_options=--steps console_output "$work/expected" . "${singular[@]}"
grep -q '^Troca das linhas 1 e 3$' "$work/expected" || fail "gauss-console --steps shows no exchange"
expect_pane "the steps on" "$work/expected"

step "An order-50 step view fills the pane while the form answers; \"Limpar\" in the middle empties it"
# Rows of 51 numbers: the edit control takes seconds to lay the view out.
order50=(50)
for ((i = 1; i <= 50; i++)); do for ((j = 1; j <= 50; j++)); do
  if [ $i -eq $j ]; then order50+=(200); else order50+=("0.$(( (i * 7 + j * 13) % 97 + 1 ))"); fi
done; done
for ((i = 1; i <= 50; i++)); do order50+=("$i.5"); done
printf '%s\r\n' "${order50[@]}" >"$work/clipboard"
probe clipboard "$work/clipboard"
limpar
probe closed
executar
probe prompt Ordem
xdotool key ctrl+v
# Until the run has begun to fill the pane (the keys may reach the prompt after this probe's start).
for _ in $(seq 50); do read_pane; [ -s "$work/pane" ] && break; sleep 0.1; done
console_options=--steps console_output "$work/expected" . "${order50[@]}"
partial=$(wc -c <"$work/pane") whole=$(wc -c <"$work/expected")
{ [ "$partial" -gt 0 ] && [ "$partial" -lt "$whole" ]; } ||
  fail "the pane held $partial of $whole bytes when the form first answered, not a part"
limpar
for _ in $(seq 50); do read_pane; [ -s "$work/pane" ] || break; sleep 0.1; done
sleep 1
expect_pane "Limpar while the pane fills" /dev/null

step "An empty cell of a pasted block ends the run at its prompt, with the lines before it"
printf '2\t\t\r\n1\t\t5\r\n3\t4\t6\r\n' >"$work/clipboard"
probe clipboard "$work/clipboard"
limpar
executar
probe prompt Ordem
xdotool key ctrl+v
expect_box "an empty cell" "gauss
'' is not a valid floating point value."
console_output "$work/expected" . 2 1 ""
expect_pane "an empty cell" "$work/expected"

step "\"Comparar com a aritmética exata\" on, the steps off: the section follows each run when ready"
limpar
click 200 200
xdotool key shift+F10
probe menu
xdotool key Up Up Up Up Return
probe nomenu
xdotool key shift+F10
probe menu
xdotool key Up Up Up Return
probe nomenu
# Its lines come after the run's, from another thread: the pane is read until
# it holds them (or for 20 s).
expect_pane_when_ready() { # what expected
  for _ in $(seq 100); do
    read_pane
    cmp -s "$work/pane" "$2" && break
    sleep 0.2
  done
  expect_pane "$@"
}
solution=(2 2 1 1 3 0.3 0.1)
executar
answer_run "${solution[@]}"
console_options=--exact console_output "$work/expected" . "${solution[@]}"
grep -q '^x\[2\]: 3.05311331771918E-18$' "$work/expected" || fail "gauss-console --exact shows no error of x[2]"
expect_pane_when_ready "the exact comparison of a solution" "$work/expected"
changed=(3 1 2 3 4 5 6 7 8 9 6 15 24)
executar
answer_run "${changed[@]}"
console_options=--exact console_output "$work/expected" . "${solution[@]}" "${changed[@]}"
grep -q '^O arredondamento mudou o resultado[.]$' "$work/expected" || fail "gauss-console --exact shows no changed verdict"
expect_pane_when_ready "the exact comparison of a changed verdict" "$work/expected"

step "A CSV opened with Ctrl+O through Windows' dialog runs as its answers typed, the exact comparison still on"
# Its path typed into the dialog's file name box, as a user would.
expect_file_dialog() { # what name: the name box's text as the dialog opens
  local shown
  shown=$(probe filedialog | sed 's/\r$//')
  [ "$shown" = "$2" ] || fail "$1: the file dialog's name box holds '$shown', not '$2'"
}
choose_file() { # path
  xdotool type --delay 10 -- "$(winepath -w "$1" 2>/dev/null)"
  xdotool key Return
}
# On the prefix's drive C: wine's dialog finds no path on Z: here, whose
# volume (/) it cannot read.
files=$WINEPREFIX/drive_c/files
mkdir "$files"
printf '1,2,5\r\n3,4,6\r\n' >"$files/sistema.csv"
limpar
probe closed
click 200 200
xdotool key ctrl+o
expect_file_dialog "Ctrl+O" ""
choose_file "$files/sistema.csv"
probe closed
console_options=--exact console_output "$work/expected" . 2 1 2 3 4 5 6
expect_pane_when_ready "a CSV opened with Ctrl+O" "$work/expected"

step "The transcript saved with Ctrl+S from a button, in the folder the CSV came from, with Windows' .txt"
# The file is the pane's lines, each with CR LF, in UTF-8. Tab goes from the
# pane to "Limpar".
xdotool key Tab ctrl+s
expect_file_dialog "Ctrl+S" gauss.txt
xdotool key ctrl+a
xdotool type --delay 10 -- transcricao
xdotool key Return
probe closed
# The form writes the file once the dialog is gone; reading the pane waits
# for the form to be back in its message loop, so for the file to be written.
probe pane >/dev/null
sed 's/$/\r/' "$work/expected" >"$work/expected-file"
grep -q $'^A ordem da matriz A: \xc3\xa9 2\r$' "$work/expected-file" || fail "the expected transcript has no UTF-8 é"
cmp -s "$files/transcricao.txt" "$work/expected-file" ||
  fail "the saved transcript differs from gauss-console's output with CR LF: $(cmp "$files/transcricao.txt" "$work/expected-file" 2>&1)"
[ -z "$(find "$files" -name '*.tmp')" ] || fail "a temporary file is left beside the transcript"

step "A file that is not UTF-8, chosen in the dialog: the error report, nothing runs"
printf '2\n1\t2\t5\n3\t4\t\xe9\n' >"$files/latin1.txt"
xdotool key ctrl+o
expect_file_dialog "Ctrl+O again" ""
choose_file "$files/latin1.txt"
expect_box "a file not UTF-8" "gauss
O arquivo “latin1.txt” não é texto em UTF-8."
expect_pane "after a refused file" "$work/expected"

step "Alt+F4 and a Portuguese regional setting"
# Alt+F4 closes the window and ends the program.
xdotool key alt+F4
timeout 20 tail --pid="$window" -f /dev/null || fail "Alt+F4 did not end the program"
# Under a Portuguese regional setting (wine takes it from LC_ALL) numbers
# have a comma; a change of the setting while the window runs is tested inside
# it, by win32_window_tests, since wine keeps a program's regional settings
# once read.
LC_ALL=pt_BR.UTF-8 start_window
executar
answer_run 1 1,5 -0,25
console_output "$work/expected" , 1 1,5 -0,25
expect_pane "a comma from the regional settings" "$work/expected"
grep -q 'x\[1\]= -0,166666666666667' "$work/expected" || fail "the comma run's solution is not -0,166666666666667"

step "A CSV of semicolons under the comma, opened from the pane's menu"
printf '"1,5";2;3\n4;"5,5";6\n' >"$files/virgula.csv"
limpar
probe closed
click 200 200
xdotool key shift+F10
probe menu
# Down from none chosen: "Copiar", "Selecionar tudo", "Abrir um sistema...".
xdotool key Down Down Down Return
probe nomenu
expect_file_dialog "the menu's Abrir um sistema..." ""
choose_file "$files/virgula.csv"
probe closed
console_output "$work/expected" , 2 1,5 2 4 5,5 3 6
expect_pane "a CSV of semicolons under the comma" "$work/expected"

step "The elimination's options chosen in their dialog: the course's exercise in four digits, without pivoting and with partial pivoting"
exercise=(2 0,004 15,73 0,423 -24,72 15,77 -20,49)
choose_options() { # keys... typed into the dialog, which they close
  click 200 200
  xdotool key shift+F10
  probe menu
  xdotool key Up Up Return # "Opções da eliminação...", before "Ajuda"
  probe options
  xdotool key "$@"
  probe closed
}
limpar
probe closed
# The focus starts on the chosen arithmetic, x87; Down Down chooses the
# decimal, Tab goes to t (4), to the rounding (to nearest), to the pivoting
# ("Por pares"), where Up goes round to "Nenhum"; Enter is OK.
choose_options Down Down Tab Tab Tab Up Return
executar
answer_run "${exercise[@]}"
console_options="--digits 4 --pivoting nenhum" console_output "$work/expected" , "${exercise[@]}"
tail -2 "$work/expected" | tr '\n' ' ' | grep -qx 'x\[1\]= 12,50 x\[2\]= 0,9994 ' ||
  fail "gauss-console --digits 4 --pivoting nenhum does not end x[1]= 12,50, x[2]= 0,9994"
expect_pane "four digits without pivoting" "$work/expected"
# Esc leaves the choice as it was, "Parcial" chosen or not.
choose_options Tab Tab Tab Down Down Escape
limpar
executar
answer_run "${exercise[@]}"
expect_pane "four digits without pivoting, after Esc" "$work/expected"
choose_options Tab Tab Tab Down Down Return
limpar
executar
answer_run "${exercise[@]}"
console_options="--digits 4 --pivoting parcial" console_output "$work/expected" , "${exercise[@]}"
tail -2 "$work/expected" | tr '\n' ' ' | grep -qx 'x\[1\]= 10,00 x\[2\]= 1,000 ' ||
  fail "gauss-console --digits 4 --pivoting parcial does not end x[1]= 10,00, x[2]= 1,000"
expect_pane "four digits with partial pivoting" "$work/expected"
# Back to the defaults for the rest: Up Up to x87, Tab past what is now
# disabled to "Parcial", Up to "Por pares".
choose_options Up Up Tab Up Return

step "The keypad's decimal key types the separator, under a comma and under a point"
# Xvfb's keyboard gives "." for it, whatever the setting.
keypad_run() { # separator answers...
  local sep=$1 label k=0 c answer
  shift
  local answers=("$@")
  limpar
  probe closed
  executar
  while read -r label; do
    probe prompt "$label"
    answer=${answers[$k]}
    for ((c = 0; c < ${#answer}; c++)); do
      case "${answer:$c:1}" in [.,]) xdotool key KP_Decimal ;; *) xdotool type -- "${answer:$c:1}" ;; esac
    done
    xdotool key Return
    k=$((k + 1))
  done < <(labels "$1")
  console_output "$work/keypad" "$sep" "$@"
  expect_pane "the keypad's decimal key under \"$sep\"" "$work/keypad"
}
keypad_run , 1 1,5 -0,25
xdotool key alt+F4
timeout 20 tail --pid="$window" -f /dev/null || fail "Alt+F4 did not end the program"
start_window
keypad_run . 1 1.5 -0.25
xdotool key alt+F4
timeout 20 tail --pid="$window" -f /dev/null || fail "Alt+F4 did not end the program"

step "At 144 pixels per inch"
# The form and every control scale by the new height of "0" in the form's font
# over 13: one factor for all, about 1.5 here.
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1
start_window
probe geometry | tr -d '\r' >"$work/geometry"
printf '824 501\n0 0 537 497\n600 16 185 57\n600 104 185 57\n' >"$work/at-96"
paste -d ' ' "$work/at-96" "$work/geometry" | awk '
  NR == 1 { k = $3 / $1; if (k < 1.3 || k > 1.7) bad = 1 }
  { n = NF / 2; for (f = 1; f <= n; f++) { d = $(f + n) - $f * k; if (d > 1 || d < -1) bad = 1 } }
  END { exit bad }' || fail "the form did not scale as one at 144 pixels per inch: $(tr '\n' ' ' <"$work/geometry")"
xdotool key alt+F4
# The elimination options' dialog, scaled by the dialog manager: every text still fits.
wine "$inside" --gtest_filter='*EliminationOptionsTextsFit*' || failures=$((failures + 1))

echo "failures: $failures" >&2
[ "$failures" -eq 0 ]
