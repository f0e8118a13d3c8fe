#!/usr/bin/env python3
"""Writes the six classic levels, content/scenes/ClassicLevel1.json … ClassicLevel6.json.

Each level is the home airfield (runway along +z, start at its south end) with a loop of rings
round an oval to one side of it, and the landing back on the runway from the south. The levels
differ in the side, the size and height of the loop, the number of rings, the terrain and the
scenery. The files are committed; run this again after changing it, then `./dev format`.

    tools/make_classic_levels.py
"""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
SCENES = os.path.join(ROOT, "content", "scenes")

# side: +1 loops east of the runway, -1 west. centre and radii of the oval; rings along it from the
# runway's north side round to the south; heights from `low` at the ends up to `high` mid-route.
LEVELS = [
    dict(number=1, side=1, centre=(150, -60), radii=(150, 190), rings=8, low=18, high=28, seed=2711,
         objective="Take off from the home airfield, circle the tower and land back on the runway."),
    dict(number=2, side=-1, centre=(165, -70), radii=(165, 210), rings=10, low=18, high=32, seed=3307,
         objective="Follow the coast to the west through ten rings and land back on the runway."),
    dict(number=3, side=1, centre=(175, -60), radii=(175, 215), rings=10, low=20, high=52, seed=4409,
         objective="Climb through the high rings over the hills and come back down to the runway."),
    dict(number=4, side=-1, centre=(170, -70), radii=(170, 220), rings=12, low=18, high=38, seed=5501,
         objective="Fly the long loop through twelve rings before the fuel runs low."),
    dict(number=5, side=1, centre=(200, -70), radii=(200, 230), rings=11, low=16, high=24, seed=6607,
         objective="Keep low through the rings along the shore, mind the seagull and land with fuel to spare."),
    dict(number=6, side=-1, centre=(180, -75), radii=(180, 230), rings=12, low=20, high=46, seed=7703,
         objective="Fly the grand tour through every ring and land at home."),
]

START_Z = -180
FIRST_RING = (0, 18, -100)
LAST_RING = (80, -300)  # x on the loop's side, z


def heading(a, b):
    """Yaw in degrees from point a to point b (x, z), 0 along +z, positive towards +x."""
    return math.degrees(math.atan2(b[0] - a[0], b[1] - a[1]))


def mean_angle(a, b):
    d = (b - a + 180) % 360 - 180
    return a + d / 2


def route(level):
    """Ring centres (x, y, z): the first straight ahead of the runway, the rest along the oval."""
    side = level["side"]
    cx, cz = level["centre"]
    rx, rz = level["radii"]
    n = level["rings"]
    # The oval's near side touches the runway's line; it is flown from the north of the runway
    # (angle a little above 0) round the far side to the south of its centre. The last ring sits
    # south-east (or south-west) of the runway's approach, as in mission 1, so that every aircraft
    # has room to turn onto the final.
    start, end = math.radians(22), math.radians(265)
    points = [FIRST_RING]
    for i in range(n - 2):
        t = i / (n - 3)
        a = start + (end - start) * t
        x = cx - rx * math.cos(a)
        z = cz + rz * math.sin(a)
        y = level["low"] + (level["high"] - level["low"]) * math.sin(math.pi * t)
        points.append((round(side * x, 1), round(y, 1), round(z, 1)))
    points.append((side * LAST_RING[0], level["low"], LAST_RING[1]))
    return points


def ring_yaws(points):
    """Each ring faces halfway between the way in and the way out; the last one the way to the
    runway's approach."""
    xz = [(p[0], p[2]) for p in points]
    before = [(0, START_Z)] + xz[:-1]
    after = xz[1:] + [(0, START_Z - 60)]
    return [round(mean_angle(heading(b, p), heading(p, a)), 2) for b, p, a in zip(before, xz, after)]


def box(name, size, position, color, tag="Environment", euler=None):
    o = {"name": name, "tag": tag, "transform": {"position": position}}
    if euler:
        o["transform"]["euler"] = euler
    o["components"] = [{"type": "MeshRenderer", "mesh": {"kind": "box", "size": size, "color": color}},
                       {"type": "BoxCollider", "size": size}]
    return o


