// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Texts in the charts' fonts: their widths and line boxes as the browser
// draws them (an SVG <text> of the same classes, never seen), and long texts
// broken into lines that fit.
"use strict";

window.CaldrixChartText = (function () {
    const SVG = "http://www.w3.org/2000/svg";
    const XML = "http://www.w3.org/XML/1998/namespace";
    // Texts measured are kept until there are this many.
    const MOST_KEPT = 4000;

    class TextMeter {
        // `host`: an element the hidden <svg class="chart"> goes into, so
        // that it takes the page's styles for the charts.
        constructor(host) {
            this.svg = document.createElementNS(SVG, "svg");
            this.svg.setAttribute("class", "chart text-meter");
            this.svg.setAttribute("aria-hidden", "true");
            this.probe = this.textNode("tick-label across", "0");
            this.svg.append(this.probe);
            host.append(this.svg);
            this.forget();
        }

        // Fonts changed: every width is measured again.
        forget() {
            this.widths = new Map();
            this.boxes = new Map();
        }

        textNode(className, content) {
            const text = document.createElementNS(SVG, "text");
            text.setAttribute("class", className);
            // A blank alone keeps its width.
            text.setAttributeNS(XML, "xml:space", "preserve");
            text.textContent = content;
            return text;
        }

        // Measures the texts not measured yet, [class, text] pairs, and the
        // line boxes of their classes, all in one layout of the page.
        prepare(texts) {
            if (this.widths.size > MOST_KEPT) this.widths.clear();
            const widths = new Map();
            const boxes = new Map();
            for (const [className, content] of texts) {
                const key = `${className}\n${content}`;
                if (content !== "" && !this.widths.has(key) && !widths.has(key)) {
                    widths.set(key, this.textNode(className, content));
                }
                if (!this.boxes.has(className) && !boxes.has(className)) {
                    boxes.set(className, this.textNode(className, "0"));
                }
            }
            if (widths.size === 0 && boxes.size === 0) return;
            const nodes = [...widths.values(), ...boxes.values()];
            this.svg.append(...nodes);
            for (const [key, node] of widths) this.widths.set(key, node.getComputedTextLength());
            // The line box of the class's font around the baseline: ascent
            // above it, descent below, as the browser reports a text's box.
            for (const [className, node] of boxes) {
                const bounds = node.getBBox();
                this.boxes.set(className, { ascent: -bounds.y, descent: bounds.y + bounds.height, height: bounds.height });
            }
            for (const node of nodes) node.remove();
        }

        width(className, content) {
            if (content === "") return 0;
            const key = `${className}\n${content}`;
            if (!this.widths.has(key)) this.prepare([[className, content]]);
            return this.widths.get(key);
        }

        box(className) {
            if (!this.boxes.has(className)) this.prepare([[className, ""]]);
            return this.boxes.get(className);
        }

        // What tells that the texts' font changed: its family, size and weight.
        fontOf(className) {
            this.probe.setAttribute("class", className);
            const style = getComputedStyle(this.probe);
            return `${style.fontFamily} ${style.fontSize} ${style.fontWeight} ${style.fontStyle}`;
        }
    }

    // The text in lines no wider than `room`, broken at blanks, which the
    // lines leave out: joined by blanks, they are the text again. A word
    // wider than the room stands alone on its line.
    function lines(meter, className, content, room) {
        if (meter.width(className, content) <= room) return [content];
        const result = [];
        let line = "";
        for (const word of content.split(" ")) {
            const longer = line === "" ? word : `${line} ${word}`;
            if (line !== "" && meter.width(className, longer) > room) {
                result.push(line);
                line = word;
            } else {
                line = longer;
            }
        }
        result.push(line);
        return result;
    }

    return { TextMeter, lines };
})();
