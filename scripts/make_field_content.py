#!/usr/bin/env python3
"""Writes the block field's content: block designs and their data, the ball, the field layouts,
the level scene and the levels library. Layouts carry their blocks inline (content files cannot
nest templates), so every block object is built here from one description per design. The pooled
effects the level uses ("ball_destroy", "block_laser") are the pool templates under assets/Pool,
listed by assets/Data/ScenePool; they are not written here.

Run from the repository root: python3 scripts/make_field_content.py
"""
import json
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Gameplay")
BALL_LAYER = 7
TARGET_LAYER = 8

# name: (blockType, isCantDestroy, score, aiPriority, colours, bouncePower, behaviour components)
# Colours come from a palette chosen to stay apart under every common colour-vision deficiency
# (Okabe and Ito); every kind also carries its own symbol, so none is told apart by colour alone.
# A plain block's colours run from light (one hit point left) to dark (three).
YELLOW, ORANGE, VERMILLION = [0.94, 0.89, 0.26, 1], [0.9, 0.62, 0.0, 1], [0.84, 0.37, 0.0, 1]
STEEL = [0.55, 0.57, 0.62, 1]
DESIGNS = {
    "Normal1": ("Normal", False, 1, 0, [YELLOW], 0, []),
    "Normal2": ("Normal", False, 1, 0, [YELLOW, ORANGE], 0, []),
    "Normal3": ("Normal", False, 2, 1, [YELLOW, ORANGE, VERMILLION], 0, []),
    "Indestructible": ("Normal", True, 1, 0, [STEEL], 0, []),
    "Bouncer": ("Bouncer", False, 1, 2, [[0.62, 0.83, 0.96, 1], [0.34, 0.71, 0.91, 1]], 2.5, ["BlockBouncer"]),
    "Duplicator": ("Duplicator", False, 2, 3, [[0.9, 0.7, 0.82, 1], [0.8, 0.47, 0.65, 1]], 0, ["BlockDuplicator"]),
    "ResetField": ("ResetField", False, 1, 0, [[0.93, 0.93, 0.9, 1]], 0, ["BlockResetField"]),
    "Teleport": ("Teleport", True, 1, 1, [[0.2, 0.17, 0.32, 1]], 0, ["BlockTeleport"]),
    "Laser": ("Laser", False, 3, 4, [[0.3, 0.6, 0.82, 1], [0.0, 0.45, 0.7, 1]], 0, ["BlockLaser"]),
    "GiantBall": ("GiantBall", False, 1, 2, [[0.0, 0.62, 0.45, 1]], 0, ["BlockGiantBall"]),
}
BLOCK_SIZE = [0.5, 0.25, 0.5]


