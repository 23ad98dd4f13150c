// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where each part of one chart goes, for a chart `width` CSS px wide: the
// title on top, the plot with the kelvin axis left and the Celsius axis
// right, the across axis and the legend below, as in the desktop's chart.
// Every text is measured in its font, so that none overlaps another or
// leaves the chart; the chart is as tall as its plot needs.
"use strict";

window.CaldrixChartLayout = (function () {
    const { lines } = window.CaldrixChartText;

    const PAD = 8; // between the chart's edge and its texts
    const TICK = 5; // a tick mark's length, outside the plot
    const TICK_TEXT_GAP = 3;
    const AXIS_TITLE_GAP = 6; // between the tick texts and their axis's title
    const TITLE_GAP = 6; // below the chart's title
    const LEGEND_GAP = 10; // above the legend
    const LEGEND_LINE_GAP = 3; // between the legend's entries
    const LINE_GAP = 2; // between the lines of a text, whose boxes some browsers draw a pixel wider
    const SYMBOL_WIDTH = 28; // the legend's column of symbols
    const MARKER_REACH = 9; // the diamond's radius and half its line
    // The plot takes this share of the chart's area where the chart's width
    // leaves room for it, and is at least PLOT_ASPECT times as tall as wide.
    const PLOT_SHARE = 0.56;
    const PLOT_ASPECT = 0.8;
    const PLOT_ASPECT_MOST = 3.6;
    // Taller than this times its width, the plot gives its sides' turned
    // titles up for level ones above it.
    const MOST_ROTATED_ASPECT = 1.3;

    function widest(meter, className, texts) {
        return texts.reduce((most, text) => Math.max(most, meter.width(className, text)), 0);
    }

    // The legend's entries, each with its lines: the curve's equation, the
    // stored state beside the marker's shape, and the note where there is one.
    function legendEntries(meter, chart, equation, room) {
        const entries = [
            { className: "legend-equation", text: equation, symbol: "curve" },
            { className: "legend-stored", text: chart.stored, symbol: "marker" },
        ];
        if (chart.note) entries.push({ className: "legend-note", text: chart.note, symbol: null });
        let top = 0;
        for (const entry of entries) {
            entry.lines = lines(meter, entry.className, entry.text, room);
            const box = meter.box(entry.className);
            entry.lineHeight = box.height + LINE_GAP;
            entry.ascent = box.ascent;
            entry.middle = box.height / 2; // of its first line, for its symbol
            entry.top = top;
            top += entry.lines.length * entry.lineHeight + LEGEND_LINE_GAP;
        }
        return { entries, height: top - LEGEND_LINE_GAP - LINE_GAP };
    }

    // The plot's width once the across axis's last text keeps inside the
    // chart where no Celsius axis stands right of the plot.
    function plotWidthFor(meter, across, width, left, right) {
        let plotWidth = Math.floor(width - left - right);
        const last = across.ticks.length - 1;
        if (last < 0) return plotWidth;
        const half = meter.width("tick-label across", across.labels[last]) / 2;
        for (let pass = 0; pass < 2; ++pass) {
            const beyond = (across.view[1] - across.ticks[last]) / (across.view[1] - across.view[0]) * plotWidth;
            if (PAD + half - beyond <= right) break;
            right = PAD + half - beyond;
            plotWidth = Math.floor(width - left - right);
        }
        return plotWidth;
    }

    // Every text the layout measures, to measure them at once.
    function textsOf(chart, equation) {
        const texts = [["chart-title", chart.title], ["chart-title", chart.titleDetail],
            ["axis-title across", chart.acrossTitle], ["axis-title kelvin", chart.kelvinTitle],
            ["legend-equation", equation], ["legend-stored", chart.stored], ["legend-note", chart.note]];
        const axes = { across: chart.across, kelvin: chart.kelvin, celsius: chart.celsius };
        for (const [name, axis] of Object.entries(axes)) {
            if (axis) texts.push(...axis.labels.map((label) => [`tick-label ${name}`, label]));
        }
        if (chart.celsius) texts.push(["axis-title celsius", chart.celsiusTitle]);
        return texts;
    }

    // The temperature axes' titles and the plot's sides. Turned a quarter
    // to the left beside their tick texts, reading upwards, as on the
    // desktop; where that would leave the plot too narrow for its share of
    // the chart, level above the tick texts instead.
    function arrange(meter, chart, width, top, level) {
        const inner = width - 2 * PAD;
        const side = (axisName, axis, title, room) => {
            const className = `axis-title ${axisName}`;
            const box = meter.box(className);
            const labels = widest(meter, `tick-label ${axisName}`, axis.labels) + TICK_TEXT_GAP + TICK;
            if (!level) {
                return {
                    className, lines: [title], rotated: true, box, length: meter.width(className, title),
                    room: PAD + box.height + AXIS_TITLE_GAP + labels,
                };
            }
            return {
                className: `${className} level`, lines: lines(meter, className, title, room), rotated: false, box,
                length: 0, room: PAD + labels,
            };
        };
        const room = chart.celsius ? (inner - AXIS_TITLE_GAP) / 2 : inner;
        const kelvin = side("kelvin", chart.kelvin, chart.kelvinTitle, room);
        const celsius = chart.celsius ? side("celsius", chart.celsius, chart.celsiusTitle, room) : null;
        const left = Math.ceil(kelvin.room);
        const right = celsius ? Math.ceil(celsius.room) : PAD + MARKER_REACH;
        const row = level ? Math.max(...[kelvin, celsius].filter(Boolean).map((axis) =>
            axis.lines.length * (axis.box.height + LINE_GAP) - LINE_GAP)) + AXIS_TITLE_GAP : 0;
        const tickBox = meter.box("tick-label across");
        return {
            kelvin, celsius, left, titlesTop: top,
            plotTop: Math.ceil(top + row + Math.max(tickBox.height / 2, MARKER_REACH)),
            plotWidth: Math.max(plotWidthFor(meter, chart.across, width, left, right), 1),
        };
    }

    // How tall the plot is: at least PLOT_ASPECT times its width, and tall
    // enough for its share of the chart's area where its width allows.
    function plotHeightFor(arrangement, width, below) {
        const { plotWidth, plotTop, kelvin, celsius } = arrangement;
        const share = PLOT_SHARE * width;
        const fixed = plotTop + below;
        const byShare = plotWidth > share ? share * fixed / (plotWidth - share) : Infinity;
        return Math.ceil(Math.max(PLOT_ASPECT * plotWidth, Math.min(byShare, PLOT_ASPECT_MOST * plotWidth),
            kelvin.length + 2 * PAD, celsius ? celsius.length + 2 * PAD : 0));
    }

    // The place of a temperature axis's title, beside the plot or above it.
    function axisTitlePlace(axis, arrangement, plotMiddle, x, anchorX) {
        const { box } = axis;
        const lineHeight = box.height + LINE_GAP;
        if (axis.rotated) return { ...axis, x, y: plotMiddle, lineHeight };
        return { ...axis, x: anchorX, y: arrangement.titlesTop + box.ascent, lineHeight };
    }

    // The chart laid out `width` CSS px wide, at least `height` tall (the
    // plot takes what more there is), with level temperature titles where
    // `level` or where turned ones leave too little room.
    function layOut(meter, chart, equation, width, { height = 0, level = false } = {}) {
        meter.prepare(textsOf(chart, equation));
        const inner = width - 2 * PAD;
        const titleBox = meter.box("chart-title");
        const titleLineHeight = titleBox.height + LINE_GAP;
        const tickBox = meter.box("tick-label across");
        const axisTitleBox = meter.box("axis-title across");
        const axisTitleLineHeight = axisTitleBox.height + LINE_GAP;
        const title = [chart.title, chart.titleDetail].map((text) => lines(meter, "chart-title", text, inner));
        const titleLines = title[0].length + title[1].length;
        const belowTitle = PAD + titleLines * titleLineHeight - LINE_GAP + TITLE_GAP;

        const legend = legendEntries(meter, chart, equation, inner - SYMBOL_WIDTH);
        const acrossTitle = lines(meter, "axis-title across", chart.acrossTitle, inner);
        const acrossTextsTop = TICK + TICK_TEXT_GAP;
        const acrossTitleTop = acrossTextsTop + tickBox.height + AXIS_TITLE_GAP;
        const legendTop = acrossTitleTop + acrossTitle.length * axisTitleLineHeight - LINE_GAP + LEGEND_GAP;
        const below = Math.ceil(legendTop + legend.height + PAD);

        let arrangement = arrange(meter, chart, width, belowTitle, level);
        let plotHeight = plotHeightFor(arrangement, width, below);
        if (!level && plotHeight > MOST_ROTATED_ASPECT * arrangement.plotWidth) {
            arrangement = arrange(meter, chart, width, belowTitle, true);
            plotHeight = plotHeightFor(arrangement, width, below);
        }
        const { left, plotTop, plotWidth } = arrangement;
        plotHeight = Math.max(plotHeight, Math.ceil(height) - plotTop - below);
        const plotBottom = plotTop + plotHeight;
        const plotMiddle = plotTop + 0.5 + plotHeight / 2;

        return {
            width,
            height: plotBottom + below,
            level: !arrangement.kelvin.rotated,
            plot: { left, top: plotTop, width: plotWidth, height: plotHeight },
            title: { lines: title, top: PAD, lineHeight: titleLineHeight, ascent: titleBox.ascent, x: width / 2 },
            tick: { length: TICK, gap: TICK_TEXT_GAP, box: tickBox },
            acrossTexts: { top: plotBottom + acrossTextsTop },
            acrossTitle: {
                lines: acrossTitle, top: plotBottom + acrossTitleTop, lineHeight: axisTitleLineHeight,
                ascent: axisTitleBox.ascent, x: left + plotWidth / 2,
            },
            // Turned, the kelvin title's glyphs rise from its baseline
            // towards the chart's left edge, the Celsius title's away from
            // its right edge.
            kelvinTitle: axisTitlePlace(arrangement.kelvin, arrangement, plotMiddle,
                PAD + arrangement.kelvin.box.ascent, PAD),
            celsiusTitle: arrangement.celsius && axisTitlePlace(arrangement.celsius, arrangement, plotMiddle,
                width - PAD - arrangement.celsius.box.descent, width - PAD),
            legend: {
                entries: legend.entries, top: plotBottom + legendTop, textX: PAD + SYMBOL_WIDTH,
                curveSymbol: [PAD, PAD + SYMBOL_WIDTH - PAD], markerSymbolX: PAD + SYMBOL_WIDTH / 2 - PAD / 2,
            },
        };
    }

    return { layOut };
})();
