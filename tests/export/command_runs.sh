#!/usr/bin/env bash
# The export as a user runs it: no terminal, output redirected or piped,
# a file saved, the exit statuses and the one line on standard error.
#   command_runs.sh TRADEWISE DATA_DIR CASE
set -u
bin=$1 data=$2 case=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
home=$scratch/home
out=$scratch/out err=$scratch/err

fail() { echo "FAIL ($case): $*"; echo "--- stdout"; head -c 2000 "$out"; echo "--- stderr"; cat "$err"; exit 1; }
# Runs the program without a terminal: TERM unset, input from /dev/null.
run() { env -u TERM "$bin" "$@" </dev/null >"$out" 2>"$err"; }
expect_status() { [ "$status" -eq "$1" ] || fail "exit status $status, expected $1"; }
expect_error() {
  [ "$(wc -l <"$err")" -eq "$1" ] || fail "expected $1 line(s) on standard error"
  grep -q -- "$2" "$err" || fail "standard error does not say: $2"
  [ ! -s "$out" ] || fail "nothing goes to standard output on a failure"
}
firm_profile() {
  mkdir -p "$home"
  printf '"ACME TOOLS"\r\n"N"\r\n" 3"\r\n"Y"\r\n"Sole Proprietorship"\r\n"N"\r\n"Under $5 Mil."\r\n"N"\r\n"N"\r\n"N"\r\n"N"\r\n"Trucking or transportation"\r\n"Y"\r\n10\r\n' \
    >"$home/FIRMINFO.QDX"
}

