#!/usr/bin/env python3
"""Writes content/scenes/"Levl4.3 Final 1.json": missions 8 to 15 in one scene, one group each.

    tools/make_levl4.py          rewrite the scene (then `./dev format` lays it out)

The island, its airfield and scenery are shared; each mission's group holds its own light, start pose,
rings, events and rig (so each sets its own timer, opening, air start and objective). Ring headings
split the turn between the legs before and after them, as in mission 1. Edit the tables below, not the
scene file.
"""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
OUT = os.path.join(ROOT, "content", "scenes", "Levl4.3 Final 1.json")

RUNWAY_START = ((0, 2, -180), 0)
SCALE = 0.75
# An event cue spans the leg it sits on, wide and high enough for any line a player takes along it.
CUE = (240, 140, 20)
# Where the autopilot and a player line up for the runway from the south and from the north.
SOUTH_FINAL = (0, -470)
NORTH_FINAL = (0, 700)

DAY_SUN = {"euler": [50, -35, 0], "color": [1, 0.96, 0.88, 1], "intensity": 0.85}
DUSK_SUN = {"euler": [20, 60, 0], "color": [0.95, 0.62, 0.42, 1], "intensity": 0.7}
NIGHT_SUN = {"euler": [60, 140, 0], "color": [0.45, 0.55, 0.85, 1], "intensity": 0.35}
STORM_SUN = {"euler": [55, -20, 0], "color": [0.7, 0.74, 0.82, 1], "intensity": 0.55}

# Fog the shared scenery shows unless a mission's global fog takes it over.
HAZE = {"_Color": [1, 1, 1, 1], "_FogRelativeWorldOrLocal": 1, "_FogColor": [0.62, 0.74, 0.9, 0.55],
        "_FogMin": -10, "_FogMax": 30, "_FogFalloff": 2}
NIGHT_FOG = {"fogColor": [0.03, 0.05, 0.11, 1], "fogMinimalHeight": -30, "fogMaximalHeight": 160,
             "fogFalloff": 0.55, "mainColor": [1, 1, 1, 1], "fogEmissionPower": 0, "fogEmissionFalloff": 0.01}
VALLEY_FOG = {"fogColor": [0.78, 0.8, 0.83, 1], "fogMinimalHeight": -20, "fogMaximalHeight": 120,
              "fogFalloff": 0.8, "mainColor": [1, 1, 1, 1], "fogEmissionPower": 0, "fogEmissionFalloff": 0.01}
STORM_FOG = {"fogColor": [0.3, 0.33, 0.4, 1], "fogMinimalHeight": -20, "fogMaximalHeight": 100,
             "fogFalloff": 1.2, "mainColor": [1, 1, 1, 1], "fogEmissionPower": 0, "fogEmissionFalloff": 0.01}

