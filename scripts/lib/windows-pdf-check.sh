#!/usr/bin/env bash
# Reads the worked example's project report as the Windows program wrote it (in Turkish) with the Linux
# PDF tools, which Wine has none of: every font embedded (pdffonts), its title, texts and figures
# (pdftotext, pdfinfo: the same as the report's tests expect of the Linux program), the network on the
# second page, in landscape, and PAGES pages, each numbered "Sayfa N / PAGES" at its foot.
# Run by scripts/windows-check.sh. Usage: windows-pdf-check.sh PDF PAGES
set -euo pipefail
pdf=$1
pages=$2
fail() { echo "the Windows program's report $pdf: $*" >&2; exit 1; }
text() { pdftotext -raw -enc UTF-8 "$@" - | tr -s '[:space:]' ' ' | sed 's/^ //; s/ $//'; }

# pdffonts: a header, a line of dashes under its columns, one line per font; "emb" is the fourth column.
fonts=$(pdffonts "$pdf") || fail "pdffonts cannot read it"
unembedded=$(awk 'NR == 2 { start = 1; for (n = 1; n <= 4; n++) { match(substr($0, start), /-+/); column = start + RSTART - 1; width = RLENGTH; start = column + width } }
                  NR > 2 { embedded = substr($0, column, width); gsub(/ /, "", embedded); if (embedded != "yes") print $1 }' <<<"$fonts")
[ "$(wc -l <<<"$fonts")" -gt 2 ] || fail "no fonts"
[ -z "$unembedded" ] || fail "fonts not embedded: $unembedded"

info=$(pdfinfo -enc UTF-8 "$pdf")
field() { sed -nE "s/^$1: +//p" <<<"$info"; }
[ "$(field Pages)" = "$pages" ] || fail "$(field Pages) pages, not $pages"
[ "$(field Title)" = "Basınçlı Hava Tesisatı Boru Çapı Hesabı" ] || fail "the title is \"$(field Title)\""

all=$(text "$pdf")
for expected in "Basınçlı Hava Tesisatı Boru Çapı Hesabı" "Örnek Fabrika" "A. Yılmaz" "Tesmiran 1.0" \
                "Şebeke 1: Tesisat" "En düşük basınç 6,9004 bar (Pres 1): kayıp 0,0996 bar ≤ 0,1 bar" \
                '2 1/2" (DN 65)' "4 × 90° Dirsek, 2 × T Parça, Düz Geçiş" "Yöntem"; do
    [[ "$all" == *"$expected"* ]] || fail "no \"$expected\" in: $all"
done
[[ "$(text -f 2 -l 2 "$pdf")" == "Şebeke 1: Tesisat "* ]] || fail "the network does not begin the second page"
pdfinfo -f 2 -l 2 "$pdf" | grep -Eq '^Page +2 size: +842 x 595' || fail "the network's page is not landscape"
for page in $(seq "$pages"); do
    [[ "$(text -f "$page" -l "$page" "$pdf")" == *"Sayfa $page / $pages" ]] || fail "page $page is not numbered $page / $pages"
done
echo "$(basename "$pdf"): $pages pages, $(($(wc -l <<<"$fonts") - 2)) fonts, all embedded; its title, texts and figures"
