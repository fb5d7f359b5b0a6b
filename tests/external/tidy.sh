#!/usr/bin/env bash
# tidy validates every page the reports write (the web site's and the report windows' pages, the
# export's document). The pages keep the markup the program has always written, so the warnings
# that markup gives are accepted (tidy-accepted.txt, one pattern a line); any other warning or
# error fails: an unknown entity, a stray "<", unbalanced tables. A byte above 127 or an "&" that
# begins no reference (which tidy lets pass) fails too.
# Usage: tidy.sh REPORT_SAMPLES; exits 77 (skipped) when tidy is not installed.
set -uo pipefail
samples=$1
tidy=$(command -v tidy) || { echo "tidy is not installed"; exit 77; }
accepted=$(dirname "$0")/tidy-accepted.txt
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$samples" "$work/out" >/dev/null || { echo "report_samples failed"; exit 1; }
shopt -s nullglob
failed=0
pages=0
for page in "$work"/out/Website/*.htm "$work"/out/pages/*.htm; do
    pages=$((pages + 1))
    unexpected=$(
        "$tidy" -q -e --show-warnings yes --gnu-emacs no "$page" 2>&1 | grep -E '^line [0-9]+ column [0-9]+ - ' \
            | sed -E 's/^line [0-9]+ column [0-9]+ - //' | grep -vxEf <(grep -vE '^(#|$)' "$accepted")
        grep -naP '[^\x00-\x7F]' "$page" | cut -c1-80 | sed 's/^/not ASCII: line /'
        grep -noP '&(?!(amp|lt|gt|quot|apos|nbsp|#[0-9]+|#[xX][0-9a-fA-F]+);).{0,20}' "$page" | sed 's/^/bare \&: line /'
    )
    if [ -n "$unexpected" ]; then
        echo "${page#"$work/out/"}:"
        sort -u <<<"$unexpected" | sed 's/^/    /'
        failed=1
    fi
done
[ $failed -eq 0 ] && echo "$pages pages validated"
exit $failed
