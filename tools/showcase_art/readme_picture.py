"""Makes docs/showcase.png, the README's picture: nine screens of the showcase, each as the optimised client
(./dev build) draws it at 360 x 240 after some frames, on a white ground. Run it with python3."""
import os
import pathlib
import struct
import subprocess
import sys
import tempfile
import zlib

from canvas import Canvas

ROOT = pathlib.Path(__file__).resolve().parents[2]
WIDTH, HEIGHT, GAP, BORDER, COLUMNS = 360, 240, 4, 2, 3

# The screen (None for the front menu) and the frames after which it is pictured, row by row.
SCREENS = [
    (None, 30), ("armatures", 45), ("controls", 60),
    ("tilemaps", 60), ("grids", 60), ("widgets", 60),
    ("particles", 40), ("text", 60), ("physics", 30),
]


def read_png(path):
    """The rows of (r, g, b, a) of an 8-bit RGB or RGBA PNG, as the client writes them."""
    data = path.read_bytes()
    position, packed = 8, b""
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour not in (2, 6):
                sys.exit(f"{path}: not an 8-bit RGB or RGBA picture")
        elif kind == b"IDAT":
            packed += body
        position += 12 + length
    channels = 4 if colour == 6 else 3
    stride, raw = width * channels, zlib.decompress(packed)
    rows, above = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        method, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up, corner = above[i], above[i - channels] if i >= channels else 0
            guess = (0, left, up, (left + up) // 2, paeth(left, up, corner))[method]
            line[i] = (line[i] + guess) & 255
        rows.append([(*line[x:x + 3], 255) for x in range(0, stride, channels)])
        above = line
    return rows


def paeth(left, up, corner):
    estimate = left + up - corner
    distances = abs(estimate - left), abs(estimate - up), abs(estimate - corner)
    return left if distances[0] <= min(distances[1:]) else up if distances[1] <= distances[2] else corner


def screenshot(screen, frames, folder):
    path = pathlib.Path(folder) / f"{screen or 'front'}.png"
    environment = {key: value for key, value in os.environ.items() if key != "SHOWCASE_SCREEN"}
    environment.update({"LP_NUM_THREADS": "0", **({"SHOWCASE_SCREEN": screen} if screen else {})})
    # Held upright, as the phone is, and turned to landscape by the showcase.
    subprocess.run([ROOT / "build" / "curtaincall", "--headless", "--fixed-step", "--frames", str(frames),
                    "--size", f"{HEIGHT}x{WIDTH}", "--documents", folder, "--screenshot", path,
                    ROOT / "examples" / "showcase"],
                   env=environment, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return read_png(path)


def main():
    rows = (len(SCREENS) + COLUMNS - 1) // COLUMNS
    picture = Canvas(2 * BORDER + COLUMNS * WIDTH + (COLUMNS - 1) * GAP, 2 * BORDER + rows * HEIGHT + (rows - 1) * GAP)
    picture.pixels = [[(255, 255, 255, 255)] * picture.width for _ in range(picture.height)]
    with tempfile.TemporaryDirectory() as folder:
        for index, (screen, frames) in enumerate(SCREENS):
            left = BORDER + index % COLUMNS * (WIDTH + GAP)
            top = BORDER + index // COLUMNS * (HEIGHT + GAP)
            for y, line in enumerate(screenshot(screen, frames, folder)):
                picture.pixels[top + y][left:left + WIDTH] = line
    (ROOT / "docs" / "showcase.png").write_bytes(picture.png())


main()
