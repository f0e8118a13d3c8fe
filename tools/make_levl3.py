#!/usr/bin/env python3
"""Writes content/scenes/"Levl3.3 Final.json", missions 2 to 7: the shared airfield (terrain, sea,
runway, landing zone and scenery taken from mission 1, with the radar and wind turbines), then one
hidden MissionGroups group per mission with its own route, out-of-route zones, guidance arrows and
events. Edit the tables (M: objective text and rings; events(): what each mission stages), run it,
then ./dev format (or tools/compact_json.py on the scene).
"""
import copy
import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
L1 = json.load(open(os.path.join(ROOT, "scenes", "Levl1_Final.json")))
def obj(name, l=L1['objects']):
    for o in l:
        if o.get('name') == name: return copy.deepcopy(o)
    raise KeyError(name)

# Missions: (objective text, rings [(x,y,z)])
M = {
 2: ("Harbour run: take off, follow the coast east past the harbour village through 10 rings, then land back on the runway.",
     [(0,20,-100),(10,30,20),(50,38,150),(150,44,240),(290,46,250),(400,44,170),(450,40,40),(420,36,-100),(300,30,-210),(130,20,-300)]),
 3: ("Hill hopper: loop west over the hills and the town through 10 rings, then land back on the runway.",
     [(0,20,-100),(-10,30,20),(-60,40,160),(-170,48,250),(-320,50,240),(-430,48,140),(-470,45,0),(-420,40,-140),(-290,32,-240),(-130,20,-310)]),
 4: ("Storm front: fly north into the storm and stay on the route through 11 rings, then land back on the runway.",
     [(0,20,-100),(0,34,40),(40,48,200),(130,60,340),(260,70,420),(400,70,380),(480,64,250),(500,55,90),(460,45,-70),(330,34,-200),(150,20,-300)]),
 5: ("Lightning loop: a wide, high loop with lightning along the way; 12 rings, then land back on the runway.",
     [(0,20,-100),(5,34,50),(-40,48,200),(-20,62,360),(90,74,470),(240,80,500),(390,80,440),(500,72,320),(560,62,160),(540,50,-10),(420,36,-170),(220,22,-290)]),
 6: ("Seagull bay: out over the bay and back; watch out for the gull. 12 rings, then land back on the runway.",
     [(0,20,-100),(10,34,40),(70,50,170),(190,64,260),(340,80,300),(500,94,280),(640,100,200),(700,95,50),(660,80,-110),(540,60,-230),(360,40,-300),(170,22,-320)]),
 7: ("Storm season: storm, lightning and a gull on the highest route; 12 rings, then land back on the runway.",
     [(0,20,-100),(-10,38,60),(-90,56,220),(-150,78,400),(-60,98,560),(110,112,640),(290,118,600),(440,104,460),(530,84,260),(520,62,40),(400,40,-150),(180,22,-300)]),
}

def heading(a, b):
    return math.degrees(math.atan2(b[0]-a[0], b[2]-a[2]))

def ring(m, k, pts):
    p = pts[k]
    a = pts[k-1] if k > 0 else (0,0,-180)
    b = pts[k+1] if k+1 < len(pts) else (0, 10, -100)
    # facing the mean of the incoming and outgoing legs
    h1, h2 = heading(a,p), heading(p,b)
    d = (h2 - h1 + 180) % 360 - 180
    e = round(h1 + d/2, 2)
    if k == len(pts)-1: e = round(h1, 2)
    r = {"prefab": "prefabs/route/ring.json", "name": f"Ring{k+1}",
         "transform": {"position": list(p), "euler": [0, e, 0]}}
    if k: 
        r["overrides"] = {"": {"destroy_this": {"this_number": k}}}
        r["active"] = False
    return r

def zones(m, pts):
    xs = [p[0] for p in pts] + [-40, 40]; zs = [p[2] for p in pts] + [-330, 300]
    x0, x1, z0, z1 = min(xs)-220, max(xs)+220, min(zs)-220, max(zs)+220
    t = 200; cx = (x0+x1)/2; cz = (z0+z1)/2; w = x1-x0+2*t; dpt = z1-z0
    def z(name, pos, size):
        return {"prefab": "prefabs/zones/out_of_route.json", "name": name,
                "transform": {"position": pos}, "overrides": {"": {"BoxCollider": {"size": size}}}}
    return {"name": "OutOfRoute", "children": [
        z("West", [x0 - t/2, 150, cz], [t, 300, dpt]),
        z("East", [x1 + t/2, 150, cz], [t, 300, dpt]),
        z("North", [cx, 150, z1 + t/2], [w, 300, t]),
        z("South", [cx, 150, z0 - t/2], [w, 300, t])]}


def lerp(a, b, t): return [round(a[i] + (b[i]-a[i])*t, 1) for i in range(3)]

def marker(name, tag, pos, size=50):
    return {"prefab": "prefabs/events/event_marker.json", "name": name,
            "transform": {"position": pos}, "overrides": {"": {"tag": tag, "BoxCollider": {"size": [size, size, size]}}}}

