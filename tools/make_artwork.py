#!/usr/bin/python3
"""Draws the program's own artwork into resources/.

Writes ravelock.ico (the Windows icon group: 48, 32, 16 px at 8 bits per
pixel, then 256, 48, 32, 16 px at 32 bits per pixel), ravelock.png (the
256 px image) and DonatePayPal.png (the About window's donation picture).
The outputs are committed, so only whoever changes the artwork needs Pillow
(Debian: python3-pil) and the DejaVu fonts (fonts-dejavu-core).

Usage: tools/make_artwork.py [RESOURCES_DIR]
"""

import io
import struct
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

TILE_TOP = (44, 91, 214)
TILE_BOTTOM = (26, 53, 128)
SHACKLE = (236, 240, 250)
BODY = (128, 255, 128)  # the "Update Repository" button's green
BODY_EDGE = (40, 140, 70)
GLYPH = TILE_BOTTOM

DONATE_TOP = (156, 245, 156)
DONATE_BOTTOM = (46, 170, 80)
DONATE_EDGE = (24, 100, 48)
DONATE_TEXT = (255, 255, 255)
DONATE_SHADOW = (16, 70, 32)
HEART = (255, 90, 120)

BOLD_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
SUPERSAMPLING = 8

# (size, bits per pixel) in the order the icon group lists its images.
ICON_IMAGES = [(48, 8), (32, 8), (16, 8), (256, 32), (48, 32), (32, 32), (16, 32)]


def vertical_gradient(size, top, bottom):
    width, height = size
    column = Image.new("RGBA", (1, height))
    for y in range(height):
        t = y / max(height - 1, 1)
        column.putpixel((0, y), tuple(round(a + (b - a) * t) for a, b in zip(top, bottom)) + (255,))
    return column.resize((width, height))


def paste_rounded(canvas, box, radius, top, bottom):
    """Fills a rounded rectangle with a top-to-bottom gradient."""
    mask = Image.new("L", canvas.size, 0)
    ImageDraw.Draw(mask).rounded_rectangle(box, radius=radius, fill=255)
    canvas.paste(vertical_gradient(canvas.size, top, bottom), (0, 0), mask)


def draw_icon(size):
    """A padlock whose body carries a branch glyph, on a blue tile.

    Small sizes drop the glyph's detail and thicken the strokes so that the
    padlock still reads at 16 px."""
    side = size * SUPERSAMPLING
    u = lambda *values: [round(v * side) for v in values]
    image = Image.new("RGBA", (side, side), (0, 0, 0, 0))
    paste_rounded(image, u(0.03, 0.03, 0.97, 0.97), round(0.18 * side), TILE_TOP, TILE_BOTTOM)
    draw = ImageDraw.Draw(image)

    shackle_width = 0.11 if size <= 16 else 0.085
    draw.rounded_rectangle(u(0.29, 0.13, 0.71, 0.66), radius=round(0.21 * side),
                           outline=SHACKLE, width=round(shackle_width * side))
    draw.rounded_rectangle(u(0.19, 0.44, 0.81, 0.87), radius=round(0.07 * side),
                           fill=BODY, outline=BODY_EDGE, width=max(round(0.02 * side), 1))

    if size <= 16:
        draw.ellipse(u(0.43, 0.55, 0.57, 0.69), fill=GLYPH)
        draw.rectangle(u(0.47, 0.62, 0.53, 0.78), fill=GLYPH)
        return image.resize((size, size), Image.LANCZOS)

    stroke = round((0.05 if size <= 32 else 0.038) * side)
    dot = 0.06 if size <= 32 else 0.05
    trunk_x, branch_x = 0.41, 0.60
    draw.line(u(trunk_x, 0.54, trunk_x, 0.77), fill=GLYPH, width=stroke)
    draw.line(u(branch_x, 0.58, branch_x, 0.63, trunk_x, 0.71), fill=GLYPH, width=stroke, joint="curve")
    for x, y in ((trunk_x, 0.54), (trunk_x, 0.77), (branch_x, 0.57)):
        draw.ellipse(u(x - dot, y - dot, x + dot, y + dot), fill=GLYPH)
    return image.resize((size, size), Image.LANCZOS)