MISSIONS = [
    {
        "level": 8, "title": "Coastal patrol",
        "objective": "Patrol the east coast through 10 rings and land back on the runway. Watch for birds.",
        "sun": DAY_SUN, "start": RUNWAY_START, "final": SOUTH_FINAL,
        "rings": [(0, 30, 380), (150, 50, 780), (480, 60, 1050), (880, 60, 1060), (1150, 60, 760),
                  (1220, 60, 350), (1100, 60, -80), (800, 60, -500), (420, 60, -780), (150, 50, -820)],
        "seagull": (160, 52, 860),
    },
    {
        "level": 9, "title": "Against the clock",
        "objective": "Fly the 9 western rings and land before the clock runs out.",
        "sun": DAY_SUN, "start": RUNWAY_START, "final": SOUTH_FINAL, "time": 255,
        "rings": [(0, 35, 420), (-200, 55, 820), (-600, 65, 1020), (-1000, 70, 880), (-1180, 70, 470),
                  (-1050, 65, 40), (-750, 60, -330), (-420, 60, -700), (-150, 50, -830)],
    },
    {
        "level": 10, "title": "Storm front",
        "objective": "A storm sits over the north bay. Fly through it on the rings and bring the aircraft home.",
        "sun": STORM_SUN, "fog": STORM_FOG, "start": RUNWAY_START, "final": NORTH_FINAL,
        "rings": [(0, 35, 420), (150, 60, 850), (500, 75, 1150), (950, 80, 1200), (1250, 75, 900),
                  (1150, 70, 450), (800, 70, 350), (450, 65, 700), (200, 60, 1050)],
        "storm": 3,
    },
    {
        "level": 11, "title": "Night flight",
        "objective": "Night over the island: follow the rings by their glow, mind the lightning, land on the lit runway.",
        "sun": NIGHT_SUN, "fog": NIGHT_FOG, "start": RUNWAY_START, "final": SOUTH_FINAL, "night": True,
        "rings": [(0, 35, 420), (-150, 60, 850), (-550, 70, 1100), (-950, 70, 1000), (-1150, 70, 600),
                  (-1000, 65, 150), (-600, 60, -250), (-300, 60, -650), (-100, 50, -850)],
        "lightning": [3, 6],
    },
    {
        "level": 12, "title": "Mayday",
        "objective": "Engine trouble far out at sea! Keep her flying, follow the rings to the island and land.",
        "sun": DUSK_SUN, "start": ((1400, 110, -1500), -20), "final": SOUTH_FINAL,
        "emergency": True, "air": True,
        "rings": [(1250, 100, -1050), (950, 90, -750), (600, 80, -700), (250, 60, -820)],
    },
    {
        "level": 13, "title": "Through the gate",
        "objective": "Start in the air, fly the mountain rings and end the run through the gate over the town.",
        "sun": DAY_SUN, "start": ((-1400, 120, -1300), 30), "final": None, "air": True,
        "rings": [(-1150, 110, -850), (-900, 100, -450), (-750, 90, -20), (-500, 85, 380), (-150, 80, 600),
                  (250, 75, 600), (600, 70, 450)],
        "gate": True, "town": (800, 0, 350),
    },
    {
        "level": 14, "title": "Fog valley",
        "objective": "Fog fills the valleys. Thread the 10 rings and land before the time is up.",
        "sun": DAY_SUN, "fog": VALLEY_FOG, "start": RUNWAY_START, "final": NORTH_FINAL, "time": 330,
        "rings": [(0, 40, 420), (-250, 60, 850), (-700, 70, 1050), (-1150, 75, 800), (-1250, 75, 350),
                  (-950, 70, 0), (-550, 70, 200), (-350, 70, 600), (-100, 65, 900), (150, 60, 1150)],
    },
    {
        "level": 15, "title": "The last night",
        "objective": "The finale: start in the air at night, cross the storm and the lightning, and land home.",
        "sun": NIGHT_SUN, "fog": NIGHT_FOG, "start": ((1500, 120, 1400), -135), "final": SOUTH_FINAL,
        "air": True, "night": True,
        "rings": [(1150, 110, 1050), (750, 100, 850), (350, 90, 950), (-100, 85, 1100), (-550, 80, 1000),
                  (-950, 75, 700), (-1150, 70, 250), (-950, 65, -200), (-600, 60, -550), (-250, 55, -820)],
        "storm": 4, "lightning": [2, 7], "seagull": (-180, 86, 1050),
    },
]

AIRCRAFT = {8: [4, 5, 6], 9: [5, 6], 10: [5, 6], 11: [5, 6], 12: [5, 6], 13: [6], 14: [6], 15: [6]}

# --- helpers --------------------------------------------------------------------------------------


def heading(a, b):
    return math.degrees(math.atan2(b[0] - a[0], b[-1] - a[-1]))


def mean_angle(a, b):
    d = (b - a + 180) % 360 - 180
    return round(a + d / 2, 2)


