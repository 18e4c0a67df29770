#!/usr/bin/env python3
"""Draws the sensor pictures of the output pages into resources/pictures/.

Our own simple drawings: a housing per sensor kind, its sound face and a cable.
Run it after changing a drawing; the PNG files are committed.
"""
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "resources", "pictures")


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[(0, 0, 0, 0)] * w for _ in range(h)]

    def rect(self, x0, y0, x1, y1, c):
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                self.px[y][x] = c

    def ellipse(self, cx, cy, rx, ry, c):
        for y in range(max(0, cy - ry), min(self.h, cy + ry + 1)):
            for x in range(max(0, cx - rx), min(self.w, cx + rx + 1)):
                if ((x - cx) / max(rx, 1)) ** 2 + ((y - cy) / max(ry, 1)) ** 2 <= 1.0:
                    self.px[y][x] = c

    def line(self, x0, y0, x1, y1, c, width=2):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            x = x0 + (x1 - x0) * i // steps
            y = y0 + (y1 - y0) * i // steps
            self.rect(x - width // 2, y - width // 2, x + (width + 1) // 2, y + (width + 1) // 2, c)

    def png(self, path):
        raw = b"".join(b"\0" + b"".join(struct.pack("4B", *p) for p in row) for row in self.px)

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

        head = struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0)
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


BODY = (150, 156, 166, 255)
DARK = (60, 64, 72, 255)
FACE = (40, 40, 40, 255)
CABLE = (20, 20, 20, 255)
LED = (250, 200, 40, 255)


def cylinder(length, thread=False, colour=BODY):
    """A round housing seen from the side, the sound face to the right."""
    c = Canvas(70, 74)
    top, bottom = 26, 48
    x1 = 64
    x0 = x1 - length
    c.line(2, 60, x0 + 2, 40, CABLE, 3)
    c.rect(x0, top, x1, bottom, colour)
    if thread:
        for x in range(x0 + 2, x1 - 4, 4):
            c.rect(x, top, x + 1, bottom, DARK)
    c.rect(x0 + 4, top - 3, x0 + 10, bottom + 3, DARK)
    c.rect(x1 - 3, top + 2, x1 + 2, bottom - 2, FACE)
    c.ellipse(x0 + 14, top + 4, 2, 2, LED)
    return c