def and_mask(image):
    """The 1-bit mask that Windows ANDs with the screen: 1 where transparent."""
    width, height = image.size
    row_bytes = ((width + 31) // 32) * 4
    alpha = image.getchannel("A")
    rows = []
    for y in reversed(range(height)):
        bits = bytearray(row_bytes)
        for x in range(width):
            if alpha.getpixel((x, y)) < 128:
                bits[x // 8] |= 0x80 >> (x % 8)
        rows.append(bytes(bits))
    return b"".join(rows)


def bitmap_header(size, bits, colours_used, image_bytes):
    # The height counts the colour bitmap and the mask together.
    return struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, bits, 0, image_bytes, 0, 0, colours_used, 0)


def bitmap_8bit(image):
    """Palette image: index 0 is black for the transparent pixels, so that the
    mask alone decides what shows through."""
    size = image.width
    opaque = image.getchannel("A").point(lambda a: 255 if a >= 128 else 0)
    indexed = image.convert("RGB").quantize(colors=255, method=Image.MEDIANCUT)
    palette = [(0, 0, 0)] + [tuple(indexed.getpalette()[i * 3:i * 3 + 3]) for i in range(255)]
    row_bytes = (size + 3) // 4 * 4
    rows = []
    for y in reversed(range(size)):
        row = bytearray(row_bytes)
        for x in range(size):
            if opaque.getpixel((x, y)):
                row[x] = indexed.getpixel((x, y)) + 1
        rows.append(bytes(row))
    mask = and_mask(image)
    pixels = b"".join(rows)
    colour_table = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    return bitmap_header(size, 8, 256, len(pixels) + len(mask)) + colour_table + pixels + mask


def bitmap_32bit(image):
    size = image.width
    rows = []
    for y in reversed(range(size)):
        rows.append(b"".join(struct.pack("<BBBB", b, g, r, a)
                             for r, g, b, a in (image.getpixel((x, y)) for x in range(size))))
    pixels = b"".join(rows)
    mask = and_mask(image)
    return bitmap_header(size, 32, 0, len(pixels) + len(mask)) + pixels + mask


def png_bytes(image):
    buffer = io.BytesIO()
    image.save(buffer, "PNG", optimize=True)
    return buffer.getvalue()


def icon_file(images):
    """ICONDIR, one ICONDIRENTRY per image, then the images. The 256 px image
    is stored as PNG, as Windows expects for that size."""
    entries = []
    blobs = []
    offset = 6 + 16 * len(images)
    for (size, bits), image in images:
        if size == 256:
            blob = png_bytes(image)
        elif bits == 8:
            blob = bitmap_8bit(image)
        else:
            blob = bitmap_32bit(image)
        side = 0 if size == 256 else size
        entries.append(struct.pack("<BBBBHHII", side, side, 0, 0, 1, bits, len(blob), offset))
        blobs.append(blob)
        offset += len(blob)
    return struct.pack("<HHH", 0, 1, len(images)) + b"".join(entries) + b"".join(blobs)


def draw_heart(draw, centre_x, centre_y, radius, colour):
    left_lobe = (centre_x - 2 * radius, centre_y - radius, centre_x, centre_y + radius)
    right_lobe = (centre_x, centre_y - radius, centre_x + 2 * radius, centre_y + radius)
    draw.ellipse(left_lobe, fill=colour)
    draw.ellipse(right_lobe, fill=colour)
    # The triangle's sides touch both lobes at 45 degrees.
    draw.polygon([(centre_x - 1.707 * radius, centre_y + 0.707 * radius),
                  (centre_x, centre_y),
                  (centre_x + 1.707 * radius, centre_y + 0.707 * radius),
                  (centre_x, centre_y + 2.414 * radius)], fill=colour)


def draw_donate_button(width=380, height=210):
    """A green rounded button with a heart and the word "Donate"."""
    scale = 4
    w, h = width * scale, height * scale
    image = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    edge = 6 * scale
    radius = 48 * scale
    ImageDraw.Draw(image).rounded_rectangle((edge, edge, w - edge, h - edge), radius=radius, fill=DONATE_EDGE)
    inset = edge + 7 * scale
    paste_rounded(image, (inset, inset, w - inset, h - inset), radius - 7 * scale, DONATE_TOP, DONATE_BOTTOM)

    draw = ImageDraw.Draw(image)
    font = ImageFont.truetype(BOLD_FONT, 52 * scale)
    text = "Donate"
    left, top, right, bottom = draw.textbbox((0, 0), text, font=font)
    heart_radius = 14 * scale
    gap = 16 * scale
    total = 4 * heart_radius + gap + (right - left)
    x = (w - total) / 2
    text_y = (h - (bottom - top)) / 2 - top
    draw_heart(draw, x + 2 * heart_radius, h / 2 - 0.8 * heart_radius, heart_radius, HEART)
    text_x = x + 4 * heart_radius + gap - left
    shadow = 2 * scale
    draw.text((text_x + shadow, text_y + shadow), text, font=font, fill=DONATE_SHADOW)
    draw.text((text_x, text_y), text, font=font, fill=DONATE_TEXT)
    return image.resize((width, height), Image.LANCZOS)


def main():
    target = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "resources"
    drawn = {size: draw_icon(size) for size in {size for size, _ in ICON_IMAGES}}
    (target / "ravelock.ico").write_bytes(icon_file([(entry, drawn[entry[0]]) for entry in ICON_IMAGES]))
    (target / "ravelock.png").write_bytes(png_bytes(drawn[256]))
    draw_donate_button().save(target / "DonatePayPal.png", optimize=True)


if __name__ == "__main__":
    main()