def fog_material(props):
    return {"shader": "Skyroute/HeightFog", "properties": props}


def fogged(obj):
    """Puts a shared mesh under the fog: its own haze, or a mission's global fog while one is on."""
    for c in obj["components"]:
        if c["type"] == "MeshRenderer":
            c["material"] = fog_material(HAZE)
    obj["components"].append({"type": "ObjectFogController", "overridedFromGlobalController": True})
    return obj


def box(name, pos, size, color, tag="Environment", euler=None, collider=True):
    t = {"position": list(pos)}
    if euler is not None:
        t["euler"] = list(euler)
    comps = [{"type": "MeshRenderer", "mesh": {"kind": "box", "size": list(size), "color": list(color)}}]
    if collider:
        comps.append({"type": "BoxCollider", "size": list(size)})
    o = {"name": name, "transform": t, "components": comps}
    if tag:
        o["tag"] = tag
    return o


def hill(name, pos, radius, height, color=(0.33, 0.5, 0.25, 1)):
    return fogged({
        "name": name, "tag": "Environment", "transform": {"position": list(pos)},
        "components": [
            {"type": "MeshRenderer",
             "mesh": {"kind": "cone", "radius": radius, "height": height, "segments": 28, "color": list(color)}},
            {"type": "SphereCollider", "radius": round(radius * 0.36, 2), "center": [0, round(height * 0.36, 2), 0]},
        ]})


# --- the shared island ----------------------------------------------------------------------------


def shared_objects():
    objs = []
    objs.append(fogged({
        "name": "Terrain", "tag": "Environment", "transform": {"position": [0, -40, 0]},
        "components": [
            {"type": "MeshRenderer",
             "mesh": {"kind": "terrain", "size": [4200, 4200], "resolution": 128, "height": 80, "seed": 4315,
                      "octaves": 4, "featureSize": 650, "persistence": 0.5, "lacunarity": 2, "flatRadius": 520,
                      "flatCenter": [0, 60], "flatHeight": 40.4, "color": [0.34, 0.52, 0.27, 1],
                      "peakColor": [0.6, 0.57, 0.52, 1]}},
            {"type": "TerrainCollider"}, {"type": "TerrainGround"},
        ]}))
    objs.append(fogged({
        "name": "Sea", "tag": "Water",
        "components": [
            {"type": "MeshRenderer",
             "mesh": {"kind": "plane", "size": [12000, 12000], "resolution": 8, "color": [0.1, 0.34, 0.58, 1]}},
            {"type": "BoxCollider", "size": [12000, 2, 12000], "center": [0, -1, 0]},
        ]}))
    objs.append({"name": "Runway", "transform": {"position": [0, 0.42, 50]},
                 "components": [{"type": "MeshRenderer", "mesh": {"kind": "runway", "length": 500, "width": 30}}]})
    lights = []
    for i, z in enumerate(range(-190, 300, 40)):
        for side, x in (("L", -17), ("R", 17)):
            lights.append(box(f"Light{side}{i + 1}", (x, 0.8, z), (1.2, 0.8, 1.2), (1, 0.86, 0.4, 1), tag=None,
                              collider=False))
    objs.append({"name": "RunwayLights", "children": lights})
    objs.append({"prefab": "prefabs/zones/landing_zone.json", "transform": {"position": [0, 6, 115]},
                 "overrides": {"": {"BoxCollider": {"size": [44, 12, 350]}}}})
    objs.append({"name": "MissionCenter", "transform": {"position": [0, 0, 100]}})

    scenery = [
        box("Hangar", (-95, 7.4, -120), (36, 14, 30), (0.62, 0.64, 0.68, 1)),
        box("HangarRoof", (-95, 15.4, -120), (38, 2, 32), (0.2, 0.35, 0.6, 1)),
        box("Hangar2", (-95, 5.9, -60), (30, 11, 26), (0.6, 0.62, 0.66, 1)),
        box("Terminal", (-80, 4.4, 20), (24, 8, 60), (0.85, 0.82, 0.74, 1)),
        box("Tower", (-62, 12.4, 90), (6, 24, 6), (0.9, 0.9, 0.88, 1)),
        box("TowerCab", (-62, 26.4, 90), (11, 4, 11), (0.25, 0.45, 0.6, 1)),
    ]
    for i, (x, z) in enumerate([(45, -150), (48, -40), (44, 70), (50, 180), (-40, 260), (-45, 180)]):
        scenery.append({"prefab": "prefabs/scenery/tree.json", "name": f"Tree{i + 1}",
                        "transform": {"position": [x, 0.4, z]}})
    for i, (x, z, yaw) in enumerate([(-160, -30, 0), (-175, 20, 23), (-150, 70, 6), (-190, 120, 29)]):
        part = "house_tall" if i % 2 else "house"
        scenery.append({"prefab": f"prefabs/scenery/{part}.json", "name": f"House{i + 1}",
                        "transform": {"position": [x, 7.9 if i % 2 else 4.4, z], "euler": [0, yaw, 0]}})
    # Hills stand clear of every route and of both finals; their tops stay below the rings near them.
    scenery += [
        hill("Hill1", (600, -2, 200), 120, 70),
        hill("Hill2", (-560, -2, 560), 140, 75),
        hill("Hill3", (-700, -4, -600), 110, 60),
        hill("Hill4", (500, -4, -1150), 120, 60),
        hill("Hill5", (-350, -2, 1350), 150, 70),
    ]
    # The apron's parked airliner, hangar gate, beacons, radar and wind farm stand west of the runway.
    scenery.append({"prefab": "prefabs/scenery/airport_apron.json"})
    objs.append({"name": "Scenery", "children": scenery})

    walls = [("West", (-1850, 100, 0), (200, 200, 4200)), ("East", (1850, 100, 0), (200, 200, 4200)),
             ("North", (0, 100, 1850), (3500, 200, 200)), ("South", (0, 100, -1850), (3500, 200, 200))]
    objs.append({"name": "OutOfRoute", "children": [
        {"prefab": "prefabs/zones/out_of_route.json", "name": n, "transform": {"position": list(p)},
         "overrides": {"": {"BoxCollider": {"size": list(s)}}}} for n, p, s in walls]})
    return objs


