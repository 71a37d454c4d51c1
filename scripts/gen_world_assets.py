#!/usr/bin/env python3
"""Writes the shipped world data under data/world/ for every area and tier of ConfigArea.

Every area gets the same layout, over the tiers an item can reach in an area
((LvlsInArea - 1) / LvlsInTier + 1): the scene stuffs House to Mic at each tier (variant 0);
Car tier 1 variant 1, voted for while House stands above tier 0, and Statue tier 2 variant 1,
voted for by two conditions (House above tier 1 and Yard above tier 1); a Back 0 and two Boxes
that follow the tripod (Greater 0, Equal 0); Clothes, Hair and Watch worn by the main
character; one assistant carrying Light at every tier; one pose item per tier (tripod tier 0
arms free, the others camera in arms). The spine maps hold every item key the areas use, and
each area has its object templates in templates/area<N>/: the scene stuffs, backdrop and boxes
show and hide through an animator (show 0.5 s, hide 0.3 s); the backdrop carries drifting
clouds, the houses from tier 2 on a TV. The assistant is a skeleton (skeletons/assistant.json,
with the slots and attachments of its spine map) that loops idle and actions and shows and
hides through an animator.

Usage: scripts/gen_world_assets.py [--areas N] [--tiers N] [--check]
  --areas N  areas to write (default: Count of data/configs/Ab18Main/ConfigArea.json)
  --tiers N  tiers per area (default: from LvlsInArea and LvlsInTier of the same file)
  --check    write nothing; fail when a shipped file differs from what would be written
"""

import argparse
import json
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DATA = ROOT / "data"
WORLD = DATA / "world"

TIERS = 5
SCENE_STUFFS = ["House", "Car", "Road", "Yard", "Statue", "Cam", "Tripod", "Mic"]
PERSON_STUFFS = ["Clothes", "Hair", "Watch"]


def template(area, name):
    return f"world/templates/area{area}/{name}.json"


TV_FROM_HOUSE_TIER = 2
# (item, tier, variant) of the variants the conditions vote for.
VOTED_VARIANTS = [("Car", 1, 1), ("Statue", 2, 1)]


def stuff_ref(area, stuff, tier, variant=0):
    if stuff == "House" and tier >= TV_FROM_HOUSE_TIER:
        return template(area, "house_tv")
    return template(area, stuff.lower() + (f"_v{variant}" if variant else ""))


def condition(depended, tier, variant, predicate, relation, predicate_tier):
    return {
        "DependedId": depended,
        "DependedTier": tier,
        "DependedPreferedVariant": variant,
        "PredicateId": predicate,
        "PredicateRelation": relation,
        "PredicateTier": predicate_tier,
    }


def area_asset(area):
    scene_stuffs = [
        {"Id": stuff, "Tier": tier, "Variant": 0, "Ref": stuff_ref(area, stuff, tier)}
        for stuff in SCENE_STUFFS
        for tier in range(TIERS)
    ]
    scene_stuffs += [
        {"Id": stuff, "Tier": tier, "Variant": variant, "Ref": stuff_ref(area, stuff, tier, variant)}
        for stuff, tier, variant in VOTED_VARIANTS
    ]
    box = template(area, "box")
    others = [
        {"Id": "Back", "Index": 0, "Ref": template(area, "back")},
        {"Id": "Box", "Index": 0, "Ref": box, "PredStuffId": "Tripod", "PredRelation": "Greater", "PredStuffTier": 0},
        {"Id": "Box", "Index": 1, "Ref": box, "PredStuffId": "Tripod", "PredRelation": "Equal", "PredStuffTier": 0},
    ]
    person = [
        {
            "Id": stuff,
            "Tier": tier,
            "Variant": 0,
            "SpineItem": f"{stuff.lower()}_a{area}_t{tier}",
            "SpineAnimShortName": stuff.lower(),
            "SwitchGoName": f"switch_{stuff.lower()}",
        }
        for stuff in PERSON_STUFFS
        for tier in range(TIERS)
    ]
    slave = {
        "Id": f"assistant_{area}",
        "Ref": template(area, "slave"),
        "Stuffs": [
            {
                "Id": "Light",
                "Tier": tier,
                "Variant": 0,
                "SpineItem": f"light_a{area}_t{tier}",
                "SpineItemHighlightA": "light_highlight_a",
                "SpineItemHighlightB": "light_highlight_b",
                "SpineAnimShortName": "light",
            }
            for tier in range(TIERS)
        ],
    }
    conditions = [
        condition("Car", 1, 1, "House", "Greater", 0),
        condition("Statue", 2, 1, "House", "Greater", 1),
        condition("Statue", 2, 1, "Yard", "Greater", 1),
    ]
    return {
        "_sceneStuffs": scene_stuffs,
        "_sceneOthers": others,
        "_personStuffs": person,
        "_slaves": [slave],
        "_conditions": conditions,
    }


