#!/usr/bin/env python3
"""Writes the rescue scenes content/scenes/Rescue_Level7New2.json … Rescue_Level7New8.json.

Every rescue level shares the airfield of mission 1 and flies one loop of rings from it: the rescue
target (prefabs/events/rescue_target.json) stands where one ring of the loop would be, so the leg
through it is a leg the slow and the fast aircraft already fly. Levels differ by the side and size of
the loop, the rings left out, the target (a fire or a stranded party) and the landscape. Levels 7 and
8 share "Rescue_Level7New8": two scene groups chosen by "R_NewLevels".

    tools/make_rescue_levels.py        then ./dev format
"""
import json
import math
import os

SCENES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "scenes")

# The loop of mission 1, flown east of the runway from its south end back to the south end.
LOOP = [(0, 18, -100), (10, 26, 0), (60, 30, 95), (150, 30, 150), (250, 28, 140), (330, 26, 70),
        (350, 26, -30), (310, 28, -130), (200, 28, -215), (80, 18, -300)]
GROUND = 0.4

FIRE_TEXT = "Fly the rings to the smoke. Over the fire, tap DROP WATER, then land on the runway."
LEVELS = [
    # number, scene, side (1 east, -1 west), scale, ring left for the target, rings left out, kind,
    # terrain seed, objective text
    dict(level=1, scene="Rescue_Level7New2", side=1, scale=1.0, target=4, skip=[], kind="party", seed=3101,
         text="Hikers are stranded on the hills east of the field. Fly the rings to their red flare, "
              "tap DROP SUPPLIES over them, then land on the runway."),
    dict(level=2, scene="Rescue_Level7New3", side=-1, scale=1.0, target=3, skip=[], kind="fire", seed=3202,
         text="A barn is burning west of the field. " + FIRE_TEXT),
    dict(level=3, scene="Rescue_Level7New4", side=1, scale=1.1, target=6, skip=[1], kind="fire", seed=3303,
         text="A farmhouse is on fire by the eastern woods. " + FIRE_TEXT),
    dict(level=4, scene="Rescue_Level7New5", side=-1, scale=1.1, target=5, skip=[2], kind="forest", seed=3404,
         text="A forest fire is spreading in the west. " + FIRE_TEXT),
    dict(level=5, scene="Rescue_Level7New6", side=1, scale=1.15, target=7, skip=[1, 5], kind="fire", seed=3505,
         text="Houses are burning south-east of the field. " + FIRE_TEXT),
    dict(level=6, scene="Rescue_Level7New7", side=-1, scale=1.2, target=4, skip=[2, 8], kind="forest", seed=3606,
         text="The western forest is burning. " + FIRE_TEXT),
    dict(level=7, scene="Rescue_Level7New8", side=1, scale=1.2, target=5, skip=[2], kind="forest", seed=3707,
         text="The last big fire: the eastern forest. " + FIRE_TEXT),
    dict(level=8, scene="Rescue_Level7New8", side=-1, scale=1.2, target=6, skip=[1, 3], kind="fire", seed=3707,
         text="The fire has jumped to the village in the west. " + FIRE_TEXT),
]


def r2(v):
    return round(v, 2)


def mesh_box(size, color):
    return {"type": "MeshRenderer", "mesh": {"kind": "box", "size": size, "color": color}}


def solid(name, pos, size, color, euler=0):
    return {"name": name, "tag": "Environment", "transform": {"position": pos, "euler": [0, euler, 0]},
            "components": [mesh_box(size, color), {"type": "BoxCollider", "size": size}]}


def points(lv):
    s, side = lv["scale"], lv["side"]
    return [(side * x * s, y, z * s if z < 0 else z * s) for (x, y, z) in LOOP]


def yaw(a, b):
    return r2(math.degrees(math.atan2(b[0] - a[0], b[2] - a[2])))


def route(lv, prefix):
    pts = points(lv)
    ring_idx = [i for i in range(len(pts)) if i != lv["target"] and i not in lv["skip"]]
    rings = []
    for n, i in enumerate(ring_idx):
        p = pts[i]
        before = pts[i - 1] if i > 0 else (0, 2, -180)
        after = pts[i + 1] if i + 1 < len(pts) else (0, 2, 60)
        ring = {"prefab": "prefabs/route/ring.json", "name": f"Ring{n + 1}",
                "transform": {"position": [r2(p[0]), p[1], r2(p[2])], "euler": [0, yaw(before, after), 0]}}
        if n:
            ring["overrides"] = {"": {"destroy_this": {"this_number": n}}}
            ring["active"] = False
        rings.append(ring)
    names = [f"{prefix}RouteItems/Ring{n + 1}" for n in range(len(rings))]
    return rings, names, pts[lv["target"]]


