#!/usr/bin/env python3
"""Writes the name lists of the rivals into assets/Kestrune/Names/ in the tagged binary JSON form.

Each file holds one tree: {"content": {"names": [ ... ]}}, every entry a plain text (tag 3). The
lists are built from fixed word tables with a fixed-seed generator, so running the script again
rewrites byte-identical files.

    python3 scripts/make_names.py [output folder]
"""
import os
import struct
import sys

FIRST = """Ada Aiko Alba Alex Ali Amir Ana Andre Anya Arlo Asha Ayla Bea Ben Bianca Bo Cai Cami Cleo
Dani Dara Dev Diego Dima Eda Eli Elif Emil Emma Enzo Esme Eva Ezra Farah Felix Finn Gia Hana
Hugo Ida Ilya Ines Iris Ivan Jae Jana Jin Joao Jonas Juno Kai Kaan Kara Kemal Kenji Kira Lara
Leo Lena Liam Lina Luca Lucia Maya Mei Mila Milo Mina Nadia Nico Nina Noah Noor Olga Omar
Oscar Paula Pedro Rafa Rania Ravi Remy Rin Rosa Sami Sara Sena Sofia Taro Tess Theo Uma
Vera Yuki Yusuf Zane Zara Zoe""".split()

MIDDLE = """Ann Blake Claire Dean Eve Faye Grace Hope James Jay Jo June Kay Lee Lou Lynn Mae Marie
May Max Quinn Ray Reese Rose Ruth Sage Scott Skye Wade West""".split()

PLACES = """Aberdeen Accra Adelaide Almaty Amsterdam Ankara Athens Austin Baku Bangkok Barcelona
Belgrade Bergen Bogota Bordeaux Boston Bremen Brno Busan Cairo Calgary Cork Dakar Denver
Dublin Durban Essen Fukuoka Gdansk Geneva Graz Hanoi Helsinki Izmir Jakarta Kazan Kyoto Lagos
Leeds Lima Lisbon Lyon Madrid Malmo Manila Medan Milan Minsk Montreal Munich Nagoya Nairobi
Nantes Oslo Osaka Porto Prague Quito Riga Rosario Sapporo Seville Sofia Surabaya Tallinn
Tbilisi Toulouse Turin Utrecht Valencia Vilnius Warsaw Yokohama Zagreb Zurich""".split()

ADJECTIVES = """Angry Brave Crazy Dark Epic Fast Fierce Golden Grim Happy Iron Lazy Lucky Mad Mighty
Night Quick Red Royal Silent Sly Steel Storm Swift Tiny Wild""".split()

NOUNS = """Badger Bear Blade Boxer Bull Cobra Comet Dragon Eagle Falcon Fist Fox Ghost Hawk Hunter
Kick Knight Lion Ninja Panda Punch Raven Rocket Shark Tiger Titan Viper Wolf""".split()


class Draws:
    """A small linear congruential generator: the same numbers on every Python."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def below(self, n):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return (self.state >> 8) % n


def player_names():
    """Handles as players pick them: first names, words and numbers in a few common shapes."""
    draws = Draws(20)
    names = []
    seen = set()
    while len(names) < 600:
        shape = draws.below(6)
        first = FIRST[draws.below(len(FIRST))]
        adjective = ADJECTIVES[draws.below(len(ADJECTIVES))]
        noun = NOUNS[draws.below(len(NOUNS))]
        number = draws.below(100)
        if shape == 0:
            name = first
        elif shape == 1:
            name = f"{first}{number}"
        elif shape == 2:
            name = f"{adjective}{noun}"
        elif shape == 3:
            name = f"{first}_{noun}"
        elif shape == 4:
            name = f"{noun}{number}"
        else:
            name = f"{adjective}{first}"
        if len(name) <= 14 and name not in seen:
            seen.add(name)
            names.append(name)
    return names


def text(value):
    data = value.encode("utf-8")
    length = len(data)
    out = bytearray()
    while length >= 0x80:
        out.append((length & 0x7F) | 0x80)
        length >>= 7
    out.append(length)
    return bytes(out) + data


def name_list(entries):
    for entry in entries:
        # The reader would turn numbers and the booleans' texts into other tags.
        assert not entry.isdigit() and entry not in ("True", "False"), entry
    names = b"\x01" + struct.pack("<i", len(entries)) + b"".join(b"\x03" + text(e) for e in entries)
    content = b"\x02" + struct.pack("<i", 1) + text("names") + names
    return b"\x02" + struct.pack("<i", 1) + text("content") + content


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "assets", "Kestrune", "Names")
    os.makedirs(folder, exist_ok=True)
    lists = {
        "Names": player_names(),
        "FirstNames": FIRST,
        "MiddleNames": MIDDLE,
        "Places": PLACES,
    }
    for name, entries in lists.items():
        with open(os.path.join(folder, name + ".bytes"), "wb") as out:
            out.write(name_list(entries))
        print(f"{name}.bytes: {len(entries)} entries")


if __name__ == "__main__":
    main()
