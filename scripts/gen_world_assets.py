#!/usr/bin/env python3
"""Writes the shipped world data under data/world/ for every area of ConfigArea.

Every area gets the same layout: the scene stuffs House to Mic at each tier (variant 0) and
Car tier 1 variant 1, voted for while House stands above tier 0; a Back 0 and two Boxes that
follow the tripod (Greater 0, Equal 0); Clothes, Hair and Watch worn by the main character;
one assistant carrying Light; three pose items (tripod tier 0 arms free, the others camera in
arms). The spine maps hold every item key the areas use, and each area has its four object
templates in templates/area<N>/. The assistant is a skeleton (skeletons/assistant.json, with
the slots and attachments of its spine map) that loops idle and actions and shows and hides
through an animator.

Usage: scripts/gen_world_assets.py [--areas N] [--check]
  --areas N  areas to write (default: Count of data/configs/Ab18Main/ConfigArea.json)
  --check    write nothing; fail when a shipped file differs from what would be written
"""

import argparse
import json
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DATA = ROOT / "data"
WORLD = DATA / "world"

TIERS = 3
SCENE_STUFFS = ["House", "Car", "Road", "Yard", "Statue", "Cam", "Tripod", "Mic"]
PERSON_STUFFS = ["Clothes", "Hair", "Watch"]


def template(area, name):
    return f"world/templates/area{area}/{name}.json"


def area_asset(area):
    stuff_ref = template(area, "stuff")
    scene_stuffs = [
        {"Id": stuff, "Tier": tier, "Variant": 0, "Ref": stuff_ref}
        for stuff in SCENE_STUFFS
        for tier in range(TIERS)
    ]
    scene_stuffs.append({"Id": "Car", "Tier": 1, "Variant": 1, "Ref": stuff_ref})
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
        {
            "DependedId": "Car",
            "DependedTier": 1,
            "DependedPreferedVariant": 1,
            "PredicateId": "House",
            "PredicateRelation": "Greater",
            "PredicateTier": 0,
        }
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


def show_hide_animator():
    """"IsShow" runs Showing and Hiding to their end events; a show interrupts a hide. The
    clips flash the switch highlights and keep the renderer on while they play, switching it
    off half way through the hide."""
    t = SHOW_HIDE_SECONDS
    flash = {"property": "SwitchHighlightA", "keys": [[0, 0], [t / 2, 1], [t, 0]]}

    def clip(name, renderer_keys, end_event):
        return {"name": name, "duration": t,
                "events": [{"time": t, "name": end_event}],
                "tracks": [flash, {"property": "AnimatorIsRendererOn", "keys": renderer_keys}]}

    def rest(name):
        return {"name": name, "clip": {"name": name, "duration": 0}}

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
                {"name": "Showing", "clip": clip("show", [[0, 1]], "OnAnimatorShowingEnd")},
                rest("Shown"),
                {"name": "Hiding", "clip": clip("hide", [[0, 1], [t, 0]], "OnAnimatorHidingEnd")},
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


def sprite_renderer(sprite, order):
    return {"sprite": sprite, "sortingOrder": order, "sortingLayer": "World"}


def templates(area):
    prefix = f"world_area{area}"
    return {
        "back": {"name": f"area{area}_back", "spriteRenderer": sprite_renderer(f"{prefix}_back", 0)},
        "box": {"name": f"area{area}_box", "spriteRenderer": sprite_renderer(f"{prefix}_box", 5)},
        "slave": {
            "name": f"area{area}_assistant",
            "skeleton": {"data": ASSISTANT_SKELETON, "sortingOrder": 20, "sortingLayer": "World"},
            "animator": show_hide_animator(),
            "worldSlave": {
                "spineMap": "world/SlaveSpineMap.json",
                "idleAnimName": ASSISTANT_IDLE,
                "idleAnimRepeatCounts": 2,
                "actionAnimsNames": ASSISTANT_ACTIONS,
            },
        },
        "stuff": {
            "name": f"area{area}_stuff",
            "spriteRenderer": sprite_renderer(f"{prefix}_stuff", 10),
            "children": [
                {"name": "shadow", "spriteRenderer": sprite_renderer(f"{prefix}_stuff_shadow", 9)},
                {"name": "switch_glow", "spriteRenderer": sprite_renderer("world_switch_glow", 0)},
            ],
        },
    }


def files(areas):
    out = {
        WORLD / "WorldAssets.json": json.dumps(world_assets(areas), indent=1) + "\n",
        WORLD / "PersonSpineMap.json": json.dumps(person_spine_map(areas), indent=1) + "\n",
        WORLD / "SlaveSpineMap.json": json.dumps(slave_spine_map(areas), indent=1) + "\n",
        DATA / ASSISTANT_SKELETON: json.dumps(assistant_skeleton(areas), indent=1) + "\n",
    }
    for a in range(areas):
        for name, body in templates(a).items():
            out[WORLD / "templates" / f"area{a}" / f"{name}.json"] = json.dumps(body, indent=2) + "\n"
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--areas", type=int)
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    areas = args.areas
    if areas is None:
        areas = json.loads((DATA / "configs" / "Ab18Main" / "ConfigArea.json").read_text())["Count"]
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
