// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page in one browser, opened from the file system and over http,
// against the desktop window: every session of sessions.json ends with the
// texts, focus, selection and radio buttons the desktop replay gave; also
// in a browser where a press does not focus a button, and in German. Then
// what only a page has: the Tab cycle leaves the page at its end, the
// narrow layout, the links, axe-core in light and dark, requests kept to
// the page's origin, no console error and no CSP violation.
//
//   CALDRIX_BROWSER=chromium|firefox [CALDRIX_BUILD=build/dev] [CALDRIX_PAGE=build/web] node page.test.js
// (tests/web/run builds both and runs it in each browser.)
"use strict";

const { describe, it, before, after } = require("node:test");
const assert = require("node:assert");
const path = require("node:path");
const { pathToFileURL } = require("node:url");
const h = require("./harness");

const browserName = process.env.CALDRIX_BROWSER || "chromium";
const kind = h.BROWSERS[browserName];
if (!kind) throw new Error(`CALDRIX_BROWSER must be one of ${Object.keys(h.BROWSERS).join(", ")}`);
const buildDir = path.resolve(h.ROOT, process.env.CALDRIX_BUILD || "build/dev");
const pageDir = path.resolve(h.ROOT, process.env.CALDRIX_PAGE || "build/web");
const TEST = { timeout: 120000 };

const table = h.sessionTable();
const sessionsIn = (language) => table.sessions.filter((session) =>
    (session.language || "en-US") === language && (!session.browsers || session.browsers.includes(browserName)));
const pressesButton = (session) =>
    session.steps.some((step) => "click" in step && /_UI(Radio)?Button$/.test(step.click));

function stepsText(steps) {
    return steps.map((step) => JSON.stringify(step)).join(", ") || "no step";
}

