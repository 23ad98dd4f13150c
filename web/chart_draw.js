// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One chart drawn into its <svg> from its plan and its layout: every tick,
// text, curve point and the marker are the plan's; only where they go is
// worked out here. Lines of one pixel sit on half pixels, to stay crisp.
// The look is the stylesheet's, by class.
"use strict";

window.CaldrixChartDraw = (function () {
    const SVG = "http://www.w3.org/2000/svg";
    const MARKER_RADIUS = 6;
    const DIAMOND_RADIUS = 8; // a diamond as heavy as the circle

    function element(name, attributes, content) {
        const node = document.createElementNS(SVG, name);
        for (const [key, value] of Object.entries(attributes)) node.setAttribute(key, value);
        if (content !== undefined) node.textContent = content;
        return node;
    }

    const round = (value) => Math.round(value * 100) / 100;
    // The middle of the pixel a coordinate falls in.
    const crisp = (value) => Math.floor(value) + 0.5;

    // Lines of one text, each a <tspan> under the first; `step` is where
    // the next line starts from the last, as x, y offsets.
    function wrappedText(className, lines, x, y, step, rotate) {
        const attributes = { class: className, x: round(x), y: round(y) };
        if (rotate) attributes.transform = `rotate(-90 ${round(x)} ${round(y)})`;
        if (lines.length === 1) return element("text", attributes, lines[0]);
        const text = element("text", attributes);
        lines.forEach((line, index) => {
            text.append(element("tspan", {
                x: round(x + index * step[0]), y: round(y + index * step[1]),
            }, line));
        });
        return text;
    }

    function markerShape(className, x, y, balanced) {
        if (balanced) return element("circle", { class: className, cx: round(x), cy: round(y), r: MARKER_RADIUS });
        const r = DIAMOND_RADIUS;
        return element("path", {
            class: className,
            d: `M${round(x)} ${round(y - r)}l${r} ${r}l${-r} ${r}l${-r} ${-r}z`,
        });
    }

    // The plot's scales: plotted values to the chart's pixels.
    function scales(layout, chart) {
        const { left, top, width, height } = layout.plot;
        const across = chart.across.view;
        const x = (value) => left + 0.5 + (value - across[0]) / (across[1] - across[0]) * width;
        const y = (view) => (value) => top + 0.5 + height - (value - view[0]) / (view[1] - view[0]) * height;
        return { x, kelvin: y(chart.kelvin.view), celsius: chart.celsius ? y(chart.celsius.view) : null };
    }

    function curvePath(curve, x, y) {
        let path = "";
        let pen = "M";
        for (let i = 0; i + 1 < curve.length; i += 2) {
            if (curve[i] === null || curve[i + 1] === null) {
                pen = "M";
                continue;
            }
            path += `${pen}${round(x(curve[i]))} ${round(y(curve[i + 1]))}`;
            pen = "L";
        }
        return path;
    }

    // Grid lines, tick marks and tick texts of one axis.
    function axisParts(parts, layout, axis, name, at) {
        const { left, top, width, height } = layout.plot;
        const { length, gap, box } = layout.tick;
        const bottom = top + height + 0.5;
        const right = left + width + 0.5;
        const middle = (box.ascent - box.descent) / 2;
        axis.ticks.forEach((tick, index) => {
            const place = crisp(at(tick));
            const label = axis.labels[index];
            if (name === "across") {
                parts.grid.push(`M${place} ${top + 0.5}V${bottom}`);
                parts.ticks.push(`M${place} ${bottom}v${length}`);
                parts.texts.push(element("text", {
                    class: "tick-label across", x: place, y: round(layout.acrossTexts.top + box.ascent),
                }, label));
            } else if (name === "kelvin") {
                parts.grid.push(`M${left + 0.5} ${place}H${right}`);
                parts.ticks.push(`M${left + 0.5} ${place}h${-length}`);
                parts.texts.push(element("text", {
                    class: "tick-label kelvin", x: left - length - gap, y: round(place + middle),
                }, label));
            } else {
                parts.ticks.push(`M${right} ${place}h${length}`);
                parts.texts.push(element("text", {
                    class: "tick-label celsius", x: right + length + gap, y: round(place + middle),
                }, label));
            }
        });
    }

    function legend(layout, chart) {
        const { entries, top, textX, curveSymbol, markerSymbolX } = layout.legend;
        const nodes = [];
        for (const entry of entries) {
            const entryTop = top + entry.top;
            nodes.push(wrappedText(entry.className, entry.lines, textX, entryTop + entry.ascent, [0, entry.lineHeight]));
            const middle = round(entryTop + entry.middle);
            if (entry.symbol === "curve") {
                nodes.push(element("path", {
                    class: "legend-curve", d: `M${curveSymbol[0]} ${middle}H${curveSymbol[1]}`,
                }));
            } else if (entry.symbol === "marker") {
                nodes.push(markerShape("legend-marker", markerSymbolX, middle, chart.marker.balanced));
            }
        }
        return nodes;
    }

    function draw(svg, layout, chart, equation, texts) {
        const { width, height, plot } = layout;
        const scale = scales(layout, chart);
        const clipId = `${svg.id}-plot-area`;
        const plotRect = { x: plot.left + 0.5, y: plot.top + 0.5, width: plot.width, height: plot.height };

        const parts = { grid: [], ticks: [], texts: [] };
        axisParts(parts, layout, chart.across, "across", scale.x);
        axisParts(parts, layout, chart.kelvin, "kelvin", scale.kelvin);
        if (chart.celsius) axisParts(parts, layout, chart.celsius, "celsius", scale.celsius);

        const right = plot.left + plot.width + 0.5;
        const bottom = plot.top + plot.height + 0.5;
        let axes = `M${plot.left + 0.5} ${plot.top + 0.5}V${bottom}H${right}`;
        if (chart.celsius) axes += `V${plot.top + 0.5}`;

        const titles = [
            wrappedText("axis-title across", layout.acrossTitle.lines, layout.acrossTitle.x,
                layout.acrossTitle.top + layout.acrossTitle.ascent, [0, layout.acrossTitle.lineHeight]),
        ];
        for (const axis of [layout.kelvinTitle, layout.celsiusTitle]) {
            if (axis) {
                titles.push(wrappedText(axis.className, axis.lines, axis.x, axis.y, [0, axis.lineHeight], axis.rotated));
            }
        }
        const title = layout.title;
        let titleTop = title.top;
        for (const textLines of title.lines) {
            titles.push(wrappedText("chart-title", textLines, title.x, titleTop + title.ascent, [0, title.lineHeight]));
            titleTop += textLines.length * title.lineHeight;
        }

        const clip = element("clipPath", { id: clipId });
        clip.append(element("rect", plotRect));
        const marker = chart.marker;
        const markerNode = markerShape(marker.beyondAxis ? "marker unfilled" : "marker",
            scale.x(marker.x), scale.kelvin(marker.y), marker.balanced);

        svg.setAttribute("width", width);
        svg.setAttribute("height", height);
        svg.setAttribute("viewBox", `0 0 ${width} ${height}`);
        svg.setAttribute("data-across-ticks", String(chart.across.ticks.length));
        svg.replaceChildren(
            element("title", {}, texts.name),
            element("desc", {}, texts.description),
            clip,
            element("rect", { class: "chart-background", width, height }),
            element("path", { class: "grid", d: parts.grid.join("") }),
            element("rect", { class: "plot", ...plotRect }),
            element("path", { class: "axis-line", d: axes }),
            element("path", { class: "tick", d: parts.ticks.join("") }),
            element("path", {
                class: "curve", d: curvePath(chart.curve, scale.x, scale.kelvin), "clip-path": `url(#${clipId})`,
            }),
            markerNode,
            ...parts.texts,
            ...titles,
            ...legend(layout, chart),
        );
    }

    return { draw };
})();