# --- one mission ----------------------------------------------------------------------------------


def scaled(p):
    """Routes are drawn on a grid of the whole island and flown at this share of it."""
    return (round(p[0] * SCALE), p[1], round(p[2] * SCALE))


def ring_objects(m, group):
    (sx, sy, sz), syaw = m["start"]
    pts = [(sx, sy, sz)] + m["rings"]
    after = m["final"]
    rings = []
    for i, p in enumerate(m["rings"]):
        back = heading(pts[i], p)
        nxt = m["rings"][i + 1] if i + 1 < len(m["rings"]) else after
        fwd = heading(p, nxt) if nxt else back
        o = {"prefab": "prefabs/route/ring.json", "name": f"Ring{i + 1}",
             "transform": {"position": list(p), "euler": [0, mean_angle(back, fwd), 0]}}
        if i:
            o["overrides"] = {"": {"destroy_this": {"this_number": i}}}
            o["active"] = False
        rings.append(o)
    return rings


def marker(name, pos, tag):
    return {"prefab": "prefabs/events/event_marker.json", "name": name, "transform": {"position": list(pos)},
            "overrides": {"": {"tag": tag}}, "active": False}


def cue(name, pos, size, shows, yaw=0):
    """A trigger the aircraft flies into, which shows the markers that set an event off."""
    return {"prefab": "prefabs/events/event_cue.json", "name": name,
            "transform": {"position": list(pos), "euler": [0, round(yaw, 2), 0]},
            "overrides": {"": {"BoxCollider": {"size": list(size)},
                               "ArrowLine1": {"Arrow1": {"ref": shows[0]}, "Arrow2": {"ref": shows[-1]}}}}}


