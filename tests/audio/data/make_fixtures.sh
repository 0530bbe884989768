#!/bin/sh
# Makes the files of this folder with SoX, so that the tests hear what another encoder has written.
set -e
cd "$(dirname "$0")"

sox -D -n -r 8000 -b 16 -c 1 tone.wav synth 0.4 sine 500 vol 0.2
for format in aiff caf mp3 ogg; do
    sox -D tone.wav tone.$format
done

# Not allowed as effects.
sox -D tone.wav -B big_endian.wav trim 0 0.01
sox -D tone.wav -b 24 deep.wav trim 0 0.01
sox -D tone.wav -c 6 surround.wav trim 0 0.01

# What the recorder has to make of tone.wav: twice as loud, at 5.15 kbit/s.
sox -D tone.wav -t amr-nb -C 1 recorded.amr vol 2

# At 12.2 kbit/s, with silence descriptors and empty frames after the tone.
sox -D tone.wav -t amr-nb -C 7 foreign.amr pad 0 0.6
