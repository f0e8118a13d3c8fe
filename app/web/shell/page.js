// The page around the game: turns the address's query into the game's command line, fetches a
// scenario file for scripted runs, and does what a browser allows only after a tap (sound, the
// motion sensor's permission on iOS, full screen in landscape). The browser's back navigation
// reaches the game as the back key.
//
// Query: ?scene=NAME  ?autopilot  ?script=URL (a scenario file, run as by --headless --script)
//        ?report  ?fps=N  ?pace=fast (scripted runs: do not wait for the display between frames)
"use strict";

(function () {
    var query = new URLSearchParams(window.location.search);
    var args = ["--content", "/content"];
    if (query.has("scene")) args.push("--scene", query.get("scene"));
    if (query.has("fps")) args.push("--fps", query.get("fps"));
    if (query.has("autopilot")) args.push("--autopilot");
    if (query.has("report")) args.push("--report");
    var script = query.get("script");
    var scriptFile = "/run/scenario.json";
    if (script) args.push("--headless", "--script", scriptFile);

    var status = document.getElementById("status");
    var canvas = document.getElementById("canvas");
    canvas.addEventListener("contextmenu", function (e) { e.preventDefault(); });
    canvas.addEventListener("webglcontextlost", function (e) {
        e.preventDefault();
        status.textContent = "The graphics were lost; reload the page.";
        status.style.display = "flex";
    });

    var Module = window.Module = {
        arguments: args,
        canvas: canvas,
        print: function (text) { console.log(text); },
        printErr: function (text) { console.error(text); },
        setStatus: function (text) {
            status.textContent = text;
            status.style.display = text ? "flex" : "none";
        },
        preRun: [function () {
            if (!script) return;
            Module.addRunDependency("scenario");
            fetch(script).then(function (r) {
                if (!r.ok) throw new Error(r.status + " " + r.statusText);
                return r.text();
            }).then(function (text) {
                Module.FS.mkdirTree("/run");
                Module.FS.writeFile(scriptFile, text);
                Module.removeRunDependency("scenario");
            }).catch(function (e) {
                console.error("skyroute: cannot fetch the scenario " + script + ": " + e);
                Module.skyrouteStatus = 2;
            });
        }],
        onRuntimeInitialized: function () {
            Module.setStatus("");
            if (query.get("pace") === "fast") Module._skyroute_set_pace(1);
        },
    };

    // Taps are the browser's permission for sound, the motion sensor (iOS asks) and full screen.
    var tapped = false;
    function firstTap() {
        if (tapped) return;
        tapped = true;
        if (Module._skyroute_tapped) Module._skyroute_tapped();
        if (typeof DeviceMotionEvent !== "undefined" && typeof DeviceMotionEvent.requestPermission === "function") {
            DeviceMotionEvent.requestPermission().catch(function (e) {
                console.error("skyroute: no motion sensor: " + e);
            });
        }
        if (window.matchMedia("(pointer: coarse)").matches && document.documentElement.requestFullscreen) {
            document.documentElement.requestFullscreen({ navigationUI: "hide" }).then(function () {
                if (screen.orientation && screen.orientation.lock) return screen.orientation.lock("landscape");
            }).catch(function () { /* the page still plays in the browser's frame */ });
        }
    }
    ["touchend", "mouseup", "keydown"].forEach(function (type) {
        window.addEventListener(type, firstTap, { capture: true });
    });

    // One history entry of our own: going back from it is the back key, and it is put back.
    history.pushState({ skyroute: true }, "");
    window.addEventListener("popstate", function () {
        if (Module._skyroute_back) Module._skyroute_back();
        history.pushState({ skyroute: true }, "");
    });
})();
