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
        fields["type"] = 1  # sliced
    fields.update(kw)
    return obj(name, [comp("UISprite", cid=oid and oid + "Sprite", **fields)] + list(extra), children, oid=oid,
               position=position)


def label(name, w, h, text, size, color=WHITE, depth=5, oid=None, position=(0, 0), align=None, extra=()):
    fields = {"width": w, "height": h, "depth": depth, "color": color, "text": text, "fontSize": size}
    if align:
        fields["alignment"] = {"Left": 0, "Center": 1, "Right": 2}[align]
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
    o = obj(name, [comp("UISprite", width=w, height=h, depth=depth, color=color, spriteName="btn", type=1),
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


def top_bar(title, oid="top", h=200, w=1600, extra=()):
    return obj("Top", [comp("UISprite", cid="topWidget", width=w, height=h, depth=2, color=TOP, spriteName="top_bar",
                            type=1)],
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
    # The view's own area takes the touches of the whole screen, below every other panel, and
    # passes them on to the game (the first touch of a level also aims).
    write("TouchStickView/TouchStickView", obj("TouchStickView", [
        comp("UIWidget", width=6000, height=8000),
        comp("UIPanel", depth=-10),
        comp("UITouchArea", passesTouches=True),
        comp("TouchStickView", container=ref("container"), sprStick=ref("stickSprite"),
             sprBackground=ref("ringSprite"), maxAlpha=0.4, radius=110)], [
        obj("Container", [], [
            sprite("Background", 260, 260, "ring", WHITE, 1, oid="ring"),
            sprite("Stick", 130, 130, "knob", WHITE, 2, oid="stick"),
        ], oid="container"),
    ]))


# --- settings ----------------------------------------------------------------------------
def toggle_row(name, oid, y, caption, icon_on, icon_off):
    """A whole row is the switch: tap anywhere on it. The knob's x and the green fill show the state."""
    states = [{"state": "On", "togglePosition": 228, "backgroundAlpha": 1, "iconSpriteName": icon_on},
              {"state": "Off", "togglePosition": 132, "backgroundAlpha": 0, "iconSpriteName": icon_off}]
    return obj(name, [comp("UIWidget", width=560, height=130, depth=4),
                      comp("UITouchArea"),
                      comp("UIButtonTrigger", isAnimate=False),
                      comp("SettingsToggle", cid=oid + "Toggle", sprBackground=ref(oid + "FillSprite"),
                           sprIcon=ref(oid + "IconSprite"), sprToggle=ref(oid + "KnobSprite"), states=states)], [
        sprite("Row", 560, 130, "inset", SOFT, 4, sliced=True),
        sprite("Icon", 84, 84, icon_on, INK, 6, oid=oid + "Icon", position=(-218, 0)),
        label("Caption", 250, 90, caption, 46, INK, 6, position=(-30, 0), align="Left"),
        sprite("Track", 180, 92, "pill", GREY, 5, sliced=True, position=(180, 0)),
        sprite("Fill", 180, 92, "pill", GREEN, 6, sliced=True, oid=oid + "Fill", position=(180, 0)),
        sprite("Knob", 80, 80, "knob", WHITE, 7, oid=oid + "Knob", position=(228, -2)),
    ], oid=oid, position=(0, y))


def card(w, h, children, color=PANEL, oid="popup", position=(0, 0)):
    return obj("Popup", [comp("UIWidget", cid=oid + "Widget", width=w, height=h, depth=1)],
               [sprite("Card", w, h, "card", color, 1, sliced=True)] + list(children), oid=oid, position=position)


def close_button(x, y):
    return obj("CloseButton", [comp("UISprite", width=120, height=120, depth=10, color=RED, spriteName="btn", type=1),
                               comp("UITouchArea"), comp("UIButtonTrigger", cid="closeTrigger", icon=ref("closeIconSprite"))],
               [sprite("Icon", 64, 64, "icon_close", WHITE, 11, oid="closeIcon", position=(0, 4))], oid="close",
               position=(x, y))


def settings():
    body = card(640, 820, [
        toggle_row("SoundToggle", "sound", 230, "Sound", "icon_sound", "icon_sound_off"),
        toggle_row("VibroToggle", "vibro", 80, "Vibration", "icon_vibro", "icon_vibro_off"),
        button("RateUsButton", "rate", 460, 130, "Rate us", BLUE, position=(0, -110), icon="icon_rate"),
        label("Version", 560, 60, "Ver", 36, GREY, 4, oid="version", position=(0, -300)),
        close_button(290, 380),
    ])
    write("SettingsView/SettingsView", root("SettingsView", [
        comp("SettingsView", top=ref("topWidget"), popup=ref("popupWidget"), background=ref("bgSprite"),
             lblVersion=ref("versionLabel"), btnClose=ref("closeTrigger"), btnRateUs=ref("rateTrigger"),
             toggleSounds=ref("soundToggle"), toggleVibro=ref("vibroToggle"))],
        [dimmer(), body, top_bar("Settings")], panel_depth=40))


def autoplay(priority, delay=0.8):
    return comp("AutoplayButton", priority=priority, delay=delay)


def mark(button_obj, priority, delay=0.8):
    button_obj["components"].append(autoplay(priority, delay))
    return button_obj


# --- lobby -------------------------------------------------------------------------------
def lobby():
    top = obj("Top", [comp("UISprite", cid="topWidget", width=680, height=210, depth=2, color=TOP, spriteName="card",
                           type=1)], [
        label("Level", 460, 110, "Level 1", 88, WHITE, 4, oid="level", position=(-40, 8)),
        obj("SettingsButton", [comp("UISprite", width=130, height=130, depth=5, color=BLUE, spriteName="btn", type=1),
                               comp("UITouchArea"),
                               comp("UIButtonTrigger", cid="settingsTrigger", icon=ref("settingsIconSprite"))],
            [sprite("Icon", 80, 80, "icon_settings", WHITE, 6, oid="settingsIcon", position=(0, 4))],
            position=(250, 4)),
    ], oid="top", position=(0, 800))
    bottom = obj("Bottom", [comp("UISprite", cid="bottomWidget", width=680, height=230, depth=2, color=PANEL,
                                 spriteName="card", type=1)], [
        label("Hint", 460, 100, "Tap to start", 72, INK, 4, position=(50, 24)),
        obj("TapHint", [comp("UIWidget", width=160, height=160, depth=3),
                        comp("TutorialTapToPlay", handPivot=ref("handPivot"), rotationDuration=0.35,
                             fromRotation=[0, 0, 0], toRotation=[0, 0, 18],
                             rotationCurve={"keys": [[0, 0], [1, 1]], "smooth": True}, handWave=ref("waveSprite"),
                             fromScale=[0.4, 0.4, 0.4], toScale=[1.3, 1.3, 1.3])], [
            sprite("Wave", 130, 130, "ring", [0.42, 0.3, 0.86, 1], 3, oid="wave", position=(8, 40)),
            obj("HandPivot", [], [sprite("Hand", 120, 120, "hand", WHITE, 4, position=(0, 0))], oid="handPivot"),
        ], position=(-230, 28)),
    ], oid="bottom", position=(0, -800))
    write("LobbyView/LobbyView", root("LobbyView", [
        comp("LobbyView", top=ref("topWidget"), bottom=ref("bottomWidget"), lblLevel=ref("levelLabel"),
             btnSettings=ref("settingsTrigger"))], [top, bottom], panel_depth=30))


# --- game over ---------------------------------------------------------------------------
def game_over():
    body = card(640, 640, [
        label("Level", 560, 110, "level 1", 84, INK, 4, oid="level", position=(0, 200)),
        label("Message", 560, 80, "Out of punches this time", 44, GREY, 4, position=(0, 105)),
        button("RestartButton", "restart", 480, 140, "Restart", GREEN, position=(0, -50), icon="icon_restart"),
        mark(button("SkipButton", "skip", 480, 140, "Skip", ORANGE, position=(0, -210), icon="icon_skip"), 5),
    ])
    write("GameOverView/GameOverView", root("GameOverView", [
        comp("GameOverView", top=ref("topWidget"), popup=ref("popupWidget"), background=ref("bgSprite"),
             lblLevel=ref("levelLabel"), btnRestart=ref("restartTrigger"), btnSkip=ref("skipTrigger"))],
        [dimmer(), body, top_bar("Level failed")], panel_depth=40))


# --- debriefing (reward) -----------------------------------------------------------------
def debriefing():
    import math
    factors = [2, 3, 5, 3, 2]
    seg = 16.0
    marks = []
    for i, f in enumerate(factors):
        angle = math.radians(seg * i + seg / 2 - 40)  # positive to the left
        r = 214
        marks.append(label("x%d" % f, 100, 60, "x%d" % f, 46, WHITE, 8,
                           position=(-math.sin(angle) * r, -200 + math.cos(angle) * r)))
    roller = obj("Roller", [comp("UIWidget", width=560, height=315, depth=3),
                            comp("RollerEnlarger", cid="roller", lowerAngle=-40, upperAngle=40, pivot=ref("pivot"),
                                 curve={"keys": [[0, 0], [1, 1]], "smooth": True}, animationSpeed=1.6,
                                 lblValue=ref("offerLabel"),
                                 factors=[{"length": seg, "coef": f} for f in factors])], [
        sprite("Gauge", 560, 315, "gauge", WHITE, 4, position=(0, 0)),
        obj("Pivot", [], [sprite("Needle", 46, 270, "needle", WHITE, 9, position=(0, 128))], oid="pivot",
            position=(0, -140)),
    ] + [dict(m, position=[m["position"][0], m["position"][1] + 60, 0]) for m in marks], position=(0, -40))
    body = card(660, 980, [
        label("Level", 560, 90, "level 1", 60, GREY, 4, oid="level", position=(0, 380)),
        sprite("Glow", 420, 420, "glow", GOLD, 2, position=(-100, 200)),
        sprite("Coin", 150, 150, "coin", WHITE, 5, oid="coin", position=(-150, 200)),
        label("Reward", 280, 130, "0", 120, INK, 5, oid="reward", position=(100, 200), align="Left"),
        roller,
        label("Offer", 400, 110, "+50", 92, GREEN, 6, oid="offer", position=(0, -260)),
        mark(button("ClaimButton", "claim", 480, 140, "Claim", GREEN, position=(0, -380), icon="coin"), 5, 1.2),
        obj("NoThanksButton", [comp("UIWidget", width=360, height=90, depth=8), comp("UITouchArea"),
                               comp("UIButtonTrigger", cid="noThanksTrigger", label=ref("noThanksLabel"))],
            [label("Label", 360, 80, "No, thanks", 44, GREY, 9, oid="noThanks")], position=(0, -530), active=False),
    ])
    write("DebriefingView/DebriefingView", root("DebriefingView", [
        comp("DebriefingView", top=ref("topWidget"), popup=ref("popupWidget"), background=ref("bgSprite"),
             roller=ref("roller"), coins=ref("coinSprite"), lblReward=ref("rewardLabel"), lblLevel=ref("levelLabel"),
             btnClaim=ref("claimTrigger"), btnNoThanks=ref("noThanksTrigger"))],
        [dimmer(), body, top_bar("Victory!")], panel_depth=40))


# --- leaderboard -------------------------------------------------------------------------
FLAGS = [("English", "flag_en"), ("Russian", "flag_ru"), ("Spanish", "flag_es"), ("German", "flag_de"),
         ("French", "flag_fr"), ("Turkish", "flag_tr"), ("Portuguese", "flag_pt"), ("ChineseSimp", "flag_cn"),
         ("Japanese", "flag_jp"), ("Korean", "flag_kr"), ("Indonesian", "flag_id"), ("Arabic", "flag_ar")]
ROW_W, ROW_H, ROW_PITCH = 590, 124, 140
LIST_W, LIST_H = 610, 1000


def leadboard_row(name, oid, body, text, depth=2, position=None, active=None):
    """One player: place, flag, name, and the climb or fall arrow at the right."""
    return obj(name, [comp("UIWidget", width=ROW_W, height=ROW_H, depth=depth),
                      comp("LeadboardRow", cid=oid, sprFlag=ref(oid + "FlagSprite"), lblName=ref(oid + "NameLabel"),
                           lblPlace=ref(oid + "PlaceLabel"), sprUp=ref(oid + "UpSprite"),
                           sprDown=ref(oid + "DownSprite"), sprBody=ref(oid + "BodySprite"), bodyColor=WHITE,
                           highlightColor=GOLD)], [
        sprite("Body", ROW_W, ROW_H, "inset", body, depth, sliced=True, oid=oid + "Body"),
        label("Place", 130, 80, "#1000", 42, text, depth + 2, oid=oid + "Place", position=(-212, 0), align="Left"),
        sprite("Flag", 72, 48, "flag_en", WHITE, depth + 1, oid=oid + "Flag", position=(-104, 0)),
        label("Name", 270, 80, "Player", 46, text, depth + 2, oid=oid + "Name", position=(76, 0), align="Left"),
        obj("Up", [comp("UISprite", cid=oid + "UpSprite", width=56, height=56, depth=depth + 3, color=GREEN,
                        spriteName="arrow_up")], oid=oid + "Up", position=(246, 0), active=False),
        obj("Down", [comp("UISprite", cid=oid + "DownSprite", width=56, height=56, depth=depth + 3, color=RED,
                          spriteName="arrow_down")], oid=oid + "Down", position=(246, 0), active=False),
    ], oid=oid + "Object", position=position, active=active)


def leadboard():
    write("LeadboardView/LeadboardRow", leadboard_row("LeadboardRow", "row", WHITE, INK))
    window_bottom = -LIST_H / 2
    area = obj("List", [comp("UIWidget", width=LIST_W, height=LIST_H, depth=2),
                        comp("UIPanel", depth=41, clipping=1, clipCenter=[0, 0], clipSize=[LIST_W, LIST_H - 10]),
                        comp("UITouchArea"),
                        comp("UIButtonTrigger", cid="listTrigger", isAnimate=False),
                        comp("LeadboardList", cid="list", container=ref("containerWidget"), trigger=ref("listTrigger"),
                             itemTemplate="UI/LeadboardView/LeadboardRow", rowHeight=ROW_PITCH, padding=130,
                             currentRow=ref("current"), curve={"keys": [[0, 0], [1, 1]], "smooth": True},
                             scrollDuration=3)], [
        # The rows' origin stands 2.5 rows above the window's bottom edge (the list's scroll rule).
        obj("Container", [comp("UIWidget", cid="containerWidget", width=LIST_W, height=LIST_H)], [
            leadboard_row("CurrentRow", "current", GOLD, INK, depth=8),
        ], position=(0, window_bottom + 2.5 * ROW_PITCH)),
    ], position=(0, -70))
    body = card(680, 1500, [
        sprite("Glow", 300, 300, "glow", GOLD, 2, position=(0, 660)),
        sprite("Trophy", 130, 130, "trophy", WHITE, 3, position=(0, 662)),
        label("Title", 600, 100, "Leaderboard", 74, INK, 4, position=(0, 568)),
        label("Subtitle", 600, 56, "Climb the global ranking", 38, GREY, 4, position=(0, 500)),
        sprite("Frame", LIST_W + 20, LIST_H + 20, "inset", SOFT, 2, sliced=True, position=(0, -70)),
        area,
        mark(button("NextButton", "next", 420, 130, "Next", GREEN, position=(0, -668), icon="icon_play",
                    active=False), 5, 1.0),
    ], position=(0, -10))
    write("LeadboardView/LeadboardView", root("LeadboardView", [
        comp("LeadboardView", popup=ref("popupWidget"), background=ref("bgSprite"), list=ref("list"),
             btnNext=ref("nextTrigger"),
             availableFlags=[{"language": i, "spriteName": flag} for i, (_, flag) in enumerate(FLAGS)])],
        [dimmer(), body], panel_depth=40))


# --- engine-UI views (under the bootstrapper's canvas) ------------------------------------
def rect(pos=(0, 0), size=(100, 100), amin=(0.5, 0.5), amax=(0.5, 0.5), cid=None):
    return comp("RectTransform", cid=cid, anchorMin=list(amin), anchorMax=list(amax), anchoredPosition=list(pos),
                sizeDelta=list(size))


def image(name, pos, size, sprite_name, color=WHITE, oid=None, sliced=False, raycast=False, extra=(), children=(),
          active=None, **kw):
    fields = {"color": color, "sprite": sprite_name, "raycastTarget": raycast}
    if sliced:
        fields["type"] = 1
    fields.update(kw)
    return obj(name, [rect(pos, size), comp("UIImage", cid=oid and oid + "Image", **fields)] + list(extra),
               children, oid=oid, active=active)


def text(name, pos, size, value, font, color=WHITE, oid=None, extra=(), active=None):
    return obj(name, [rect(pos, size), comp("UIText", cid=oid and oid + "Text", text=value, fontSize=font, color=color,
                                            raycastTarget=False)] + list(extra), oid=oid, active=active)


def canvas_button(name, oid, pos, size, caption, color, font=56, active=None, extra=()):
    return obj(name, [rect(pos, size), comp("UIImage", color=color, sprite="btn", type=1),
                      comp("UIButton", cid=oid + "Button"), comp("ButtonEffects")] + list(extra),
               [text("Label", (0, 6), (size[0] - 40, size[1] - 20), caption, font, WHITE, oid=oid + "Label")],
               oid=oid, active=active)


def canvas_root(name, components, children):
    return obj(name, [rect((0, 0), (0, 0), (0, 0), (1, 1)), comp("CanvasGroup")] + list(components), children)


def matchmaking():
    children = [
        obj("Background", [rect((0, 0), (0, 0), (0, 0), (1, 1)), comp("UIImage", color=[0.05, 0.04, 0.12, 0.94],
                                                                       sprite="white", raycastTarget=True)]),
        image("Glow", (0, 330), (520, 520), "rays", [0.55, 0.45, 1, 0.5],
              extra=[comp("TweenRotate", to=[0, 0, -120], loopType=2, ease=1, duration=2.6)]),
        image("LeagueIcon", (0, 330), (280, 280), "league_bronze", oid="league"),
        text("Rank", (0, 130), (640, 90), "Bronze League", 60, GOLD, oid="rank"),
        image("Spinner", (0, -60), (150, 150), "ring", [0.6, 0.55, 1, 1],
              extra=[comp("TweenRotate", to=[0, 0, -120], loopType=2, ease=1, duration=0.4)]),
        text("Searching", (0, -230), (680, 90), "Search for worthy opponents...", 46, WHITE, oid="searching",
             extra=[comp("AnimatedText", cid="searchingAnim", startDelay=0.2, offsetValue=16, offsetDuration=0.4,
                         offsetCharDelay=0.06, scaleValue=1.08, scaleCharDelay=0.06, colorCharDelay=0.06,
                         color=[1, 0.85, 0.3, 1])]),
        text("Complete", (0, -230), (680, 100), "Opponent found.", 64, GREEN, oid="complete", active=False),
        canvas_button("Button", "action", (0, -480), (440, 140), "Cancel", BLUE, active=False,
                      extra=[autoplay(3, 0.5)]),
    ]
    write("MatchMakingView/MatchMakingView", canvas_root("MatchMakingView", [
        comp("MatchMakingView", searchColor=WHITE, successColor=[0.45, 0.95, 0.45, 1], failColor=[1, 0.42, 0.4, 1],
             animatedText=ref("searchingAnim"), button=ref("actionButton"), buttonText=ref("actionLabelText"),
             matchmakingText=ref("searchingText"), matchmakingCompleteText=ref("completeText"),
             leagueIcon=ref("leagueImage"), rankText=ref("rankText"))], children))


def battle_complete():
    card_children = [
        text("Title", (0, 480), (600, 100), "Battle won!", 76, INK),
        image("SkinBack", (0, 290), (260, 260), "skin_helmet", [0.3, 0.3, 0.4, 0.35], oid="skinBack"),
        image("Skin", (0, 290), (260, 260), "skin_helmet", WHITE, oid="skin", type=2, fillMethod=1, fillAmount=0.4),
        text("SkinProgress", (0, 125), (400, 90), "40%", 64, INK, oid="skinProgress"),
        text("ComeBack", (0, 250), (600, 160), "All skins unlocked!\nCome back for more.", 48, INK, oid="comeBack",
             active=False),
        image("RankEffect", (-150, -60), (300, 300), "rays", GOLD, oid="effect", active=False,
              extra=[comp("TweenRotate", to=[0, 0, -120], loopType=2, ease=1, duration=1.3)]),
        image("RankIcon", (-150, -60), (190, 190), "league_bronze", oid="rankIcon"),
        obj("Ranks", [rect((90, -60), (300, 100)), comp("UIRectMask")], [
            text("Rank", (0, 0), (300, 90), "RANK 5", 64, GREY, oid="rankOld"),
            text("Rank2", (0, -90), (300, 90), "RANK 4", 64, [0.42, 0.3, 0.86, 1], oid="rankNew"),
        ]),
        text("Better", (0, -250), (600, 80), "You better then 55% of players", 40, GREY, oid="better"),
        canvas_button("OkButton", "ok", (0, -390), (460, 140), "Ok", GREEN, extra=[autoplay(5, 1.5)]),
        canvas_button("CancelButton", "cancel", (0, -530), (360, 100), "Cancel", GREY, font=44, active=False),
    ]
    children = [
        obj("Background", [rect((0, 0), (0, 0), (0, 0), (1, 1)), comp("UIImage", color=[0.05, 0.04, 0.12, 0.8],
                                                                       sprite="white", raycastTarget=True)]),
        obj("Card", [rect((0, 0), (680, 1180)), comp("UIImage", color=PANEL, sprite="card", type=1)], card_children),
    ]
    write("BattleCompleteView/BattleCompleteView", canvas_root("BattleCompleteView", [
        comp("BattleCompleteView", rankMoveDistance=90, btnOk=ref("okButton"), btnOkText=ref("okLabelText"),
             btnCancel=ref("cancelButton"), skinImage=ref("skinImage"), skinImageBack=ref("skinBackImage"),
             skinProgressText=ref("skinProgressText"), comeBackText=ref("comeBackText"), rankImage=ref("rankIconImage"),
             rankText=ref("rankOldText"), rank2Text=ref("rankNewText"), newRankEffect=ref("effect"),
             betterText=ref("betterText"))], children))


def leveling():
    def offer(name, oid, x, caption, icon, color, extra=()):
        price_button = obj("Buy", [rect((0, -120), (190, 96)), comp("UIImage", color=GREEN, sprite="btn", type=1),
                                   comp("UIButton", cid=oid + "Button"), comp("ButtonEffects")] + list(extra),
                           [text("Price", (0, 4), (180, 80), "<sprite=0> 50", 40, WHITE, oid=oid + "Price")])
        return obj(name, [rect((x, 40), (210, 380)), comp("UIImage", color=PANEL, sprite="card", type=1),
                          comp("UpgradeButton", cid=oid, priceText=ref(oid + "PriceText"), valueText=ref(oid + "ValueText"),
                               button=ref(oid + "Button"), money="Data/Money")], [
            image("IconBack", (0, 110), (130, 130), "circle", color),
            image("Icon", (0, 110), (96, 96), icon, WHITE),
            text("Caption", (0, 20), (200, 60), caption, 40, GREY),
            text("Value", (0, -40), (200, 70), "10", 56, INK, oid=oid + "Value"),
            price_button,
        ])
    children = [
        obj("Background", [rect((0, 0), (0, 0), (0, 0), (1, 1)), comp("UIImage", color=[0.05, 0.04, 0.12, 0.85],
                                                                       sprite="white", raycastTarget=True)]),
        image("Glow", (0, 500), (420, 420), "glow", [0.55, 0.45, 1, 0.6]),
        image("LeagueIcon", (0, 500), (240, 240), "league_bronze", oid="league"),
        text("Rank", (0, 340), (500, 90), "Rank 5", 64, WHITE, oid="rank"),
        text("Title", (0, 260), (600, 70), "Get stronger before the fight", 40, SOFT),
        # The self-playing side buys health where the tutorial waits for it, then fights.
        offer("Health", "health", -225, "Health", "heart", RED, extra=[autoplay(5, 0.6)]),
        offer("Kick", "kick", 0, "Kick", "boot", ORANGE),
        offer("Punch", "punch", 225, "Punch", "fist", BLUE),
        canvas_button("FightButton", "fight", (0, -430), (520, 170), "Fight!", ORANGE, font=80,
                      extra=[autoplay(4, 0.8)]),
        image("TutorialHand", (0, 0), (130, 130), "hand", WHITE, oid="hand", active=False),
        text("TutorialText", (0, 0), (420, 120), "Buy a health upgrade!", 44, GOLD, oid="tutorialCaption", active=False),
    ]
    write("LevelingView/LevelingView", canvas_root("LevelingView", [
        comp("LevelingView", btnFight=ref("fightButton"), btnUpgradePunch=ref("punch"), btnUpgradeKick=ref("kick"),
             btnUpgradeHealth=ref("health"), leagueIcon=ref("leagueImage"), rankText=ref("rankText"),
             tutorialHand=ref("hand"), tutorialText=ref("tutorialCaption"))], children))


# --- rate us and the notice toast ----------------------------------------------------------
def rate_us():
    write("RateUsView/StarButton", obj("StarButton", [
        comp("UIWidget", width=84, height=84, depth=6), comp("UITouchArea"), comp("UIButtonTrigger"),
        comp("StarButton", sprBackground=ref("starBgSprite"), sprStar=ref("starFillSprite"))], [
        sprite("Empty", 80, 80, "icon_rate", [0.78, 0.76, 0.86, 1], 6, oid="starBg"),
        sprite("Filled", 80, 80, "icon_rate", GOLD, 7, oid="starFill"),
    ]))
    body = card(640, 700, [
        label("Question", 560, 90, "Enjoying the fights?", 52, INK, 4, position=(0, 240)),
        label("Hint", 560, 70, "Tap a star to rate the game", 38, GREY, 4, position=(0, 170)),
        obj("Stars", [comp("UIWidget", cid="starsWidget", width=520, height=120, depth=5)], oid="stars",
            position=(0, 40)),
        sprite("Smile", 150, 150, "smile_5", WHITE, 12, oid="smile", position=(0, 90)),
        mark(button("RateButton", "rate", 460, 140, "Rate", GREEN, position=(0, -120), icon="icon_rate"), 5),
        obj("MaybeLaterButton", [comp("UIWidget", width=360, height=90, depth=8), comp("UITouchArea"),
                                 comp("UIButtonTrigger", cid="laterTrigger", label=ref("laterLabel"))],
            [label("Label", 360, 80, "Maybe later", 44, GREY, 9, oid="later")], position=(0, -270), active=False),
    ])
    write("RateUsView/RateUsView", root("RateUsView", [
        comp("RateUsView", top=ref("topWidget"), popup=ref("popupWidget"), background=ref("bgSprite"),
             btnRate=ref("rateTrigger"), btnMaybeLater=ref("laterTrigger"), starButtonTemplate="UI/RateUsView/StarButton",
             container=ref("starsWidget"), interval=100, sprSmile=ref("smileSprite"),
             ratingSmiles=["", "smile_1", "smile_2", "smile_3", "smile_4", "smile_5"])],
        [dimmer(), body, top_bar("Rate us")], panel_depth=45))


def popup_notify():
    box = obj("Container", [comp("UIWidget", cid="containerWidget", width=640, height=130, depth=1)], [
        sprite("Box", 640, 130, "pill", INK, 1, sliced=True),
        label("Description", 600, 100, "", 42, WHITE, 3, oid="description"),
    ], oid="container", position=(0, 0))
    write("PopupNotifyView/PopupNotifyView", root("PopupNotifyView", [
        comp("PopupNotifyView", description=ref("descriptionLabel"), container=ref("containerWidget"))],
        [box], panel_depth=70))


VIEWS = [rate_us, popup_notify, flying_coins, touch_stick, settings, lobby, game_over, debriefing, matchmaking, battle_complete, leveling, leadboard]

if __name__ == "__main__":
    for make in VIEWS:
        make()
    sys.exit(0)
