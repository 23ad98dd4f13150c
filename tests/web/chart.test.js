// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's charts in one browser, opened from the file system and over
// http. Each state of chart_states.json is reached by typing and clicks,
// the charts opened by their button, and what they draw is compared with
// the core's plans for the same steps, read natively by web_chart_plans
// with the widths the page measured: every tick text in order, the titles,
// the axis titles, the legend, the stored values and both data tables.
// Then what the drawing itself must keep: no text over another, over the
// plot or out of its chart; the plot at least 55 % of the chart; ticks,
// curve and marker where the plan's scale puts them, the marker on the
// curve where the state is in balance. And the page around them: every
// commit redraws the open charts with the focus kept in its box, the
// Chart button commits nothing and is remembered, the charts beside the
// form on a wide screen and below it on narrower ones, both
// downloads, axe-core light and dark, no console error.
//
//   CALDRIX_BROWSER=chromium|firefox [CALDRIX_BUILD=build/dev] [CALDRIX_PAGE=build/web] node chart.test.js
// (tests/web/run builds the page and web_chart_plans and runs it in each browser.)
"use strict";

const { describe, it, before, after } = require("node:test");
const assert = require("node:assert");
const { spawnSync } = require("node:child_process");
const fs = require("node:fs");
const path = require("node:path");
const { pathToFileURL } = require("node:url");
const zlib = require("node:zlib");
const h = require("./harness");

const { browserName, kind, buildDir, pageDir } = h.testSettings();
const TEST = { timeout: 180000 };
const WAIT = { timeout: 10000 };

const table = JSON.parse(fs.readFileSync(path.join(__dirname, "chart_states.json"), "utf8"));
const CHART_IDS = ["AlbedoChart", "PowerChart"];
const TABLE_IDS = ["AlbedoData", "PowerData"];
const PLANS_PROGRAM = path.join(buildDir, "tests/web/web_chart_plans");
const stateNamed = (name) => table.states.find((state) => state.name === name);

// A state's steps as the session steps harness.play takes.
function sessionSteps(steps) {
    return steps.flatMap((step) => ("enter" in step
        ? [{ fill: step.enter, text: step.text }, { key: "Enter" }]
        : [{ click: step.click }]));
}

// The core's texts and plans after `steps`, natively, for the widths the
// page drew with.
function nativePlans(language, steps, drawn) {
    const args = [table.separators[language], String(drawn.charts.AlbedoChart.plotWidth),
        String(drawn.charts.PowerChart.plotWidth), drawn.measuredWidths,
        ...steps.flatMap((step) => ("enter" in step ? ["enter", step.enter, step.text] : ["click", step.click]))];
    const run = spawnSync(PLANS_PROGRAM, args, { encoding: "utf8" });
    assert.strictEqual(run.status, 0, `web_chart_plans ${args.join(" ")} failed:\n${run.stderr}`);
    return JSON.parse(run.stdout);
}

// In the page: what the charts and their tables say, and the values the
// page passed to the core.
function readDrawn({ chartIds, tableIds }) {
    // A text's words, its lines (tspans) joined as wrapped.
    const words = (element) => {
        const spans = element.querySelectorAll("tspan");
        return spans.length ? Array.from(spans, (span) => span.textContent).join(" ") : element.textContent;
    };
    const texts = (svg, selector) => Array.from(svg.querySelectorAll(selector), words);
    const referred = (element, attribute) => (element.getAttribute(attribute) || "").split(/\s+/).filter(Boolean)
        .map((id) => (document.getElementById(id) ? document.getElementById(id).textContent.trim() : `(no #${id})`))
        .join(" ");
    const button = document.getElementById("Chart_UIButton");
    const place = document.getElementById("ChartPlace");
    const stored = document.getElementById("StoredValues");
    const drawn = {
        expanded: button ? button.getAttribute("aria-expanded") : null,
        shown: Boolean(place && place.getClientRects().length > 0 && getComputedStyle(place).visibility !== "hidden"),
        measuredWidths: window.CaldrixChart ? window.CaldrixChart.measuredWidths : null,
        storedValues: stored ? stored.textContent.trim() : null,
        boxes: Object.fromEntries(Array.from(document.querySelectorAll("#TForm1 input[type=text]"),
            (box) => [box.id, box.value])),
        charts: {},
        tables: {},
    };
    for (const id of chartIds) {
        const svg = document.getElementById(id);
        if (!svg) continue;
        const title = svg.querySelector(":scope > title");
        const desc = svg.querySelector(":scope > desc");
        drawn.charts[id] = {
            plotWidth: Number(svg.dataset.plotWidth),
            role: svg.getAttribute("role"),
            name: svg.getAttribute("aria-label") || referred(svg, "aria-labelledby") ||
                (title ? title.textContent : ""),
            description: referred(svg, "aria-describedby") || (desc ? desc.textContent : ""),
            texts: {
                title: texts(svg, "text.chart-title"),
                ticks: {
                    across: texts(svg, "text.tick-label.across"),
                    kelvin: texts(svg, "text.tick-label.kelvin"),
                    celsius: texts(svg, "text.tick-label.celsius"),
                },
                axisTitles: {
                    across: texts(svg, "text.axis-title.across"),
                    kelvin: texts(svg, "text.axis-title.kelvin"),
                    celsius: texts(svg, "text.axis-title.celsius"),
                },
                equation: texts(svg, "text.legend-equation").join(" "),
                stored: texts(svg, "text.legend-stored").join(" "),
                note: texts(svg, "text.legend-note").join(" "),
                acrossTicks: Number(svg.dataset.acrossTicks),
            },
        };
    }
    for (const id of tableIds) {
        const element = document.getElementById(id);
        if (!element) continue;
        const headers = Array.from(element.querySelectorAll("thead th"));
        drawn.tables[id] = {
            caption: element.caption ? element.caption.textContent.trim() : "",
            headers: headers.map((th) => th.textContent.trim()),
            scopes: headers.map((th) => th.getAttribute("scope")),
            rows: Array.from(element.querySelectorAll("tbody tr"),
                (row) => Array.from(row.cells, (cell) => cell.textContent.trim())),
        };
    }
    return drawn;
}

