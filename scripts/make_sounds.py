#!/usr/bin/env python3
"""Writes the game's sound clips into assets/Audio/ as 22050 Hz mono 16-bit PCM WAV files.

Every clip is synthesised from a fixed recipe (noise comes from a seeded generator), so running
the script again rewrites byte-identical files. Music clips are whole bars long and every note
ends inside the loop, so they loop without a click.

    python3 scripts/make_sounds.py [output folder]
"""
import math
import os
import struct
import sys
import wave

RATE = 22050


class Noise:
    """A small linear congruential generator: the same numbers on every Python."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 2147483648.0 - 1.0


def frames(seconds):
    return int(round(seconds * RATE))


def silence(seconds):
    return [0.0] * frames(seconds)


def envelope(i, n, attack=0.005, release=0.05):
    """Linear attack and release, in seconds, over a note of n frames."""
    t = i / RATE
    left = (n - i) / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    r = min(1.0, left / release) if release > 0 else 1.0
    return min(a, r)


def tone(freq_start, freq_end, seconds, shape="sine", volume=0.5, attack=0.005, release=0.05, decay=0.0):
    """A tone gliding exponentially from freq_start to freq_end; decay is an exponential rate."""
    n = frames(seconds)
    out = []
    phase = 0.0
    for i in range(n):
        k = i / max(1, n - 1)
        f = freq_start * (freq_end / freq_start) ** k
        phase += f / RATE
        p = phase % 1.0
        if shape == "sine":
            v = math.sin(2 * math.pi * p)
        elif shape == "square":
            v = 1.0 if p < 0.5 else -1.0
        elif shape == "triangle":
            v = 4 * p - 1 if p < 0.5 else 3 - 4 * p
        else:  # saw
            v = 2 * p - 1
        g = envelope(i, n, attack, release) * math.exp(-decay * i / RATE)
        out.append(v * g * volume)
    return out


def noise(seconds, seed, volume=0.5, decay=8.0, smooth=0.0, attack=0.002, release=0.02):
    """Decaying noise; smooth in [0, 1) low-passes it (a duller thud)."""
    gen = Noise(seed)
    n = frames(seconds)
    out = []
    last = 0.0
    for i in range(n):
        last = smooth * last + (1 - smooth) * gen.next()
        out.append(last * volume * envelope(i, n, attack, release) * math.exp(-decay * i / RATE))
    return out


def mix(*parts):
    n = max(len(p) for p in parts)
    out = [0.0] * n
    for p in parts:
        for i, v in enumerate(p):
            out[i] += v
    return out


def concat(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def place(buffer, part, at_seconds):
    start = frames(at_seconds)
    for i, v in enumerate(part):
        if start + i < len(buffer):
            buffer[start + i] += v


def note(name):
    """Frequency of a note name like "A4" or "C#3"."""
    names = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3, "G": -2, "G#": -1,
             "A": 0, "A#": 1, "B": 2}
    pitch, octave = name[:-1], int(name[-1])
    return 440.0 * 2 ** ((names[pitch] + 12 * (octave - 4)) / 12)


def music(bpm, bars, chords, melody, seed, bass_shape, lead_shape):
    """Four beats per bar; chords: one root per bar; melody: (beat, note, beats) triples."""
    beat = 60.0 / bpm
    total = silence(bars * 4 * beat)
    for bar, root in enumerate(chords):
        for b in range(4):
            at = (bar * 4 + b) * beat
            place(total, tone(note(root), note(root), beat * 0.9, bass_shape, 0.22, 0.01, 0.06), at)
            # Off-beat hat.
            place(total, noise(0.05, seed + bar * 4 + b, 0.08, 60.0), at + beat / 2)
        place(total, noise(0.12, seed + 1000 + bar, 0.18, 30.0, 0.6), bar * 4 * beat)
    for start, name, length in melody:
        place(total, tone(note(name), note(name), length * beat * 0.95, lead_shape, 0.16, 0.01, 0.08), start * beat)
    return total


def clips():
    c = {}
    c["hit"] = mix(noise(0.18, 11, 0.7, 25.0, 0.3), tone(180, 60, 0.18, "sine", 0.5, 0.002, 0.03, 12.0))
    c["punch"] = mix(noise(0.22, 23, 0.6, 18.0, 0.7), tone(140, 45, 0.22, "sine", 0.7, 0.002, 0.04, 10.0))
    c["kick"] = mix(noise(0.30, 37, 0.5, 12.0, 0.8), tone(110, 35, 0.30, "triangle", 0.8, 0.002, 0.05, 7.0))
    c["coin"] = concat(tone(988, 988, 0.07, "square", 0.25, 0.002, 0.01),
                       tone(1319, 1319, 0.25, "square", 0.25, 0.002, 0.15, 6.0))
    c["click"] = tone(1800, 1200, 0.04, "sine", 0.5, 0.001, 0.02, 40.0)
    c["win"] = concat(*[tone(note(n), note(n), d, "triangle", 0.4, 0.005, 0.04)
                        for n, d in (("C5", 0.12), ("E5", 0.12), ("G5", 0.12), ("C6", 0.45))])
    c["lose"] = concat(*[tone(note(n), note(n) * 0.97, d, "saw", 0.3, 0.005, 0.06)
                         for n, d in (("G4", 0.2), ("F#4", 0.2), ("F4", 0.2), ("E4", 0.6))])
    # The field: a block taking a hit, a ball of a shot touching a wall, a shot leaving the launcher.
    c["block_hit"] = mix(tone(900, 520, 0.09, "triangle", 0.45, 0.001, 0.03, 30.0), noise(0.06, 71, 0.25, 60.0, 0.4))
    c["wall"] = mix(noise(0.07, 83, 0.35, 45.0, 0.75), tone(260, 180, 0.07, "sine", 0.3, 0.001, 0.03, 35.0))
    c["shot"] = mix(tone(520, 140, 0.16, "sine", 0.55, 0.002, 0.05, 14.0), noise(0.1, 97, 0.3, 35.0, 0.5))
    c["laser"] = tone(2200, 300, 0.28, "square", 0.25, 0.002, 0.05, 3.0)
    c["teleport"] = mix(tone(300, 2400, 0.5, "sine", 0.35, 0.01, 0.1), noise(0.5, 51, 0.1, 3.0, 0.2))
    c["poof"] = mix(noise(0.25, 61, 0.45, 10.0, 0.85, 0.02, 0.08), tone(420, 160, 0.25, "sine", 0.25, 0.01, 0.08, 6.0))
    c["upgrade"] = concat(*[tone(note(n), note(n), d, "square", 0.22, 0.003, 0.03)
                            for n, d in (("G4", 0.07), ("C5", 0.07), ("E5", 0.07), ("G5", 0.22))])
    c["music_menu"] = music(96, 2, ["C3", "A2"],
                            [(0, "E4", 1), (1, "G4", 1), (2, "C5", 2), (4, "A4", 1), (5, "C5", 1), (6, "E5", 2)],
                            700, "triangle", "sine")
    c["music_battle"] = music(140, 4, ["A2", "F2", "C3", "G2"],
                              [(b, n, 0.5) for b, n in zip([x * 0.5 for x in range(32)],
                                                           ["A4", "C5", "E5", "C5"] * 2 + ["F4", "A4", "C5", "A4"] * 2 +
                                                           ["C5", "E5", "G5", "E5"] * 2 + ["G4", "B4", "D5", "B4"] * 2)],
                              900, "saw", "square")
    return c


def write(path, samples):
    peak = max(1e-9, max(abs(v) for v in samples))
    scale = min(1.0, 0.95 / peak)
    data = b"".join(struct.pack("<h", max(-32768, min(32767, int(round(v * scale * 32767))))) for v in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets", "Audio")
    os.makedirs(out, exist_ok=True)
    total = 0
    for name, samples in clips().items():
        path = os.path.join(out, name + ".wav")
        write(path, samples)
        size = os.path.getsize(path)
        total += size
        print(f"{name}.wav  {len(samples) / RATE:5.2f} s  {size // 1024} KB")
    print(f"total {total // 1024} KB")


if __name__ == "__main__":
    main()
