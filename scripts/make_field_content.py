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
GREY = [0.55, 0.55, 0.6, 1]
DESIGNS = {
    "Normal1": ("Normal", False, 1, 0, [[0.3, 0.75, 0.4, 1]], 0, []),
    "Normal2": ("Normal", False, 1, 0, [[0.3, 0.75, 0.4, 1], [0.95, 0.8, 0.2, 1]], 0, []),
    "Normal3": ("Normal", False, 2, 1, [[0.3, 0.75, 0.4, 1], [0.95, 0.8, 0.2, 1], [0.9, 0.3, 0.25, 1]], 0, []),
    "Indestructible": ("Normal", True, 1, 0, [GREY], 0, []),
    "Bouncer": ("Bouncer", False, 1, 2, [[0.2, 0.6, 1, 1], [0.4, 0.8, 1, 1]], 2.5, ["BlockBouncer"]),
    "Duplicator": ("Duplicator", False, 2, 3, [[0.8, 0.4, 1, 1], [0.9, 0.6, 1, 1]], 0, ["BlockDuplicator"]),
    "ResetField": ("ResetField", False, 1, 0, [[1, 0.5, 0.1, 1]], 0, ["BlockResetField"]),
    "Teleport": ("Teleport", True, 1, 1, [[0.1, 0.9, 0.9, 1]], 0, ["BlockTeleport"]),
    "Laser": ("Laser", False, 3, 4, [[1, 0.15, 0.3, 1], [1, 0.45, 0.55, 1]], 0, ["BlockLaser"]),
    "GiantBall": ("GiantBall", False, 1, 2, [[1, 0.9, 0.4, 1]], 0, ["BlockGiantBall"]),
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
        "healthMaterials": colours, "bouncePower": power}}


def block(name, oid, position, facing=0.0, target=None, tilt=0.0):
    """One block object: hub, hit points and behaviour on the root; the collider on a child. The
    root is turned by `tilt` degrees about z; its Direction child keeps the world `facing`."""
    kind, _, _, _, colours, _, behaviours = DESIGNS[name]
    components = [
        {"type": "BlockMaster", "id": oid + "_master",
         "fields": {"data": "Gameplay/BlockData/" + name, "direction": {"ref": oid + "_dir"}}},
        {"type": "BlockHealth"},
        {"type": "MeshRenderer", "fields": {"mesh": "Box", "color": colours[-1]}},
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
        ]}
    if tilt:
        root["rotation"] = [0, 0, tilt]
    return root


def walls():
    def wall(name, position, size):
        return {"name": name, "tag": "Wall", "layer": TARGET_LAYER, "position": position,
                # The unit box and its collider both take the wall's size from the scale.
                "components": [{"type": "BoxCollider", "fields": {"bounciness": 0.5, "friction": 0.1}},
                               {"type": "MeshRenderer", "fields": {"mesh": "Box", "color": [0.2, 0.22, 0.3, 1]}}],
                "scale": size}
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


def level_scene():
    """The level scene: injector, round hub, field camera, field spawner with the launcher, and
    the baskets under the field."""
    def basket(name, x, hit):
        return {"name": name, "position": [x, -4.7, 0],
                "components": [{"type": "BoxCollider"},
                               {"type": "Basket", "fields": {"hitType": hit}},
                               {"type": "MeshRenderer", "fields": {"mesh": "Box", "color": [0.35, 0.3, 0.25, 1]}}],
                "scale": [2.0, 0.3, 1]}

    def line(oid, name, colour):
        return {"id": oid, "name": name,
                "components": [{"type": "LineRenderer", "id": oid + "_line",
                                "fields": {"width": 0.04, "color": colour, "useWorldSpace": True}}]}

    launcher = {"id": "launcher", "name": "Launcher", "position": [0, 4.6, -0.04], "components": [
        {"type": "ShootMaster", "id": "shootMaster",
         "fields": {"firePoint": {"ref": "firePoint"}, "ballTemplate": "Gameplay/Ball", "model": {"ref": "model"},
                    "shootPower": 4, "maxAngle": 60}},
        {"type": "ShootAim"}, {"type": "ShootAI"}, {"type": "ShootTimeScale"},
        {"type": "ShootPredict", "fields": {"maxIterations": 90, "playerLineRenderer": {"ref": "playerLine_line"},
                                            "enemyLineRenderer": {"ref": "enemyLine_line"}}},
        {"type": "MeshRenderer", "fields": {"mesh": "Capsule", "color": [0.8, 0.8, 0.85, 1]}},
    ], "scale": [1, 1, 1], "children": [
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
