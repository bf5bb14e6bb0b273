#!/usr/bin/env bash
# Drives Export and Import of the real tomevox on an X server: the options dialog, the
# file dialogs and the messages, by mouse and keys. The exported files are compared with
# what an independent writer of the format (python3, below) makes of the same records;
# foreign files (LF line ends without a last separator, UTF-8 with a byte-order mark and
# quotes) are imported; an export onto the report templates and an import from a FIFO are
# refused; after SIGTERM the data file and the pick lists must hold the imports. A second
# run ends by SIGTERM in the middle of a 200 MB import: nothing of it may stay.
# Usage: real-textio.sh TOMEVOX_BINARY MAKE_CATALOG_BINARY
set -euo pipefail
tomevox=$1
make_catalog=$2
fail() { echo "FAIL: $*" >&2; [ -f "$logs/main.log" ] && cat "$logs/main.log" >&2; exit 1; }

# shellcheck source=../support/x-session.sh
. "$(dirname "$0")/../support/x-session.sh"
# shellcheck source=../support/text-transfer-keys.sh
. "$(dirname "$0")/../support/text-transfer-keys.sh"
start_acceptance_run

cd "$work"
records=40
"$make_catalog" $records
export XDG_RUNTIME_DIR=$logs/run
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The records make_catalog writes, in catalogue order, and the lines of the format.
python3 - "$records" <<'PY' >expected.py
import sys
n = int(sys.argv[1])
authors = ["Tolstoy", "Austen", "Borges", "Calvino", "Dickens"]
categories = ["Fiction", "Poetry", "History", "Science"]
rows = []
for i in range(n):
    title = chr(ord('A') + (i * 7) % 26) + "title " + str(i)
    row = [title, authors[i % 5], categories[i % 4], "", "", "", "", "", "Publisher " + str(i % 3)] + [""] * 5
    rows.append((title.upper(), i, row))
rows.sort()
print("ROWS = %r" % [r[2] for r in rows])
PY
python3 - <<'PY'
exec(open("expected.py").read())
def line(fields, separator, delimiter):
    return "".join(delimiter + f + delimiter + separator for f in fields) + "\r\n"
open("want-tabs.txt", "w", newline="").write("".join(line(r, "\t", "") for r in ROWS))
open("want-quoted.txt", "w", newline="").write("".join(line(r, "\t", '"') for r in ROWS))
# Foreign files: tab-separated with LF line ends and no last separator; UTF-8 comma-separated with quotes.
open("foreign.tsv", "wb").write(b"Zebra book\tImported Author\tImported Category\nYellow tide\tImported Author\n")
open("utf8.csv", "wb").write(b"\xef\xbb\xbf" + '"Café crème","Zoë Ångström","Poésie"\r\n'.encode("utf-8"))
# One report template, "Kept": the twenty option words, the two codes and the font.
import struct
body = struct.pack("<20H", *([1] * 14 + [0, 1, 1, 0, 0, 1])) + struct.pack("<HH", 255, 0) + bytes(50)
open("data.rpt", "wb").write(struct.pack("<3H", 1, 1, 1) + struct.pack("<HH", 8990, 4) + b"Kept" + body + b"\0")
PY
cp data.rpt want-data.rpt
mkfifo nowriter.txt

start_main_window

# Export with the defaults (tabs, nothing, every field).
press_export
keys_to "Export/Import Options" Return
choose_file "Export To File" "tabs.txt"
keys_to "Information" Return
gone "Information"
cmp tabs.txt want-tabs.txt || fail "tab export differs from the independent writer"

# Export with quotes over an existing file: the program asks, Yes replaces it.
cp want-tabs.txt quoted.txt
press_export
keys_to "Export/Import Options" alt+q Return
choose_file "Export To File" "quoted.txt"
keys_to "Warning" Return
keys_to "Information" Return
gone "Information"
cmp quoted.txt want-quoted.txt || fail "quoted export differs from the independent writer"
ls -A | grep -q '^\.quoted\.txt\.' && fail "temporary file left behind"

# Import the foreign files.
press_import
keys_to "Export/Import Options" Return
choose_file "Import From File" "foreign.tsv"
keys_to "Information" Return
gone "Information"
press_import
keys_to "Export/Import Options" alt+m alt+q Return
choose_file "Import From File" "utf8.csv"
keys_to "Information" Return
gone "Information"

# An export onto the report templates is refused, and they stay as they were.
press_export
keys_to "Export/Import Options" Return
choose_file "Export To File" "data.rpt"
keys_to "ERROR" Return
gone "ERROR"
cmp data.rpt want-data.rpt || fail "the export changed the report templates"

# An import from a FIFO that nobody writes is refused at once.
press_import
keys_to "Export/Import Options" Return
choose_file "Import From File" "nowriter.txt"
keys_to "Error" Return
gone "Error"

# SIGTERM ends the program within a few seconds with exit code 0.
end_by_sigterm() {
  local start code=0
  start=$(date +%s%N)
  kill -TERM "$1"
  for _ in $(seq 200); do kill -0 "$1" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$1" 2>/dev/null && fail "still running 10 s after SIGTERM"
  wait "$1" || code=$?
  [ "$code" -eq 0 ] || fail "exit code $code after SIGTERM"
  echo "ended $(( ($(date +%s%N) - start) / 1000000 )) ms after SIGTERM"
}
end_by_sigterm "$main"

python3 - <<'PY' || fail "the data file or the pick lists lack what was imported"
import struct, sys
exec(open("expected.py").read())
data = open("DATA.dat", "rb").read()
def stored(fields):
    fields = [f.encode("cp1252") for f in fields] + [b""] * (14 - len(fields))
    return b"".join(struct.pack("<H", len(f)) + f for f in fields)
imported = [["Zebra book", "Imported Author", "Imported Category"], ["Yellow tide", "Imported Author"],
            ["Café crème", "Zoë Ångström", "Poésie"]]
bad = [r[0] for r in ROWS + imported if stored(r) not in data]
lists = {"author.cmb": ["Imported Author", "Zoë Ångström"], "book.cmb": ["Imported Category", "Poésie"]}
for name, values in lists.items():
    text = open(name, "rb").read()
    bad += [name + ": " + v for v in values if struct.pack("<H", len(v.encode("cp1252"))) + v.encode("cp1252") not in text]
if bad:
    print("missing:", bad, file=sys.stderr)

    sys.exit(1)
PY

# A second run: SIGTERM while a 200 MB import is under its progress box adds nothing and
# leaves no file of its own.
python3 - <<'PY'
block = "".join("Huge title %d\tHuge Author\t\r\n" % i for i in range(100000)).encode()
with open("huge.txt", "wb") as f:
    for _ in range(200 * 1000 * 1000 // len(block) + 1):
        f.write(block)
PY
cp DATA.dat before.dat
ls -A >before.list
start_main_window "no main window in the second run"
press_import
keys_to "Export/Import Options" Return
choose_file "Import From File" "huge.txt"
timeout 30 xdotool search --sync --name '^Import$' >/dev/null || fail "no progress box during the import"
end_by_sigterm "$main"
cmp DATA.dat before.dat || fail "the catalogue changed after an import ended by SIGTERM"
ls -A | diff before.list - | grep -v 'DATA\.\$\$\$' | grep '^>' && fail "files left by the ended import"
echo "real program: exports match the independent writer, foreign files imported, own files and FIFOs refused, files right after SIGTERM, an import ended by SIGTERM leaves nothing"