def along(a, b, t):
    return tuple(round(a[k] + (b[k] - a[k]) * t, 1) for k in range(3))


def events(m, g):
    out = []
    rings = m["rings"]
    if "storm" in m:
        k = m["storm"]
        at = rings[k]
        before = rings[k - 1]
        centre = along(before, at, 0.55)
        out.append({"prefab": "prefabs/events/storm.json", "transform": {"position": list(centre),
                                                                       "euler": [0, round(heading(before, at), 2), 0]},
                    "overrides": {"": {"BoxCollider": {"size": [140, 90, 140]}}}})
        out += [marker("StrikeMark", centre, "Planecol"), marker("FireMark", centre, "fire"),
                marker("ClearMark", centre, "time2")]
        yaw = heading(before, at)
        out += [cue("StrikeCue", along(before, at, 0.3), CUE, [f"{g}/Events/StrikeMark"], yaw),
                cue("FireCue", along(before, at, 0.45), CUE, [f"{g}/Events/FireMark"], yaw),
                cue("ClearCue", along(before, at, 0.75), CUE, [f"{g}/Events/ClearMark"], yaw)]
    for n, k in enumerate(m.get("lightning", [])):
        at = rings[k]
        before = rings[k - 1]
        centre = along(before, at, 0.6)
        name = f"Lightning{n + 1}"
        out.append({"prefab": "prefabs/events/lightning.json", "name": name,
                    "transform": {"position": [centre[0], centre[1] - 10, centre[2]],
                                  "euler": [0, round(heading(before, at) + 90, 2), 0]}})
        tag = "active3" if n == 0 else "active5"
        out.append(marker(f"BoltMark{n + 1}", (centre[0], centre[1] - 10, centre[2]), tag))
        out.append(cue(f"BoltCue{n + 1}", along(before, at, 0.4), CUE, [f"{g}/Events/BoltMark{n + 1}"],
                       heading(before, at)))
    if "seagull" in m:
        out.append({"prefab": "prefabs/events/seagull.json", "transform": {"position": list(m["seagull"])},
                    "overrides": {"Strike": {"triggerEnterRing": {
                        "main_camera": {"ref": f"{g}/Rig/Cameras/Main Camera", "component": "Camera"},
                        "game_play": {"ref": f"{g}/Rig/HUD"},
                        "joystick": {"ref": f"{g}/Rig/Level/FlightPanel"}}}}})
    if m.get("gate"):
        last = rings[-1]
        out.append({"prefab": "prefabs/events/finish_zone.json", "name": "FinishZone",
                    "transform": {"position": list(last)},
                    "overrides": {"": {"BoxCollider": {"size": [40, 40, 30]}}}})
        tx, _, tz = m["town"]
        blocks = []
        for i in range(4):
            blocks.append({"name": f"Block{i + 2}", "active": False, "children": [
                box(f"Tower{i + 2}{j + 1}", (tx + 60 * i + 30 * (j % 2), 14 + 6 * j, tz - 40 - 50 * j),
                    (24, 28 + 12 * j, 24), (0.6 + 0.05 * i, 0.6, 0.65 - 0.05 * j, 1)) for j in range(3)]})
        out.append({"name": "Town", "children": blocks})
        out.append({"prefab": "prefabs/events/approach.json", "transform": {"position": list(along(rings[-3], rings[-2], 0.5))},
                    "overrides": {"": {"BoxCollider": {"size": [220, 140, 40]},
                                       "city": {"city2": {"ref": f"{g}/Events/Town/Block2"},
                                                "city3": {"ref": f"{g}/Events/Town/Block3"},
                                                "city4": {"ref": f"{g}/Events/Town/Block4"},
                                                "city5": {"ref": f"{g}/Events/Town/Block5"}}}}})
        inside = list(along(rings[-3], rings[-2], 0.5))
        out += [marker("TownMark", inside, "Dabba"), marker("TownMark3", inside, "city3"),
                marker("TownMark2", inside, "City2")]
        out.append(cue("TownCue", along(rings[-3], rings[-2], 0.3), CUE,
                       [f"{g}/Events/TownMark", f"{g}/Events/TownMark3"], heading(rings[-3], rings[-2])))
        out.append(cue("TownCue2", along(rings[-3], rings[-2], 0.45), CUE, [f"{g}/Events/TownMark2"],
                       heading(rings[-3], rings[-2])))
    return out