def block(w, h, colour=BODY, face_down=False):
    """A cuboid housing; the sound face at the right or at the bottom."""
    c = Canvas(70, 74)
    x0, y0 = (70 - w) // 2, (74 - h) // 2
    c.line(2, 70, x0 + 4, y0 + h - 4, CABLE, 3)
    c.rect(x0, y0, x0 + w, y0 + h, colour)
    c.rect(x0 + 2, y0 + 2, x0 + w - 2, y0 + 5, DARK)
    if face_down:
        c.rect(x0 + w // 4, y0 + h - 3, x0 + 3 * w // 4, y0 + h + 1, FACE)
    else:
        c.rect(x0 + w - 3, y0 + h // 4, x0 + w + 1, y0 + 3 * h // 4, FACE)
    c.ellipse(x0 + 6, y0 + 9, 2, 2, LED)
    return c


def fork(gap, colour=BODY):
    """A fork housing for the sheet and web sensors: two arms around a gap."""
    c = Canvas(180, 150)
    c.rect(20, 20, 40, 130, colour)
    c.rect(40, 20, 150, 20 + 30, colour)
    c.rect(40, 130 - 30, 150, 130, colour)
    c.rect(120, 50, 150, 50 + 4, FACE)
    c.rect(120, 96, 150, 100, FACE)
    c.line(5, 140, 22, 120, CABLE, 3)
    c.ellipse(30, 30, 3, 3, LED)
    c.rect(44, 75 - gap // 2, 46, 75 + gap // 2, DARK)
    return c


def sheet():
    """The web running through a fork: 90 x 16, moved by the beam animation."""
    c = Canvas(90, 16)
    c.rect(0, 4, 90, 12, (235, 235, 225, 255))
    c.line(0, 4, 89, 4, (120, 120, 110, 255), 1)
    c.line(0, 11, 89, 11, (120, 120, 110, 255), 1)
    return c


BEAM = (166, 202, 240, 255)


def beam():
    """The sound beam on the beam panel: 587 x 40, widening from the sensor face."""
    c = Canvas(587, 40)
    for x in range(587):
        half = min(19, 3 + x * 16 // 300)
        c.rect(x, 20 - half, x + 1, 20 + half, (BEAM[0], BEAM[1], BEAM[2], 110))
    c.line(0, 20, 586, 20, BEAM, 1)
    return c


def pulse(outward):
    """The pulse sprite, 32 x 40: arcs opening in the direction it travels."""
    c = Canvas(32, 40)
    colour = (20, 60, 160, 255) if outward else (160, 40, 40, 255)
    for r in (6, 11, 16):
        for y in range(20 - r, 20 + r + 1):
            dx = int((r * r - (y - 20) ** 2) ** 0.5)
            x = 8 + dx if outward else 23 - dx
            c.rect(x, y, x + 2, y + 1, colour)
    return c


def target():
    """The target at the measured distance: 40 x 40, a plate facing the sensor."""
    c = Canvas(40, 40)
    c.rect(14, 2, 26, 38, (90, 90, 96, 255))
    c.rect(14, 2, 16, 38, (40, 40, 44, 255))
    return c


def mounting():
    """The sensor picture beside the mounting-distance scroll bar: 40 x 24."""
    c = Canvas(40, 24)
    c.rect(4, 4, 36, 20, BODY)
    c.rect(4, 18, 36, 20, FACE)
    return c


def characteristic(w, h, rising):
    """An output characteristic over the web's cover: axes and a line."""
    c = Canvas(w, h)
    axis = (40, 40, 40, 255)
    c.line(4, h - 5, w - 4, h - 5, axis, 1)
    c.line(4, 4, 4, h - 5, axis, 1)
    y0, y1 = (h - 10, 8) if rising else (8, h - 10)
    c.line(8, y0, w - 8, y1, (20, 60, 160, 255), 2)
    return c


PICTURES = {
    "qel600": lambda: cylinder(60),
    "qel340": lambda: cylinder(48),
    "qel130": lambda: cylinder(36),
    "qel_600": lambda: cylinder(60, thread=True),
    "qel_340": lambda: cylinder(48, thread=True),
    "qel_130": lambda: cylinder(36, thread=True),
    "pym": lambda: block(30, 24),
    "pym_plus": lambda: block(34, 28, (120, 140, 170, 255)),
    "vrt_kurz": lambda: cylinder(26, thread=True, colour=(170, 160, 120, 255)),
    "yqs": lambda: block(40, 30, (110, 130, 150, 255)),
    "ssi": lambda: cylinder(44, colour=(120, 150, 120, 255)),
    "fyr": lambda: block(24, 44, (190, 120, 90, 255), face_down=True),
    "kibo": lambda: block(44, 34, (140, 150, 180, 255)),
    "rwm": lambda: cylinder(52, thread=True, colour=(130, 140, 160, 255)),
    "hov": lambda: block(50, 26, (160, 140, 170, 255), face_down=True),
    "zefa": lambda: cylinder(40, colour=(200, 180, 110, 255)),
    "nyl": lambda: fork(40),
    "snyl_30": lambda: fork(30, (120, 140, 170, 255)),
    "snyl_60": lambda: fork(60, (120, 140, 170, 255)),
    "nyl_sheet": sheet,
    "beam": beam,
    "spritehin": lambda: pulse(True),
    "spriteher": lambda: pulse(False),
    "target": target,
    "mounting": mounting,
    "nyl_steigend": lambda: characteristic(120, 120, True),
    "nyl_fallend": lambda: characteristic(120, 120, False),
    "snyl_steigend": lambda: characteristic(70, 70, True),
    "snyl_fallend": lambda: characteristic(70, 70, False),
}

if __name__ == "__main__":
    for name, draw in PICTURES.items():
        draw().png(os.path.join(OUT, name + ".png"))
