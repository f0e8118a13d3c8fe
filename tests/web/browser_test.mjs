// The browser build in headless Chromium: the page draws, and scenario files run inside it with the
// same results as the headless runner. Usage: node browser_test.mjs SITE_DIR SCENARIO_DIR CHROMIUM
import http from "node:http";
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";
import { createRequire } from "node:module";

const [siteDir, scenarioDir, chromiumPath] = process.argv.slice(2);
const require = createRequire(process.env.SKYROUTE_NODE_MODULES + "/");
const puppeteer = require("puppeteer-core");

const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
                ".json": "application/json" };
function serve() {
    const server = http.createServer((req, res) => {
        const url = new URL(req.url, "http://localhost");
        const [root, rest] = url.pathname.startsWith("/scenarios/")
            ? [scenarioDir, url.pathname.slice("/scenarios/".length)] : [siteDir, url.pathname.slice(1) || "index.html"];
        // Relative folders from the command line are resolved first, or no file would be inside them.
        const top = path.resolve(root), file = path.resolve(top, decodeURIComponent(rest));
        if (!file.startsWith(top + path.sep) || !fs.statSync(file, { throwIfNoEntry: false })?.isFile()) {
            // With a body of its own, so the browser shows this document (with its own storage) and not an error page.
            res.writeHead(404, { "Content-Type": "text/plain" });
            res.end("not found\n");
            return;
        }
        res.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
        fs.createReadStream(file).pipe(res);
    });
    return new Promise((done) => server.listen(0, "127.0.0.1", () => done(server)));
}

// The distinct colours of a PNG screenshot (8-bit RGB or RGBA, not interlaced), undoing its row filters.
function colourCount(png) {
    let at = 8, width = 0, height = 0, channels = 0;
    const data = [];
    while (at < png.length) {
        const length = png.readUInt32BE(at), type = png.toString("ascii", at + 4, at + 8);
        const body = png.subarray(at + 8, at + 8 + length);
        if (type === "IHDR") { width = body.readUInt32BE(0); height = body.readUInt32BE(4); channels = body[9] === 6 ? 4 : 3; }
        if (type === "IDAT") data.push(body);
        at += 12 + length;
    }
    const raw = zlib.inflateSync(Buffer.concat(data)), stride = width * channels;
    const rows = Buffer.alloc(stride * height), colours = new Set();
    for (let y = 0; y < height; ++y) {
        const filter = raw[y * (stride + 1)];
        for (let x = 0; x < stride; ++x) {
            const v = raw[y * (stride + 1) + 1 + x], a = x >= channels ? rows[y * stride + x - channels] : 0;
            const b = y > 0 ? rows[(y - 1) * stride + x] : 0, c = y > 0 && x >= channels ? rows[(y - 1) * stride + x - channels] : 0;
            const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
            const pred = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
            rows[y * stride + x] = (v + pred) & 255;
        }
        for (let x = 0; x < stride; x += channels) colours.add(rows.readUIntBE(y * stride + x, 3));
    }
    return colours.size;
}

// A phone held sideways, with touch. Scripted runs draw at one device pixel per CSS pixel, which keeps
// the software renderer quick; taps need the menus laid out as on a phone's sharper screen.
const phone = { width: 640, height: 360, deviceScaleFactor: 1, isMobile: true, hasTouch: true, isLandscape: true };
const sharpPhone = { ...phone, deviceScaleFactor: 2 };

async function withPage(browser, base, query, body, viewport = phone) {
    // A context of its own per case: its own browser storage, so no case sees another's progress.
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport(viewport);
    const log = [];
    page.on("console", (m) => log.push(m.text()));
    page.on("pageerror", (e) => log.push("page error: " + e.message));
    try {
        await page.goto(base + "/index.html" + query);
        return await body(page, log);
    } finally {
        await context.close();
    }
}

const started = (page) => page.waitForFunction(() => window.Module && Module.calledRun, { polling: 100, timeout: 120000 });

// A COND of the scenario language, checked in the running page.
function verdict(page, cond) {
    return page.evaluate((c) => JSON.parse(Module.ccall("skyroute_check", "string", ["string"], [JSON.stringify(c)])), cond);
}

async function until(page, cond, seconds) {
    try {
        await page.waitForFunction((c) => JSON.parse(Module.ccall("skyroute_check", "string", ["string"],
            [JSON.stringify(c)])).verdict === "holds", { polling: 100, timeout: seconds * 1000 }, cond);
        return "";
    } catch (e) {
        return `${JSON.stringify(cond)} did not hold within ${seconds} s: ${(await verdict(page, cond)).details}`;
    }
}