def events(m, pts):
    """The mission's events: markers along the route that the part riding with the aircraft meets."""
    G = f"Missions/Mission{m}"
    out = []; ov = {}
    leg = lambda k, t: lerp(pts[k], pts[k+1], t)
    ride_heading = 0
    if m in (2, 3):
        # a village that comes into view on the approach to it
        k = 4 if m == 2 else 3
        out.append(marker("VillageAhead", "Dabba", leg(k, 0.5)))
        ov.setdefault("", {})["city"] = {"city2": {"ref": f"{G}/Village"}}
        c = pts[k+1]; side = 1 if m == 2 else -1
        houses = []
        for i, (dx, dz) in enumerate([(-60, 40), (-30, 80), (10, 60), (40, 100), (-10, 130)]):
            houses.append({"prefab": "prefabs/scenery/house.json" if i % 2 else "prefabs/scenery/house_tall.json",
                           "name": f"House{i+1}", "transform": {"position": [c[0] + side*dx, 0, c[2] + dz], "euler": [0, 15*i, 0]}})
        out.append({"name": "Village", "active": False, "children": houses})
    if m in (4, 7):
        k = 3 if m == 4 else 2
        ride_heading = round(heading(pts[k], pts[k+1]), 1)
        out.append(marker("StormFront", "Planecol", leg(k, 0.25)))
        out.append(marker("StormStrike", "fire", leg(k, 0.7)))
        out.append(marker("StormBehind", "time2", leg(k+1, 0.35)))
        c = leg(k, 0.6)
        puffs = [(-40, 75, -30, 30), (10, 85, 0, 38), (55, 75, 35, 28), (-5, 70, 60, 24), (30, 82, -55, 26)]
        out.append({"name": "StormClouds", "transform": {"position": c}, "children": [
            {"name": f"Cloud{i+1}", "transform": {"position": [dx, dy, dz]}, "components": [
                {"type": "MeshRenderer", "mesh": {"kind": "sphere", "radius": r, "segments": 16, "rings": 10,
                                                  "color": [0.3, 0.32, 0.37, 1]}}]}
            for i, (dx, dy, dz, r) in enumerate(puffs)]})
    if m in (5, 7):
        first = 5 if m == 5 else 6
        for i, tag in enumerate(["active3", "active4", "active5", "active6"]):
            out.append(marker(f"Bolt{i+3}Ahead", tag, leg(first + i // 2, 0.3 + 0.4 * (i % 2))))
    if m in (6, 7):
        k = 6 if m == 6 else 8
        out.append(marker("GullsAhead", "Dabba", leg(k - 1, 0.3)))
        ov.setdefault("", {})["city"] = {"city2": {"ref": f"{G}/Seagull"}}
        ov["Strike"] = {"triggerEnterRing": {"segull_obj": {"ref": f"{G}/Seagull/Bird/Feathers"}}}
        # The strike in slow motion, seen from ahead of the aircraft: the HUD steps aside until
        # the strike (or, if the bird is missed, the volume past it) hands the view back.
        h = heading(pts[k-1], pts[k]) - ride_heading
        off = (18, 6, 35)
        rad = math.radians(h)
        cam = [round(off[0]*math.cos(rad) + off[2]*math.sin(rad), 2), off[1],
               round(-off[0]*math.sin(rad) + off[2]*math.cos(rad), 2)]
        pitch = round(math.degrees(math.atan2(off[1], math.hypot(off[0], off[2]))), 1)
        yaw = round(math.degrees(math.atan2(-off[0], -off[2])) + h, 1)
        ov["GullCam"] = {"transform": {"position": cam, "euler": [pitch, yaw, 0]}}
        level = lambda method: {"target": {"ref": "Rig/Level"}, "component": "GameManager_AP", "method": method}
        shows = lambda path, on: {"target": {"ref": path}, "method": "SetActive", "arg": on}
        def volume(name, pos, size, calls):
            return {"name": name, "transform": {"position": pos}, "components": [
                {"type": "BoxCollider", "isTrigger": True, "size": [size, size, size]},
                {"type": "EnterCalls", "calls": calls}]}
        # Mission 7's aircraft 5 runs out of fuel with the slowed approach; it keeps the plain strike.
        if m == 6: out.append(volume("GullWarning", leg(k - 1, 0.7), 80, [
            level("time_scale_down"), level("segull_camera"), shows(f"{G}/WithAircraft/GullCam", True),
            shows("Rig/HUD", False)]))
        if m == 6: out.append(volume("GullPassed", leg(k, 0.2), 120, [
            shows(f"{G}/WithAircraft/GullCam", False), level("time_scale1"),
            shows("Rig/HUD", True)]))
        out.append({"prefab": "prefabs/events/seagull.json", "name": "Seagull", "active": False,
                    "transform": {"position": list(pts[k])},
                    "overrides": {"Strike": {"active": False}, "Bird": {"transform": {"position": [0, 0, 0]},
                        "segal_mov": {"target_obj": [{"ref": f"{G}/WithAircraft/Strike", "component": "Transform"}] * 7}}}})
    ride = {"prefab": "prefabs/events/with_aircraft.json", "transform": {"position": [0, 2, -180], "euler": [0, ride_heading, 0]}}
    if ov: ride["overrides"] = ov
    return [ride] + out


def turbine(name, x, z):
    return {"name": name, "transform": {"position": [x, 0.4, z]}, "children": [
        {"name": "Mast", "tag": "Environment", "transform": {"position": [0, 15, 0]}, "components": [
            {"type": "MeshRenderer", "mesh": {"kind": "cylinder", "radius": 1.2, "height": 30, "color": [0.92, 0.92, 0.9, 1]}},
            {"type": "CapsuleCollider", "radius": 1.2, "height": 30}]},
        {"name": "Rotor", "transform": {"position": [0, 30, -1.6]}, "components": [{"type": "Rotate3"}], "children": [
            {"name": f"Blade{i+1}", "transform": {"euler": [0, 0, 120 * i], "position": [0, 0, 0]}, "children": [
                {"name": "Vane", "transform": {"position": [0, 6, 0]}, "components": [
                    {"type": "MeshRenderer", "mesh": {"kind": "box", "size": [1.2, 12, 0.3], "color": [0.95, 0.95, 0.95, 1]}}]}]}
            for i in range(3)]}]}
airport_props = [
    {"name": "Radar", "transform": {"position": [-60, 27.6, 60]}, "components": [{"type": "Rotate5"}], "children": [
        {"name": "Dish", "transform": {"position": [0, 1.2, 0]}, "components": [
            {"type": "MeshRenderer", "mesh": {"kind": "box", "size": [7, 2.2, 0.6], "color": [0.85, 0.87, 0.9, 1]}}]}]},
    turbine("Turbine1", -120, 380), turbine("Turbine2", -160, 420), turbine("Turbine3", -80, 430)]

objects = []
objects.append(obj("Sun"))
terrain = obj("Terrain"); mesh = terrain["components"][0]["mesh"]
mesh.update({"size": [2600, 2600], "seed": 3317, "height": 64, "resolution": 104})
objects.append(terrain)
objects.append(obj("Sea"))
objects.append(obj("Runway"))
for o in L1['objects']:
    if o.get('prefab') == 'prefabs/zones/landing_zone.json': objects.append(copy.deepcopy(o))
objects.append({"name": "MissionCenter", "transform": {"position": [160, 0, 150]}})
objects.append(obj("PlayerPos"))
objects.append({"name": "FirstRingPoint", "transform": {"position": [0, 20, -100]}})
scen = obj("Scenery")
scen["children"] = [c for c in scen["children"] if c.get("name") not in ("Lighthouse", "Hill1", "Hill2", "Hill3")]
scen["children"] += airport_props
objects.append(scen)

groups = []
for m, (text, pts) in M.items():
    g = {"name": f"Mission{m}", "active": False, "children": [
        {"name": "Route", "components": [{"type": "Follow_Checkpoints",
            "checkpoints": [{"ref": f"Missions/Mission{m}/RouteItems/Ring{k+1}"} for k in range(len(pts))]}]},
        {"name": "RouteItems", "children": [ring(m, k, pts) for k in range(len(pts))]},
        zones(m, pts),
        {"name": "Guidance", "children": [
            {"prefab": "prefabs/route/arrow_line.json", "name": f"ToRing{k+2}",
             "transform": {"position": list(pts[k]), "euler": [0, round(heading(pts[k], pts[k+1]), 1), 0]}}
            for k in range(len(pts) - 1)]}] + events(m, pts)}
    groups.append(g)
objects.append({"name": "Missions", "components": [{"type": "MissionGroups", "firstLevel": 2,
    "levelText": {"ref": "Rig/Level/FlightPanel/LevelText", "component": "Text"},
    "objectiveList": {"ref": "Rig/Level/Panels/Objectives", "component": "objectives"},
    "groups": [{"ref": f"Missions/Mission{m}"} for m in M]}],
    "children": [{"name": "SceneNumber", "active": False, "components": [{"type": "Text", "text": ""}]}] + groups})

rig = {"prefab": "prefabs/level/rig.json", "overrides": {
    "Aircraft": {"transform": {"position": [0, 2, -180]}},
    "Aircraft/*": {"HeliController": {"boundry_val": 1000}},
    "Level": {"GameManager_AP": {"squareCheckPoint": {"ref": "FirstRingPoint"}, "fuel_decrease_rate": 120,
                                 "current_level_text": {"ref": "Missions/SceneNumber", "component": "Text"}}},
    "Level/Route": {"active": False},
    # An interstitial between a completed mission and its rewards panel.
    "Level/Panels/Complete": {"Gameplayads": {"enabled": True}},
}}
for m, (text, pts) in M.items():
    rig["overrides"][f"Level/Panels/Objectives/Objective{m}"] = {"Text": {"text": text}}
objects.append(rig)
json.dump({"name": "Levl3.3 Final", "objects": objects}, open(os.path.join(ROOT, "scenes", "Levl3.3 Final.json"), "w"), indent=1)