def world_assets(areas):
    return {
        "_assetsByArea": [area_asset(a) for a in range(areas)],
        "_personPoseMap": [
            {"Area": a, "TripodTier": tier, "IsFreePos": tier == 0} for a in range(areas) for tier in range(TIERS)
        ],
    }


def spine_item(key, att, slot):
    return {"Key": key, "Pairs": [{"Att": att, "Slot": slot}]}


def person_spine_map(areas):
    items = [
        spine_item(f"{stuff.lower()}_a{a}_t{tier}", f"{stuff.lower()}_a{a}_t{tier}", stuff.lower())
        for a in range(areas)
        for stuff in PERSON_STUFFS
        for tier in range(TIERS)
    ]
    return {"_skEditorPath": "", "_items": items}


def slave_spine_map(areas):
    items = [spine_item(f"light_a{a}_t{tier}", f"light_a{a}_t{tier}", "light") for a in range(areas) for tier in range(TIERS)]
    items.append(spine_item("light_highlight_a", "light_glow_in", "light_glow"))
    items.append(spine_item("light_highlight_b", "light_glow_out", "light_glow"))
    return {"_skEditorPath": "", "_items": items}


PERSON_SKELETON = "world/skeletons/person.json"
PERSON_TEMPLATE = "world/templates/person.json"
# Body animations of each pose: (name after the pose prefix, seconds).
PERSON_POSES = {"free": "FREE/", "cam": "CAM/"}
PERSON_BODY = (
    [("idle", 1.0), ("hello", 2.0), ("speak_idle", 1.0)]
    + [(f"speak_{i}", 1.2) for i in range(3)]
    + [(f"emotion_{i}", 1.5) for i in range(3)]
    + [(f"react_{item}", 1.5) for item in ("house", "car", "clothes", "hair")]
    + [(f"react_skill_{i}", 1.5) for i in range(5)]
    + [("boost_start", 0.5), ("boost_loop", 1.0), ("boost_end", 0.5)]
)
PERSON_POSE_SWITCHES = {"free": "POSE/to_free", "cam": "POSE/to_cam"}
POSE_SWITCH_SECONDS = 0.5
PERSON_NARRATIVE = ["HAPPY", "SAD", "ANGRY", "SURPRISED", "THINK"]
NARRATIVE_SECONDS = 1.5
HIGHLIGHT_SECONDS = 0.4
# Name filters of the anims holder (world/person/WorldPersonAnimsHolder.h).
PERSON_ANIMS = {
    "camInArmsGroupName": PERSON_POSES["cam"],
    "freeArmsGroupName": PERSON_POSES["free"],
    "idleName": "/idle",
    "helloName": "/hello",
    "speakIdleName": "/speak_idle",
    "speakAnimsName": "/speak",
    "emotionAnimsName": "/emotion",
    "reactHouseName": "/react_house",
    "reactCarName": "/react_car",
    "reactClothesName": "/react_clothes",
    "reactHairName": "/react_hair",
    "reactSkillsName": "/react_skill",
    "boostStartName": "/boost_start",
    "boostLoopName": "/boost_loop",
    "boostEndName": "/boost_end",
    "poseToArmsFreeSwitch": PERSON_POSE_SWITCHES["free"],
    "poseToArmsHoldSwitch": PERSON_POSE_SWITCHES["cam"],
}
# The flashes: clothes, hair and the watch of each pose.
PERSON_HIGHLIGHTS = {
    "clothes": "switch_clothes",
    "hair": "switch_hair",
    "watchArmsFreePose": "switch_watch_free",
    "watchArmsBusyPose": "switch_watch_cam",
}
# Where the character stands: in front of the camera, a little to the side per area; in a
# narrative scene in the middle and larger.
PERSON_BOUNDS = [-70, 0, 140, 300]
PERSON_SCALE = 0.014
PERSON_AREA_XS = [-0.6, -0.45, -0.3]
PERSON_Y = -3.0
PERSON_DEFAULT = {"defaultPos": [0.0, -3.4], "defaultScale": 0.017}
PERSON_SPEAKS_BETWEEN_EMOTION = 2


