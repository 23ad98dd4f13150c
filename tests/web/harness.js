// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the browser tests share: the session table and the desktop's answers
// to it, the page served on 127.0.0.1, the two browsers, and the session
// steps played in a page, with what the page shows afterwards.
"use strict";

const assert = require("node:assert");
const { spawn, spawnSync } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const puppeteer = require("puppeteer-core");

const ROOT = path.resolve(__dirname, "../..");
const SESSIONS_FILE = path.join(__dirname, "sessions.json");
const BOX_IDS = ["Temp_K_UIEdit", "Temp_C_UIEdit", "Temp_F_UIEdit", "Albedo_UIEdit", "Power_UIEdit"];
const ABOUT_IDS = ["ProductName", "Version", "Copyright", "Comments"];
const STEP_TIMEOUT_MS = 10000;

// What a test file runs on, from its environment: the browser
// (CALDRIX_BROWSER, chromium by default), the dev build (CALDRIX_BUILD) and
// the page's folder (CALDRIX_PAGE).
function testSettings() {
    const browserName = process.env.CALDRIX_BROWSER || "chromium";
    const kind = BROWSERS[browserName];
    if (!kind) throw new Error(`CALDRIX_BROWSER must be one of ${Object.keys(BROWSERS).join(", ")}`);
    return {
        browserName, kind,
        buildDir: path.resolve(ROOT, process.env.CALDRIX_BUILD || "build/dev"),
        pageDir: path.resolve(ROOT, process.env.CALDRIX_PAGE || "build/web"),
    };
}

function sessionTable() {
    return JSON.parse(fs.readFileSync(SESSIONS_FILE, "utf8"));
}

// The desktop's answers to the sessions of each language: the replay
// program, run under the language's locale.
function desktopAnswers(buildDir) {
    const program = path.join(buildDir, "tests/web/web_desktop_replay");
    assert.ok(fs.existsSync(program), `${program} is missing: build the target web_desktop_replay`);
    const answers = {};
    // A folder of this run's own: the browsers' runs may go side by side.
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), "caldrix-desktop-"));
    for (const [language, { LC_ALL }] of Object.entries(sessionTable().languages)) {
        const output = path.join(folder, `desktop-${language}.json`);
        const run = spawnSync(program, [SESSIONS_FILE, language, output], {
            env: { ...process.env, QT_QPA_PLATFORM: "offscreen", LC_ALL, LANGUAGE: "" },
            encoding: "utf8",
        });
        assert.strictEqual(run.status, 0, `${program} ${language} failed:\n${run.stderr}`);
        answers[language] = JSON.parse(fs.readFileSync(output, "utf8"));
    }
    fs.rmSync(folder, { recursive: true, force: true });
    // Without its locale the comma language would be compared with the point.
    assert.notStrictEqual(answers["de-DE"].separator, answers["en-US"].separator,
        "the desktop read no comma under LC_ALL=de_DE.UTF-8: the locale is missing " +
        "(tools/install-deps generates it)");
    return answers;
}

// Python's http.server on a free port of 127.0.0.1, serving the page's folder.
async function serve(folder) {
    const server = spawn("python3", ["-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "--directory", folder],
        { stdio: ["ignore", "pipe", "pipe"] });
    const port = await new Promise((resolve, reject) => {
        let out = "";
        server.stdout.on("data", (chunk) => {
            out += chunk;
            const found = /port (\d+)/.exec(out);
            if (found) resolve(Number(found[1]));
        });
        server.stderr.resume(); // its log of every request
        server.on("exit", (code) => reject(new Error(`http.server ended with ${code}: ${out}`)));
    });
    return { origin: `http://127.0.0.1:${port}`, close: () => server.kill() };
}

// Debian's browsers, headless, with a fresh profile that reaches no network
// of its own. `language` is what navigator.languages gives; `dark` asks for
// the dark colour scheme where only a preference can (Firefox).
const BROWSERS = {
    chromium: {
        async launch({ language, dark }) {
            assert.ok(!dark, "Chromium's dark scheme is emulated per page");
            const profile = fs.mkdtempSync(path.join(os.tmpdir(), "caldrix-chromium-"));
            const args = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--disable-quic", `--user-data-dir=${profile}`,
                `--accept-lang=${language}`];
            if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
            const browser = await puppeteer.launch({ executablePath: "/usr/bin/chromium", headless: true, args });
            const close = browser.close.bind(browser);
            browser.close = async () => {
                await close();
                fs.rmSync(profile, { recursive: true, force: true, maxRetries: 5 });
            };
            return browser;
        },
        async darkScheme(page) {
            await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: "dark" }]);
        },
        keyboardAbout: true,
    },
    firefox: {
        async launch({ language, dark }) {
            const prefs = { "intl.accept_languages": language };
            if (dark) prefs["ui.systemUsesDarkTheme"] = 1;
            return puppeteer.launch({
                browser: "firefox", executablePath: "/usr/bin/firefox-esr", protocol: "webDriverBiDi",
                headless: true, extraPrefsFirefox: prefs,
            });
        },
        // Under WebDriver BiDi no media feature can be emulated: a browser
        // launched with the preference instead.
        darkScheme: null,
        // Firefox under puppeteer delivers neither the menu key nor
        // Shift+F10 as a context-menu request.
        keyboardAbout: false,
    },
};