const pause = (ms) => new Promise((r) => setTimeout(r, ms));

// A finger tap on a widget, through the browser's touch events.
async function tap(page, path) {
    const at = await page.evaluate((p) => {
        const found = JSON.parse(Module.ccall("skyroute_locate", "string", ["string"], [p]));
        const canvas = Module.canvas, scale = canvas.clientWidth / canvas.width;
        return found.error ? found : { x: found.x * scale, y: found.y * scale };
    }, path);
    if (at.error) return `cannot tap ${path}: ${at.error}`;
    // As long as a finger's tap lasts, several frames: the game reads the touch once a frame.
    await page.touchscreen.touchStart(at.x, at.y);
    await pause(120);
    await page.touchscreen.touchEnd();
    return "";
}

// The aircraft's commanded bank in degrees (z of HeliController.rot), from the check's own words.
function bank(page) {
    return page.evaluate(() => {
        const answer = JSON.parse(Module.ccall("skyroute_check", "string", ["string"],
            [JSON.stringify({ field: { "HeliController.rot": null } })]));
        const value = /is (\[[^\]]*\])/.exec(answer.details);
        return value ? JSON.parse(value[1])[2] : NaN;
    });
}

// The bank once `ok` holds of it, or as it is after `seconds`.
async function bankUntil(page, ok, seconds) {
    const end = Date.now() + seconds * 1000;
    for (;;) {
        const b = await bank(page);
        if (ok(b) || Date.now() > end) return b;
        await pause(100);
    }
}

// A devicemotion event as a phone held sideways sends it (m/s², the force that holds the device up,
// in the axes of the device's portrait screen): the game then reads gravity `right` g to the right
// of the screen as the player sees it, held at the rest pose or tipped back to ask for the nose up.
// A landscape viewport turns the screen a quarter (angle 90), so the reading is turned back by it.
function motion(page, right, noseUp) {
    return page.evaluate((x, up) => {
        const g = 9.80665, seen = [x, -0.95, up ? 0.3 : -0.34];
        const turn = (screen.orientation ? screen.orientation.angle : 0) * Math.PI / 180;
        const c = Math.round(Math.cos(turn)), s = Math.round(Math.sin(turn));
        const device = [seen[0] * c + seen[1] * s, -seen[0] * s + seen[1] * c, seen[2]];
        window.dispatchEvent(new DeviceMotionEvent("devicemotion", { interval: 16,
            accelerationIncludingGravity: { x: -device[0] * g, y: -device[1] * g, z: -device[2] * g } }));
    }, right, noseUp);
}

const scriptQuery = (file) => `?script=/scenarios/${file}&pace=fast`;
async function scriptRuns(page, log) {
    await page.waitForFunction(() => window.Module && Module.skyrouteStatus !== undefined, { polling: 500, timeout: 900000 });
    const status = await page.evaluate(() => Module.skyrouteStatus);
    return status === 0 ? "" : `exited with ${status}:\n  ${log.slice(-20).join("\n  ")}`;
}