case $case in
  redirected)
    run export MONY --home "$home" --data "$data" --state CA; status=$?
    expect_status 0
    [ "$(head -n 1 "$out")" = "MONEY SOURCES FOR A START-UP" ] || fail "the topic's title first"
    [ ! -s "$err" ] || fail "nothing on standard error"
    ! grep -q $'\e' "$out" || fail "no terminal escapes"
    ! grep -q ' $' "$out" || fail "no blanks at line ends"
    ;;
  closed_pipe)
    env -u TERM "$bin" export library --home "$home" --data "$data" --state CA --format html </dev/null 2>"$err" |
      head -n 1 >"$out"
    status=${PIPESTATUS[0]}
    expect_status 0
    [ "$(cat "$out")" = "<!DOCTYPE html>" ] || fail "the page's first line"
    [ ! -s "$err" ] || fail "a closed pipe ends the output quietly"
    ;;
  output_file)
    mkdir -p "$scratch/docs"
    run export checklist --home "$home" --data "$data" --state TX --format markdown --output "$scratch/docs/c.md"
    status=$?
    expect_error 1 "no firm profile yet: run DATA first"
    firm_profile
    run export checklist --home "$home" --data "$data" --state TX --format markdown --output "$scratch/docs/c.md"
    status=$?
    expect_status 0
    [ ! -s "$out" ] && [ ! -s "$err" ] || fail "nothing on the standard streams"
    [ "$(stat -c %a "$scratch/docs/c.md")" = 600 ] || fail "saved private"
    [ "$(ls -A "$scratch/docs")" = c.md ] || fail "no temporary file left: $(ls -A "$scratch/docs")"
    grep -q '^# BUSINESS STARTUP CHECKLIST: ACME TOOLS, TEXAS$' "$scratch/docs/c.md" || fail "the checklist in the file"
    run export MONY --home "$home" --data "$data" --state TX --output "$scratch/none/m.txt"; status=$?
    expect_error 1 "there is no directory"
    # A file already there keeps its mode; a link is written through, to
    # the file it names (which a dangling link makes, private).
    echo old >"$scratch/docs/shared.html"; chmod 0644 "$scratch/docs/shared.html"
    run export MONY --home "$home" --data "$data" --state TX --output "$scratch/docs/shared.html"; status=$?
    expect_status 0
    [ "$(stat -c %a "$scratch/docs/shared.html")" = 644 ] || fail "the mode kept"
    grep -q '^<!DOCTYPE html>' "$scratch/docs/shared.html" || fail "HTML for a file named .html"
    mkdir -p "$scratch/elsewhere"
    ln -s ../elsewhere/real.md "$scratch/docs/link.md"
    run export MONY --home "$home" --data "$data" --state TX --output "$scratch/docs/link.md"; status=$?
    expect_status 0
    [ -L "$scratch/docs/link.md" ] || fail "the link stays a link"
    [ "$(stat -c %a "$scratch/elsewhere/real.md")" = 600 ] || fail "the file it names made, private"
    grep -q '^# MONEY SOURCES' "$scratch/elsewhere/real.md" || fail "Markdown through the link"
    [ "$(ls -A "$scratch/elsewhere")" = real.md ] || fail "no temporary file left: $(ls -A "$scratch/elsewhere")"
    # The options a run takes stand before export too.
    env -u TERM "$bin" --home "$home" --data "$data" --date 07-01-1991 export MONY --state TX </dev/null >"$out" 2>"$err"
    status=$?
    expect_status 0
    grep -q 'MONEY SOURCES' "$out" || fail "export after the shared options"
    ;;
  failures)
    run export MONY --home "$home" --data "$data"; status=$?
    expect_status 1
    expect_error 1 "^tradewise: no state chosen yet"
    run export MONI --home "$home" --data "$data" --state CA; status=$?
    expect_status 1
    expect_error 1 "^tradewise: no topic 'MONI' (nearest: MONY"
    run export plan --home "$home" --data "$data" --state CA; status=$?
    expect_status 1
    expect_error 1 "PLAN.QDX: no PLAN worksheet saved yet"
    run export MONY --home "$home" --data "$data" --state Atlantis; status=$?
    expect_status 2
    expect_error 2 "no state 'Atlantis'"
    run export --format=pdf MONY; status=$?
    expect_status 2
    expect_error 2 "unknown format 'pdf'"
    ;;
  damaged)
    # A damaged file leaves nothing behind: no document, no temporary file.
    mkdir -p "$home" "$scratch/docs"
    head -c 1000 "$(dirname "$0")/saved/PLAN.QDX" >"$home/PLAN.QDX"
    run export plan --home "$home" --data "$data" --state CA --output "$scratch/docs/plan.html"; status=$?
    expect_status 1
    expect_error 1 "^tradewise: $home/PLAN.QDX: cut short after line 25"
    [ -z "$(ls -A "$scratch/docs")" ] || fail "nothing written: $(ls -A "$scratch/docs")"
    run export MONY --home "$home" --data "$scratch/nowhere" --state CA; status=$?
    expect_status 1
    expect_error 1 "^tradewise: $scratch/nowhere: the data directory does not exist"
    # A save that fails names the file asked for, not the temporary one.
    mkdir -p "$scratch/docs/taken/inside"
    run export MONY --home "$home" --data "$data" --state CA --output "$scratch/docs/taken"; status=$?
    expect_status 1
    expect_error 1 "^tradewise: $scratch/docs/taken: cannot write: "
    ! grep -q 'save-' "$err" || fail "a temporary name in the report"
    [ "$(ls -A "$scratch/docs")" = taken ] || fail "no temporary file left: $(ls -A "$scratch/docs")"
    ;;
  read_only)
    # Every export leaves the home and the data as they were: not a file
    # made, changed, or cleared up (a save's leftover stays for the program).
    mkdir -p "$home"
    cp "$(dirname "$0")/saved/"*.QDX "$home/"
    printf '"Y","CALIFORNIA","CA","CC","03-15-1990","Y",0\r\n' >"$home/CFIG.QDX"
    printf 'left by a save' >"$home/.PLAN.QDX.save-abcdefghijkl"
    listing() { find "$home" "$data" -printf '%p %m %s %T@\n' | sort; }
    before=$(listing)
    for what in MONY F110 index selftest library checklist plan mark hire "plan --template" "--list"; do
      for format in text markdown html; do
        [ "$what" = --list ] && [ "$format" != text ] && continue
        [ "$what" = --list ] && args=(--list) || args=($what --format "$format")
        run export "${args[@]}" --home "$home" --data "$data"; status=$?
        expect_status 0
        [ "$(listing)" = "$before" ] || fail "export $what --format $format changed: $(diff <(echo "$before") <(listing))"
      done
    done
    # No home at all, or none that can be made: with a state, whatever
    # needs no saved file of the user's.
    for what in "MONY --state CA" "index --state CA" "selftest --state CA" "library --state CA" \
                "hire --template --state CA" "--list"; do
      run export $what --home "$scratch/none" --data "$data"; status=$?
      expect_status 0
      [ ! -e "$scratch/none" ] || fail "export $what made the home"
      : >"$scratch/a-file"
      HOME=$scratch/a-file env -u XDG_DATA_HOME -u TERM "$bin" export $what --data "$data" \
        </dev/null >"$out" 2>"$err"; status=$?
      expect_status 0
      [ -s "$out" ] || fail "export $what without a home that can be made"
    done
    ;;
  help)
    run --help; status=$?
    expect_status 0
    grep -q 'tradewise export WHAT' "$out" || fail "--help names export"
    run export --help; status=$?
    expect_status 0
    grep -q -- '--format FORMAT' "$out" || fail "export --help gives its options"
    run export --list --home "$home" --data "$data"; status=$?
    expect_status 0
    grep -q '^  INTX   Income tax, estimated tax (F246 F231)$' "$out" || fail "--list names the menus' topics"
    ;;
  *) echo "unknown case $case"; exit 2 ;;
esac
echo "ok ($case)"
