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
        const file = path.join(root, path.normalize(rest));
        if (!file.startsWith(path.resolve(root)) || !fs.existsSync(file)) { res.writeHead(404); res.end(); return; }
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

async function withPage(browser, base, query, body) {
    const page = await browser.newPage();
    await page.setViewport({ width: 1280, height: 720 });
    const log = [];
    page.on("console", (m) => log.push(m.text()));
    page.on("pageerror", (e) => log.push("page error: " + e.message));
    try {
        await page.goto(base + "/index.html" + query);
        return await body(page, log);
    } finally {
        await page.close();
    }
}

const cases = [
    { name: "the first frame is drawn", query: "?scene=MainMenu", check: async (page) => {
        await page.waitForFunction(() => window.Module && Module.calledRun, { timeout: 120000 });
        await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
        const colours = colourCount(await page.screenshot({ type: "png" }));
        return colours > 16 ? "" : `the page shows ${colours} colours`;
    } },
    ...["menu_journey.json", "levl1_complete.json"].map((file) => ({
        name: `scenario ${file} runs in the page`, query: `?script=/scenarios/${file}&pace=fast`,
        check: async (page, log) => {
            await page.waitForFunction(() => window.Module && Module.skyrouteStatus !== undefined, { timeout: 600000 });
            const status = await page.evaluate(() => Module.skyrouteStatus);
            return status === 0 ? "" : `exited with ${status}:\n  ${log.slice(-20).join("\n  ")}`;
        } })),
];

const server = await serve();
const base = `http://127.0.0.1:${server.address().port}`;
const browser = await puppeteer.launch({ executablePath: chromiumPath, headless: "new",
    args: ["--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--autoplay-policy=no-user-gesture-required"] });
let failed = 0;
for (const c of cases) {
    let why;
    try {
        why = await withPage(browser, base, c.query, c.check);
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
