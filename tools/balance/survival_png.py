"""The survival curve as a PNG: the share of runs still alive at the start of each round,
one line per group of runs. Drawn here with the standard library alone (zlib for the PNG),
with a small pixel font for the axes, their labels and the legend."""

import struct
import zlib

# 5 x 7 glyphs, one string of 7 rows per character, '#' for a lit pixel.
_FONT = {
    " ": ".....|.....|.....|.....|.....|.....|.....",
    "0": ".###.|#...#|#..##|#.#.#|##..#|#...#|.###.",
    "1": "..#..|.##..|..#..|..#..|..#..|..#..|.###.",
    "2": ".###.|#...#|....#|...#.|..#..|.#...|#####",
    "3": "####.|....#|....#|.###.|....#|....#|####.",
    "4": "...#.|..##.|.#.#.|#..#.|#####|...#.|...#.",
    "5": "#####|#....|####.|....#|....#|#...#|.###.",
    "6": ".###.|#....|#....|####.|#...#|#...#|.###.",
    "7": "#####|....#|...#.|..#..|.#...|.#...|.#...",
    "8": ".###.|#...#|#...#|.###.|#...#|#...#|.###.",
    "9": ".###.|#...#|#...#|.####|....#|....#|.###.",
    "A": ".###.|#...#|#...#|#####|#...#|#...#|#...#",
    "B": "####.|#...#|#...#|####.|#...#|#...#|####.",
    "C": ".###.|#...#|#....|#....|#....|#...#|.###.",
    "D": "####.|#...#|#...#|#...#|#...#|#...#|####.",
    "E": "#####|#....|#....|####.|#....|#....|#####",
    "F": "#####|#....|#....|####.|#....|#....|#....",
    "G": ".###.|#...#|#....|#.###|#...#|#...#|.####",
    "H": "#...#|#...#|#...#|#####|#...#|#...#|#...#",
    "I": ".###.|..#..|..#..|..#..|..#..|..#..|.###.",
    "J": "..###|...#.|...#.|...#.|...#.|#..#.|.##..",
    "K": "#...#|#..#.|#.#..|##...|#.#..|#..#.|#...#",
    "L": "#....|#....|#....|#....|#....|#....|#####",
    "M": "#...#|##.##|#.#.#|#.#.#|#...#|#...#|#...#",
    "N": "#...#|#...#|##..#|#.#.#|#..##|#...#|#...#",
    "O": ".###.|#...#|#...#|#...#|#...#|#...#|.###.",
    "P": "####.|#...#|#...#|####.|#....|#....|#....",
    "Q": ".###.|#...#|#...#|#...#|#.#.#|#..#.|.##.#",
    "R": "####.|#...#|#...#|####.|#.#..|#..#.|#...#",
    "S": ".####|#....|#....|.###.|....#|....#|####.",
    "T": "#####|..#..|..#..|..#..|..#..|..#..|..#..",
    "U": "#...#|#...#|#...#|#...#|#...#|#...#|.###.",
    "V": "#...#|#...#|#...#|#...#|#...#|.#.#.|..#..",
    "W": "#...#|#...#|#...#|#.#.#|#.#.#|#.#.#|.#.#.",
    "X": "#...#|#...#|.#.#.|..#..|.#.#.|#...#|#...#",
    "Y": "#...#|#...#|.#.#.|..#..|..#..|..#..|..#..",
    "Z": "#####|....#|...#.|..#..|.#...|#....|#####",
    "%": "##...|##..#|...#.|..#..|.#...|#..##|...##",
    ",": ".....|.....|.....|.....|.##..|..#..|.#...",
    ".": ".....|.....|.....|.....|.....|.##..|.##..",
    "-": ".....|.....|.....|#####|.....|.....|.....",
    "(": "...#.|..#..|.#...|.#...|.#...|..#..|...#.",
    ")": ".#...|..#..|...#.|...#.|...#.|..#..|.#...",
    "/": ".....|....#|...#.|..#..|.#...|#....|.....",
    ":": ".....|.##..|.##..|.....|.##..|.##..|.....",
}

WHITE = (255, 255, 255)
BLACK = (20, 20, 20)
GRID = (225, 225, 225)
# Four lines that stay apart for colour-blind eyes too (blue, orange, green, purple).
LINE_COLOURS = [(0, 90, 181), (230, 120, 0), (0, 150, 80), (150, 50, 160)]