describe(`the page in ${browserName}`, () => {
    let desktop;
    let server;
    const browsers = {};

    before(async () => {
        desktop = h.desktopAnswers(buildDir);
        server = await h.serve(pageDir);
        browsers.en = await kind.launch({ language: "en-US" });
        browsers.de = await kind.launch({ language: "de-DE" });
        if (!kind.darkScheme) browsers.dark = await kind.launch({ language: "en-US", dark: true });
    });
    after(async () => {
        for (const browser of Object.values(browsers)) await browser.close();
        if (server) server.close();
    });

    for (const origin of ["file", "http"]) {
        describe(origin === "file" ? "opened from the file system" : "served over http", () => {
            let address;
            let originPrefix;
            const pages = {};
            const watched = [];

            // A page of `browser` whose errors and requests are noted.
            async function watchedPage(name, browser) {
                const page = await browser.newPage();
                watched.push({ name, seen: await h.watchPage(page) });
                pages[name] = page;
                return page;
            }

            before(async () => {
                address = origin === "file" ? pathToFileURL(path.join(pageDir, "index.html")).href : `${server.origin}/`;
                originPrefix = origin === "file" ? `${pathToFileURL(pageDir).href}/` : `${server.origin}/`;
                await watchedPage("en", browsers.en);
                await watchedPage("de", browsers.de);
            });
            after(async () => {
                for (const page of Object.values(pages)) await page.close();
            });

            async function replay(page, session, answers, { noButtonFocus = false } = {}) {
                await h.load(page, address);
                if (noButtonFocus) await h.pressesFocusNoButton(page);
                const { shown, opened } = await h.play(page, session.steps);
                const state = await h.pageState(page);
                const expected = answers.sessions[session.name];
                assert.ok(expected, `the desktop replay has no session "${session.name}"`);
                assert.deepStrictEqual({ ...state, opened }, { ...expected, opened: expected.opened.length },
                    `after ${stepsText(session.steps)}`);
                for (const showing of shown) {
                    assert.deepStrictEqual(showing, desktop["en-US"].about, "the About dialog");
                }
            }

            describe("sessions, as the desktop window", () => {
                for (const session of sessionsIn("en-US")) {
                    it(session.name, TEST, () => replay(pages.en, session, desktop["en-US"]));
                }
            });

            describe("sessions where a press does not focus the button", () => {
                for (const session of sessionsIn("en-US").filter(pressesButton)) {
                    it(session.name, TEST,
                        () => replay(pages.en, session, desktop["en-US"], { noButtonFocus: true }));
                }
            });

            describe("sessions in German, with the comma", () => {
                for (const session of sessionsIn("de-DE")) {
                    it(session.name, TEST, () => replay(pages.de, session, desktop["de-DE"]));
                }
            });

            // Tab from the first focus through the desktop's cycle, then the
            // page's own Chart button, then out of the page (a page does not
            // trap the keyboard); Shift+Tab from the form's last control
            // back through it and out. Each in a tab of its own: once the
            // focus has gone to the browser, Firefox gives it back to no page
            // it had left. The charts hidden, as on a first visit.
            const AFTER_FORM = ["Chart_UIButton"];
            async function tabCycle(viewport) {
                const cycle = desktop["en-US"].tabCycle;
                const walk = async (key, start, stops) => {
                    const page = await browsers.en.newPage();
                    try {
                        if (viewport) await page.setViewport(viewport);
                        await page.evaluateOnNewDocument(() => localStorage.removeItem("caldrix.chart"));
                        await h.load(page, address);
                        if (start) await page.focus(`#${start}`);
                        const visited = [await h.focusedId(page)];
                        while (visited.length <= stops) {
                            await h.pressKey(page, key);
                            await h.settle(page);
                            visited.push(await h.focusedId(page));
                        }
                        const overflow = await page.evaluate(() =>
                            document.documentElement.scrollWidth - document.documentElement.clientWidth);
                        return { visited, overflow };
                    } finally {
                        await page.close();
                    }
                };
                const forward = await walk("Tab", null, cycle.length + AFTER_FORM.length);
                assert.deepStrictEqual(forward.visited, [...cycle, ...AFTER_FORM, ""],
                    "Tab from the first focus (\"\": out of the page)");
                const backward = await walk("Shift+Tab", cycle[cycle.length - 1], cycle.length);
                assert.deepStrictEqual(backward.visited, [...cycle].reverse().concat(""),
                    "Shift+Tab from the last control (\"\": out of the page)");
                return forward.overflow;
            }

            it("Tab goes through the desktop's cycle, the Chart button, and then leaves the page", TEST,
                () => tabCycle(null));

            it("a narrow screen keeps the Tab cycle, in one column", TEST, async () => {
                const overflow = await tabCycle({ width: 375, height: 800 });
                assert.ok(overflow <= 0, `the page is ${overflow} px wider than a 375 px screen`);
            });

            it("the links open the desktop's address in a new tab, with its hint, and are no Tab stops", TEST,
                async () => {
                    await h.load(pages.en, address);
                    for (const [id, { url, hint }] of Object.entries(desktop["en-US"].links)) {
                        const link = await pages.en.evaluate((id) => {
                            const element = document.getElementById(id);
                            return element && {
                                tag: element.tagName, href: element.getAttribute("href"), target: element.target,
                                rel: [...element.relList].filter((token) => token === "noopener" || token === "noreferrer"),
                                title: element.title, tabStop: element.tabIndex >= 0,
                            };
                        }, id);
                        assert.deepStrictEqual(link, {
                            tag: "A", href: url, target: "_blank", rel: ["noopener", "noreferrer"], title: hint,
                            tabStop: false,
                        }, id);
                    }
                });

            it("axe-core finds no violation, light, dark and with About open", TEST, async () => {
                // Pages of their own: the checker's script is no part of the page.
                const found = [];
                const light = await browsers.en.newPage();
                const dark = await (kind.darkScheme ? browsers.en : browsers.dark).newPage();
                try {
                    await h.load(light, address);
                    for (const violation of await h.axeViolations(light)) found.push(`light: ${violation}`);
                    const [x, y] = await h.pressPoint(light, "TForm1");
                    await light.mouse.click(x, y, { button: "right" });
                    await light.waitForFunction(() => document.getElementById("TAboutBox").open);
                    for (const violation of await h.axeViolations(light)) found.push(`About open: ${violation}`);

                    if (kind.darkScheme) await kind.darkScheme(dark);
                    await h.load(dark, address);
                    assert.ok(await dark.evaluate(() => matchMedia("(prefers-color-scheme: dark)").matches),
                        "the dark page does not prefer the dark scheme");
                    for (const violation of await h.axeViolations(dark)) found.push(`dark: ${violation}`);
                } finally {
                    await light.close();
                    await dark.close();
                }
                assert.deepStrictEqual(found, []);
            });

            it("no request leaves the page's origin", TEST, () => {
                const requests = watched.flatMap(({ seen }) => seen.requests);
                if (origin === "http") assert.ok(requests.length > 0, "the browser reported no request at all");
                const elsewhere = requests.filter((url) => !url.startsWith(originPrefix) && !url.startsWith("data:"));
                assert.deepStrictEqual([...new Set(elsewhere)], []);
            });

            it("no console error, exception, failed load or CSP violation", TEST, () => {
                const errors = watched.flatMap(({ name, seen }) => seen.errors.map((error) => `${name}: ${error}`));
                assert.deepStrictEqual(errors, []);
            });
        });
    }
});
