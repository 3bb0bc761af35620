#!/usr/bin/env python3
"""Writes the screens' view templates under assets/UI/ (one JSON file per template).

The layouts are easier to keep consistent here than by hand: every popup shares the same
panel, top bar, dimmer, buttons and text styles. Run it after changing a layout and check the
written files in:  python3 scripts/gen_views.py
Sizes are UI units of the 1792-unit-high design (828 wide on a 9:19.5 phone); every layout must
also fit the narrowest supported screen (width/height 0.40: 717 units wide).
"""
import json
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "UI")

# Palette (RGBA, 0..1).
WHITE = [1, 1, 1, 1]
INK = [0.16, 0.14, 0.24, 1]
DIM = [0.04, 0.03, 0.1, 1]
PANEL = [0.98, 0.97, 1, 1]
TOP = [0.42, 0.3, 0.86, 1]
GREEN = [0.3, 0.78, 0.32, 1]
BLUE = [0.24, 0.54, 0.96, 1]
ORANGE = [1, 0.6, 0.14, 1]
RED = [0.93, 0.3, 0.32, 1]
GOLD = [1, 0.83, 0.2, 1]
GREY = [0.62, 0.6, 0.7, 1]
SOFT = [0.9, 0.88, 0.97, 1]


def comp(type_, cid=None, enabled=None, **fields):
    c = {"type": type_}
    if cid:
        c["id"] = cid
    if enabled is not None:
        c["enabled"] = enabled
    if fields:
        c["fields"] = fields
    return c


def obj(name, components=(), children=(), oid=None, position=None, scale=None, active=None, rotation=None):
    o = {"name": name}
    if oid:
        o["id"] = oid
    if active is not None:
        o["active"] = active
    if position is not None:
        o["position"] = [float(v) for v in position] + [0.0] * (3 - len(position))
    if rotation is not None:
        o["rotation"] = rotation
    if scale is not None:
        o["scale"] = scale
    o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def ref(i, component=None):
    r = {"ref": i}
    if component:
        r["component"] = component
    return r


def sprite(name, w, h, sprite_name, color=WHITE, depth=0, sliced=False, oid=None, position=(0, 0), children=(),
           extra=(), **kw):
    fields = {"width": w, "height": h, "depth": depth, "color": color, "spriteName": sprite_name}
    if sliced:
        fields["type"] = "Sliced"
    fields.update(kw)
    return obj(name, [comp("UISprite", cid=oid and oid + "Sprite", **fields)] + list(extra), children, oid=oid,
               position=position)


def label(name, w, h, text, size, color=WHITE, depth=5, oid=None, position=(0, 0), align=None, extra=()):
    fields = {"width": w, "height": h, "depth": depth, "color": color, "text": text, "fontSize": size}
    if align:
        fields["alignment"] = align
    return obj(name, [comp("UILabel", cid=oid and oid + "Label", **fields)] + list(extra), oid=oid, position=position)


def button(name, oid, w, h, caption, color, position=(0, 0), depth=10, icon=None, size=56, active=None):
    """A toolkit button: a shaded body with a caption (and an icon left of it), pressed scale."""
    children = []
    lbl_x = 0
    if icon:
        icon_size = min(h - 40, 84)
        icon_x = -w / 2 + 34 + icon_size / 2 if caption else 0
        children.append(sprite("Icon", icon_size, icon_size, icon, WHITE, depth + 1, oid=oid + "Icon",
                               position=(icon_x, 4)))
        lbl_x = icon_size / 2 + 8 if caption else 0
    if caption:
        children.append(label("Label", w - 40 - (abs(lbl_x) * 2), h - 20, caption, size, WHITE, depth + 2,
                              oid=oid + "Cap", position=(lbl_x, 4)))
    fields = {"label": ref(oid + "CapLabel")} if caption else {}
    if icon:
        fields["icon"] = ref(oid + "IconSprite")
    o = obj(name, [comp("UISprite", width=w, height=h, depth=depth, color=color, spriteName="btn", type="Sliced"),
                   comp("UITouchArea"),
                   comp("UIButtonTrigger", cid=oid + "Trigger", **fields)], children, oid=oid, position=position,
            active=active)
    return o


def root(name, components, children=(), oid="view", panel_depth=10, w=848, h=1812):
    return obj(name, [comp("UIWidget", width=w, height=h), comp("UIPanel", depth=panel_depth)] + list(components),
               children, oid=oid)


def dimmer():
    # Full-screen, and touchable so that nothing below a popup takes its touches.
    return obj("Background", [comp("UISprite", cid="bgSprite", width=4000, height=4000, depth=0, color=DIM,
                                   spriteName="white"),
                              comp("UITouchArea")], oid="bg")


def top_bar(title, oid="top", h=200, w=900, extra=()):
    return obj("Top", [comp("UISprite", cid="topSprite", width=w, height=h, depth=2, color=TOP, spriteName="top_bar",
                            type="Sliced")],
               [label("Title", 700, 110, title, 80, WHITE, 3, position=(0, 10))] + list(extra), oid=oid,
               position=(0, 800))


def write(path, root_obj):
    full = os.path.join(ROOT, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump({"kind": "template", "root": root_obj}, f, indent=1)
        f.write("\n")


# --- flying coins -------------------------------------------------------------------------
def flying_coins():
    write("FlyingCoinsView/FlyingCoinsView", root("FlyingCoinsView", [
        comp("FlyingCoinsView", coins=[{"template": "UI/FlyingCoinsView/Coin", "quantity": 24}],
             coinsContainerRef=ref("container"))], [obj("Container", [], oid="container")], panel_depth=60))
    ease_out = {"keys": [[0, 0], [0.35, 0.75], [1, 1]], "smooth": True}
    ease_in = {"keys": [[0, 0], [0.6, 0.3], [1, 1]], "smooth": True}
    write("FlyingCoinsView/Coin", obj("Coin", [
        comp("UISprite", width=72, height=72, depth=1, color=WHITE, spriteName="coin"),
        comp("HoxEntity"),
        comp("FlyingCoin", randomScale=[0.8, 1.1], spawnDelay=0.15, spawnRandomness=0.1, spawnAngle=360,
             spawnDistance=[60, 180], spawnDuration=0.45, spawnCurve=ease_out, waitTime=0.2, waitTimeRandomness=0.1,
             flyingDuration=0.7, flyCurve=ease_in)]))


# --- touch stick -------------------------------------------------------------------------
def touch_stick():
    # The view's own area takes the touches of the whole screen, below every other panel.
    write("TouchStickView/TouchStickView", obj("TouchStickView", [
        comp("UIWidget", width=6000, height=8000),
        comp("UIPanel", depth=-10),
        comp("UITouchArea"),
        comp("TouchStickView", container=ref("container"), sprStick=ref("stickSprite"),
             sprBackground=ref("ringSprite"), maxAlpha=0.4, radius=110)], [
        obj("Container", [], [
            sprite("Background", 260, 260, "ring", WHITE, 1, oid="ring"),
            sprite("Stick", 130, 130, "knob", WHITE, 2, oid="stick"),
        ], oid="container"),
    ]))


VIEWS = [flying_coins, touch_stick]

if __name__ == "__main__":
    for make in VIEWS:
        make()
    sys.exit(0)
