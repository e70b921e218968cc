#!/usr/bin/env bash
# The protected-page tool as its user runs it: help and version on standard
# output, clear messages for what it cannot do (in German under a German
# locale), a page that is none told from a wrong password, and on a full disk
# (a small tmpfs, where this machine lets the test mount one) nothing left
# behind.
# Usage: protected_page_tool.sh TOOL
set -u
tool=$1
source "$(dirname "$0")/support/harness.sh"
start_work
failures=0
check() {
    if eval "$2"; then echo "PASS  $1"; else echo "FAIL  $1"; failures=$((failures + 1)); fi
}
export TMPDIR="$work/tmp" LC_ALL=C.UTF-8 LANG=C.UTF-8
mkdir -p "$TMPDIR"
echo "some content" >"$work/content.txt"

out=$("$tool" --help 2>/dev/null); status=$?
check "--help on standard output, status 0" '[ "$status" -eq 0 ] && [[ "$out" == usage:* ]]'
out=$("$tool" --version 2>/dev/null); status=$?
check "--version on standard output, status 0" '[ "$status" -eq 0 ] && [[ "$out" == "protected-page "[0-9]* ]]'
err=$("$tool" write T "$work/content.txt" "" page.html 2>&1 >/dev/null); status=$?
check "an empty password says so" '[ "$status" -eq 1 ] && [[ "$err" == *"password is empty"* ]]'
err=$(LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 "$tool" write T "$work/content.txt" "" page.html 2>&1 >/dev/null)
check "in German under a German locale" '[[ "$err" == *"Das Passwort ist leer"* ]]'
err=$("$tool" write T "$work/content.txt" pw .. 2>&1 >/dev/null); status=$?
check "an unusable name says so" '[ "$status" -eq 1 ] && [[ "$err" == *"cannot be a file name"* ]]'
check "nothing written for either" '[ -z "$(ls -A "$TMPDIR")" ]'

page=$("$tool" write T "$work/content.txt" pw page.html)
check "a page is written" '[ -f "$page" ]'
head -c 300 "$page" >"$work/cut.html"
err=$("$tool" open "$work/cut.html" pw 2>&1 >/dev/null)
check "a page cut short is not a wrong password" '[[ "$err" == *"not a protected page"* ]]'
err=$("$tool" open "$page" not-it 2>&1 >/dev/null)
check "a wrong password is one" '[[ "$err" == *"could not be opened with this password"* ]]'

# A full disk: a tmpfs smaller than the page.
full="$work/full"
mkdir "$full"
if mount -t tmpfs -o size=64k tmpfs "$full" 2>/dev/null; then
    head -c 300000 /dev/zero | tr '\0' 'x' >"$work/large.txt"
    err=$(TMPDIR="$full" "$tool" write T "$work/large.txt" pw page.html 2>&1 >/dev/null); status=$?
    check "a full disk fails, says why" '[ "$status" -eq 1 ] && [[ "$err" == *"is there room"* ]]'
    check "and leaves nothing behind" '[ -z "$(ls -A "$full")" ]'
    umount "$full"
else
    echo "SKIP  a full disk: this machine lets no test mount a tmpfs"
fi
[ "$failures" -eq 0 ]