def write(path, value):
    full = os.path.join(ROOT, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(value, f, indent=1)
        f.write("\n")


def block_data(name):
    kind, cant, score, prio, colours, power, _ = DESIGNS[name]
    return {"kind": "asset", "type": "BlockData", "fields": {
        "blockType": kind, "isCantDestroy": cant, "score": score, "aiPriority": prio,
        "healthMaterials": colours, "bouncePower": power,
        # Every hit: a burst of sparks, a tick and a soft pulse.
        "feedback": {"useParticle": True, "effectName": "block_hit", "offset": [0, 0, -0.3],
                     "useSound": True, "soundName": "block_hit", "useHaptic": True, "vibrateType": "Soft"}}}


def part(name, mesh, position, scale, colour, angle=0.0):
    """One drawn piece of a symbol or a shading strip (no collider)."""
    o = {"name": name, "position": position, "scale": scale,
         "components": [{"type": "MeshRenderer", "fields": {"mesh": mesh, "color": colour}}]}
    if angle:
        o["rotation"] = [0, 0, angle]
    return o


INK, LIGHT = [0.08, 0.08, 0.12, 1], [1, 1, 1, 1]
# Seven-segment digits, in world units, for the hit points of a plain block.
DIGIT_H, DIGIT_W, STROKE = 0.17, 0.1, 0.032
SEGMENTS = {"a": (0, 0.5, 1), "g": (0, 0, 1), "d": (0, -0.5, 1),
            "f": (-0.5, 0.25, 0), "b": (0.5, 0.25, 0), "e": (-0.5, -0.25, 0), "c": (0.5, -0.25, 0)}
DIGITS = {1: "bc", 2: "abged", 3: "abgcd"}


def digit(n):
    pieces = []
    for seg in DIGITS[n]:
        x, y, horizontal = SEGMENTS[seg]
        size = [DIGIT_W + STROKE, STROKE, 1] if horizontal else [STROKE, DIGIT_H / 2 + STROKE, 1]
        pieces.append(part(seg, "Quad", [round(x * DIGIT_W, 4), round(y * DIGIT_H, 4), 0], size, INK))
    return pieces


def ring(name, radius, count, size, colour, gap=0):
    """Dots around a circle; `gap` leaves that many out at the top right."""
    import math
    out = []
    for k in range(gap, count):
        a = math.radians(90 - 360.0 * k / count)
        out.append(part("%s%d" % (name, k), "Sphere", [round(radius * math.cos(a), 4), round(radius * math.sin(a), 4), 0],
                        [size, size, 0.01], colour))
    return out


def symbol_parts(name):
    """What a block of this design shows on its face, in world units around its centre. A plain
    block shows its hit points as a digit ("Hp1".."Hp3", the block switches them as it loses
    them); every other kind carries a picture of what it does."""
    _, cant, _, _, colours, _, _ = DESIGNS[name]
    if name.startswith("Normal"):
        return [{"name": "Hp%d" % n, "children": digit(n)} for n in range(1, len(colours) + 1)]
    if name == "Indestructible":  # a riveted steel plate
        rivets = [part("Rivet%d" % k, "Sphere", [x, y, 0], [0.045, 0.045, 0.01], [0.3, 0.32, 0.36, 1])
                  for k, (x, y) in enumerate([(-0.19, 0.075), (0.19, 0.075), (-0.19, -0.075), (0.19, -0.075)])]
        grooves = [part("Groove%d" % k, "Quad", [0, y, 0], [0.28, 0.018, 1], [0.36, 0.38, 0.42, 1]) for k, y in enumerate([0.03, -0.03])]
        return rivets + grooves
    if name == "Bouncer":  # two chevrons pointing up
        out = []
        for k, y in enumerate([0.045, -0.045]):
            out.append(part("ChevronL%d" % k, "Quad", [-0.042, y, 0], [0.11, STROKE, 1], INK, 38))
            out.append(part("ChevronR%d" % k, "Quad", [0.042, y, 0], [0.11, STROKE, 1], INK, -38))
        return out
    if name == "Duplicator":  # one square becoming two
        return [part("Back", "Quad", [-0.04, 0.03, 0], [0.1, 0.1, 1], [0.35, 0.12, 0.28, 1]),
                part("Front", "Quad", [0.04, -0.03, 0.002], [0.1, 0.1, 1], INK),
                part("PlusH", "Quad", [0.04, -0.03, -0.004], [0.06, 0.018, 1], LIGHT),
                part("PlusV", "Quad", [0.04, -0.03, -0.004], [0.018, 0.06, 1], LIGHT)]
    if name == "GiantBall":  # a small ball and a big one
        return [part("Small", "Sphere", [-0.12, -0.03, 0], [0.06, 0.06, 0.01], LIGHT),
                part("Arrow", "Quad", [-0.055, -0.01, 0], [0.05, 0.018, 1], LIGHT, 20),
                part("Big", "Sphere", [0.06, 0.0, 0], [0.17, 0.17, 0.01], LIGHT)]
    if name == "Laser":  # an emitter with its beam
        return [part("Beam", "Quad", [0, 0, 0], [0.4, 0.022, 1], LIGHT),
                part("Emitter", "Sphere", [0, 0, -0.002], [0.1, 0.1, 0.01], LIGHT),
                part("Core", "Sphere", [0, 0, -0.004], [0.045, 0.045, 0.01], [1, 0.25, 0.2, 1])]
    if name == "ResetField":  # a circular arrow
        return ring("Arc", 0.07, 10, 0.036, INK, gap=2) + [
            part("HeadA", "Quad", [0.03, 0.08, 0], [0.05, 0.02, 1], INK, -45),
            part("HeadB", "Quad", [0.03, 0.05, 0], [0.05, 0.02, 1], INK, 45)]
    if name == "Teleport":  # a portal: rings around a bright core
        return ring("Outer", 0.085, 12, 0.03, LIGHT) + ring("Inner", 0.045, 8, 0.024, [0.62, 0.83, 0.96, 1]) + [
            part("Core", "Sphere", [0, 0, 0], [0.03, 0.03, 0.01], LIGHT)]
    return []


def block_look():
    """Depth for every block face: a light from the top left, so a bright top edge, darker right
    and bottom edges and a soft shadow behind, down and to the right (block-local units)."""
    return [
        part("Shadow", "Quad", [0.09, -0.3, 0.6], [1.0, 1.0, 1], [0, 0, 0, 0.3]),
        part("Highlight", "Quad", [0, 0.39, -0.51], [0.96, 0.14, 1], [1, 1, 1, 0.4]),
        part("LeftEdge", "Quad", [-0.465, 0, -0.51], [0.05, 0.8, 1], [1, 1, 1, 0.18]),
        part("BottomEdge", "Quad", [0, -0.4, -0.51], [0.96, 0.16, 1], [0, 0, 0, 0.28]),
        part("RightEdge", "Quad", [0.465, 0, -0.51], [0.06, 0.8, 1], [0, 0, 0, 0.2]),
    ]


def block(name, oid, position, facing=0.0, target=None, tilt=0.0):
    """One block object: hub, hit points and behaviour on the root; the collider on a child. The
    root is turned by `tilt` degrees about z; its Direction child keeps the world `facing`."""
    kind, _, _, _, colours, _, behaviours = DESIGNS[name]
    components = [
        {"type": "BlockMaster", "id": oid + "_master",
         "fields": {"data": "Gameplay/BlockData/" + name, "direction": {"ref": oid + "_dir"}}},
        {"type": "BlockHealth"},
    ]
    for b in behaviours:
        c = {"type": b}
        if b == "BlockTeleport" and target:
            c["fields"] = {"targetBlock": {"ref": target}}
        components.append(c)
    root = {
        "id": oid, "name": name, "layer": TARGET_LAYER, "position": position, "scale": BLOCK_SIZE,
        "components": components,
        "children": [
            {"name": "Collider", "layer": TARGET_LAYER,
             "components": [{"type": "BoxCollider", "fields": {"bounciness": 0.5, "friction": 0.1}},
                            {"type": "BlockCollisions"}, {"type": "BlockDestroyDuplicate"}]},
            {"id": oid + "_dir", "name": "Direction", "rotation": [0, 0, round(facing - tilt, 3)]},
            # What is drawn, apart from the collider, so a hit can punch it alone. Its renderer
            # is the block's first, the one that shows the colour of the hit points left.
            {"name": "Face", "components": [{"type": "MeshRenderer", "fields": {"mesh": "Box", "color": colours[-1]}}],
             "children": block_look() + [
                 # Undoes the block's own scale, so the symbol is drawn in world units.
                 {"name": "Symbol", "position": [0, 0, -0.53], "scale": [round(1 / s, 4) for s in BLOCK_SIZE],
                  "children": symbol_parts(name)}]},
        ]}
    if tilt:
        root["rotation"] = [0, 0, tilt]
    return root


def walls():
    def wall(name, position, size):
        x = position[0]
        return {"name": name, "tag": "Wall", "layer": TARGET_LAYER, "position": position,
                # The unit box and its collider both take the wall's size from the scale.
                "components": [{"type": "BoxCollider", "fields": {"bounciness": 0.5, "friction": 0.1}},
                               {"type": "MeshRenderer", "fields": {"mesh": "Box", "color": [0.3, 0.34, 0.46, 1]}},
                               {"type": "CollisionSound", "fields": {"soundName": "wall"}}],
                "scale": size,
                # A lit inner edge and a darker outer one (wall-local units).
                "children": [part("Light", "Quad", [0.3 if x < 0 else -0.3, 0, -0.51], [0.25, 1, 1], [1, 1, 1, 0.22]),
                             part("Dark", "Quad", [-0.3 if x < 0 else 0.3, 0, -0.51], [0.3, 1, 1], [0, 0, 0, 0.3])]}
    return {"name": "Walls", "children": [
        wall("WallLeft", [-3.2, 0, 0], [0.2, 10, 1]),
        wall("WallRight", [3.2, 0, 0], [0.2, 10, 1]),
    ]}


COIN_LAYER = 9


def coin(n, position, amount):
    """A coin a ball collects on contact: a trigger on the root, the gold disc on a child. It
    carries a pool object, so a flown coin is put away on arrival."""
    oid = "coin%d" % n
    return {"id": oid, "name": "Coin", "layer": COIN_LAYER, "position": position,
            "components": [
                {"type": "SphereCollider", "id": oid + "_trigger", "fields": {"isTrigger": True, "radius": 0.28}},
                {"type": "Money", "fields": {"amount": amount, "collider": {"ref": oid + "_trigger"},
                                             "collectMask": 1 << BALL_LAYER}},
                {"type": "DropItem"}, {"type": "PoolObject"}],
            "children": [{"name": "Disc", "layer": COIN_LAYER, "rotation": [90, 0, 0], "scale": [0.36, 0.04, 0.36],
                          "components": [{"type": "MeshRenderer",
                                          "fields": {"mesh": "Cylinder", "color": [1, 0.78, 0.12, 1]}}]}]}


def coins(y0):
    """Coins in the gaps of the specials' rows (every layout has some)."""
    spots = [(-1.0, y0 - 0.6), (1.0, y0 - 0.6), (0.0, y0 - 1.8), (-2.2, y0 - 1.2), (2.2, y0 - 1.2)]
    return {"name": "Coins", "children": [coin(n, [x, round(y, 3), 0], 5) for n, (x, y) in enumerate(spots)]}


# Layout rules, so that no layout can hold a ball at rest for good (the content tests check
# them): every block is turned by TILT one way or the other, so none has a flat top a ball could
# settle on, and blocks keep CLEARANCE from each other and from the walls' inner faces, more than
# a ball grown once by the giant-ball block (0.32 across), so no ball is wedged between two of
# them. A block's extent is taken as the box around the turned block.
TILT = 25.0
CLEARANCE = 0.4
WALL_INNER_X = 3.1


# Layouts: (design, x, y, facing) rows; teleports come in pairs "tpA"/"tpB". Blocks alternate
# their tilt so that neighbours lean apart or together.
def layout(index, blocks, coin_row):
    children = []
    for n, entry in enumerate(blocks):
        name, x, y = entry[0], entry[1], entry[2]
        facing = entry[3] if len(entry) > 3 else 0.0
        oid = entry[4] if len(entry) > 4 else "b%d" % n
        target = {"tpA": "tpB", "tpB": "tpA"}.get(oid)
        tilt = TILT if n % 2 == 0 else -TILT
        children.append(block(name, oid, [x, y, 0], facing, target, tilt))
    return {"kind": "template", "root": {"name": "Field%d" % index, "children": [
        walls(), {"name": "Blocks", "children": children}, coins(coin_row)]}}


def specials(y0):
    """One of every special kind, spread over three rows."""
    return [
        ("Bouncer", -2.0, y0), ("Duplicator", 0.0, y0), ("GiantBall", 2.0, y0),
        ("Laser", -1.0, y0 - 1.2, 0.0), ("ResetField", 1.0, y0 - 1.2),
        ("Teleport", -2.4, y0 - 2.4, -60.0, "tpA"), ("Teleport", 2.4, y0 - 2.4, 240.0, "tpB"),
    ]


def grid(rows, y0, design_for):
    """Rows 0.9 apart of up to six blocks 0.96 apart (every other row shifted by half of that)."""
    out = []
    for r in range(rows):
        for c in range(6):
            x = -2.4 + c * 0.96 + (0.48 if r % 2 else 0)
            if x > 2.41:
                continue
            out.append((design_for(r, c), round(x, 3), round(y0 - r * 0.9, 3)))
    return out


COIN_ROWS = [2.0, 2.2, 2.4, 2.6, 2.8]  # each layout's specials row
LAYOUTS = [
    specials(2.0) + grid(2, -1.6, lambda r, c: "Normal1") + [("Indestructible", 0.3, -3.4)],
    specials(2.2) + grid(3, -1.2, lambda r, c: "Normal2" if r == 0 else "Normal1") + [("Indestructible", -1.5, -3.9), ("Indestructible", 1.5, -3.9)],
    specials(2.4) + grid(3, -1.0, lambda r, c: ["Normal3", "Normal2", "Normal1"][r]) + [("Indestructible", 0.0, 0.6)],
    specials(2.6) + grid(4, -0.8, lambda r, c: "Indestructible" if (r + c) % 5 == 0 else ["Normal3", "Normal2"][r % 2]),
    specials(2.8) + grid(4, -0.6, lambda r, c: "Indestructible" if (r * 3 + c) % 4 == 0 else "Normal3"),
]


def ball():
    return {"kind": "template", "root": {
        "id": "ball", "name": "Ball", "layer": BALL_LAYER, "scale": [0.16, 0.16, 0.16],
        "components": [
            {"type": "Ball", "fields": {"trails": [{"ref": "trail"}], "rigidbody": {"ref": "body"},
                                        "collider": {"ref": "sphere"}}},
            {"type": "Rigidbody", "id": "body",
             "fields": {"mass": 1, "constraints": 8, "collisionDetectionMode": "Continuous", "angularDrag": 0.05}},
            {"type": "SphereCollider", "id": "sphere", "fields": {"radius": 0.5, "bounciness": 0.6, "friction": 0.1}},
            {"type": "MeshRenderer", "fields": {"mesh": "Sphere", "color": [1, 1, 1, 1]}},
        ],
        "children": [{"name": "Flight", "children": [
            {"id": "trail", "name": "Trail", "scale": [0.6, 0.6, 0.6],
             "components": [{"type": "MeshRenderer", "fields": {"mesh": "Sphere", "color": [1, 1, 1, 0.35]}}]}]}],
    }}


RIM, NET = [0.9, 0.36, 0.08, 1], [1, 1, 1, 0.75]
# What each basket turns a caught ball into, drawn under its rim: a fist, a boot, or both.
FIST, BOOT = [0.99, 0.82, 0.62, 1], [0.3, 0.2, 0.15, 1]


def basket_look(hit):
    """A hoop seen from the front: a rim with a light top, a net narrowing downwards, and a sign of
    the hit it makes."""
    import math
    top_w, bottom_w, top_y, bottom_y = 1.8, 1.2, 0.08, -0.62
    out = [part("Rim", "Capsule", [0, 0.12, 0], [0.16, 0.95, 0.16], RIM, 90),
           part("RimLight", "Quad", [0, 0.17, -0.09], [1.7, 0.035, 1], [1, 0.8, 0.55, 0.8])]
    strands = 7
    for k in range(strands):
        u = k / (strands - 1) - 0.5
        x0, x1 = u * top_w, u * bottom_w
        length = math.hypot(x1 - x0, top_y - bottom_y)
        # A quad stands along y; turning it by this angle about z lays it from (x0, top) to (x1, bottom).
        angle = math.degrees(math.atan2(x1 - x0, top_y - bottom_y))
        out.append(part("Strand%d" % k, "Quad", [round((x0 + x1) / 2, 4), (top_y + bottom_y) / 2, 0.02],
                        [0.03, round(length, 4), 1], NET, round(angle, 3)))
    for k, f in enumerate([0.3, 0.65, 1.0]):
        y = top_y + (bottom_y - top_y) * f
        w = top_w + (bottom_w - top_w) * f
        out.append(part("Ring%d" % k, "Quad", [0, round(y, 4), 0.02], [round(w, 4), 0.025, 1], NET))
    signs = {"Punch": [(-0.0, "fist")], "Kick": [(0.0, "boot")], "PunchAndKick": [(-0.22, "fist"), (0.22, "boot")]}
    for n, (x, kind) in enumerate(signs[hit]):
        y = -0.32
        if kind == "fist":  # a round fist with three knuckles
            out.append(part("Fist%d" % n, "Sphere", [x, y, -0.02], [0.26, 0.22, 0.02], FIST))
            out += [part("Knuckle%d_%d" % (n, k), "Sphere", [x - 0.07 + 0.07 * k, y + 0.09, -0.03], [0.08, 0.07, 0.02], FIST)
                    for k in range(3)]
        else:  # a boot: a leg and a foot pointing forward
            out.append(part("Leg%d" % n, "Quad", [x - 0.04, y + 0.04, -0.02], [0.12, 0.22, 1], BOOT))
            out.append(part("Foot%d" % n, "Quad", [x + 0.02, y - 0.07, -0.02], [0.24, 0.09, 1], BOOT))
    return out


def launcher_look():
    """A cannon: the barrel turns with the launcher; the mount above it keeps still (RotationLock)."""
    steel, dark, light = [0.72, 0.76, 0.84, 1], [0.22, 0.26, 0.36, 1], [0.92, 0.94, 1, 1]
    barrel = {"name": "Barrel", "position": [0, 0, 0.3], "children": [
        part("Tube", "Cylinder", [0, -0.36, 0], [0.36, 0.36, 0.36], steel),
        part("TubeLight", "Quad", [-0.08, -0.36, -0.25], [0.06, 0.66, 1], [1, 1, 1, 0.45]),
        part("Muzzle", "Cylinder", [0, -0.72, 0], [0.48, 0.07, 0.48], dark),
        part("Hub", "Sphere", [0, 0, 0.05], [0.66, 0.66, 0.66], dark),
        part("Cap", "Sphere", [-0.05, 0.05, -0.45], [0.26, 0.26, 0.1], light),
    ]}
    mount = {"name": "Mount", "position": [0, 0, 0.45],
             "components": [{"type": "RotationLock"}], "children": [
        part("Bracket", "Quad", [0, 0.42, 0], [1.3, 0.2, 1], dark),
        part("BracketLight", "Quad", [0, 0.5, -0.01], [1.3, 0.04, 1], [1, 1, 1, 0.3]),
        part("StrutL", "Quad", [-0.42, 0.2, 0], [0.14, 0.5, 1], dark, -18),
        part("StrutR", "Quad", [0.42, 0.2, 0], [0.14, 0.5, 1], dark, 18),
        part("Ring", "Cylinder", [0, 0, 0.1], [0.9, 0.05, 0.9], [0.33, 0.38, 0.5, 1], 0),
    ]}
    mount["children"][-1]["rotation"] = [90, 0, 0]
    return [mount, barrel]


def backdrop():
    """Depth behind the field: a gradient from a lighter top to a darker bottom (bands of one
    colour each), a darker pit between the walls and soft light spots."""
    top, bottom, bands = [0.24, 0.36, 0.56], [0.08, 0.11, 0.22], 24
    y0, y1 = 8.6, -8.0
    out = []
    for k in range(bands):
        f = k / (bands - 1)
        c = [round(a + (b - a) * f, 4) for a, b in zip(top, bottom)] + [1]
        h = (y0 - y1) / bands
        out.append(part("Band%d" % k, "Quad", [0, round(y0 - h * (k + 0.5), 4), 0.2], [24, round(h + 0.02, 4), 1], c))
    out.append(part("Pit", "Quad", [0, -0.2, 0.1], [6.2, 9.6, 1], [0.02, 0.03, 0.08, 0.35]))
    for k, (x, y, s) in enumerate([(-1.8, 3.2, 2.6), (2.1, 0.4, 3.2), (-1.2, -2.6, 2.2), (1.4, -4.2, 1.8)]):
        out.append(part("Glow%d" % k, "Sphere", [x, y, 0.05], [s, s, 0.01], [0.55, 0.7, 1, 0.06]))
    return {"name": "Backdrop", "position": [0, 0, 3], "children": out}


def level_scene():
    """The level scene: injector, round hub, field camera, field spawner with the launcher, and
    the baskets under the field."""
    def basket(name, x, hit):
        return {"name": name, "position": [x, -4.7, 0],
                "components": [{"type": "BoxCollider"},
                               {"type": "Basket", "fields": {"hitType": hit}}],
                "scale": [2.0, 0.3, 1],
                # Undoes the catching box's scale, so the basket is drawn in world units.
                "children": [{"name": "Look", "scale": [0.5, round(1 / 0.3, 4), 1], "children": basket_look(hit)}]}

    def line(oid, name, colour):
        return {"id": oid, "name": name,
                "components": [{"type": "LineRenderer", "id": oid + "_line",
                                # Dots that fade along the flight, a ring where the preview ends.
                                "fields": {"width": 0.09, "color": colour, "useWorldSpace": True,
                                           "dotSpacing": 0.22, "endAlpha": 0.25, "endMarkerSize": 0.34, "dashFill": 0.5}}]}

    launcher = {"id": "launcher", "name": "Launcher", "position": [0, 4.6, -0.04], "components": [
        {"type": "ShootMaster", "id": "shootMaster",
         "fields": {"firePoint": {"ref": "firePoint"}, "ballTemplate": "Gameplay/Ball", "model": {"ref": "model"},
                    "shootPower": 4, "maxAngle": 60, "shotSound": "shot"}},
        {"type": "ShootAim"}, {"type": "ShootAI"}, {"type": "ShootTimeScale"},
        {"type": "ShootPredict", "fields": {"maxIterations": 90, "playerLineRenderer": {"ref": "playerLine_line"},
                                            "enemyLineRenderer": {"ref": "enemyLine_line"}}},
    ], "scale": [1, 1, 1], "children": launcher_look() + [
        {"id": "model", "name": "Model", "rotation": [90, 0, 0]},
        {"id": "firePoint", "name": "FirePoint", "position": [0, -0.3, 0]},
        line("playerLine", "PlayerLine", [1, 1, 1, 0.8]),
        line("enemyLine", "EnemyLine", [1, 0.4, 0.4, 0.8]),
    ]}
    return {"kind": "scene", "name": "Level1", "objects": [
        {"name": "SceneInjector", "components": [
            {"type": "SceneInjector", "fields": {"objectsToInject": [{"ref": "levelManagerMaster"}, {"ref": "shootMaster"}]}}]},
        {"name": "ScenePool", "components": [
            {"type": "UpdatePool", "fields": {"poolGroupName": "ScenePool", "poolData": ["Data/ScenePool"]}}]},
        {"name": "LevelManager", "components": [
            {"type": "LevelManagerMaster", "id": "levelManagerMaster"},
            {"type": "LevelManagerBalls"}, {"type": "LevelManagerRounds"}, {"type": "LevelManagerVellupField"}]},
        # Frames the field from the baskets up to the launcher's top; VellupCamera widens the view
        # on narrower screens so the walls (x = +-3.3) always show whole, and makes it the game
        # manager's field camera. The camera shake moves its view for the feedback presets.
        {"name": "FieldCamera", "tag": "MainCamera", "position": [0, 0.4, -10], "components": [
            {"type": "Camera", "fields": {"orthographic": True, "orthographicSize": 7.6}},
            {"type": "VellupCamera", "fields": {"fieldHalfWidth": 3.45}},
            {"type": "HoxCameraShake", "fields": {"presets": ["Data/MiddleShakePreset"]}}]},
        {"name": "Field", "components": [
            {"type": "VellupFieldSpawner", "fields": {"levelContainer": {"ref": "fieldContainer"}}}],
         "children": [
            {"id": "fieldContainer", "name": "FieldContainer"},
            {"name": "LauncherRoot", "children": [launcher]},
         ]},
        backdrop(),
        {"name": "Baskets", "children": [
            basket("BasketPunch", -2.1, "Punch"), basket("BasketBoth", 0, "PunchAndKick"), basket("BasketKick", 2.1, "Kick")]},
        # The level's music: fades in over the start scene's track.
        {"name": "SceneMusic", "components": [
            {"type": "SceneMusic", "fields": {"musicNames": ["music_battle"], "mixDuration": 1}}]},
    ]}


def main():
    for name in DESIGNS:
        write("BlockData/" + name, block_data(name))
        write("Blocks/" + name, {"kind": "template", "root": block(name, "block", [0, 0, 0])})
    write("Ball", ball())
    for i, blocks in enumerate(LAYOUTS, 1):
        write("Fields/Field%d" % i, layout(i, blocks, COIN_ROWS[i - 1]))
    path = os.path.join(ROOT, "..", "Scenes", "Level1.json")
    with open(path, "w") as f:
        json.dump(level_scene(), f, indent=1)
        f.write("\n")
    write("LevelsLibrary", {"kind": "asset", "type": "LevelsLibrary",
                            "fields": {"levelVellups": ["Gameplay/Fields/Field%d" % i for i in range(1, len(LAYOUTS) + 1)]}})
    # The duel's objects (fighters, battle hub, arena, camera targets) join the level scene.
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import make_duel_content
    make_duel_content.patch_level(path)


if __name__ == "__main__":
    main()