def person_skeleton(areas):
    """The main character's skeleton: the body animations of both poses, the pose switches,
    the switch animations of the worn items, the narrative animations, and every slot and
    attachment of its spine map (in the map's order)."""
    animations = [
        {"name": prefix + name, "duration": seconds} for prefix in PERSON_POSES.values() for name, seconds in PERSON_BODY
    ]
    animations += [{"name": n, "duration": POSE_SWITCH_SECONDS} for n in PERSON_POSE_SWITCHES.values()]
    animations += [
        {"name": f"SWITCH/{stuff.lower()}_{s}", "duration": SWITCH_SECONDS}
        for stuff in PERSON_STUFFS
        for s in ("appear", "disappear")
    ]
    animations += [{"name": "NAR/" + n, "duration": NARRATIVE_SECONDS} for n in PERSON_NARRATIVE]
    slots = {}
    for item in person_spine_map(areas)["_items"]:
        for pair in item["Pairs"]:
            atts = slots.setdefault(pair["Slot"], [])
            if pair["Att"] not in atts:
                atts.append(pair["Att"])
    return {
        "animations": animations,
        "slots": [{"name": n, "attachments": a} for n, a in slots.items()],
        "bounds": PERSON_BOUNDS,
    }


def person_template(areas):
    """The main character: its skeleton, its values and one flash child per highlight, each
    a glow that fades in and out over 0.4 s."""
    t = HIGHLIGHT_SECONDS
    flash = {"name": "flash", "duration": t,
             "tracks": [{"property": "color.a", "keys": [[0, 0], [t / 2, 1], [t, 0]]}]}
    children = [
        {"name": name, "active": False, "position": [0, 150, 0], "scale": [160, 160, 1],
         "spriteRenderer": {**sprite_renderer("world_person_glow", 23), "color": "#FFFFFF00"},
         "clipAnimation": {"clips": [flash], "default": "flash"}}
        for name in PERSON_HIGHLIGHTS.values()
    ]
    rules = [
        {"area": a, "pos": [PERSON_AREA_XS[a % len(PERSON_AREA_XS)], PERSON_Y], "scale": PERSON_SCALE} for a in range(areas)
    ]
    return {
        "name": "Person",
        "position": [PERSON_AREA_XS[0], PERSON_Y, 0],
        "scale": [PERSON_SCALE, PERSON_SCALE, PERSON_SCALE],
        "skeleton": {"data": PERSON_SKELETON, "sortingOrder": 22, "sortingLayer": "World"},
        "worldPerson": {
            "spineMap": "world/PersonSpineMap.json",
            "speaksBetweenEmotion": PERSON_SPEAKS_BETWEEN_EMOTION,
            "scaleRules": {**PERSON_DEFAULT, "rules": rules},
            "anims": PERSON_ANIMS,
            "highlights": PERSON_HIGHLIGHTS,
        },
        "children": children,
    }