// The page's server and the browsers of a test file: one for each
// language, and a dark one ("dark") where the browser can darken no page by
// itself. `close` ends them all.
async function serveAndLaunch(kind, pageDir, languages) {
    const browsers = {};
    const server = await serve(pageDir);
    const close = async () => {
        for (const browser of Object.values(browsers)) await browser.close();
        server.close();
    };
    try {
        for (const language of languages) browsers[language] = await kind.launch({ language });
        if (!kind.darkScheme) browsers.dark = await kind.launch({ language: languages[0], dark: true });
    } catch (error) {
        await close();
        throw error;
    }
    return { origin: server.origin, browsers, close };
}

// Notes, from the first document on, what the page reports: console
// errors, uncaught exceptions, Content-Security-Policy violations and every
// request it makes.
async function watchPage(page) {
    const seen = { errors: [], requests: [] };
    page.on("console", (message) => {
        if (message.type() === "error") seen.errors.push(`console: ${message.text()}`);
    });
    page.on("pageerror", (error) => seen.errors.push(`exception: ${error.message}`));
    page.on("request", (request) => seen.requests.push(request.url()));
    page.on("response", (response) => {
        if (response.status() >= 400) seen.errors.push(`HTTP ${response.status()}: ${response.url()}`);
    });
    await page.evaluateOnNewDocument(() => {
        document.addEventListener("securitypolicyviolation", (event) => {
            console.error(`securitypolicyviolation: ${event.violatedDirective} ${event.blockedURI}`);
        }, true);
    });
    return seen;
}

async function load(page, url) {
    await page.goto(url, { waitUntil: "load" });
    await page.waitForSelector("html[data-ready]", { timeout: STEP_TIMEOUT_MS });
    await page.bringToFront();
}

// Makes the page behave as browsers where a press on a button does not
// focus it (macOS Safari and Firefox): the press's default is prevented
// before the page sees it.
async function pressesFocusNoButton(page) {
    await page.evaluate(() => {
        window.addEventListener("mousedown", (event) => {
            const target = event.target;
            if (target instanceof HTMLButtonElement || (target instanceof HTMLInputElement && target.type === "radio"))
                event.preventDefault();
        }, true);
    });
}

// Where a press on `id` lands, in the page: a point where the element itself
// is hit, not a control inside it or over it ("TForm1": the form's
// background); failing that, a point of its box where the press passes
// through it to what lies under it (a disabled radio button). A box is
// pressed 4 pixels inside its left edge, on its first character, which puts
// the caret at the start; anything else in its middle where that is its own.
async function pressPoint(page, id) {
    const point = await page.evaluate((id) => {
        const element = document.getElementById(id);
        if (!element) return null;
        element.scrollIntoView({ block: "nearest", inline: "nearest" });
        const box = element.getBoundingClientRect();
        const own = (x, y) => {
            const hit = document.elementFromPoint(x, y);
            return hit !== null && hit.closest("[id]") === element;
        };
        const under = (x, y) => {
            const hit = document.elementFromPoint(x, y);
            return hit !== null && hit !== element && hit.contains(element);
        };
        const textBox = element instanceof HTMLInputElement && element.type === "text";
        const first = textBox ? [box.left + 4, box.top + box.height / 2]
            : [box.left + box.width / 2, box.top + box.height / 2];
        for (const hits of [own, under]) {
            if (hits(...first)) return first;
            for (let y = box.top + 1; y < box.bottom; y += 2) {
                for (let x = box.left + 1; x < box.right; x += 2) {
                    if (hits(x, y)) return [x, y];
                }
            }
        }
        return [];
    }, id);
    assert.ok(point !== null, `the page has no element with the id ${id}`);
    assert.ok(point.length === 2, `no point of ${id} is its own`);
    return point;
}

const KEYS = {
    Enter: ["Enter"], Tab: ["Tab"], "Shift+Tab": ["Shift", "Tab"], Space: [" "], Escape: ["Escape"],
    ArrowLeft: ["ArrowLeft"], ArrowRight: ["ArrowRight"], ArrowUp: ["ArrowUp"], ArrowDown: ["ArrowDown"],
    "Shift+F10": ["Shift", "F10"], ContextMenu: ["ContextMenu"],
};

async function pressKey(page, name) {
    const keys = KEYS[name];
    assert.ok(keys, `unknown key ${name}`);
    for (const key of keys.slice(0, -1)) await page.keyboard.down(key);
    await page.keyboard.press(keys[keys.length - 1]);
    for (const key of keys.slice(0, -1).reverse()) await page.keyboard.up(key);
}

// Lets the page run what a key or press queued (timers, the next frame).
async function settle(page) {
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))));
}

async function aboutOpen(page) {
    return page.evaluate(() => document.getElementById("TAboutBox").open);
}