// What readDrawn should find for the core's plans.
function expectedTexts(plans, plan) {
    return {
        title: [plan.title, plan.titleDetail].filter((line) => line !== ""),
        ticks: {
            across: plan.across.labels,
            kelvin: plan.kelvin.labels,
            celsius: plan.celsius ? plan.celsius.labels : [],
        },
        axisTitles: {
            across: [plan.acrossTitle],
            kelvin: [plan.kelvinTitle],
            celsius: plan.celsius ? [plan.celsiusTitle] : [],
        },
        equation: plans.equation,
        stored: plan.stored,
        note: plan.note,
        acrossTicks: plan.across.ticks.length,
    };
}

// In the page: what the drawing gets wrong for `plans`, as sentences. The
// plan's axes map their view onto the plot's edges; its curve, marker and
// ticks are in plotted units (decades on a logarithmic axis).
function drawingFaults({ plans, chartIds }) {
    const faults = [];
    const PX = 1;
    const show = (r) => `[${[r.left, r.top, r.right, r.bottom].map((v) => v.toFixed(1)).join(", ")}]`;
    const named = (element) => `${element.getAttribute("class") || element.tagName} "${element.textContent}"`;
    const crossing = (a, b) => Math.min(a.right, b.right) - Math.max(a.left, b.left) > 0.5 &&
        Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 0.5;
    const clientBox = (element) => {
        const box = element.getBBox();
        const matrix = element.getScreenCTM();
        const a = new DOMPoint(box.x, box.y).matrixTransform(matrix);
        const b = new DOMPoint(box.x + box.width, box.y + box.height).matrixTransform(matrix);
        return {
            left: Math.min(a.x, b.x), right: Math.max(a.x, b.x), top: Math.min(a.y, b.y), bottom: Math.max(a.y, b.y),
        };
    };
    // The drawn curve as client points, 4 a pixel of its length.
    const curvePoints = (svg) => Array.from(svg.querySelectorAll(".curve")).flatMap((element) => {
        const shapes = element instanceof SVGGeometryElement ? [element]
            : Array.from(element.querySelectorAll("path, polyline, line"));
        return shapes.flatMap((shape) => {
            const matrix = shape.getScreenCTM();
            const length = shape.getTotalLength();
            const count = Math.max(2, Math.ceil(length * 4));
            const points = [];
            for (let i = 0; i <= count; ++i) {
                const point = shape.getPointAtLength((length * i) / count);
                points.push(new DOMPoint(point.x, point.y).matrixTransform(matrix));
            }
            return [points];
        });
    });
    const distanceTo = (polylines, x, y) => {
        let best = Infinity;
        for (const points of polylines) {
            for (let i = 1; i < points.length; ++i) {
                const a = points[i - 1];
                const b = points[i];
                const dx = b.x - a.x;
                const dy = b.y - a.y;
                const along = dx === 0 && dy === 0 ? 0 : ((x - a.x) * dx + (y - a.y) * dy) / (dx * dx + dy * dy);
                const t = Math.max(0, Math.min(1, along));
                best = Math.min(best, Math.hypot(a.x + t * dx - x, a.y + t * dy - y));
            }
        }
        return best;
    };
    const characters = Array.from(window.Caldrix.labelCharacters());
    const widths = window.CaldrixChart.measuredWidths.trim().split(/\s+/).map(Number);
    const widest = Math.max(...widths);
    const measured = (text) => Array.from(text).reduce((sum, c) => {
        const index = characters.indexOf(c);
        return sum + (index >= 0 && index < widths.length ? widths[index] : widest);
    }, 0);

    chartIds.forEach((id, index) => {
        const plan = plans.charts[index];
        const svg = document.getElementById(id);
        const chart = svg.getBoundingClientRect();
        const plotElement = svg.querySelector("rect.plot");
        if (!plotElement) {
            faults.push(`${id}: no rect.plot`);
            return;
        }
        const plot = clientBox(plotElement);
        const across = (v) => plot.left + ((v - plan.across.view[0]) / (plan.across.view[1] - plan.across.view[0])) *
            (plot.right - plot.left);
        const up = (axis, v) => plot.bottom - ((v - axis.view[0]) / (axis.view[1] - axis.view[0])) *
            (plot.bottom - plot.top);

        const share = ((plot.right - plot.left) * (plot.bottom - plot.top)) / (chart.width * chart.height);
        if (!(share >= 0.55)) faults.push(`${id}: the plot is ${(share * 100).toFixed(1)} % of the chart`);
        if (Math.abs(plotElement.width.baseVal.value - Number(svg.dataset.plotWidth)) > PX) {
            faults.push(`${id}: the plot is ${plotElement.width.baseVal.value} wide, data-plot-width ` +
                `${svg.dataset.plotWidth}`);
        }

        const texts = Array.from(svg.querySelectorAll("text"));
        const boxes = texts.map((text) => text.getBoundingClientRect());
        texts.forEach((text, i) => {
            const r = boxes[i];
            if (!(r.width > 0 && r.height > 0)) faults.push(`${id}: ${named(text)} is not drawn`);
            if (r.left < chart.left - 0.5 || r.top < chart.top - 0.5 || r.right > chart.right + 0.5 ||
                r.bottom > chart.bottom + 0.5) {
                faults.push(`${id}: ${named(text)} ${show(r)} leaves the chart ${show(chart)}`);
            }
            if (crossing(r, plot)) faults.push(`${id}: ${named(text)} ${show(r)} is over the plot ${show(plot)}`);
            for (let k = i + 1; k < texts.length; ++k) {
                if (crossing(r, boxes[k])) {
                    faults.push(`${id}: ${named(text)} ${show(r)} overlaps ${named(texts[k])} ${show(boxes[k])}`);
                }
            }
        });

        // Each tick text on its tick, and as wide as the widths the page
        // passed to the core say, so that the core's choice of the tick
        // count holds for the font it is drawn in.
        for (const name of ["across", "kelvin", "celsius"]) {
            const axis = plan[name];
            if (!axis) continue;
            const labels = Array.from(svg.querySelectorAll(`text.tick-label.${name}`));
            labels.forEach((label, i) => {
                if (i >= axis.ticks.length) return;
                const r = label.getBoundingClientRect();
                if (name === "across") {
                    const x = across(axis.ticks[i]);
                    if (Math.abs((r.left + r.right) / 2 - x) > PX) {
                        faults.push(`${id}: ${named(label)} is centred at x ${((r.left + r.right) / 2).toFixed(1)}, ` +
                            `its tick at ${x.toFixed(1)}`);
                    }
                } else {
                    const y = up(axis, axis.ticks[i]);
                    if (Math.abs((r.top + r.bottom) / 2 - y) > Math.max(PX, r.height / 4)) {
                        faults.push(`${id}: ${named(label)} ${show(r)} is off its tick at y ${y.toFixed(1)}`);
                    }
                }
                const expected = measured(label.textContent);
                const drawnWidth = label.getComputedTextLength();
                if (Math.abs(drawnWidth - expected) > Math.max(PX, 0.03 * expected)) {
                    faults.push(`${id}: ${named(label)} is ${drawnWidth.toFixed(2)} wide, the measured widths ` +
                        `make it ${expected.toFixed(2)}`);
                }
            });
        }

        // The curve through the plan's points, the marker at its place,
        // above the curve, and on it where the state is in balance.
        const curve = curvePoints(svg);
        if (curve.length === 0) {
            faults.push(`${id}: no .curve`);
            return;
        }
        const points = [];
        for (let i = 0; i + 1 < plan.curve.length; i += 2) points.push([plan.curve[i], plan.curve[i + 1]]);
        const within = (v, view) => v !== null && v >= view[0] && v <= view[1];
        const inView = points.filter(([x, y]) => within(x, plan.across.view) && within(y, plan.kelvin.view));
        const step = Math.max(1, Math.floor(inView.length / 25));
        for (let i = 0; i < inView.length; i += step) {
            const [x, y] = inView[i];
            const off = distanceTo(curve, across(x), up(plan.kelvin, y));
            if (off > PX) {
                faults.push(`${id}: the curve passes ${off.toFixed(2)} px from the plan's point (${x}, ${y})`);
                break;
            }
        }
        const markers = svg.querySelectorAll(".marker");
        if (markers.length !== 1) {
            faults.push(`${id}: ${markers.length} .marker elements`);
            return;
        }
        const marker = markers[0];
        const shape = marker.tagName.toLowerCase();
        if ((shape === "circle") !== plan.marker.balanced) {
            faults.push(`${id}: the marker is a ${shape}, the state ${plan.marker.balanced ? "in" : "out of"} balance`);
        }
        const r = marker.getBoundingClientRect();
        const centre = { x: (r.left + r.right) / 2, y: (r.top + r.bottom) / 2 };
        const place = { x: across(plan.marker.x), y: up(plan.kelvin, plan.marker.y) };
        if (Math.hypot(centre.x - place.x, centre.y - place.y) > PX) {
            faults.push(`${id}: the marker is at (${centre.x.toFixed(2)}, ${centre.y.toFixed(2)}), ` +
                `the plan puts it at (${place.x.toFixed(2)}, ${place.y.toFixed(2)})`);
        }
        if (plan.marker.balanced) {
            const off = distanceTo(curve, centre.x, centre.y);
            if (off > PX) faults.push(`${id}: the marker, in balance, is ${off.toFixed(2)} px off the curve`);
        }
        const curveElements = svg.querySelectorAll(".curve");
        const last = curveElements[curveElements.length - 1];
        if (!(last.compareDocumentPosition(marker) & Node.DOCUMENT_POSITION_FOLLOWING)) {
            faults.push(`${id}: the marker is drawn under the curve`);
        }
    });
    return faults;
}

