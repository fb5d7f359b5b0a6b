#!/usr/bin/env bash
# LibreOffice opens every workbook the reports write: each converts, headless, to CSV (every
# sheet, cells as shown) and to PDF without an error, and the standings show every club's name.
# Usage: calc.sh REPORT_SAMPLES; exits 77 (skipped) when LibreOffice is not installed.
set -uo pipefail
samples=$1
office=$(command -v soffice || command -v libreoffice) || { echo "LibreOffice is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A folder as a file URL: the temporary folder's name may hold spaces and any letters.
file_url() {
    local LC_ALL=C
    local path=$1 url='' c i
    for ((i = 0; i < ${#path}; i++)); do
        c=${path:i:1}
        case $c in
        [A-Za-z0-9/._~-]) url+=$c ;;
        *) url+=$(printf '%%%02X' "'$c") ;;
        esac
    done
    printf 'file://%s' "$url"
}
"$samples" "$work/out" >/dev/null || { echo "report_samples failed"; exit 1; }
cd "$work/out/workbooks" || exit 1
books=(*.xlsx)
failed=0

# Separator, delimiter, UTF-8, first line, formats, language, quoted as text, detect numbers,
# save as shown, formulas, remove spaces, every sheet.
csv='csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true,false,false,-1'
for form in "$csv" pdf; do
    kind=${form%%:*}
    log=$(HOME="$work" timeout 300 "$office" "-env:UserInstallation=$(file_url "$work/profile")" --headless \
        --convert-to "$form" --outdir "$work/$kind" "${books[@]}" 2>&1)
    status=$?
    # Without Java LibreOffice says so once; that is no fault of the workbooks.
    if [ $status -ne 0 ] || grep -v 'failed to launch javaldx' <<<"$log" | grep -qiE 'error|warning|repair'; then
        echo "LibreOffice could not convert the workbooks to $kind (status $status):"
        echo "$log"
        failed=1
    fi
    for book in "${books[@]}"; do
        name=${book%.xlsx}
        if [ "$kind" = pdf ]; then
            head -c 5 "$work/pdf/$name.pdf" 2>/dev/null | grep -q '%PDF-' || { echo "no PDF of $book"; failed=1; }
        else
            compgen -G "$work/csv/$name-*.csv" >/dev/null || { echo "no CSV of $book"; failed=1; }
        fi
    done
done

while IFS= read -r club; do
    [ -n "$club" ] || continue
    grep -qF -- "$club" "$work/csv/Standings-Standings.csv" || { echo "the standings do not show \"$club\""; failed=1; }
done < <(head -n 8 "$work/out/names.txt")
[ $failed -eq 0 ] && echo "${#books[@]} workbooks converted to CSV and PDF"
exit $failed