def rig(m, g):
    (sx, sy, sz), syaw = m["start"]
    n = m["level"]
    heli = {"boundry_val": 1650}
    if m.get("air"):
        heli["isFly"] = True
    level = {"squareCheckPoint": {"ref": f"{g}/RouteItems/Ring1"}, "current_Level": n, "isDemo_level": False,
             "isEmergencylanding": bool(m.get("emergency")), "fuel_decrease_rate": 220}
    o = {
        "Aircraft": {"transform": {"position": [sx, sy, sz], "euler": [0, syaw, 0]}},
        "Aircraft/*": {"HeliController": heli},
        "Level": {"GameManager_AP": level},
        "Level/Route": {"Follow_Checkpoints": {"checkpoints": [
            {"ref": f"{g}/RouteItems/Ring{i + 1}"} for i in range(len(m["rings"]))]}},
        "Level/Panels/Objectives/Objective1": {"active": False},
        f"Level/Panels/Objectives/Objective{n}": {"active": True, "Text": {"text": m["objective"]}},
    }
    if "time" in m:
        o["Aircraft"]["plane_activator"] = {"isTime_Based": True, "missionTime": m["time"]}
    if m.get("air"):
        # Already flying: the throttle stands where it was, so the aircraft keeps its speed.
        o["HUD/throtle Slider"] = {"Slider": {"value": 0.45}}
    return {"prefab": "prefabs/level/rig.json", "overrides": o}


def group(m):
    m = dict(m)
    m["rings"] = [scaled(p) for p in m["rings"]]
    for key in ("seagull", "town"):
        if key in m:
            m[key] = scaled(m[key])
    if m["start"] != RUNWAY_START:
        m["start"] = (scaled(m["start"][0]), m["start"][1])
    g = f"Mission{m['level']}"
    sun = m["sun"]
    (sx, sy, sz), syaw = m["start"]
    children = [
        {"name": "Sun", "transform": {"euler": sun["euler"]},
         "components": [{"type": "Light", "fields": {"type": "directional"}, "color": sun["color"],
                         "intensity": sun["intensity"]}]},
        {"name": "PlayerPos", "tag": "PlayerPos", "transform": {"position": [sx, sy, sz], "euler": [0, syaw, 0]}},
    ]
    children.append({"name": "RouteItems", "children": ring_objects(m, g)})
    ev = events(m, g)
    if ev:
        children.append({"name": "Events", "children": ev})
    children.append(rig(m, g))
    if "fog" in m:
        # After the rig: the fog takes the main camera that is on when it starts.
        children.append({"name": "Weather", "components": [dict({"type": "GlobalObjectFogController"}, **m["fog"])]})
    return {"name": g, "active": False, "children": children}


def scene():
    objs = shared_objects()
    groups = [group(m) for m in MISSIONS]
    objs += groups
    objs.append({"name": "Missions", "components": [
        {"type": "MissionGroups", "levelKey": "NewLevels", "firstLevel": 8,
         "groups": [{"ref": g["name"]} for g in groups]}]})
    return {"name": "Levl4.3 Final 1", "objects": objs}


if __name__ == "__main__":
    with open(OUT, "w") as f:
        json.dump(scene(), f, indent=1)
        f.write("\n")
    print(OUT)