ASSISTANT_SKELETON = "world/skeletons/assistant.json"
ASSISTANT_IDLE = "idle"
ASSISTANT_ACTIONS = ["action_wave", "action_stretch", "action_look"]
SWITCH_SECONDS = 0.3
SHOW_HIDE_SECONDS = 0.4


def assistant_skeleton(areas):
    """The assistant's skeleton: its loop, the Light switch animations, and every slot and
    attachment its spine map names (in the map's order)."""
    slots = {}
    for item in slave_spine_map(areas)["_items"]:
        for pair in item["Pairs"]:
            atts = slots.setdefault(pair["Slot"], [])
            if pair["Att"] not in atts:
                atts.append(pair["Att"])
    animations = [{"name": ASSISTANT_IDLE, "duration": 1.0}]
    animations += [{"name": a, "duration": 1.5} for a in ASSISTANT_ACTIONS]
    animations += [{"name": f"SWITCH/light_{s}", "duration": SWITCH_SECONDS} for s in ("appear", "switch")]
    return {
        "animations": animations,
        "slots": [{"name": n, "attachments": a} for n, a in slots.items()],
        "bounds": [-60, 0, 120, 240],
    }


def is_show_controller(rest, show_clip, hide_clip):
    """"IsShow" runs Showing and Hiding to their end events; a show interrupts a hide."""

    def on_show(source, value):
        return {"from": source, "to": "Showing" if value else "Hiding",
                "conditions": [{"parameter": "IsShow", "mode": "If" if value else "IfNot"}]}

    return {
        "parameters": [{"name": "IsShow", "type": "Bool", "default": 0}],
        "layers": [{
            "name": "Base",
            "default": "Hidden",
            "states": [
                rest("Hidden"),
                {"name": "Showing", "clip": show_clip},
                rest("Shown"),
                {"name": "Hiding", "clip": hide_clip},
            ],
            "transitions": [
                on_show("Hidden", True),
                on_show("Hiding", True),
                {"from": "Showing", "to": "Shown", "exitTime": 1},
                on_show("Showing", False),
                on_show("Shown", False),
                {"from": "Hiding", "to": "Hidden", "exitTime": 1},
            ],
        }],
    }


def show_hide_animator():
    """The side characters' animator: its clips flash the switch highlights and keep the
    renderer on while they play, switching it off half way through the hide."""
    t = SHOW_HIDE_SECONDS
    flash = {"property": "SwitchHighlightA", "keys": [[0, 0], [t / 2, 1], [t, 0]]}

    def clip(name, renderer_keys, end_event):
        return {"name": name, "duration": t,
                "events": [{"time": t, "name": end_event}],
                "tracks": [flash, {"property": "AnimatorIsRendererOn", "keys": renderer_keys}]}

    def rest(name):
        return {"name": name, "clip": {"name": name, "duration": 0}}

    return is_show_controller(rest, clip("show", [[0, 1]], "OnAnimatorShowingEnd"),
                              clip("hide", [[0, 1], [t, 0]], "OnAnimatorHidingEnd"))


SHOW_SECONDS = 0.5
HIDE_SECONDS = 0.3


def scene_object_animator():
    """The scene stuffs', backdrops' and boxes' animator: the show fades the sprite in and
    flashes the switch highlight over 0.5 s, the hide fades it out in 0.3 s (over before a
    switch step shows the new visual at 0.35 s)."""

    def clip(name, duration, alpha, flash, end_event):
        tracks = [{"property": "color.a", "keys": alpha}]
        if flash:
            tracks.append({"property": "SwitchHighlightA", "keys": [[0, 0], [duration / 2, 1], [duration, 0]]})
        return {"name": name, "duration": duration, "events": [{"time": duration, "name": end_event}], "tracks": tracks}

    def rest(name):
        alpha = 1 if name == "Shown" else 0
        return {"name": name, "clip": {"name": name, "duration": 0, "tracks": [{"property": "color.a", "keys": [[0, alpha]]}]}}

    return is_show_controller(rest, clip("show", SHOW_SECONDS, [[0, 0], [SHOW_SECONDS, 1]], True, "OnAnimatorShowingEnd"),
                              clip("hide", HIDE_SECONDS, [[0, 1], [HIDE_SECONDS, 0]], False, "OnAnimatorHidingEnd"))


