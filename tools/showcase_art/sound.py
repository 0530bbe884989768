"""A chime for each key of an octave, and a short tune that loops."""
import io
import math
import struct
import wave

from canvas import write

RATE = 8000
MAJOR_SCALE = [0, 2, 4, 5, 7, 9, 11, 12]
TUNE = [0, 7, 12, 16, -3, 4, 9, 12, -7, 0, 5, 9, -5, 2, 7, 11]


def chime(semitones, seconds, volume):
    """Counted from middle C. It dies away to nothing, so that notes join without a click."""
    hertz = 261.63 * 2 ** (semitones / 12)
    for index in range(int(seconds * RATE)):
        time = index / RATE
        angle = 2 * math.pi * hertz * time
        envelope = min(time / 0.005, 1) * (1 - time / seconds) ** 2
        yield volume * envelope * (math.sin(angle) + 0.3 * math.sin(2 * angle))


def save(name, samples):
    content = io.BytesIO()
    with wave.open(content, "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(b"".join(struct.pack("<h", round(32767 * sample)) for sample in samples))
    write(name, content.getvalue())


for key, semitones in enumerate(MAJOR_SCALE, 1):
    save(f"sound/key{key}.wav", chime(12 + semitones, 0.4, 0.5))
save("sound/tune.wav", (sample for semitones in TUNE for sample in chime(semitones, 0.22, 0.3)))