def scenery(level):
    """The airfield's buildings on the side away from the loop, trees along the runway, hills beyond."""
    s = -level["side"]  # the side of the runway without rings
    n = level["number"]
    objects = [
        box("Hangar", [36, 14, 30], [s * 95, 7.4, -120], [0.62, 0.64, 0.68, 1]),
        box("HangarRoof", [38, 2, 32], [s * 95, 15.4, -120], [0.7, 0.2, 0.15, 1]),
        box("Hangar2", [30, 11, 26], [s * 95, 5.9, -70], [0.6, 0.62, 0.66, 1]),
        box("Terminal", [24, 8, 60], [s * 75, 4.4, 0], [0.85, 0.82, 0.74, 1]),
        {"name": "Tower", "tag": "Environment", "transform": {"position": [s * 60, 0.4, 60]},
         "children": [
             {"name": "Shaft", "tag": "Environment", "transform": {"position": [0, 11, 0]},
              "components": [{"type": "MeshRenderer",
                              "mesh": {"kind": "cylinder", "radius": 2.5, "height": 22,
                                       "color": [0.9, 0.9, 0.88, 1]}},
                             {"type": "CapsuleCollider", "radius": 2.5, "height": 22}]},
             {"name": "Cab", "tag": "Environment", "transform": {"position": [0, 24, 0]},
              "components": [{"type": "MeshRenderer",
                              "mesh": {"kind": "cylinder", "radius": 5, "height": 4,
                                       "color": [0.25, 0.45, 0.6, 1]}},
                             {"type": "BoxCollider", "size": [10, 4, 10]}]}]},
    ]
    for k in range(6 + n % 3):
        tall = (k + n) % 2 == 1
        prefab = "prefabs/scenery/house_tall.json" if tall else "prefabs/scenery/house.json"
        objects.append({"prefab": prefab, "name": f"House{k + 1}",
                        "transform": {"position": [s * (140 + 18 * ((k * 7 + n) % 4)),
                                                   7.9 if tall else 4.4, -90 + 45 * k],
                                      "euler": [0, (k * 13 + n * 7) % 40, 0]}})
    for k in range(8):
        x = s * (-42 if k % 2 else 44) * (1 if k < 6 else -1)
        objects.append({"prefab": "prefabs/scenery/tree.json", "name": f"Tree{k + 1}",
                        "transform": {"position": [x, 0.4, -170 + 55 * k]}})
    for k, (dx, dz, r, h) in enumerate([(300, -260, 70, 45), (360, 120, 90, 60), (250, 330, 60, 38)]):
        objects.append({"name": f"Hill{k + 1}", "tag": "Environment",
                        "transform": {"position": [s * dx, 0.4, dz]},
                        "components": [{"type": "MeshRenderer",
                                        "mesh": {"kind": "cone", "radius": r, "height": h, "segments": 28,
                                                 "color": [0.33, 0.5, 0.25, 1]}},
                                       {"type": "SphereCollider", "radius": round(h * 0.55, 2),
                                        "center": [0, round(h * 0.35, 2), 0]}]})
    return objects


def out_of_route(level, points):
    """Four zones round the route, clear of it and of the final approach by at least 120 (230 on
    the runway's side without rings, where the turn onto the final may swing out)."""
    side = level["side"]
    xs = [p[0] for p in points] + [0]
    zs = [p[2] for p in points] + [START_Z - 120, 290]
    lo_x, hi_x, lo_z, hi_z = min(xs), max(xs), min(zs), max(zs)
    mid_x, span_x = (lo_x + hi_x) / 2, hi_x - lo_x + 500
    far_x = hi_x if side > 0 else lo_x
    near_x = lo_x if side > 0 else hi_x
    zone = lambda name, pos, size: {"prefab": "prefabs/zones/out_of_route.json", "name": name,
                                    "transform": {"position": [round(v, 1) for v in pos]},
                                    "overrides": {"": {"BoxCollider": {"size": size}}}}
    return [
        zone("Near", [near_x - side * 330, 80, (lo_z + hi_z) / 2], [200, 160, hi_z - lo_z + 400]),
        zone("Far", [far_x + side * 220, 80, (lo_z + hi_z) / 2], [180, 160, hi_z - lo_z + 400]),
        zone("North", [mid_x, 80, hi_z + 200], [span_x, 160, 140]),
        zone("South", [mid_x, 80, lo_z - 330], [span_x, 160, 120]),
    ]