class Canvas:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.pixels = bytearray(WHITE * (width * height))

    def dot(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            i = (y * self.width + x) * 3
            self.pixels[i : i + 3] = bytes(colour)

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(min(y0, y1), max(y0, y1) + 1):
            for x in range(min(x0, x1), max(x0, x1) + 1):
                self.dot(x, y, colour)

    def line(self, x0, y0, x1, y1, colour, thickness=1):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        half = thickness // 2
        for s in range(steps + 1):
            x = round(x0 + (x1 - x0) * s / steps)
            y = round(y0 + (y1 - y0) * s / steps)
            self.rect(x - half, y - half, x - half + thickness - 1, y - half + thickness - 1, colour)

    def text(self, x, y, words, colour=BLACK, scale=2):
        for ch in words.upper():
            rows = _FONT.get(ch, _FONT[" "]).split("|")
            for r, row in enumerate(rows):
                for c, lit in enumerate(row):
                    if lit == "#":
                        self.rect(x + c * scale, y + r * scale, x + c * scale + scale - 1,
                                  y + r * scale + scale - 1, colour)
            x += 6 * scale

    def vertical_text(self, x, y, words, colour=BLACK, scale=2):
        """Reads bottom to top, starting at (x, y)."""
        for ch in words.upper():
            rows = _FONT.get(ch, _FONT[" "]).split("|")
            for r, row in enumerate(rows):
                for c, lit in enumerate(row):
                    if lit == "#":
                        px, py = x + r * scale, y - c * scale
                        self.rect(px, py - scale + 1, px + scale - 1, py, colour)
            y -= 6 * scale

    def png(self):
        raw = b"".join(
            b"\x00" + bytes(self.pixels[y * self.width * 3 : (y + 1) * self.width * 3])
            for y in range(self.height)
        )

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def text_width(words, scale=2):
    return len(words) * 6 * scale


def survival_png(curves, last_round, title):
    """curves: list of (label, [share alive at the start of round r for r = 1..last_round])."""
    width, height = 960, 600
    left, right, top, bottom = 110, 30, 60, 130
    c = Canvas(width, height)
    plot_w, plot_h = width - left - right, height - top - bottom

    def px(round_number):
        return left + round((round_number - 1) * plot_w / max(last_round - 1, 1))

    def py(share):
        return top + plot_h - round(share * plot_h)

    for pct in range(0, 101, 20):
        y = py(pct / 100)
        c.line(left, y, left + plot_w, y, GRID)
        label = f"{pct}%"
        c.text(left - 10 - text_width(label), y - 7, label)
    tick = 10 if last_round > 30 else 5
    for r in [1] + list(range(tick, last_round + 1, tick)):
        x = px(r)
        c.line(x, top, x, top + plot_h, GRID)
        c.line(x, top + plot_h, x, top + plot_h + 5, BLACK)
        c.text(x - text_width(str(r)) // 2, top + plot_h + 10, str(r))
    c.line(left, top, left, top + plot_h, BLACK, 2)
    c.line(left, top + plot_h, left + plot_w, top + plot_h, BLACK, 2)

    c.text((width - text_width(title, 3)) // 2, 16, title, scale=3)
    x_label = "ROUND"
    c.text(left + (plot_w - text_width(x_label)) // 2, top + plot_h + 36, x_label)
    y_label = "RUNS ALIVE AT THE START OF THE ROUND"
    c.vertical_text(14, top + (plot_h + text_width(y_label)) // 2, y_label)

    for (label, shares), colour in zip(curves, LINE_COLOURS):
        points = [(px(r + 1), py(s)) for r, s in enumerate(shares)]
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            # A step: the share holds through a round and drops at the next one's start.
            c.line(x0, y0, x1, y0, colour, 3)
            c.line(x1, y0, x1, y1, colour, 3)

    # The legend: two entries a row under the axis, clear of every curve.
    entries = [(label, colour) for (label, _), colour in zip(curves, LINE_COLOURS)]
    column = 40 + max((text_width(label) for label, _ in entries), default=0) + 40
    x0 = left + (plot_w - 2 * column) // 2
    for i, (label, colour) in enumerate(entries):
        x = x0 + (i % 2) * column
        y = top + plot_h + 62 + (i // 2) * 24
        c.rect(x, y + 5, x + 30, y + 8, colour)
        c.text(x + 40, y, label)
    return c.png()
