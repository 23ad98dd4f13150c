// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The charts beside the calculator: shown or hidden by the Chart button
// (remembered for the next visit, as the only thing the page keeps), and
// redrawn in the next frame after each commit, on a new width and when
// shown. The core plans both charts (page_chart.h): their ticks, texts,
// curves, markers and data tables; this script lays them out and draws.
//
// How many ticks the across axes take depends on the room their texts need:
// the page measures each character the tick texts may hold, once per font,
// and hands the widths to the core with each plot's width. When the plot
// laid out comes out wider or narrower than the width asked with, the core
// is asked once more with the width it has.
"use strict";

(function () {
    const { TextMeter } = window.CaldrixChartText;
    const { layOut } = window.CaldrixChartLayout;
    const { draw } = window.CaldrixChartDraw;
    const download = window.CaldrixChartDownload;

    const STORAGE_KEY = "caldrix.chart";
    const place = document.getElementById("ChartPlace");
    const button = document.getElementById("Chart_UIButton");
    const values = document.getElementById("StoredValues");
    const charts = ["Albedo", "Power"].map((name) => ({
        figure: document.getElementById(`${name}Figure`),
        svg: document.getElementById(`${name}Chart`),
        table: document.getElementById(`${name}Data`),
        plotWidth: 0, // as last laid out: the next plan is asked with it
        width: 0, // the chart's, as last drawn
        data: "",
    }));
    const meter = new TextMeter(place);

    let wanted = false;
    let ready = false;
    let font = null; // of the tick texts, as last measured
    let widths = "";
    let plans = null; // as last drawn, for the downloads
    let frame = 0;

    function remembered() {
        try {
            return localStorage.getItem(STORAGE_KEY) === "shown";
        } catch {
            return false; // storage refused: the charts start hidden
        }
    }

    function remember(shown) {
        try {
            localStorage.setItem(STORAGE_KEY, shown ? "shown" : "hidden");
        } catch {
            // Not remembered; the charts still show.
        }
    }

    // The width of each character of the tick texts, between blanks, in
    // the order the core gives them.
    function measuredWidths() {
        const now = meter.fontOf("tick-label across");
        if (now !== font) {
            meter.forget();
            font = now;
            const characters = [...window.Caldrix.labelCharacters()];
            meter.prepare(characters.map((c) => ["tick-label across", c]));
            widths = characters.map((c) => meter.width("tick-label across", c)).join(" ");
            window.CaldrixChart = { measuredWidths: widths };
        }
        return widths;
    }

    function askPlans(plotWidths) {
        return JSON.parse(window.Caldrix.chartPlans(plotWidths[0], plotWidths[1], widths));
    }

    function range(title, axis) {
        return `${title}: ${axis.labels[0]} to ${axis.labels[axis.labels.length - 1]}`;
    }

    // The chart's name, and what it shows in words.
    function textsOf(chart, equation) {
        const name = `${chart.title} ${chart.titleDetail}`;
        const axes = [range(chart.acrossTitle, chart.across), range(chart.kelvinTitle, chart.kelvin)];
        if (chart.celsius) axes.push(range(chart.celsiusTitle, chart.celsius));
        const note = chart.note ? ` ${chart.note}` : "";
        return { name, description: `${name}. ${axes.join("; ")}. ${equation}; ${chart.stored}.${note}` };
    }

    function cell(tag, text, scope) {
        const node = document.createElement(tag);
        if (scope) node.scope = scope;
        node.textContent = text;
        return node;
    }

    function showData(entry, chart, name) {
        const data = JSON.stringify(chart.data);
        if (data === entry.data) return;
        entry.data = data;
        const table = entry.table;
        table.caption.textContent = name;
        table.tHead.rows[0].replaceChildren(...chart.data.headers.map((header) => cell("th", header, "col")));
        table.tBodies[0].replaceChildren(...chart.data.rows.map((row) => {
            const line = document.createElement("tr");
            line.append(...row.map((text) => cell("td", text)));
            return line;
        }));
    }

    function redraw() {
        if (place.hidden || !ready) return;
        const start = performance.now();
        measuredWidths();
        const sizes = charts.map((entry) => entry.figure.clientWidth);
        if (sizes.some((size) => size <= 0)) return;
        const asked = charts.map((entry, i) => entry.plotWidth || Math.round(0.6 * sizes[i]));
        let planned = askPlans(asked);
        const layOutAll = (alike) =>
            planned.charts.map((chart, i) => layOut(meter, chart, planned.equation, sizes[i], alike));
        let layouts = layOutAll();
        if (layouts.some((layout, i) => layout.plot.width !== asked[i])) {
            layouts.forEach((layout, i) => { asked[i] = layout.plot.width; });
            planned = askPlans(asked);
            layouts = layOutAll();
        }
        // Side by side, the charts are as tall as each other, their plots
        // level with each other.
        if (charts[0].figure.offsetTop === charts[1].figure.offsetTop) {
            const level = layouts.some((layout) => layout.level);
            if (layouts.some((layout) => layout.level !== level)) layouts = layOutAll({ level });
            const height = Math.max(...layouts.map((layout) => layout.height));
            if (layouts.some((layout) => layout.height !== height)) layouts = layOutAll({ level, height });
        }
        charts.forEach((entry, i) => {
            const chart = planned.charts[i];
            const texts = textsOf(chart, planned.equation);
            draw(entry.svg, layouts[i], chart, planned.equation, texts);
            entry.svg.setAttribute("data-plot-width", String(asked[i]));
            entry.plotWidth = layouts[i].plot.width;
            entry.width = sizes[i];
            showData(entry, chart, texts.name);
        });
        if (values.textContent !== planned.values) values.textContent = planned.values;
        plans = planned;
        performance.clearMeasures("caldrix-chart-draw");
        performance.measure("caldrix-chart-draw", { start });
    }

    function redrawSoon() {
        if (frame) return;
        frame = requestAnimationFrame(() => {
            frame = 0;
            redraw();
        });
    }

    function show(shown) {
        wanted = shown;
        button.setAttribute("aria-expanded", String(shown));
        place.hidden = !(shown && ready);
        redraw();
    }

    function start() {
        if (ready) return;
        ready = true;
        show(wanted);
    }

    button.addEventListener("click", () => {
        remember(!wanted);
        show(!wanted);
    });
    document.addEventListener("caldrix-committed", redrawSoon);
    new ResizeObserver(() => {
        if (charts.some((entry) => entry.figure.clientWidth !== entry.width)) redrawSoon();
    }).observe(place);
    document.fonts.addEventListener("loadingdone", () => {
        font = null; // the same font, now with other glyphs
        redrawSoon();
    });
    document.getElementById("DownloadSvg").addEventListener("click", () => {
        if (plans) download.saveSvg(download.svgFile(charts.map((entry) => entry.svg), plans.values, meter, place));
    });
    document.getElementById("DownloadPng").addEventListener("click", () => {
        if (plans) download.savePng(download.svgFile(charts.map((entry) => entry.svg), plans.values, meter, place));
    });

    wanted = remembered();
    button.setAttribute("aria-expanded", String(wanted));
    // The core may have started before this script ran.
    if (window.Caldrix) start();
    else document.addEventListener("caldrix-ready", start, { once: true });
})();