def events(level, points):
    """Level 5's seagull: it sets off from far enough away to reach its strike point mid-route.
    Its targets are read by the store's aircraft number (0 … 6), so the seventh aims like the sixth."""
    if level["number"] != 5:
        return []
    x, y, z = points[len(points) // 2]
    strike = {"ref": "Seagull/Strike", "component": "Transform"}
    return [{"prefab": "prefabs/events/seagull.json", "transform": {"position": [x, y + 30, z]},
             "overrides": {"Bird": {"transform": {"position": [0, 0, 360]},
                                    "segal_mov": {"target_obj": [strike] * 7}}}}]


def level_scene(level):
    points = route(level)
    yaws = ring_yaws(points)
    n = level["number"]
    cx = level["side"] * level["centre"][0]
    cz = level["centre"][1]
    rings = []
    for k, (p, yaw) in enumerate(zip(points, yaws)):
        ring = {"prefab": "prefabs/route/ring.json", "name": f"Ring{k + 1}",
                "transform": {"position": list(p), "euler": [0, yaw, 0]}}
        if k > 0:
            ring["overrides"] = {"": {"destroy_this": {"this_number": k}}}
            ring["active"] = False
        rings.append(ring)
    refs = [{"ref": f"RouteItems/Ring{k + 1}"} for k in range(len(points))]
    return {
        "name": f"ClassicLevel{n}",
        "objects": [
            # First, so the store's aircraft is handed over before the rig wakes.
            {"prefab": "prefabs/level/classic.json"},
            {"name": "Sun", "transform": {"euler": [50, -35 + 20 * n, 0]},
             "components": [{"type": "Light", "fields": {"type": "directional"},
                             "color": [1, 0.96, 0.88, 1], "intensity": 0.85}]},
            {"name": "Terrain", "tag": "Environment", "transform": {"position": [0, -40, 0]},
             "components": [{"type": "MeshRenderer",
                             "mesh": {"kind": "terrain", "size": [2600, 2600], "resolution": 96,
                                      "height": 80, "seed": level["seed"], "octaves": 4, "featureSize": 450,
                                      "persistence": 0.5, "lacunarity": 2, "flatRadius": 430,
                                      "flatCenter": [round(cx / 2, 1), round(cz / 2 + 60, 1)],
                                      "flatHeight": 40.4, "color": [0.36, 0.55, 0.26, 1],
                                      "peakColor": [0.58, 0.55, 0.5, 1]}},
                            {"type": "TerrainCollider"}, {"type": "TerrainGround"}]},
            {"prefab": "prefabs/scenery/sea_surface.json", "name": "Sea"},
            {"name": "Runway", "transform": {"position": [0, 0.42, 50]},
             "components": [{"type": "MeshRenderer", "mesh": {"kind": "runway", "length": 500, "width": 30}}]},
            {"prefab": "prefabs/zones/landing_zone.json", "transform": {"position": [0, 6, 115]},
             "overrides": {"": {"BoxCollider": {"size": [44, 12, 350]}}}},
            {"name": "MissionCenter", "transform": {"position": [round(cx * 0.7, 1), 0, cz]}},
            # The start pose also when a missions level was stored last (the aircraft then look for it).
            {"name": "PlayerPos", "tag": "PlayerPos", "transform": {"position": [0, 2, START_Z]}},
            {"name": "Scenery", "children": scenery(level)},
            {"name": "OutOfRoute", "children": out_of_route(level, points)},
            {"name": "RouteItems", "children": rings},
            *events(level, points),
            {"prefab": "prefabs/level/classic_rig.json",
             "overrides": {
                 "Aircraft": {"transform": {"position": [0, 2, START_Z]}},
                 "Level": {"GameManager_AP": {"current_Level": n + 1,
                                              "squareCheckPoint": {"ref": "RouteItems/Ring1"}}},
                 "Level/Route": {"Follow_Checkpoints": {"checkpoints": refs}},
                 "Level/Panels/Objectives/Objective1": {"Text": {"text": level["objective"]}},
                 # The HUD shows the classic menu's level number, not the level manager's 2 … 7.
                 "Level/FlightPanel/LevelText": {"Text": {"text": str(n)}},
             }},
        ],
    }


def main():
    for level in LEVELS:
        path = os.path.join(SCENES, f"ClassicLevel{level['number']}.json")
        with open(path, "w", encoding="utf-8") as f:
            json.dump(level_scene(level), f, ensure_ascii=False, indent=2)
            f.write("\n")
        print(path)


if __name__ == "__main__":
    main()