def target(lv, at, prefix):
    x, _, z = at
    name = "RescueTarget"
    ov = {"Controls/Objective/Text": {"Text": {"text": lv["text"]}}}
    if prefix:
        ov["Controls/Caption"] = {"active": True, "Text": {"text": f"RESCUE {lv['level']}"}}
    if lv["kind"] == "party":
        ov.update({
            "": {"ButtonTrigger": {"Water_Supply": {"ref": prefix + name + "/Crate"},
                                   "Fire": {"ref": prefix + name + "/Party"}}},
            "Fire": {"active": False}, "Party": {"active": True},
            "Controls/Drop/Caption": {"Text": {"text": "DROP SUPPLIES"}},
            "Controls/Hint/Text": {"Text": {"text": "Follow the rings to the red flare"}},
            "Controls/Delivered/Text": {"Text": {"text": "SUPPLIES DELIVERED!"}},
        })
    # The opening camera looks at the target from the runway's side.
    return {"prefab": "prefabs/events/rescue_target.json", "name": name,
            "transform": {"position": [r2(x), GROUND, r2(z)], "euler": [0, yaw((x, 0, z), (0, 0, -100)) + 180, 0]},
            "overrides": ov}


def target_scenery(lv, at):
    x, _, z = at
    out = []
    if lv["kind"] == "party":
        return out
    if lv["kind"] == "forest":
        for k in range(10):
            a = k * 36 + 10
            d = 16 + (k % 3) * 7
            out.append({"prefab": "prefabs/scenery/tree.json", "name": f"BurningTree{k + 1}",
                        "transform": {"position": [r2(x + d * math.cos(math.radians(a))), GROUND,
                                                   r2(z + d * math.sin(math.radians(a)))]}})
        return out
    out.append({"prefab": "prefabs/scenery/house.json", "name": "BurningHouse",
                "transform": {"position": [r2(x + 10), 4.4, r2(z + 4)], "euler": [0, 15, 0]}})
    out.append({"prefab": "prefabs/scenery/house.json", "name": "Neighbour",
                "transform": {"position": [r2(x - 24), 4.4, r2(z - 18)], "euler": [0, 40, 0]},
                "overrides": {"": {"MeshRenderer": {"mesh": {"kind": "box", "size": [16, 8, 14],
                                                             "color": [0.78, 0.62, 0.5, 1]}}}}})
    return out


def airfield(side):
    # Buildings on the side away from the loop, so the climb-out and the approach stay clear.
    w = -side
    return [
        solid("Hangar", [w * 95, 7.4, -120], [36, 14, 30], [0.62, 0.64, 0.68, 1]),
        solid("HangarRoof", [w * 95, 15.4, -120], [38, 2, 32], [0.7, 0.2, 0.15, 1]),
        solid("Terminal", [w * 75, 4.4, 0], [24, 8, 60], [0.85, 0.82, 0.74, 1]),
        solid("FireStation", [w * 80, 4.4, 90], [30, 8, 24], [0.8, 0.15, 0.12, 1]),
        {"name": "Tower", "tag": "Environment", "transform": {"position": [w * 60, 0.4, 60]}, "children": [
            {"name": "Shaft", "tag": "Environment", "transform": {"position": [0, 11, 0]}, "components": [
                {"type": "MeshRenderer", "mesh": {"kind": "cylinder", "radius": 2.5, "height": 22,
                                                  "color": [0.9, 0.9, 0.88, 1]}},
                {"type": "CapsuleCollider", "radius": 2.5, "height": 22}]},
            {"name": "Cab", "tag": "Environment", "transform": {"position": [0, 24, 0]}, "components": [
                {"type": "MeshRenderer", "mesh": {"kind": "cylinder", "radius": 5, "height": 4,
                                                  "color": [0.25, 0.45, 0.6, 1]}},
                {"type": "BoxCollider", "size": [10, 4, 10]}]}]},
    ] + [{"prefab": "prefabs/scenery/tree.json", "name": f"Tree{k + 1}",
          "transform": {"position": [w * (-42 - 4 * (k % 2)), GROUND, -170 + 95 * k]}} for k in range(5)]


def bounds(pts):
    xs = [p[0] for p in pts] + [0, 0]
    zs = [p[2] for p in pts] + [-400, 320]
    return min(xs), max(xs), min(zs), max(zs)


def out_of_route(pts, prefix=""):
    x0, x1, z0, z1 = bounds(pts)
    m = 190
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    w, d = x1 - x0 + 2 * m + 300, z1 - z0 + 2 * m + 300
    def zone(name, pos, size):
        return {"prefab": "prefabs/zones/out_of_route.json", "name": name,
                "transform": {"position": [r2(pos[0]), 80, r2(pos[1])]},
                "overrides": {"": {"BoxCollider": {"size": [r2(size[0]), 160, r2(size[1])]}}}}
    return [zone("West", (x0 - m - 75, cz), (150, d)), zone("East", (x1 + m + 75, cz), (150, d)),
            zone("North", (cx, z1 + m + 75), (w, 150)), zone("South", (cx, z0 - m - 75), (w, 150))]