// The About dialog, opened by `request`: its texts, whether Esc closed it;
// closed by its OK button.
async function aboutShowing(page, request) {
    await request();
    await page.waitForFunction(() => document.getElementById("TAboutBox").open, { timeout: STEP_TIMEOUT_MS })
        .catch(() => assert.fail("the About dialog did not open"));
    const texts = await page.evaluate((ids) => Object.fromEntries(
        ids.map((id) => [id, document.getElementById(id).textContent.trim()])), ABOUT_IDS);
    await pressKey(page, "Escape");
    await settle(page);
    const escapeCloses = !(await aboutOpen(page));
    if (!escapeCloses) {
        const [x, y] = await pressPoint(page, "OKButton");
        await page.mouse.click(x, y);
        await page.waitForFunction(() => !document.getElementById("TAboutBox").open, { timeout: STEP_TIMEOUT_MS })
            .catch(() => assert.fail("the About dialog's OK button did not close it"));
    }
    return { texts, escapeCloses };
}

// Whether `id` is a link that opens another tab.
async function opensTab(page, id) {
    return page.evaluate((id) => {
        const element = document.getElementById(id);
        return element instanceof HTMLAnchorElement && element.target === "_blank";
    }, id);
}

// Plays one session's steps in a loaded page. Returns the About dialog's
// showings and the number of tabs the page opened (each closed again, the
// page brought back to the front).
async function play(page, steps) {
    const browser = page.browser();
    const shown = [];
    let opened = 0;
    for (const step of steps) {
        if ("click" in step) {
            const [x, y] = await pressPoint(page, step.click);
            if (await opensTab(page, step.click)) {
                const before = new Set(browser.targets());
                const tab = browser.waitForTarget((target) => target.type() === "page" && !before.has(target),
                    { timeout: STEP_TIMEOUT_MS }).catch(() => null);
                await page.mouse.click(x, y);
                const target = await tab;
                if (target) {
                    opened += 1;
                    const popup = await target.page();
                    if (popup) await popup.close();
                    await page.bringToFront();
                }
            } else {
                await page.mouse.click(x, y);
            }
        } else if ("fill" in step) {
            const [x, y] = await pressPoint(page, step.fill);
            await page.mouse.click(x, y);
            await page.keyboard.down("Control");
            await page.keyboard.press("KeyA");
            await page.keyboard.up("Control");
            if (step.text === "") await page.keyboard.press("Delete");
            else await page.keyboard.type(step.text);
        } else if ("type" in step) {
            await page.keyboard.type(step.type);
        } else if ("key" in step) {
            await pressKey(page, step.key);
        } else if ("about" in step) {
            const [x, y] = await pressPoint(page, step.about);
            shown.push(await aboutShowing(page, () => page.mouse.click(x, y, { button: "right" })));
        } else if ("aboutKey" in step) {
            shown.push(await aboutShowing(page, () => pressKey(page, step.aboutKey)));
        } else if ("leave" in step) {
            const elsewhere = await browser.newPage();
            await elsewhere.bringToFront();
            await settle(elsewhere);
            await page.bringToFront();
            await elsewhere.close();
        } else {
            assert.fail(`unknown step ${JSON.stringify(step)}`);
        }
        await settle(page);
    }
    return { shown, opened };
}

// What the page shows: the five texts, the focused control (with the
// selection and caret of a focused box) and the checked radio buttons, in
// the desktop replay's terms.
async function pageState(page) {
    return page.evaluate((boxIds) => {
        const texts = Object.fromEntries(boxIds.map((id) => [id, document.getElementById(id).value]));
        const active = document.activeElement;
        const focused = active && active !== document.body && document.getElementById("TForm1").contains(active);
        const state = { texts, focus: focused ? active.id : "" };
        if (focused && active instanceof HTMLInputElement && active.type === "text") {
            state.selection = [active.selectionStart, active.selectionEnd];
            state.caret = active.selectionDirection === "backward" ? active.selectionStart : active.selectionEnd;
        }
        state.checked = Array.from(document.querySelectorAll("#TForm1 input[type=radio]:checked"), (r) => r.id);
        return state;
    }, BOX_IDS);
}

// The id of the focused element, "" for none: the page itself, or the focus
// outside the page (where Firefox keeps the page's active element).
async function focusedId(page) {
    return page.evaluate(() => {
        const active = document.activeElement;
        if (!document.hasFocus()) return "";
        return active && active !== document.body ? active.id || active.tagName : "";
    });
}

// axe-core's violations in the page as it is now; its source is evaluated
// in the page, which no Content-Security-Policy stops.
const AXE_SOURCE = fs.readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");
async function axeViolations(page) {
    await page.evaluate(AXE_SOURCE);
    return page.evaluate(async () => {
        const result = await window.axe.run(document, { resultTypes: ["violations"] });
        return result.violations.map((violation) =>
            `${violation.id}: ${violation.help} (${violation.nodes.map((node) => node.target.join(" ")).join(", ")})`);
    });
}

module.exports = {
    ROOT, BROWSERS, testSettings, sessionTable, desktopAnswers, serve, serveAndLaunch, watchPage, load,
    pressesFocusNoButton, pressPoint, pressKey, settle, play, pageState, focusedId, axeViolations,
};
