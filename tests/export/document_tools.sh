#!/usr/bin/env bash
# The exported documents in the tools people open them with: pandoc's
# readers (its own, commonmark_x and gfm) to HTML, to .docx and to .odt,
# with every internal link's target there; cmark's safe HTML, with nothing
# left out; w3m's text, with the fill-in lines shown. The documents come
# from the files the program saved (tests/export/saved). A missing tool
# fails under CI and skips (77) otherwise.
#   document_tools.sh TRADEWISE DATA_DIR CASE
set -u
bin=$1 data=$2 case=$3
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
home=$scratch/home
mkdir -p "$home"
cp "$here/saved/"*.QDX "$home/"

fail() { echo "FAIL ($case): $*"; exit 1; }
need() {
  command -v "$1" >/dev/null && return
  if [ -n "${CI:-}" ]; then fail "$1 is not installed (make deps)"; fi
  echo "SKIP: $1 is not installed (make deps)"
  exit 77
}
need python3
# The documents: the library and the checklist with its topics, whose
# parts link to each other, a topic of two files, the checklist and a
# worksheet.
linked="library checklist-topics"
exports() {
  for what in library FRAN checklist plan "checklist --with-topics"; do
    local name=${what/ --with/}
    "$bin" export $what --home "$home" --data "$data" --state CA --date 03-15-1990 --format "$1" \
      --output "$scratch/$name.$2" </dev/null || fail "export $what --format $1"
  done
}

# Every link to "#x" in a file has an element named x: the readers' own
# identifiers (HTML id=, a Word bookmark, an OpenDocument bookmark).
# Prints "links N targets M" and fails for a link without its target.
check_targets() {
  python3 - "$@" <<'EOF'
import re, sys
path, link_pattern, target_pattern = sys.argv[1:4]
text = open(path, encoding="utf-8").read()
links = re.findall(link_pattern, text)
targets = set(re.findall(target_pattern, text))
dead = sorted(set(links) - targets)
print(f"{path.rsplit('/', 1)[-1]}: links {len(links)} targets {len(targets)} dead {len(dead)}")
if dead:
    print("dead:", ", ".join(dead[:10]))
    sys.exit(1)
if not links:
    print("no links at all")
    sys.exit(1)
EOF
}

# pandoc's document of that kind for each linked export, and in its part
# that holds the text every link with its bookmark.
office() {
  local kind=$1 part=$2 link=$3 target=$4
  need pandoc
  need unzip
  exports markdown md
  for what in $linked; do
    pandoc -f markdown "$scratch/$what.md" -o "$scratch/$what.$kind" || fail "pandoc to .$kind"
    unzip -p "$scratch/$what.$kind" "$part" >"$scratch/$what.$kind.xml"
    check_targets "$scratch/$what.$kind.xml" "$link" "$target" || fail "$what.$kind"
  done
}

case $case in
  pandoc_html)
    need pandoc
    exports markdown md
    for reader in markdown commonmark_x gfm; do
      for what in $linked; do
        pandoc -f "$reader" -t html "$scratch/$what.md" -o "$scratch/$what.$reader.html" || fail "pandoc -f $reader $what"
        check_targets "$scratch/$what.$reader.html" 'href="#([^"]+)"' 'id="([^"]+)"' || fail "-f $reader $what"
      done
    done
    ;;
  docx)
    office docx word/document.xml 'w:anchor="([^"]+)"' 'w:bookmarkStart[^>]*w:name="([^"]+)"'
    # The checklist as a word processor has it: an item a paragraph, with a
    # box to tick and no line broken inside it.
    pandoc -f markdown "$scratch/checklist.md" -o "$scratch/checklist.docx" || fail "pandoc checklist to .docx"
    unzip -p "$scratch/checklist.docx" word/document.xml >"$scratch/checklist.docx.xml"
    breaks=$(grep -o '<w:br/>' "$scratch/checklist.docx.xml" | wc -l)
    boxes=$(grep -o '☐' "$scratch/checklist.docx.xml" | wc -l)
    echo "checklist.docx: $breaks line breaks, $boxes boxes to tick"
    [ "$breaks" -eq 0 ] || fail "line breaks inside the checklist's items"
    [ "$boxes" -gt 40 ] || fail "the items have no boxes to tick"
    ;;
  odt) office odt content.xml 'xlink:href="#([^"]+)"' 'text:bookmark(?:-start)? text:name="([^"]+)"' ;;
  cmark)
    need cmark
    exports markdown md
    for what in library FRAN checklist plan checklist-topics; do
      cmark "$scratch/$what.md" >"$scratch/$what.cmark.html" || fail "cmark $what"
      ! grep -q 'raw HTML omitted' "$scratch/$what.cmark.html" || fail "cmark's safe mode left out raw HTML in $what"
      echo "$what.md: cmark omitted nothing ($(grep -c . "$scratch/$what.cmark.html") lines)"
    done
    ;;
  w3m)
    need w3m
    "$bin" export plan --template --home "$home" --data "$data" --state CA --output "$scratch/template.html" </dev/null ||
      fail "export plan --template"
    w3m -dump -T text/html "$scratch/template.html" >"$scratch/template.txt"
    fills=$(grep -c '^ *_\{20,\} *$' "$scratch/template.txt")
    blanks=$(tr -d '\r' <"$data/F224.QDX" | grep -c '^>$')
    echo "w3m: $fills fill-in lines shown for $blanks in the template"
    [ "$fills" -eq "$blanks" ] || fail "w3m shows $fills fill-in lines, the template has $blanks"
    ;;
  *) echo "unknown case $case"; exit 2 ;;
esac
echo "ok ($case)"