CLOUDS = {"speed": 0.4, "posXmin": -8, "posXmax": 8}
CLOUD_XS = [-5.0, 0.5, 6.0]
TV_CLIPS = [{"id": "tv_stream", "length": 6}, {"id": "tv_gameplay", "length": 8}]
TV_DELAY = 2


def sprite_renderer(sprite, order):
    return {"sprite": sprite, "sortingOrder": order, "sortingLayer": "World"}


# Where each scene stuff stands and how big its sprite is, in world units: the main camera
# shows about 14.6 by 26 around the origin, the panels cover its top and bottom fifths.
# (x, y, sorting order, width, height).
PLACES = {
    "House": (-3.0, 2.6, 10, 6.4, 5.4),
    "Car": (3.6, -2.8, 14, 3.4, 1.7),
    "Road": (0.0, -5.6, 6, 14.6, 2.2),
    "Yard": (0.0, -1.6, 4, 14.6, 3.4),
    "Statue": (5.2, 1.4, 8, 1.4, 3.2),
    "Cam": (1.1, 0.6, 18, 1.2, 0.8),
    "Tripod": (1.1, -0.9, 16, 0.8, 2.4),
    "Mic": (-0.9, -0.6, 18, 0.6, 0.7),
}
BACK_SIZE = (14.6, 26.0)
BOX_PLACE = (-5.4, -2.9, 7, 2.0, 1.5)
CLOUD_SIZE = (3.2, 1.2)
CLOUD_Y = 6.0
TV_SIZE = (2.0, 1.2)
SHADOW_HEIGHT = 0.35
ASSISTANT_PLACE = (-5.6, -6.4)
ASSISTANT_SCALE = 0.015  # of the skeleton's bounds


def scene_stuff(name, sprite, place, children=()):
    x, y, order, w, h = place
    return {
        "name": name,
        "position": [x, y, 0],
        "spriteRenderer": sprite_renderer(sprite, order),
        "animator": scene_object_animator(),
        "children": [
            {"name": "shadow", "position": [0, -h / 2, 0], "spriteRenderer": sprite_renderer("world_shadow", order - 1)},
            {"name": "switch_glow", "spriteRenderer": sprite_renderer("world_switch_glow", 0)},
            {"name": "effect", "spriteRenderer": sprite_renderer("world_switch_effect", order + 2)},
            *children,
        ],
    }


def sprite_sizes(areas):
    """Sizes of the world's sprites (data/world/WorldSprites.json)."""
    sizes = {}
    for a in range(areas):
        sizes[f"world_area{a}_back"] = list(BACK_SIZE)
    for stuff, (_, _, _, w, h) in PLACES.items():
        sizes[f"world_{stuff.lower()}"] = [w, h]
    for stuff, _, variant in VOTED_VARIANTS:
        w, h = PLACES[stuff][3:]
        sizes[f"world_{stuff.lower()}_v{variant}"] = [w, h]
    sizes["world_house_tv"] = list(PLACES["House"][3:])
    sizes["world_tv"] = list(TV_SIZE)
    sizes["world_box"] = list(BOX_PLACE[3:])
    sizes["world_shadow"] = [1.0, SHADOW_HEIGHT]
    sizes["world_person_glow"] = [1.0, 1.0]
    for i in range(len(CLOUD_XS)):
        sizes[f"world_cloud_{i}"] = list(CLOUD_SIZE)
    # The props of the narrative scenes (data/narrative/templates/).
    sizes["narrative_gift"] = [1.2, 1.0]
    sizes["narrative_trophy"] = [1.0, 1.4]
    return {"sizes": sizes}