def terrain(lv, centre, radius):
    return {"name": "Terrain", "tag": "Environment", "transform": {"position": [0, -40, 0]}, "components": [
        {"type": "MeshRenderer", "mesh": {
            "kind": "terrain", "size": [2400, 2400], "resolution": 96, "height": 90, "seed": lv["seed"],
            "octaves": 4, "featureSize": 420, "persistence": 0.5, "lacunarity": 2, "flatRadius": radius,
            "flatCenter": [r2(centre[0]), r2(-centre[1])], "flatHeight": 40.4,
            "color": [0.4, 0.55, 0.26, 1] if lv["kind"] != "forest" else [0.3, 0.5, 0.24, 1],
            "peakColor": [0.58, 0.55, 0.5, 1]}},
        {"type": "TerrainCollider"}, {"type": "TerrainGround"}]}


def common_top(lv, centre, radius):
    return [
        {"name": "Sun", "transform": {"euler": [50, -35, 0]}, "components": [
            {"type": "Light", "fields": {"type": "directional"}, "color": [1, 0.93, 0.82, 1], "intensity": 0.85}]},
        terrain(lv, centre, radius),
        {"prefab": "prefabs/scenery/sea_surface.json", "name": "Sea"},
        {"name": "Runway", "transform": {"position": [0, 0.42, 50]}, "components": [
            {"type": "MeshRenderer", "mesh": {"kind": "runway", "length": 500, "width": 30}}]},
        {"prefab": "prefabs/zones/landing_zone.json", "transform": {"position": [0, 6, 115]},
         "overrides": {"": {"BoxCollider": {"size": [44, 12, 350]}}}},
        {"name": "MissionCenter", "transform": {"position": [r2(centre[0]), 0, r2(centre[1])]}},
    ]


def rig(caption, first_ring, rings, own_route):
    ov = {
        "Aircraft": {"transform": {"position": [0, 2, -180]}},
        # current_Level stays 1: levels 2 to 7 would charge the classic entry fee. The caption names
        # the rescue instead.
        "Level": {"GameManager_AP": {"isDemo_level": False, "fuel_decrease_rate": 100}},
        "Level/FlightPanel/MissionCaption": {"Text": {"text": caption}} if caption else {"active": False},
        "Level/FlightPanel/LevelText": {"active": False},
        "Level/Panels/Objectives": {"active": False},
        "Level/Panels/Pause/Box/Objective": {"active": False},
        "Level/Panels/Complete": {"Levelcomplete": {"enabled": False}, "LevelCompRecue": {"enabled": True}},
    }
    if own_route:
        ov["Level"]["GameManager_AP"]["squareCheckPoint"] = {"ref": first_ring}
        ov["Level/Route"] = {"Follow_Checkpoints": {"checkpoints": [{"ref": r} for r in rings]}}
    else:
        ov["Level/Route"] = {"Follow_Checkpoints": {"enabled": False}}
    return {"prefab": "prefabs/level/rig.json", "overrides": ov}


def centre_of(pts_list):
    allp = [p for pts in pts_list for p in pts]
    x0, x1, z0, z1 = bounds(allp)
    c = ((x0 + x1) / 2, (z0 + z1) / 2)
    radius = max(math.hypot(p[0] - c[0], p[2] - c[1]) for p in allp + [(0, 0, -400), (0, 0, 320)]) + 110
    return c, r2(radius)


def single(lv):
    rings, names, at = route(lv, "")
    pts = points(lv)
    centre, radius = centre_of([pts])
    objs = common_top(lv, centre, radius)
    objs.append({"name": "Scenery", "children": airfield(lv["side"]) + target_scenery(lv, at)})
    objs.append({"name": "OutOfRoute", "children": out_of_route(pts)})
    objs.append({"name": "RouteItems", "children": rings})
    objs.append(target(lv, at, ""))
    objs.append(rig(f"RESCUE {lv['level']}", names[0], names, True))
    return {"name": lv["scene"], "objects": objs}


def shared(levels):
    centre, radius = centre_of([points(lv) for lv in levels])
    objs = common_top(levels[0], centre, radius)
    objs.append({"name": "Scenery", "children": airfield(1)[:3] + airfield(1)[4:]})
    groups = []
    for lv in levels:
        g = f"Level{lv['level']}"
        rings, names, at = route(lv, g + "/")
        pts = points(lv)
        groups.append({"name": g, "active": False, "children": [
            {"name": "Scenery", "children": target_scenery(lv, at)},
            {"name": "OutOfRoute", "children": out_of_route(pts)},
            {"name": "RouteItems", "children": rings},
            {"name": "Route", "components": [
                {"type": "Follow_Checkpoints", "checkpoints": [{"ref": n} for n in names]}]},
            target(lv, at, g + "/"),
        ]})
    objs.append({"name": "Levels", "components": [
        {"type": "MissionGroups", "levelKey": "R_NewLevels", "firstLevel": levels[0]["level"],
         "groups": [{"ref": g["name"]} for g in groups]}]})
    objs.extend(groups)
    # Each group's target names its own level.
    objs.append(rig(None, None, None, False))
    return {"name": levels[0]["scene"], "objects": objs}


def main():
    by_scene = {}
    for lv in LEVELS:
        by_scene.setdefault(lv["scene"], []).append(lv)
    for scene, lvs in by_scene.items():
        doc = single(lvs[0]) if len(lvs) == 1 else shared(lvs)
        with open(os.path.join(SCENES, scene + ".json"), "w") as f:
            json.dump(doc, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