const cases = [
    { name: "the first frame is drawn", query: "?scene=MainMenu", check: async (page) => {
        await started(page);
        await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
        const colours = colourCount(await page.screenshot({ type: "png" }));
        return colours > 16 ? "" : `the page shows ${colours} colours`;
    } },
    ...["menu_journey.json", "levl1_complete.json"].map((file) => ({
        name: `scenario ${file} runs in the page`, query: scriptQuery(file), check: scriptRuns })),
    // Widgets far from the screen's middle row too (Back at the bottom, M1 at the top): a finger is
    // counted from the top and the UI from the bottom.
    { name: "taps open the main menu's panels, go back and pick a mission", query: "?scene=MainMenu", viewport: sharpPhone, check: async (page) => {
        await started(page);
        let why = await until(page, { scene: "MainMenu", active: { "Canvas/Title": true } }, 30);
        const modes = { active: { "Canvas/Modes": true, "Canvas/Title": false } };
        const steps = [
            ["Canvas/Title/PlayBtn", modes],
            ["Canvas/Modes/Back", { active: { "Canvas/Modes": false, "Canvas/Title": true } }],
            ["Canvas/Title/PlayBtn", modes],
            ["Canvas/Modes/MissionsBtn", { active: { "Canvas/Modes": false, "Canvas/Missions": true }, prefs: { ModeSelection: 2 } }],
            ["Canvas/Missions/M1", { active: { "Canvas/Missions/Play": true }, log: "Select Level Name is  1------- Missions_mode" }],
        ];
        for (const [widget, then] of steps) {
            await pause(500);  // as a player looks at the panel before tapping
            why = why || (await tap(page, widget)) || (await until(page, then, 10));
            if (why) return `after tapping ${widget}: ${why}`;
        }
        return "";
    } },
    { name: "a device-motion reading steers the aircraft", query: "?scene=Levl1_Final&autopilot", check: async (page) => {
        await started(page);
        // The autopilot takes off; the bank answers the controls only in the air.
        const why = await until(page, { field: { "HeliController.heightVal": { min: 12 } } }, 240);
        if (why) return why;
        await page.evaluate(() => Module._skyroute_autopilot(0));
        // Nose up throughout, so the aircraft stays in the air while it rolls.
        await motion(page, 0, true);
        await pause(1000);
        const level = await bank(page);
        // A loaded machine draws few frames a second, and the game's clock then runs slower than
        // the wall's: wait for the bank, not for a time.
        await motion(page, 0.5, true);
        const right = await bankUntil(page, (b) => b < level - 5, 30);
        await motion(page, -0.5, true);
        const left = await bankUntil(page, (b) => b > right + 10, 30);
        // Steering right rolls the aircraft's z angle negative, steering left positive.
        return right < level - 5 && left > right + 10 ? "" : `bank level ${level}, right ${right}, left ${left}`;
    } },
    { name: "a reload keeps the stored progress", query: scriptQuery("levl1_complete.json"), check: async (page, log) => {
        const why = await scriptRuns(page, log);
        if (why) return why;
        await page.goto(page.url().replace(/\?.*/, "?scene=MainMenu"));
        await started(page);
        return until(page, { scene: "MainMenu", prefs: { NewLevels: 2, p_Cash: 1000 },
                             text: { "Canvas/CashBadge/Coins": "1000" } }, 30);
    } },
    // Bytes that are not UTF-8 text, in a file the menu never reads, so nothing rewrites it first.
    { name: "a stored file keeps its bytes exactly over a reload", query: "?scene=MainMenu", check: async (page) => {
        await started(page);
        const file = "/data/skyroute/device_id";
        const bytes = [0xff, 0x00, 0xc3, 0x28, 0x80, 0xed, 0xa0, 0x80, 0x41, 0xfe, 0x0a];
        await page.evaluate((f, b) => Module.FS.writeFile(f, new Uint8Array(b)), file, bytes);
        await page.waitForFunction(() => localStorage.getItem("skyroute:base64:device_id") !== null, { polling: 100, timeout: 10000 });
        await page.reload();
        await started(page);
        const got = await page.evaluate((f) => Array.from(Module.FS.readFile(f)), file);
        return JSON.stringify(got) === JSON.stringify(bytes) ? "" : `stored ${JSON.stringify(bytes)}, read back ${JSON.stringify(got)}`;
    } },
    { name: "a file an earlier build stored as text is read", query: "?scene=MainMenu", check: async (page) => {
        // Written from a page of the site without the game, which would store its own files on leaving.
        const game = page.url();
        await page.goto(new URL("/no-game-here", game).href);
        const text = '{"NewLevels": 3, "p_Cash": 700}\n';
        await page.evaluate((t) => { localStorage.clear(); localStorage.setItem("skyroute:prefs.json", t); }, text);
        await page.goto(game);
        await started(page);
        return until(page, { prefs: { NewLevels: 3, p_Cash: 700 } }, 10);
    } },
];

const server = await serve();
const base = `http://127.0.0.1:${server.address().port}`;
// A scripted flight takes minutes in a software renderer; no single call to the browser is cut short.
const browser = await puppeteer.launch({ executablePath: chromiumPath, headless: "new", protocolTimeout: 0,
    args: ["--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--autoplay-policy=no-user-gesture-required"] });
let failed = 0;
for (const c of cases) {
    let why;
    try {
        why = await withPage(browser, base, c.query, c.check, c.viewport);
    } catch (e) {
        why = String(e);
    }
    console.log(`${why ? "FAIL" : "ok  "} ${c.name}${why ? ": " + why : ""}`);
    if (why) ++failed;
}
await browser.close();
server.close();
console.log(`browser: ${cases.length - failed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
