#!/usr/bin/env python3
"""Writes the duel's content: the fighters' clips, the fight techniques, the opponent's stats
table and curve, the battle backgrounds and their library, and the duel's objects in the level
scene (battle hub, two fighters, arena, camera targets). The fighters are articulated figures of
primitives (hips, torso, head, two arms of upper arm, forearm and fist, two legs of thigh, shin
and foot); a clip poses these joints by name. Skins are colour sets: a skin's part object tints
the meshes of its body part while it is on (and brings its own extra shapes, a cap or a helmet).

The level scene is written by make_field_content.py; this script replaces the duel's objects in
it, so run it after that one (make_field_content.py calls it at its end).

Run from the repository root: python3 scripts/make_duel_content.py
"""
import json
import os

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

# The arena stands just above the field, out of the field camera's view on every portrait screen
# (its top is below y 9.1 even on the narrowest), so a blend between the two shots sweeps up the
# field into the arena rather than through empty sky.
ARENA_Y = 11.5
PLAYER_X, ENEMY_X = -0.95, 0.95
CLIP_DIR = "Gameplay/Fighters/Clips"

# Joints of a figure: name -> (parent, local position). The figure faces +x; z < 0 is the side
# nearer the camera (the right side of a fighter facing +x).
JOINTS = [
    ("Hips", "Model", [0, 0.9, 0]),
    ("Torso", "Hips", [0, 0.08, 0]),
    ("Head", "Torso", [0, 0.62, 0]),
    ("ArmR", "Torso", [0, 0.52, -0.24]),
    ("ForearmR", "ArmR", [0, -0.3, 0]),
    ("ArmL", "Torso", [0, 0.52, 0.24]),
    ("ForearmL", "ArmL", [0, -0.3, 0]),
    ("LegR", "Hips", [0, -0.08, -0.11]),
    ("ShinR", "LegR", [0, -0.4, 0]),
    ("LegL", "Hips", [0, -0.08, 0.11]),
    ("ShinL", "LegL", [0, -0.4, 0]),
]
REST = {name: pos for name, _, pos in JOINTS}


