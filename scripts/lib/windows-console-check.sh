#!/usr/bin/env bash
# Checks the console companion tesmiran.com in Wine's cmd, on a console (a pseudo-terminal, as a console
# window is one): a batch file runs "tesmiran" with --version, an option it does not know, a project that
# is missing and the worked example's table, to the console and to a file, each followed by its
# %errorlevel%: each answer in its place and the program's exit status; the table on the console is the
# table in the file, without its byte order mark. Then --version and an option it does not know typed at
# cmd's prompt, where each answer must come before the next prompt (a window program's comes after it,
# with the status 0). Then names with Turkish letters and "Ω" given to cmd on its command line. Run by scripts/windows-check.sh in its Wine prefix, in Turkish.
# Usage: windows-console-check.sh PROGRAM_FOLDER LOG_FOLDER
set -euo pipefail
source "$(dirname "$0")/wine.sh"
programs=$(realpath "$1")
logs=$(realpath "$2")
fail() { echo "console companion check: $*" >&2; exit 1; }
work=$(mktemp -d "$programs/console-check.XXXXXX")
trap 'rm -rf "$work"' EXIT
cp "$(dirname "$0")/../../tests/project/worked_example.tesmiran" "$work/"
turkish_locale "$(dirname "$WINEPREFIX")/locale"
# What a command prints on a console, as lines: without the terminal's control sequences and CRs, on a
# console wide enough that no line of the table is broken.
on_console() {
    env "${TURKISH_LOCALE[@]}" timeout 120 script -qec "stty cols 1000; $(printf '%q ' "$@")" /dev/null </dev/null |
        sed -E 's/\x1b\[[0-9;?]*[A-Za-z]//g; s/\x1b\][^\x07]*\x07//g' | tr -d '\r'
}

printf '%s\r\n' '@echo off' \
    "set PATH=$(winepath -w "$programs");%PATH%" \
    'tesmiran --version' 'echo status=%errorlevel%' \
    'tesmiran --bogus' 'echo status=%errorlevel%' \
    'tesmiran --csv yok.tesmiran' 'echo status=%errorlevel%' \
    'tesmiran --csv worked_example.tesmiran' 'echo status=%errorlevel%' \
    'tesmiran --csv worked_example.tesmiran tablo.csv' 'echo status=%errorlevel%' >"$work/check.bat"
(cd "$work" && on_console wine cmd /c check.bat) >"$logs/console.txt" || true
table=$(tail -c +4 "$work/tablo.csv" | tr -d '\r')
[ "$(head -c 3 "$work/tablo.csv" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "the table's file has no byte order mark"
expected=$(printf '%s\n' 'Tesmiran 1.0' 'status=0' \
    'tesmiran: bilinmeyen seçenek “--bogus”; kullanım için: tesmiran --help' 'status=2')
got=$(cat "$logs/console.txt")
[[ "$got" == "$expected"$'\n'"tesmiran: Proje dosyası açılamadı: yok.tesmiran: "*$'\n''status=1'$'\n'"$table"$'\n''status=0'$'\n''status=0' ]] ||
    fail "cmd shows, from $work/check.bat:"$'\n'"$got"
echo "cmd: each answer before the next line, and its status: 0, 2, 1, the table, 0, 0"

# The same typed at cmd's prompt, each line once the prompt is back: each answer must come before the next
# prompt (a window program's comes after it, with the status 0).
prompt="$(winepath -w "$work")>"
transcript=$work/transcript
mkfifo "$work/typed"
env "${TURKISH_LOCALE[@]}" timeout 120 script -qfec "stty cols 1000; cd $(printf '%q' "$work") && wine cmd" "$transcript" \
    <"$work/typed" >/dev/null 2>&1 &
session=$!
exec 7>"$work/typed"
prompts() { sed -E 's/\x1b\[[0-9;?]*[A-Za-z]//g; s/\x1b\][^\x07]*\x07//g' "$transcript" | tr -d '\r' | grep -cF "$prompt" || true; }
typed=0
for line in "set PATH=$(winepath -w "$programs");%PATH%" 'tesmiran --version' 'echo status=%errorlevel%' \
            'tesmiran --bogus' 'echo status=%errorlevel%' 'exit'; do
    typed=$((typed + 1))
    for _ in $(seq 600); do [ "$(prompts)" -ge "$typed" ] && break; sleep 0.1; done
    printf '%s\r' "$line" >&7
done
exec 7>&-
wait "$session" || true
sed -E 's/\x1b\[[0-9;?]*[A-Za-z]//g; s/\x1b\][^\x07]*\x07//g' "$transcript" | tr -d '\r' | grep -v '^$' >"$logs/console-typed.txt"
got=$(grep -A1 -F "$prompt" "$logs/console-typed.txt" | grep -v '^--$' | sed "s|^$(sed 's/[\.*^$[]/\\&/g' <<<"$prompt")|> |")
expected=$(printf '%s\n' '> tesmiran --version' 'Tesmiran 1.0' '> echo status=%errorlevel%' 'status=0' \
    '> tesmiran --bogus' 'tesmiran: bilinmeyen seçenek “--bogus”; kullanım için: tesmiran --help' \
    '> echo status=%errorlevel%' 'status=2' '> exit')
[[ "$got" == *"$expected"* ]] || fail "at cmd's prompt:"$'\n'"$(cat "$logs/console-typed.txt")"
echo "cmd, typed at the prompt: each answer before the next prompt, and its status: 0, 2"

# Names outside the code page, as cmd's own command line hands them on.
project="Şantiye çğıΩ.tesmiran"
cp "$work/worked_example.tesmiran" "$work/$project"
(cd "$work" && on_console wine cmd /c "$(winepath -w "$programs/tesmiran.com")" --csv "$project" "Şantiye ğüşıΩ.csv") \
    >"$logs/console-names.txt" || fail "tesmiran.com --csv \"$project\" failed: $(cat "$logs/console-names.txt")"
[ "$(tail -c +4 "$work/Şantiye ğüşıΩ.csv" | tr -d '\r')" = "$table" ] || fail "no table \"Şantiye ğüşıΩ.csv\" of \"$project\""
echo "cmd: tesmiran --csv \"$project\" \"Şantiye ğüşıΩ.csv\" wrote the table"
