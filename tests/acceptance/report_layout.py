#!/usr/bin/env python3
"""Independent layout of the reports the acceptance test prints, from the rules alone.

report_layout.py catalog N          the rows report of make_catalog N with every field
report_layout.py record N TITLE     the single-record report of the record of that title
report_layout.py summary N          the summary of make_catalog N by author as a text file
report_layout.py templates FILE     the names in a data.rpt, one a line
"""
import struct
import sys

NAMES = ["Title", "Author", "Subject", "Co-Authors", "Edition #", "Pages #", "ISBN #", "Year",
         "Publisher", "Copyright", "Catalog #", "Location", "Notes", "Important"]
AUTHORS = ["Tolstoy", "Austen", "Borges", "Calvino", "Dickens"]
CATEGORIES = ["Fiction", "Poetry", "History", "Science"]


def records(n):
    """The records make_catalog writes, in creation order: fourteen fields each."""
    out = []
    for i in range(n):
        fields = [""] * 14
        fields[0] = chr(ord("A") + (i * 7) % 26) + "title " + str(i)
        fields[1] = AUTHORS[i % 5]
        fields[2] = CATEGORIES[i % 4]
        fields[8] = "Publisher " + str(i % 3)
        out.append(fields)
    return out


def folded(text):
    return bytes(c - 32 if 97 <= c <= 122 else c for c in text.encode("cp1252"))


def value_lines(value, indent):
    # Every value of these catalogues fits one line of the page.
    return [" " * indent + value] if value else [" "]


def catalogue_report(n):
    ordered = sorted(enumerate(records(n)), key=lambda r: (folded(r[1][0]), r[0]))
    lines = []
    for _, fields in ordered:
        for name, value in zip(NAMES, fields):
            lines.append(name)
            lines += value_lines(value, 3)
        lines.append(" ")
    return lines


def record_report(fields):
    lines = []
    for name, value in zip(NAMES, fields):
        lines.append(name)
        lines += value_lines(value, 3)
    return lines


def cell(text, width):
    return text + (" " * (width - len(text)) if len(text) < width else " ")


def summary_report(n):
    counts = {}
    for fields in records(n):
        counts[fields[1] or "Unknown"] = counts.get(fields[1] or "Unknown", 0) + 1
    total = sum(counts.values())
    lines = [cell("Authors", 24) + cell("Count", 12) + cell("Percent", 12)]
    for name in sorted(counts, key=lambda v: v.encode("cp1252")):
        tenths = (counts[name] * 1000 * 2 + total) // (2 * total)  # halves up
        percent = "%4s" % ("%d.%d" % divmod(tenths, 10))
        lines.append(cell(name, 24) + cell(str(counts[name]), 12) + cell(percent, 12))
    lines.append(cell(" ", 24))
    lines.append(cell(" " * 12 + "Totals:", 24) + cell(str(total), 12) + cell("100.0%", 12))
    return lines


def template_names(path):
    data = open(path, "rb").read()
    count, _capacity, _step = struct.unpack_from("<hhh", data, 0)
    at, names = 6, []
    for _ in range(count):
        tag, length = struct.unpack_from("<HH", data, at)
        assert tag == 8990, "type tag %d" % tag
        at += 4
        names.append(data[at:at + length].decode("cp1252"))
        at += length + 40 + 2 + 2 + 50
    assert data[at] == 0 and at + 1 == len(data), "duplicates byte and end"
    return names


def main():
    if sys.argv[1] == "catalog":
        out = catalogue_report(int(sys.argv[2]))
    elif sys.argv[1] == "record":
        matching = [r for r in records(int(sys.argv[2])) if r[0] == sys.argv[3]]
        if len(matching) != 1:
            sys.exit("no record titled %r" % sys.argv[3])
        out = record_report(matching[0])
    elif sys.argv[1] == "summary":
        out = summary_report(int(sys.argv[2]))
    else:
        sys.stdout.write("".join(name + "\n" for name in template_names(sys.argv[2])))
        return
    sys.stdout.buffer.write("".join(line + "\r\n" for line in out).encode("cp1252"))


main()
