// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The charts as files: both side by side with the stored values below, in
// the light look on white whatever the page's, as an SVG that carries its
// look in its elements' attributes, or as a PNG of twice the size that says
// its resolution.
"use strict";

window.CaldrixChartDownload = (function () {
    const SVG = "http://www.w3.org/2000/svg";
    const { lines } = window.CaldrixChartText;
    const GAP = 16; // between the charts
    const PAD = 8;
    const SCALE = 2; // the PNG's pixels per CSS pixel
    // 2 x 96 dpi, in pixels per metre.
    const PIXELS_PER_METRE = Math.round(SCALE * 96 / 0.0254);
    // What the file says of each element's look, read from the page's style sheet.
    const TEXT_PROPERTIES = ["fill", "font-family", "font-size", "font-weight", "text-anchor"];
    const SHAPE_PROPERTIES = ["fill", "stroke", "stroke-width", "stroke-linejoin"];

    function element(name, attributes) {
        const node = document.createElementNS(SVG, name);
        for (const [key, value] of Object.entries(attributes)) node.setAttribute(key, value);
        return node;
    }

    // Each element's look as presentation attributes, the values the light
    // look gives its classes: the file needs no style sheet, which not every
    // reader of SVG takes.
    function spellOutLook(root) {
        const looks = new Map();
        for (const node of root.querySelectorAll("[class]")) {
            const classes = node.getAttribute("class");
            let look = looks.get(classes);
            if (!look) {
                const style = getComputedStyle(node);
                const properties = node.localName === "text" ? TEXT_PROPERTIES : SHAPE_PROPERTIES;
                look = properties.map((name) => [name, style.getPropertyValue(name)]);
                looks.set(classes, look);
            }
            for (const [name, value] of look) node.setAttribute(name, value);
        }
    }

    // `charts`: the drawn <svg> elements; `host` takes the file's SVG for a
    // moment, so that the page's style sheet gives it the light look.
    function svgFile(charts, values, meter, host) {
        const root = element("svg", { class: "chart light-look" });
        let width = -GAP;
        let height = 0;
        for (const chart of charts) {
            const chartWidth = Number(chart.getAttribute("width"));
            const chartHeight = Number(chart.getAttribute("height"));
            const copy = element("svg", {
                x: width + GAP, y: 0, width: chartWidth, height: chartHeight, viewBox: chart.getAttribute("viewBox"),
            });
            for (const child of chart.childNodes) copy.append(child.cloneNode(true));
            root.append(copy);
            width += GAP + chartWidth;
            height = Math.max(height, chartHeight);
        }
        const box = meter.box("stored-values");
        const valueLines = lines(meter, "stored-values", values, width - 2 * PAD);
        const text = element("text", { class: "stored-values", x: PAD, y: height + PAD + box.ascent });
        valueLines.forEach((line, index) => {
            const span = element("tspan", { x: PAD, y: height + PAD + box.ascent + index * box.height });
            span.textContent = line;
            text.append(span);
        });
        root.append(text);
        height += 2 * PAD + valueLines.length * box.height;
        height = Math.ceil(height);
        root.prepend(element("rect", { class: "chart-background", width, height }));
        for (const [key, value] of Object.entries({ width, height, viewBox: `0 0 ${width} ${height}` })) {
            root.setAttribute(key, value);
        }

        host.append(root);
        spellOutLook(root);
        root.remove();
        root.removeAttribute("class");
        const textOfFile = `<?xml version="1.0" encoding="UTF-8"?>\n${new XMLSerializer().serializeToString(root)}\n`;
        return { text: textOfFile, width, height };
    }

    const CRC_TABLE = (() => {
        const table = new Uint32Array(256);
        for (let n = 0; n < 256; ++n) {
            let c = n;
            for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
            table[n] = c >>> 0;
        }
        return table;
    })();

    function crc32(bytes) {
        let c = 0xffffffff;
        for (const byte of bytes) c = CRC_TABLE[(c ^ byte) & 0xff] ^ (c >>> 8);
        return (c ^ 0xffffffff) >>> 0;
    }

    function pngChunk(type, data) {
        const chunk = new Uint8Array(12 + data.length);
        const view = new DataView(chunk.buffer);
        view.setUint32(0, data.length);
        chunk.set([...type].map((letter) => letter.charCodeAt(0)), 4);
        chunk.set(data, 8);
        view.setUint32(8 + data.length, crc32(chunk.subarray(4, 8 + data.length)));
        return chunk;
    }

    // The PNG with a pHYs chunk after its IHDR: the canvas writes none.
    function withResolution(png) {
        const data = new Uint8Array(9);
        const view = new DataView(data.buffer);
        view.setUint32(0, PIXELS_PER_METRE);
        view.setUint32(4, PIXELS_PER_METRE);
        data[8] = 1; // the unit is the metre
        const resolution = pngChunk("pHYs", data);
        const parts = [png.subarray(0, 8)];
        const chunks = new DataView(png.buffer, png.byteOffset, png.byteLength);
        for (let at = 8; at + 12 <= png.length;) {
            const end = at + 12 + chunks.getUint32(at);
            const type = String.fromCharCode(...png.subarray(at + 4, at + 8));
            if (type !== "pHYs") parts.push(png.subarray(at, end));
            if (type === "IHDR") parts.push(resolution);
            at = end;
        }
        return new Blob(parts, { type: "image/png" });
    }

    async function pngFile(file) {
        const url = URL.createObjectURL(new Blob([file.text], { type: "image/svg+xml" }));
        try {
            const image = new Image();
            await new Promise((resolve, reject) => {
                image.onload = resolve;
                image.onerror = () => reject(new Error("the chart's SVG did not load as an image"));
                image.src = url;
            });
            const canvas = document.createElement("canvas");
            canvas.width = SCALE * file.width;
            canvas.height = SCALE * file.height;
            canvas.getContext("2d").drawImage(image, 0, 0, canvas.width, canvas.height);
            const blob = await new Promise((resolve) => canvas.toBlob(resolve, "image/png"));
            return withResolution(new Uint8Array(await blob.arrayBuffer()));
        } finally {
            URL.revokeObjectURL(url);
        }
    }

    function save(blob, name) {
        const url = URL.createObjectURL(blob);
        const link = document.createElement("a");
        link.href = url;
        link.download = name;
        link.hidden = true;
        document.body.append(link);
        link.click();
        link.remove();
        // Late, as a browser may still be reading it.
        setTimeout(() => URL.revokeObjectURL(url), 60000);
    }

    function saveSvg(file) {
        save(new Blob([file.text], { type: "image/svg+xml" }), "caldrix-chart.svg");
    }

    async function savePng(file) {
        save(await pngFile(file), "caldrix-chart.png");
    }

    return { svgFile, saveSvg, savePng };
})();