// The page's downloads are caught as they are asked for: the blob an
// object URL is made of and the link that would save it, whether clicked
// or sent a click event.
function catchDownloads() {
    const caught = [];
    const blobs = new Map();
    const makeUrl = URL.createObjectURL;
    URL.createObjectURL = function (object) {
        const url = makeUrl.call(URL, object);
        blobs.set(url, object);
        return url;
    };
    const note = (link) => caught.push({ name: link.download, href: link.href, blob: blobs.get(link.href) || null });
    const click = HTMLAnchorElement.prototype.click;
    HTMLAnchorElement.prototype.click = function () {
        if (this.hasAttribute("download")) note(this);
        else click.call(this);
    };
    const dispatch = EventTarget.prototype.dispatchEvent;
    EventTarget.prototype.dispatchEvent = function (event) {
        if (this instanceof HTMLAnchorElement && this.hasAttribute("download") && event.type === "click") {
            note(this);
            return false;
        }
        return dispatch.call(this, event);
    };
    document.addEventListener("click", (event) => {
        const link = event.target instanceof Element ? event.target.closest("a[download]") : null;
        if (link) {
            event.preventDefault();
            note(link);
        }
    }, true);
    window.caughtDownloads = caught;
}

// In the page: the caught download `index` as its name, type and bytes
// (base64).
async function caughtDownload(index) {
    const { name, href, blob } = window.caughtDownloads[index];
    let bytes;
    let type;
    if (blob) {
        bytes = new Uint8Array(await blob.arrayBuffer());
        type = blob.type;
    } else if (href.startsWith("data:")) {
        const comma = href.indexOf(",");
        const header = href.slice(5, comma);
        type = header.split(";")[0];
        const body = href.slice(comma + 1);
        bytes = header.endsWith(";base64") ? Uint8Array.from(atob(body), (c) => c.charCodeAt(0))
            : new TextEncoder().encode(decodeURIComponent(body));
    } else {
        return { name, type: null, base64: null, href };
    }
    let binary = "";
    for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return { name, type, base64: btoa(binary), href };
}

