"""Writes every character that the given source files can show: characters outside ASCII
written as they are, and those written as \\u, \\U or \\x (UTF-8 bytes) escapes.

usage: FontCharacters.py OUT SOURCE...
"""
import re
import sys

ESCAPE = re.compile(r"\\u([0-9a-fA-F]{4})|\\U([0-9a-fA-F]{8})|((?:\\x[0-9a-fA-F]{2})+)")


def characters(text):
    found = {c for c in text if ord(c) > 0x7E}
    for short, long, hex_bytes in ESCAPE.findall(text):
        if short or long:
            found.add(chr(int(short or long, 16)))
        else:
            raw = bytes(int(h, 16) for h in hex_bytes.split("\\x")[1:])
            found.update(c for c in raw.decode("utf-8", "ignore") if ord(c) > 0x7E)
    return found


def main():
    found = set()
    for path in sys.argv[2:]:
        with open(path, encoding="utf-8", errors="ignore") as f:
            found |= characters(f.read())
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        out.write("".join(sorted(found)))


main()
