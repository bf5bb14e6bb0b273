#!/usr/bin/env bash
# Drives the import of files from other programs in the real tomevox on an X server: a
# CSV as Python's csv module writes it (minimal quoting, a header row, columns in another
# order than the catalogue's) and a reading site's library export come in through the
# import preview, its guess accepted with Enter; a preview cancelled adds nothing. Then an
# export for spreadsheets (column names, UTF-8) must read in Python's csv module with
# every accented letter right, and in a second, empty catalogue it must import and export
# again to the same bytes.
# Usage: real-import-preview.sh TOMEVOX_BINARY MAKE_CATALOG_BINARY
set -euo pipefail
tomevox=$1
make_catalog=$2
fixtures=$(cd "$(dirname "$0")/../catalog/textio/data/foreign" && pwd)
fail() { echo "FAIL: $*" >&2; [ -f "$logs/main.log" ] && cat "$logs/main.log" >&2; exit 1; }

# shellcheck source=../support/x-session.sh
. "$(dirname "$0")/../support/x-session.sh"
start_acceptance_run
export XDG_RUNTIME_DIR=$logs/run
mkdir -m 700 "$XDG_RUNTIME_DIR"

# shellcheck source=../support/text-transfer-keys.sh
. "$(dirname "$0")/../support/text-transfer-keys.sh"
start_program() {
  start_main_window
}
end_program() {
  kill -TERM "$main"
  local code=0
  wait "$main" || code=$?
  [ "$code" -eq 0 ] || fail "exit code $code after SIGTERM"
}
# Import $1 with commas and quotes; the preview is answered with the keys $2.
import_csv() {
  press_import
  keys_to "Export/Import Options" alt+m alt+q Return
  choose_file "Import From File" "$1"
  keys_to "Import Preview" "$2"
}

cd "$work"
mkdir first second
cd first
"$make_catalog" 10
python3 - <<'PY'
import csv
with open("books.csv", "w", newline="", encoding="utf-8") as f:
    w = csv.writer(f)
    w.writerow(["Author", "Title", "Year Published", "Number of Pages", "ISBN13", "Private Notes", "Rating"])
    w.writerow(["Lee, Ann", "Tides", 1999, 320, "9780000000001", 'Notes with "quotes", commas', 4])
    w.writerow(["Zoë Ångström", "Café crème", "", "", "", "line one\nline two", ""])
    w.writerow(["", "  Spaces  ", 2001, "", "", "", ""])
PY
cp "$fixtures/reading-site.csv" library.csv

start_program
import_csv books.csv Return
keys_to "Information" Return
gone "Information"
import_csv library.csv Return
keys_to "Information" Return
gone "Information"
# Cancelled: nothing comes in and nothing is said.
import_csv books.csv Escape
gone "Import Preview"
sleep 1
xdotool search --name '^Information$' >/dev/null 2>&1 && fail "a cancelled preview still imported"
# The export for spreadsheets.
press_export
keys_to "Export/Import Options" alt+m alt+q alt+f alt+u Return
choose_file "Export To File" "sheet.csv"
keys_to "Information" Return
gone "Information"
end_program

python3 - <<'PY' || fail "the records, or the export for spreadsheets, are not what the files hold"
import csv, struct, sys
data = open("DATA.dat", "rb").read()
def stored(fields):
    return b"".join(struct.pack("<H", len(f.encode("cp1252"))) + f.encode("cp1252") for f in fields)
def record(**given):
    names = ["title", "author", "category", "coAuthors", "edition", "pages", "isbn", "published", "publisher",
             "copyright", "catalogNo", "location", "notes", "critics"]
    return [given.get(n, "") for n in names]
want = [
    record(title="Tides", author="Lee, Ann", pages="320", isbn="9780000000001", published="1999",
           notes='Notes with "quotes", commas'),
    record(title="Café crème", author="Zoë Ångström", notes="line one\nline two"),
    record(title="  Spaces  ", published="2001"),
    record(title="The Hobbit (The Hobbit, #1)", author="J.R.R. Tolkien", category="fantasy, favorites", pages="366",
           isbn="9780618260300", published="2002", publisher="Houghton Mifflin", copyright="1937",
           notes="Signed copy", critics='Loved it, "again".'),
    record(title="The Shining", author="Stephen King", category="to-read", coAuthors="Ann Lee, Bob Roe", pages="659",
           isbn="9780307743657", published="2012", publisher="Anchor", copyright="1977"),
]
bad = [r[0] for r in want if data.count(stored(r)) != 1]
with open("sheet.csv", encoding="utf-8-sig", newline="") as f:
    rows = list(csv.reader(f))
names = ["Book Title", "Author", "Category", "Co-Authors", "Edition", "Pages", "ISBN", "Published", "Publisher",
         "Copyright", "Catalog #", "Location", "Notes", "Critics"]
if rows[0][:14] != names:
    bad.append("column names: %r" % rows[0])
# The export writes the line breaks of co-authors, notes and critics as spaces.
def exported(r):
    return [f.replace("\r", " ").replace("\n", " ") if i in (3, 12, 13) else f for i, f in enumerate(r)]
for r in want:
    if exported(r) not in [row[:14] for row in rows[1:]]:
        bad.append("sheet.csv lacks " + r[0])
if bad:
    print("wrong:", bad, file=sys.stderr)
    sys.exit(1)
PY

# The export read back into an empty catalogue and written again gives the same bytes.
cd ../second
"$make_catalog" 0
cp ../first/sheet.csv .
start_program
press_import
keys_to "Export/Import Options" alt+m alt+q Return
choose_file "Import From File" "sheet.csv"
keys_to "Import Preview" Return
keys_to "Information" Return
gone "Information"
press_export
keys_to "Export/Import Options" alt+m alt+q alt+f alt+u Return
choose_file "Export To File" "again.csv"
keys_to "Information" Return
gone "Information"
end_program
cmp sheet.csv again.csv || fail "the export read back and written again differs"
echo "real program: a Python CSV and a reading site's export come in through the preview, Cancel adds nothing, the export for spreadsheets reads right and round-trips"