def templates(area):
    prefix = f"world_area{area}"
    clouds = [
        {"name": f"cloud_{i}", "position": [x, CLOUD_Y + 1.2 * (i % 2), 0],
         "spriteRenderer": sprite_renderer(f"world_cloud_{i}", 1)}
        for i, x in enumerate(CLOUD_XS)
    ]
    return {
        "back": {
            "name": f"area{area}_back",
            "spriteRenderer": sprite_renderer(f"{prefix}_back", 0),
            "animator": scene_object_animator(),
            "worldClouds": {**CLOUDS, "clouds": [c["name"] for c in clouds]},
            "children": clouds,
        },
        "box": {
            "name": f"area{area}_box",
            "position": [BOX_PLACE[0], BOX_PLACE[1], 0],
            "spriteRenderer": sprite_renderer("world_box", BOX_PLACE[2]),
            "animator": scene_object_animator(),
        },
        "slave": {
            "name": f"area{area}_assistant",
            "position": [ASSISTANT_PLACE[0], ASSISTANT_PLACE[1], 0],
            "scale": [ASSISTANT_SCALE, ASSISTANT_SCALE, 1],
            "skeleton": {"data": ASSISTANT_SKELETON, "sortingOrder": 20, "sortingLayer": "World"},
            "animator": show_hide_animator(),
            "worldSlave": {
                "spineMap": "world/SlaveSpineMap.json",
                "idleAnimName": ASSISTANT_IDLE,
                "idleAnimRepeatCounts": 2,
                "actionAnimsNames": ASSISTANT_ACTIONS,
            },
        },
        **{
            stuff.lower(): scene_stuff(f"area{area}_{stuff.lower()}", f"world_{stuff.lower()}", place)
            for stuff, place in PLACES.items()
        },
        **{
            f"{stuff.lower()}_v{variant}": scene_stuff(f"area{area}_{stuff.lower()}_v{variant}",
                                                      f"world_{stuff.lower()}_v{variant}", PLACES[stuff])
            for stuff, _, variant in VOTED_VARIANTS
        },
        "house_tv": scene_stuff(f"area{area}_house_tv", "world_house_tv", PLACES["House"], [{
            "name": "tv",
            "position": [1.3, 0.5, 0],
            "spriteRenderer": sprite_renderer("world_tv", PLACES["House"][2] + 1),
            "videoPlayer": {},
            "worldTV": {"delayBetweenClips": TV_DELAY, "clips": TV_CLIPS},
        }]),
    }


def files(areas):
    out = {
        WORLD / "WorldAssets.json": json.dumps(world_assets(areas), indent=1) + "\n",
        WORLD / "PersonSpineMap.json": json.dumps(person_spine_map(areas), indent=1) + "\n",
        WORLD / "SlaveSpineMap.json": json.dumps(slave_spine_map(areas), indent=1) + "\n",
        DATA / ASSISTANT_SKELETON: json.dumps(assistant_skeleton(areas), indent=1) + "\n",
        DATA / PERSON_SKELETON: json.dumps(person_skeleton(areas), indent=1) + "\n",
        DATA / PERSON_TEMPLATE: json.dumps(person_template(areas), indent=2) + "\n",
        WORLD / "WorldSprites.json": json.dumps(sprite_sizes(areas), indent=1) + "\n",
    }
    for a in range(areas):
        for name, body in templates(a).items():
            out[WORLD / "templates" / f"area{a}" / f"{name}.json"] = json.dumps(body, indent=2) + "\n"
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--areas", type=int)
    parser.add_argument("--tiers", type=int)
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    config = json.loads((DATA / "configs" / "Ab18Main" / "ConfigArea.json").read_text())
    areas = args.areas if args.areas is not None else config["Count"]
    global TIERS
    TIERS = args.tiers if args.tiers is not None else (config["LvlsInArea"] - 1) // config["LvlsInTier"] + 1
    differ = []
    for path, text in files(areas).items():
        if args.check:
            if not path.exists() or path.read_text() != text:
                differ.append(path.relative_to(ROOT))
            continue
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
    for path in differ:
        print(f"{path}: differs from scripts/gen_world_assets.py", file=sys.stderr)
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