// A PNG's chunks, each checked against its CRC.
const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
});
function crc32(bytes) {
    let c = 0xffffffff;
    for (const byte of bytes) c = CRC_TABLE[(c ^ byte) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
}
const PNG_SIGNATURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
function pngChunks(png) {
    assert.ok(png.subarray(0, 8).equals(PNG_SIGNATURE), "the PNG download has no PNG signature");
    const chunks = [];
    for (let at = 8; at < png.length;) {
        assert.ok(at + 12 <= png.length, `a chunk is cut off at byte ${at}`);
        const length = png.readUInt32BE(at);
        const type = png.toString("latin1", at + 4, at + 8);
        assert.ok(at + 12 + length <= png.length, `the ${type} chunk is cut off`);
        const data = png.subarray(at + 8, at + 8 + length);
        assert.strictEqual(png.readUInt32BE(at + 8 + length), crc32(png.subarray(at + 4, at + 8 + length)),
            `the ${type} chunk's CRC`);
        chunks.push({ type, data });
        at += 12 + length;
    }
    return chunks;
}

// In a blank page (no policy of the page's): the SVG drawn as an image,
// its size and the colour of its top left pixel.
async function svgAsImage(text) {
    const url = URL.createObjectURL(new Blob([text], { type: "image/svg+xml" }));
    const image = new Image();
    image.src = url;
    await image.decode();
    const canvas = document.createElement("canvas");
    canvas.width = image.naturalWidth;
    canvas.height = image.naturalHeight;
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    const corner = Array.from(context.getImageData(1, 1, 1, 1).data);
    return { width: image.naturalWidth, height: image.naturalHeight, corner };
}

// In the page: the downloaded SVG parsed back, and the texts of the
// charts on the page it lacks.
function parsedSvg(text, chartIds) {
    const doc = new DOMParser().parseFromString(text, "image/svg+xml");
    const errors = doc.getElementsByTagName("parsererror");
    const missing = chartIds.flatMap((id) =>
        Array.from(document.querySelectorAll(`#${id} text`), (t) => t.textContent));
    for (const t of doc.getElementsByTagNameNS("http://www.w3.org/2000/svg", "text")) {
        const at = missing.indexOf(t.textContent);
        if (at >= 0) missing.splice(at, 1);
    }
    // Every font named with a generic family to fall back on.
    const declared = (css) => Array.from(css.matchAll(/font-family\s*:\s*([^;}]+)/g), (found) => found[1]);
    const families = [
        ...Array.from(doc.getElementsByTagNameNS("http://www.w3.org/2000/svg", "style"), (style) => style.textContent),
        ...Array.from(doc.querySelectorAll("[style]"), (element) => element.getAttribute("style")),
    ].flatMap(declared).concat(Array.from(doc.querySelectorAll("[font-family]"),
        (element) => element.getAttribute("font-family"))).map((family) => family.replace(/["']/g, "").trim());
    const generic = /(^|,)\s*(serif|sans-serif|monospace|cursive|fantasy|system-ui)\s*$/;
    return {
        error: errors.length > 0 ? errors[0].textContent : "",
        root: `${doc.documentElement.namespaceURI} ${doc.documentElement.localName}`,
        missing,
        families: families.length,
        withoutFallback: families.filter((family) => !generic.test(family)),
    };
}

// A PNG's size and top left pixel, its chunks checked: IHDR first, IEND
// last, a pHYs of twice 96 dpi before the image data, which inflates to
// its rows. The first pixel of the first row reads the same under every
// filter.
function pngImage(png, theme) {
    const chunks = pngChunks(png);
    const types = chunks.map((chunk) => chunk.type);
    assert.strictEqual(types[0], "IHDR", `${theme}: the PNG's first chunk`);
    assert.strictEqual(types[types.length - 1], "IEND", `${theme}: the PNG's last chunk`);
    const header = chunks[0].data;
    const [width, height, depth, colour] = [header.readUInt32BE(0), header.readUInt32BE(4), header[8], header[9]];
    const phys = types.indexOf("pHYs");
    assert.ok(phys > 0 && phys < types.indexOf("IDAT"), `${theme}: no pHYs before the image data (${types})`);
    const resolution = chunks[phys].data;
    const perMetre = [resolution.readUInt32BE(0), resolution.readUInt32BE(4)];
    assert.strictEqual(resolution[8], 1, `${theme}: the pHYs unit is not the metre`);
    assert.ok(perMetre.every((n) => Math.abs(n - 192 / 0.0254) <= 1),
        `${theme}: pHYs ${perMetre} pixels a metre, not twice 96 dpi`);
    assert.strictEqual(depth, 8, `${theme}: the PNG's bit depth`);
    const channels = { 0: 1, 2: 3, 4: 2, 6: 4 }[colour];
    assert.ok(channels, `${theme}: the PNG's colour type ${colour}`);
    const pixels = zlib.inflateSync(Buffer.concat(chunks.filter((c) => c.type === "IDAT").map((c) => c.data)));
    assert.strictEqual(pixels.length, height * (1 + width * channels), `${theme}: the PNG's image data`);
    return { width, height, corner: Array.from(pixels.subarray(1, 1 + channels)) };
}

describe(`the charts in ${browserName}`, () => {
    let served = null;
    let browsers;

    before(async () => {
        assert.ok(fs.existsSync(PLANS_PROGRAM), `${PLANS_PROGRAM} is missing: build the target web_chart_plans`);
        served = await h.serveAndLaunch(kind, pageDir, Object.keys(table.separators));
        browsers = served.browsers;
    });
    after(async () => {
        if (served) await served.close();
    });

    for (const origin of ["file", "http"]) {
        describe(origin === "file" ? "opened from the file system" : "served over http", () => {
            let address;
            const watched = [];

            before(() => {
                address = origin === "file" ? pathToFileURL(path.join(pageDir, "index.html")).href
                    : `${served.origin}/`;
            });

            // A new page, its errors noted unless `watch` is false; closed
            // by `use`'s end.
            async function withPage(browser, use, { viewport = null, dark = false, watch = true } = {}) {
                const page = await browser.newPage();
                if (watch) watched.push(await h.watchPage(page));
                try {
                    if (viewport) await page.setViewport(viewport);
                    if (dark && kind.darkScheme) await kind.darkScheme(page);
                    return await use(page);
                } finally {
                    await page.close();
                }
            }

            const read = (page) => page.evaluate(readDrawn, { chartIds: CHART_IDS, tableIds: TABLE_IDS });

            async function pressChartButton(page) {
                const [x, y] = await h.pressPoint(page, "Chart_UIButton");
                await page.mouse.click(x, y);
                await h.settle(page);
            }

            // Shows or hides the charts by their button; once shown, waits
            // for them to be drawn.
            async function showCharts(page, shown) {
                const drawn = await read(page);
                assert.notStrictEqual(drawn.expanded, null, "the page has no #Chart_UIButton");
                if ((drawn.expanded === "true") !== shown) await pressChartButton(page);
                if (shown) {
                    const drawnAll = (ids) => ids.every((id) => document.querySelector(`#${id} text.tick-label`));
                    await page.waitForFunction(drawnAll, WAIT, CHART_IDS)
                        .catch(() => assert.fail("the charts were not drawn once shown"));
                    await h.settle(page);
                }
                const now = await read(page);
                assert.deepStrictEqual({ expanded: now.expanded, shown: now.shown },
                    { expanded: String(shown), shown }, "the Chart button's aria-expanded and the charts' place");
            }

            // The charts' words, the stored values and the data tables
            // against the core's for `steps`; returns the plans.
            // `typed`: boxes holding a text not yet committed, which the
            // core has not read.
            async function expectPlans(page, language, steps, what, typed = {}) {
                const drawn = await read(page);
                for (const id of [...CHART_IDS, ...TABLE_IDS]) {
                    assert.ok(id in drawn.charts || id in drawn.tables, `the page has no #${id}`);
                }
                assert.strictEqual(typeof drawn.measuredWidths, "string", "window.CaldrixChart.measuredWidths");
                const native = nativePlans(language, steps, drawn);
                assert.deepStrictEqual(drawn.boxes, { ...native.texts, ...typed },
                    `${what}: the boxes, against the native replay`);
                const plans = native.plans;
                assert.strictEqual(drawn.storedValues, plans.values, `${what}: #StoredValues`);
                CHART_IDS.forEach((id, index) => {
                    assert.deepStrictEqual(drawn.charts[id].texts, expectedTexts(plans, plans.charts[index]),
                        `${what}: #${id}'s texts`);
                });
                TABLE_IDS.forEach((id, index) => {
                    const data = plans.charts[index].data;
                    const got = drawn.tables[id];
                    assert.ok(got.caption !== "", `#${id} has no caption`);
                    assert.deepStrictEqual({ headers: got.headers, scopes: got.scopes, rows: got.rows },
                        { headers: data.headers, scopes: data.headers.map(() => "col"), rows: data.rows },
                        `${what}: #${id}`);
                });
                return { drawn, plans };
            }

            // Everything the charts draw for `state`, reached with the
            // charts hidden and then shown.
            async function checkState(state, options = {}) {
                const language = state.language || "en-US";
                await withPage(browsers[language], async (page) => {
                    await h.load(page, address);
                    await showCharts(page, false);
                    await h.play(page, sessionSteps(state.steps));
                    await showCharts(page, true);
                    const { drawn, plans } = await expectPlans(page, language, state.steps, state.name);
                    CHART_IDS.forEach((id, index) => {
                        const chart = drawn.charts[id];
                        assert.strictEqual(chart.role, "img", `#${id}'s role`);
                        assert.ok(chart.name.includes(plans.charts[index].title),
                            `#${id}'s accessible name "${chart.name}" does not name the chart`);
                        const plan = plans.charts[index];
                        for (const part of [plan.acrossTitle, plan.kelvinTitle, plan.stored]) {
                            assert.ok(chart.description.includes(part),
                                `#${id}'s text alternative "${chart.description}" does not say "${part}"`);
                        }
                    });
                    const faults = await page.evaluate(drawingFaults, { plans, chartIds: CHART_IDS });
                    assert.deepStrictEqual(faults, [], `${state.name}: the drawing`);
                    if (options.place) {
                        const layout = await page.evaluate(() => {
                            const form = document.getElementById("TForm1").getBoundingClientRect();
                            const charts = document.getElementById("ChartPlace").getBoundingClientRect();
                            return {
                                overflow: document.documentElement.scrollWidth - document.documentElement.clientWidth,
                                below: charts.top >= form.bottom - 0.5,
                                beside: charts.left >= form.right - 0.5,
                            };
                        });
                        assert.ok(layout.overflow <= 0, `the page is ${layout.overflow} px wider than the screen`);
                        assert.ok(layout[options.place], `the charts are not ${options.place} the form`);
                    }
                }, options);
            }

            describe("each state, typed and clicked, then the charts shown beside the form", () => {
                for (const state of table.states) {
                    it(state.name, TEST,
                        () => checkState(state, { viewport: { width: 1280, height: 900 }, place: "beside" }));
                }
            });

            for (const width of [800, 375]) {
                describe(`on a screen ${width} px wide, the charts below the form`, () => {
                    for (const name of ["start", "1e6 K: the longest tick and legend texts"]) {
                        it(name, TEST,
                            () => checkState(stateNamed(name), { viewport: { width, height: 800 }, place: "below" }));
                    }
                });
            }

            it("every commit redraws the shown charts, the box keeping the keys", TEST, async () => {
                for (const state of table.states.filter((s) => s.steps.length > 0)) {
                    const language = state.language || "en-US";
                    await withPage(browsers[language], async (page) => {
                        await h.load(page, address);
                        await showCharts(page, true);
                        for (let i = 0; i < state.steps.length; ++i) {
                            const step = state.steps[i];
                            const what = `${state.name}, after ${JSON.stringify(step)}`;
                            await h.play(page, sessionSteps([step]));
                            await expectPlans(page, language, state.steps.slice(0, i + 1), what);
                            const focus = await h.focusedId(page);
                            assert.strictEqual(focus, step.enter || step.click, `${what}: the focus`);
                        }
                    });
                }
            });

            it("the Chart button commits nothing, leaves the box the keys, and is remembered", TEST, async () => {
                await withPage(browsers["en-US"], async (page) => {
                    await h.load(page, address);
                    await showCharts(page, false);
                    await h.play(page, [{ fill: "Albedo_UIEdit", text: "5" }]);
                    await showCharts(page, true);
                    const typed = await h.pageState(page);
                    assert.strictEqual(typed.focus, "Albedo_UIEdit", "the focus after the Chart button");
                    assert.strictEqual(typed.texts.Albedo_UIEdit, "5", "the text typed before the Chart button");
                    await expectPlans(page, "en-US", [], "the Chart button pressed over a typed text",
                        { Albedo_UIEdit: "5" });
                    await h.play(page, [{ key: "Enter" }]);
                    await expectPlans(page, "en-US", [{ enter: "Albedo_UIEdit", text: "5" }], "Enter after it");
                    assert.strictEqual(await h.focusedId(page), "Albedo_UIEdit", "the focus after Enter");

                    for (const shown of [true, false, true]) {
                        await showCharts(page, shown);
                        await page.reload({ waitUntil: "load" });
                        await page.waitForSelector("html[data-ready]", WAIT);
                        await h.settle(page);
                        const after = await read(page);
                        assert.deepStrictEqual({ expanded: after.expanded, shown: after.shown },
                            { expanded: String(shown), shown },
                            `the charts ${shown ? "shown" : "hidden"}, after a reload`);
                        const kept = await page.evaluate(() => Object.keys(localStorage));
                        assert.deepStrictEqual(kept, ["caldrix.chart"], "what the page keeps between visits");
                    }
                });
            });

            it("the Chart button is reached by Tab and pressed by Space and Enter", TEST, async () => {
                await withPage(browsers["en-US"], async (page) => {
                    await h.load(page, address);
                    await showCharts(page, false);
                    const visited = [];
                    while (visited.length < 40 && visited[visited.length - 1] !== "Chart_UIButton") {
                        await h.pressKey(page, "Tab");
                        await h.settle(page);
                        visited.push(await h.focusedId(page));
                    }
                    assert.strictEqual(visited[visited.length - 1], "Chart_UIButton", `Tab went ${visited.join(", ")}`);
                    for (const [key, shown] of [["Space", true], ["Enter", false], ["Enter", true]]) {
                        await h.pressKey(page, key);
                        await h.settle(page);
                        const now = await read(page);
                        assert.deepStrictEqual({ expanded: now.expanded, shown: now.shown },
                            { expanded: String(shown), shown }, `after ${key}`);
                    }
                });
            });

            // Both download buttons pressed in a page with the charts shown:
            // each file's name, type and bytes.
            async function downloads(page, theme) {
                await page.evaluate(catchDownloads);
                const files = {};
                for (const [id, extension] of [["DownloadSvg", "svg"], ["DownloadPng", "png"]]) {
                    const count = Object.keys(files).length;
                    const [x, y] = await h.pressPoint(page, id);
                    await page.mouse.click(x, y);
                    await page.waitForFunction((n) => window.caughtDownloads.length > n, WAIT, count)
                        .catch(() => assert.fail(`${theme}: #${id} started no download`));
                    const file = await page.evaluate(caughtDownload, count);
                    assert.ok(file.base64 !== null, `${theme}: #${id} saves ${file.href}, no blob or data: URL`);
                    assert.strictEqual(file.name, `caldrix-chart.${extension}`, `${theme}: #${id}'s file name`);
                    files[extension] = { ...file, bytes: Buffer.from(file.base64, "base64") };
                }
                return files;
            }

            it("the downloads: an SVG of both charts that parses and opens, a PNG of twice its size with its " +
                "resolution, both white in either theme", TEST, async () => {
                for (const theme of ["light", "dark"]) {
                    const browser = theme === "dark" && !kind.darkScheme ? browsers.dark : browsers["en-US"];
                    await withPage(browser, async (page) => {
                        await h.load(page, address);
                        await showCharts(page, true);
                        const files = await downloads(page, theme);
                        assert.strictEqual(files.svg.type, "image/svg+xml", `${theme}: the SVG's type`);
                        assert.strictEqual(files.png.type, "image/png", `${theme}: the PNG's type`);

                        const svgText = files.svg.bytes.toString("utf8");
                        const parsed = await page.evaluate(parsedSvg, svgText, CHART_IDS);
                        assert.strictEqual(parsed.error, "", `${theme}: the SVG does not parse`);
                        assert.strictEqual(parsed.root, "http://www.w3.org/2000/svg svg", `${theme}: the SVG's root`);
                        assert.deepStrictEqual(parsed.missing, [], `${theme}: texts of the charts the SVG lacks`);
                        assert.ok(parsed.families > 0, `${theme}: the SVG names no font`);
                        assert.deepStrictEqual(parsed.withoutFallback, [], `${theme}: fonts without a generic family`);
                        const image = await withPage(browsers["en-US"], (blank) => blank.evaluate(svgAsImage, svgText));
                        assert.ok(image.width > 0 && image.height > 0, `${theme}: the SVG opens as an image`);
                        assert.deepStrictEqual(image.corner, [255, 255, 255, 255], `${theme}: the SVG's background`);

                        const png = pngImage(files.png.bytes, theme);
                        assert.deepStrictEqual({ width: png.width, height: png.height },
                            { width: 2 * image.width, height: 2 * image.height },
                            `${theme}: the PNG's size, against twice the SVG's`);
                        assert.ok(png.corner.every((v) => v === 255),
                            `${theme}: the PNG's top left pixel ${png.corner} is not white`);
                    }, { dark: theme === "dark" });
                }
            });

            it("axe-core finds no violation with the charts shown, light and dark", TEST, async () => {
                const found = [];
                for (const theme of ["light", "dark"]) {
                    const browser = theme === "dark" && !kind.darkScheme ? browsers.dark : browsers["en-US"];
                    await withPage(browser, async (page) => {
                        await h.load(page, address);
                        await showCharts(page, true);
                        if (theme === "dark") {
                            assert.ok(await page.evaluate(() => matchMedia("(prefers-color-scheme: dark)").matches),
                                "the dark page does not prefer the dark scheme");
                        }
                        for (const violation of await h.axeViolations(page)) found.push(`${theme}: ${violation}`);
                    }, { dark: theme === "dark", watch: false }); // the checker reads the style sheets itself
                }
                assert.deepStrictEqual(found, []);
            });

            it("no console error, exception, failed load or CSP violation", TEST, () => {
                assert.deepStrictEqual(watched.flatMap((seen) => seen.errors), []);
            });
        });
    }
});