def write(path, value):
    full = os.path.join(ASSETS, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(value, f, indent=1)
        f.write("\n")


# ---------------------------------------------------------------- clips
# A pose: joint -> z angle in degrees (the side view turns every joint about z), plus "y" and "x"
# for the hips' height and shift. Positive angles swing a hanging limb forward (towards +x).
GUARD = {"ArmR": 55, "ForearmR": 105, "ArmL": 35, "ForearmL": 115, "LegR": 12, "ShinR": -14, "LegL": -16,
         "ShinL": -6, "Torso": -6, "Head": 4, "y": 0.86}
RELAXED = {"ArmR": 6, "ForearmR": 12, "ArmL": -4, "ForearmL": 10, "LegR": 2, "ShinR": 0, "LegL": -2, "ShinL": 0,
           "Torso": 0, "Head": 0, "y": 0.9}
POSED = ["Torso", "Head", "ArmR", "ForearmR", "ArmL", "ForearmL", "LegR", "ShinR", "LegL", "ShinL"]


def pose(base, **changes):
    p = dict(base)
    p.update(changes)
    return p


def clip(length, frames, loop=False, events=()):
    """frames: [(time, pose)], every pose naming every posed joint (missing ones take the guard)."""
    tracks = []
    for joint in POSED:
        keys = [{"time": t, "position": REST[joint], "rotation": [0, 0, p.get(joint, GUARD[joint])]} for t, p in frames]
        tracks.append({"part": joint, "position": False, "keys": keys})
    hips = [{"time": t, "position": [p.get("x", 0), p.get("y", GUARD["y"]), 0], "rotation": [0, 0, p.get("hips", 0)]}
            for t, p in frames]
    tracks.append({"part": "Hips", "keys": hips})
    return {"kind": "asset", "type": "AnimationClip",
            "fields": {"length": length, "loop": loop, "tracks": tracks,
                       "events": [{"time": t, "function": "Attack", "intParameter": limb} for t, limb in events]}}


LEFT_HAND, RIGHT_HAND, LEFT_FOOT, RIGHT_FOOT = 0, 1, 2, 3
JAB_L = pose(GUARD, ArmL=92, ForearmL=8, Torso=-12, ArmR=50, y=0.84, x=0.06)
CROSS_R = pose(GUARD, ArmR=95, ForearmR=4, Torso=-16, ArmL=30, ForearmL=120, y=0.84, x=0.1)
KICK_R = pose(GUARD, LegR=88, ShinR=2, LegL=-10, Torso=12, ArmR=30, ArmL=60, y=0.92, x=-0.02)
HIGH_KICK_L = pose(GUARD, LegL=120, ShinL=0, LegR=-12, Torso=24, ArmR=20, ArmL=70, y=0.95, hips=6)
CHAMBER_R = pose(GUARD, LegR=70, ShinR=-100, Torso=8, y=0.9)
CHAMBER_L = pose(GUARD, LegL=95, ShinL=-110, Torso=16, y=0.92)

CLIPS = {
    "idle": clip(2.0, [(0, RELAXED), (1.0, pose(RELAXED, Torso=-2, y=0.89, ArmR=9, ArmL=-1)), (2.0, RELAXED)], loop=True),
    "idle_to_fight": clip(0.4, [(0, RELAXED), (0.4, GUARD)]),
    "idle_fight": clip(1.0, [(0, GUARD), (0.5, pose(GUARD, y=0.83, ArmR=60, ArmL=38, Torso=-8)), (1.0, GUARD)], loop=True),
    "step_forward": clip(0.5, [(0, GUARD), (0.25, pose(GUARD, LegR=32, ShinR=-30, LegL=-28, y=0.88)),
                               (0.5, GUARD)], loop=True),
    "step_backward": clip(0.5, [(0, GUARD), (0.25, pose(GUARD, LegR=-20, LegL=26, ShinL=-30, y=0.88)),
                                (0.5, GUARD)], loop=True),
    "punch_jab": clip(0.5, [(0, GUARD), (0.14, JAB_L), (0.26, JAB_L), (0.5, GUARD)], events=[(0.15, LEFT_HAND)]),
    "punch_combo": clip(0.8, [(0, GUARD), (0.14, JAB_L), (0.26, GUARD), (0.4, CROSS_R), (0.52, CROSS_R), (0.8, GUARD)],
                        events=[(0.15, LEFT_HAND), (0.41, RIGHT_HAND)]),
    "kick_front": clip(0.7, [(0, GUARD), (0.16, CHAMBER_R), (0.28, KICK_R), (0.4, KICK_R), (0.52, CHAMBER_R), (0.7, GUARD)],
                       events=[(0.29, RIGHT_FOOT)]),
    "kick_high": clip(0.8, [(0, GUARD), (0.2, CHAMBER_L), (0.34, HIGH_KICK_L), (0.46, HIGH_KICK_L), (0.6, CHAMBER_L),
                            (0.8, GUARD)], events=[(0.35, LEFT_FOOT)]),
    "punch_kick_combo": clip(1.2, [(0, GUARD), (0.14, JAB_L), (0.26, GUARD), (0.4, CROSS_R), (0.5, CROSS_R),
                                   (0.66, CHAMBER_R), (0.8, KICK_R), (0.92, KICK_R), (1.2, GUARD)],
                             events=[(0.15, LEFT_HAND), (0.41, RIGHT_HAND), (0.81, RIGHT_FOOT)]),
    "hurt_head": clip(0.45, [(0, GUARD), (0.1, pose(GUARD, Torso=18, Head=22, ArmR=30, ArmL=20, x=-0.08, y=0.88)),
                             (0.45, GUARD)]),
    "hurt_body": clip(0.5, [(0, GUARD), (0.12, pose(GUARD, Torso=-28, Head=-10, ArmR=20, ForearmR=60, ArmL=10,
                                                     ForearmL=70, x=-0.06, y=0.8)), (0.5, GUARD)]),
    # A knock-out: the knees give, then the fighter falls forward on its face, towards the winner,
    # so it stays in the battle shot.
    "die": clip(1.2, [(0, GUARD), (0.18, pose(GUARD, Torso=22, Head=26, ArmR=10, ArmL=0, x=-0.08, y=0.86)),
                      (0.5, pose(GUARD, LegR=75, ShinR=-110, LegL=60, ShinL=-115, Torso=-25, Head=-10, ArmR=20,
                                 ForearmR=30, ArmL=10, ForearmL=40, y=0.5, x=0.05)),
                      (0.85, pose(RELAXED, LegR=20, ShinR=-30, LegL=10, ShinL=-25, Torso=-10, Head=-5, ArmR=60,
                                  ForearmR=10, ArmL=40, ForearmL=10, y=0.3, x=0.25, hips=-70)),
                      (1.2, pose(RELAXED, LegR=6, ShinR=-4, LegL=2, ShinL=-6, Torso=-4, Head=10, ArmR=80, ForearmR=20,
                                 ArmL=70, ForearmL=25, y=0.2, x=0.35, hips=-86))]),
    "victory": clip(1.4, [(0, pose(RELAXED, ArmR=160, ForearmR=20, ArmL=165, ForearmL=25)),
                          (0.7, pose(RELAXED, ArmR=172, ForearmR=5, ArmL=175, ForearmL=5, y=1.02)),
                          (1.4, pose(RELAXED, ArmR=160, ForearmR=20, ArmL=165, ForearmL=25))], loop=True),
    "upgrade": clip(0.9, [(0, GUARD), (0.3, pose(GUARD, ArmR=90, ForearmR=140, ArmL=90, ForearmL=140, Torso=0, y=0.92)),
                          (0.6, pose(GUARD, ArmR=95, ForearmR=150, ArmL=95, ForearmL=150, y=0.95)), (0.9, GUARD)]),
}

# Every technique's strike clip must carry exactly hitCount impact events (the content test checks).
TECHNIQUES = [
    {"hitType": "Punch", "hitDistance": 0.8, "hitAnimation": "punch_jab", "hitCount": 1, "minDamage": 0,
     "reactionAnimations": ["hurt_head"]},
    {"hitType": "Punch", "hitDistance": 0.78, "hitAnimation": "punch_combo", "hitCount": 2, "minDamage": 12,
     "reactionAnimations": ["hurt_head", "hurt_body"]},
    {"hitType": "Kick", "hitDistance": 0.95, "hitAnimation": "kick_front", "hitCount": 1, "minDamage": 0,
     "reactionAnimations": ["hurt_body"]},
    {"hitType": "Kick", "hitDistance": 0.92, "hitAnimation": "kick_high", "hitCount": 1, "minDamage": 14,
     "reactionAnimations": ["hurt_head"]},
    {"hitType": "PunchAndKick", "hitDistance": 0.85, "hitAnimation": "punch_kick_combo", "hitCount": 3, "minDamage": 0,
     "reactionAnimations": ["hurt_head", "hurt_body"]},
]


def fighter_clip_table(default_speed):
    table = []
    for name in CLIPS:
        entry = {"clipName": name, "animationClip": CLIP_DIR + "/" + name, "fadeDuration": 0.12, "defaultSpeed": default_speed}
        if name in ("die",):
            entry["fadeDuration"] = 0.08
        table.append(entry)
    return table


# ---------------------------------------------------------------- figures and skins
SKIN_TONE = [0.93, 0.76, 0.62, 1]
# skin name -> {part: colour}; Head colours the hair, Top the shirt and sleeves, Bottom the
# trousers. Full sets can dress an opponent drawn at random.
SKINS = {
    "Default": {"Head": [0.22, 0.15, 0.1, 1], "Top": [0.95, 0.95, 0.97, 1], "Bottom": [0.15, 0.2, 0.35, 1]},
    "Crimson": {"Head": [0.1, 0.08, 0.08, 1], "Top": [0.78, 0.12, 0.16, 1], "Bottom": [0.2, 0.05, 0.06, 1]},
    "Navy": {"Head": [0.55, 0.38, 0.2, 1], "Top": [0.15, 0.25, 0.6, 1], "Bottom": [0.9, 0.9, 0.92, 1]},
    "Olive": {"Head": [0.85, 0.7, 0.35, 1], "Top": [0.4, 0.45, 0.2, 1], "Bottom": [0.25, 0.22, 0.15, 1]},
    "Cap": {"Head": [0.9, 0.2, 0.2, 1]},
    "Hoodie": {"Top": [0.3, 0.3, 0.34, 1]},
    "Shorts": {"Bottom": [0.95, 0.75, 0.1, 1]},
    "Helmet": {"Head": [0.7, 0.72, 0.78, 1]},
    "Armor": {"Top": [0.55, 0.58, 0.62, 1]},
    "Greaves": {"Bottom": [0.45, 0.46, 0.5, 1]},
}
OPPONENT_SKINS = ["Crimson", "Navy", "Olive"]


def mesh(oid, name, shape, position, scale, colour, rotation=None):
    o = {"id": oid, "name": name, "position": position, "scale": scale,
         "components": [{"type": "MeshRenderer", "id": oid + "_r", "fields": {"mesh": shape, "color": colour}}]}
    if rotation:
        o["rotation"] = rotation
    return o


def figure(prefix, gloves, data, default_speed, x, facing):
    """A fighter: hub and components on the root, the model with its joints, meshes and skins."""
    p = prefix
    ids = {}

    def mid(name):
        ids[name] = p + name
        return p + name

    meshes = {  # joint -> list of meshes
        "Hips": [mesh(mid("Pelvis"), "Pelvis", "Box", [0, 0, 0], [0.3, 0.2, 0.36], [1, 1, 1, 1])],
        "Torso": [mesh(mid("Chest"), "Chest", "Box", [0.01, 0.3, 0], [0.3, 0.6, 0.42], [1, 1, 1, 1])],
        "Head": [mesh(mid("Neck"), "Neck", "Cylinder", [0, 0.02, 0], [0.12, 0.05, 0.12], SKIN_TONE),
                 mesh(mid("Face"), "Face", "Sphere", [0.02, 0.19, 0], [0.32, 0.34, 0.32], SKIN_TONE),
                 mesh(mid("Eye"), "Eye", "Sphere", [0.16, 0.22, -0.07], [0.05, 0.06, 0.04], [0.08, 0.08, 0.1, 1]),
                 mesh(mid("Hair"), "Hair", "Sphere", [-0.03, 0.27, 0], [0.33, 0.22, 0.34], [1, 1, 1, 1])],
    }
    for side in "RL":
        meshes["Arm" + side] = [mesh(mid("UpperArm" + side), "UpperArm" + side, "Capsule", [0, -0.15, 0], [0.13, 0.16, 0.13], [1, 1, 1, 1])]
        meshes["Forearm" + side] = [
            mesh(mid("LowerArm" + side), "LowerArm" + side, "Capsule", [0, -0.12, 0], [0.11, 0.14, 0.11], SKIN_TONE),
            mesh(mid("Fist" + side), "Fist" + side, "Sphere", [0, -0.29, 0], [0.17, 0.17, 0.17], gloves)]
        meshes["Leg" + side] = [mesh(mid("Thigh" + side), "Thigh" + side, "Capsule", [0, -0.2, 0], [0.16, 0.2, 0.16], [1, 1, 1, 1])]
        meshes["Shin" + side] = [
            mesh(mid("Calf" + side), "Calf" + side, "Capsule", [0, -0.2, 0], [0.14, 0.2, 0.14], [1, 1, 1, 1]),
            mesh(mid("Foot" + side), "Foot" + side, "Box", [0.06, -0.41, 0], [0.24, 0.08, 0.13], [0.12, 0.12, 0.14, 1])]

    part_meshes = {"Head": ["Hair"], "Top": ["Chest", "UpperArmR", "UpperArmL"],
                   "Bottom": ["Pelvis", "ThighR", "ThighL", "CalfR", "CalfL"]}
    part_joint = {"Head": "Head", "Top": "Torso", "Bottom": "Hips"}
    skin_objects = {}  # joint -> skin part objects
    skin_refs = []
    for skin, parts in SKINS.items():
        refs = []
        for part, colour in parts.items():
            oid = p + "Skin_" + skin + "_" + part
            extra = []
            if skin == "Cap":
                extra = [mesh(oid + "_crown", "Crown", "Sphere", [-0.02, 0.3, 0], [0.34, 0.18, 0.35], colour),
                         mesh(oid + "_brim", "Brim", "Box", [0.17, 0.27, 0], [0.16, 0.03, 0.26], colour)]
            elif skin == "Helmet":
                extra = [mesh(oid + "_shell", "Shell", "Sphere", [0, 0.24, 0], [0.38, 0.32, 0.38], colour),
                         mesh(oid + "_guard", "Guard", "Box", [0.12, 0.12, 0], [0.06, 0.06, 0.3], [0.3, 0.3, 0.34, 1])]
            obj = {"id": oid, "name": "Skin_" + skin + "_" + part, "active": False,
                   "components": [{"type": "SkinTint", "fields": {
                       "renderers": [{"ref": ids[m] + "_r"} for m in part_meshes[part]], "color": colour}}]}
            if extra:
                obj["children"] = extra
            skin_objects.setdefault(part_joint[part], []).append(obj)
            refs.append({"bodyPart": part, "reference": {"ref": oid}})
        skin_refs.append({"name": skin, "bodyParts": refs})

    def joint_object(name):
        children = list(meshes.get(name, [])) + skin_objects.get(name, [])
        children += [joint_object(child) for child, parent, _ in JOINTS if parent == name]
        return {"id": mid(name), "name": name, "position": REST[name], "children": children}

    model = {"id": mid("Model"), "name": "Model",
             "components": [{"type": "ClipPlayer"}, {"type": "CharacterAnimationEvents"},
                            {"type": "CharacterSkin", "fields": {"skinReferences": skin_refs}},
                            {"type": "CharacterUpgrade"}],
             "children": [joint_object("Hips"),
                          mesh(mid("Shadow"), "Shadow", "Cylinder", [0, 0.005, 0], [0.8, 0.005, 0.5], [0, 0, 0, 0.25])]}
    limbs = [("LeftHand", "FistL"), ("RightHand", "FistR"), ("LeftFoot", "FootL"), ("RightFoot", "FootR")]
    return {"id": p + "Fighter", "name": p + "Fighter", "position": [x, ARENA_Y, 0], "rotation": [0, facing, 0],
            "components": [
                {"type": "CharacterMaster", "id": p + "Master",
                 "fields": {"data": data, "model": {"ref": mid("Model")}}},
                {"type": "CharacterAnimation", "fields": {"clipNameOnStart": "idle", "clips": fighter_clip_table(default_speed)}},
                {"type": "CharacterHealth"}, {"type": "CharacterDie"},
                {"type": "CharacterAttack", "fields": {"attackBodyPartRefs": [
                    {"attackBodyPart": limb, "transform": {"ref": ids[obj]}} for limb, obj in limbs]}},
                {"type": "CharacterVictory"}],
            "children": [model]}


# ---------------------------------------------------------------- backgrounds
def background(name, wall, floor, props):
    def box(n, position, scale, colour):
        return {"name": n, "position": position, "scale": scale,
                "components": [{"type": "MeshRenderer", "fields": {"mesh": "Box", "color": colour}}]}
    # The wall stands well behind its props: the renderer orders shapes by depth, and a wall as
    # near as its props could cover them.
    children = [box("Wall", [0, 3.5, 4.0], [14, 9, 0.2], wall), box("Floor", [0, -1.0, 0.5], [14, 2, 6], floor)]
    children += [box(*prop) for prop in props]
    return {"kind": "template", "root": {"name": name, "children": children}}


BACKGROUNDS = {
    "Dojo": background("Dojo", [0.78, 0.62, 0.42, 1], [0.55, 0.36, 0.2, 1], [
        ("Beam", [0, 3.7, 2.6], [14, 0.22, 0.15], [0.35, 0.2, 0.1, 1]),
        ("PanelL", [-1.45, 2.05, 2.6], [1.1, 2.3, 0.1], [0.95, 0.9, 0.78, 1]),
        ("PanelR", [1.45, 2.05, 2.6], [1.1, 2.3, 0.1], [0.95, 0.9, 0.78, 1]),
        ("Mat", [0, 0.01, 0.2], [4.2, 0.02, 1.8], [0.2, 0.45, 0.35, 1])]),
    "Street": background("Street", [0.35, 0.38, 0.48, 1], [0.25, 0.25, 0.28, 1], [
        ("Window1", [-1.2, 2.5, 2.6], [0.8, 1.0, 0.1], [0.95, 0.8, 0.35, 1]),
        ("Window2", [0.0, 3.1, 2.6], [0.8, 1.0, 0.1], [0.3, 0.4, 0.55, 1]),
        ("Window3", [1.2, 2.5, 2.6], [0.8, 1.0, 0.1], [0.95, 0.8, 0.35, 1]),
        ("Door", [0.0, 0.9, 2.6], [0.7, 1.8, 0.1], [0.3, 0.2, 0.15, 1]),
        ("Curb", [0, 0.05, 1.6], [14, 0.1, 0.3], [0.6, 0.6, 0.62, 1])]),
}


def duel_objects():
    """The duel's objects of the level scene."""
    battle = {"name": "Battle", "components": [{"type": "BattleMaster", "id": "battleMaster"}, {"type": "BattleHit"}]}
    arena = {"name": "Arena", "position": [0, ARENA_Y, 0], "children": [
        # The placeholder the battle background replaces.
        {"name": "Background", "components": [{"type": "BattleBackground"}], "children": [{"name": "Placeholder"}]},
        {"id": "battleView", "name": "BattleView", "position": [0, 2.65, -10], "components": [
            {"type": "BattleViewTarget", "fields": {"first": {"ref": "PlayerFighter"}, "second": {"ref": "EnemyFighter"}}}]},
    ]}
    targets = {"name": "CameraTargets", "components": [{"type": "UpdateCameraTarget", "fields": {"cameraTargets": [
        {"camera": "Wait", "follow": {"ref": "fieldCamera"}},
        {"camera": "Game", "follow": {"ref": "fieldCamera"}},
        {"camera": "Battle", "follow": {"ref": "battleView"}}]}}]}
    player = figure("Player", [0.15, 0.35, 0.9, 1], "Data/Characters/PlayerCharacterData", 1, PLAYER_X, 0)
    enemy = figure("Enemy", [0.9, 0.15, 0.15, 1], "Data/Characters/EnemyCharacterData", 0.9, ENEMY_X, 180)
    return [battle, arena, targets, player, enemy]


DUEL_NAMES = {"Battle", "Arena", "CameraTargets", "PlayerFighter", "EnemyFighter"}


def patch_level(path):
    with open(path) as f:
        scene = json.load(f)
    objects = [o for o in scene["objects"] if o.get("name") not in DUEL_NAMES]
    for o in objects:
        if o.get("name") == "SceneInjector":
            refs = o["components"][0]["fields"]["objectsToInject"]
            if {"ref": "battleMaster"} not in refs:
                refs.append({"ref": "battleMaster"})
        if o.get("name") == "FieldCamera":
            # The start scene's rig camera draws; this one lends the field's framing to it.
            o.pop("tag", None)
            o["id"] = "fieldCamera"
        if o.get("name") == "LevelManager":
            for c in o["components"]:
                if c["type"] == "LevelManagerBalls":
                    c["fields"] = {"combos": [
                        {"ballsCount": 5, "text": "Nice!", "trailIndex": 0},
                        {"ballsCount": 10, "text": "Great!", "trailIndex": 0},
                        {"ballsCount": 15, "text": "Awesome!", "trailIndex": 0}]}
    scene["objects"] = objects + duel_objects()
    with open(path, "w") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")


def main():
    for name, value in CLIPS.items():
        write(CLIP_DIR + "/" + name, value)
    write("Data/FightData", {"kind": "asset", "type": "FightData",
                             "fields": {"moveSpeed": 3.5, "fightTechniques": TECHNIQUES}})
    rows = [(80, 6, 0.9, 4, 0.6), (90, 6, 1.0, 5, 0.7), (100, 7, 1.0, 5, 0.8), (115, 8, 1.1, 6, 0.8), (130, 9, 1.2, 7, 0.9)]
    stats = [{"health": h, "kickBaseDamage": kb, "kickMultiplier": km, "punchBaseDamage": pb, "punchMultiplier": pm,
              "headSkinName": OPPONENT_SKINS[i % 3], "topSkinName": OPPONENT_SKINS[(i + 1) % 3],
              "bottomSkinName": OPPONENT_SKINS[(i + 2) % 3]} for i, (h, kb, km, pb, pm) in enumerate(rows)]
    write("Data/LevelEnemyStatsData", {"kind": "asset", "type": "LevelEnemyStatsData", "fields": {
        "stats": stats, "adaptiveSystem": True, "skinNames": OPPONENT_SKINS,
        "statsCurve": {"keys": [[0, 0.7], [1, 0.8], [5, 1.0], [10, 1.35]]},
        "loseStep": 0.5, "winStep": 1, "upgradeStep": 3, "initialDiff": 1, "startIndex": 3}})
    for name, value in BACKGROUNDS.items():
        write("Gameplay/Backgrounds/" + name, value)
    write("Data/BackgroundsLibrary", {"kind": "asset", "type": "BackgroundsLibrary", "fields": {"backgrounds": [
        {"level": 1, "reference": "Gameplay/Backgrounds/Dojo"}, {"level": 3, "reference": "Gameplay/Backgrounds/Street"},
        {"level": 5, "reference": "Gameplay/Backgrounds/Dojo"}]}})
    patch_level(os.path.join(ASSETS, "Scenes", "Level1.json"))


if __name__ == "__main__":
    main()
