#!/usr/bin/env bash
# Chromium renders every page the reports write (the web site's and the report windows' pages,
# the export's document; not the game result files the site copies): each page's DOM holds a table, no name became markup, and every name of
# the fixture reads as its own text, accented letters included.
# Usage: chromium.sh REPORT_SAMPLES; exits 77 (skipped) when Chromium is not installed.
set -uo pipefail
samples=$1
browser=$(command -v chromium || command -v chromium-browser || command -v google-chrome) \
    || { echo "Chromium is not installed"; exit 77; }
work=$(mktemp -d)
# Chromium's singleton socket lies in TMPDIR, whose path must fit a socket's address.
sockets=$(TMPDIR=/tmp mktemp -d)
trap 'rm -rf "$work" "$sockets"' EXIT
"$samples" "$work/out" >/dev/null || { echo "report_samples failed"; exit 1; }
failed=0
pages=0
: >"$work/every.dom"
while IFS= read -r name; do
    [ -n "$name" ] || continue
    page="$work/out/$name"
    dom=$(HOME="$work" TMPDIR="$sockets" timeout 60 "$browser" --headless --no-sandbox --disable-gpu --disable-dev-shm-usage --no-first-run \
        --user-data-dir="$work/profile" --dump-dom "$page" </dev/null 2>/dev/null)
    pages=$((pages + 1))
    if ! grep -qi '<table' <<<"$dom"; then
        echo "$name: no table in the rendered page"
        failed=1
    fi
    if grep -qE '<b>X</b>|<i>Quinn</i>' <<<"$dom"; then
        echo "$name: a name became markup"
        failed=1
    fi
    printf '%s\n' "$dom" >>"$work/every.dom"
done <"$work/out/report-pages.txt"

# Text in a serialised DOM has "&", "<" and ">" written as references; the rest as it is.
while IFS= read -r name; do
    [ -n "$name" ] || continue
    shown=$(sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g' <<<"$name")
    grep -qF -- "$shown" "$work/every.dom" || { echo "no page shows \"$name\""; failed=1; }
done <"$work/out/names.txt"
[ $failed -eq 0 ] && echo "$pages pages rendered"
exit $failed
