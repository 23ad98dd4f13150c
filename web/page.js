// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculator window in the page. The core (caldrix-core.js, the same
// C++ as the desktop's, compiled to WebAssembly) does every commit and
// writes every box text; this script only decides when a box is committed,
// by the window's rules:
//  - Enter in a box commits it; the caret goes to the start of its text.
//  - Leaving a box for another control of the form commits it, once.
//    Leaving the page (another tab or window, the About dialog, Tab past
//    the last control) commits nothing, and a press on anything that is not
//    a control (the background, a label, a link) keeps the focus where it is.
//  - A press on a push button or a radio button commits the box first, then
//    the button acts.
//  - Tab into a box selects its whole text, showing its start.
"use strict";

(function () {
    const form = document.getElementById("TForm1");
    const about = document.getElementById("TAboutBox");
    // The charts beside the form are a window of their own: a press there
    // takes the focus as it would (text in their tables can be selected),
    // and the box left is not committed.
    const chartPlace = document.getElementById("ChartPlace");
    const PRESETS = { TOA_UIButton: 0, TOA_over_4_UIButton: 1 };
    // The radio buttons the core's solvers read, in the order it takes them.
    const SELECTION = ["Compute_PA_UIRadioButton", "Compute_AP_UIRadioButton", "Compute_TP_UIRadioButton"];

    let core = null;
    let boxes = [];
    // Set while a Tab key press moves the focus.
    let tabbing = false;
    // Set from a press until its release, within the page.
    let pressing = false;

    function bindCore(module) {
        return {
            boxCount: module._caldrix_box_count,
            boxId: module.cwrap("caldrix_box_id", "string", ["number"]),
            setSeparator: module.cwrap("caldrix_set_separator", null, ["string"]),
            startUp: module._caldrix_start_up,
            setText: module.cwrap("caldrix_set_text", null, ["number", "string"]),
            text: module.cwrap("caldrix_text", "string", ["number"]),
            setSelection: module._caldrix_set_selection,
            commit: module._caldrix_commit,
            applyPreset: module._caldrix_apply_preset,
            labelCharacters: module.cwrap("caldrix_label_characters", "string", []),
            chartPlans: module.cwrap("caldrix_chart_plans", "string", ["number", "number", "string"]),
        };
    }

    // A control of the form that takes the focus: a box, a push button or an
    // enabled radio button.
    function isFormControl(element) {
        return element instanceof HTMLElement && form.contains(element) &&
            (element instanceof HTMLInputElement || element instanceof HTMLButtonElement) && !element.disabled;
    }

    function isButton(element) {
        return isFormControl(element) && (element instanceof HTMLButtonElement || element.type === "radio");
    }

    function selectAllFromStart(box) {
        box.setSelectionRange(0, box.value.length, "backward");
        box.scrollLeft = 0;
    }

    function selectionOf(box) {
        return { start: box.selectionStart, end: box.selectionEnd, direction: box.selectionDirection };
    }

    function restoreSelection(box, selection) {
        const length = box.value.length;
        box.setSelectionRange(Math.min(selection.start, length), Math.min(selection.end, length), selection.direction);
    }

    function caretToStart(box) {
        box.setSelectionRange(0, 0);
        box.scrollLeft = 0;
    }

    // The core reads what the boxes and radio buttons hold now, as the
    // desktop's core reads its widgets.
    function tellCore() {
        boxes.forEach((box, index) => core.setText(index, box.value));
        core.setSelection(...SELECTION.map((id) => (document.getElementById(id).checked ? 1 : 0)));
    }

    // Every box gets the core's text; only a changed one is written, so that
    // a screen reader hears of real changes only. All texts are written
    // before any caret or scroll position, so that the browser lays the page
    // out once.
    function showTexts() {
        const changed = [];
        boxes.forEach((box, index) => {
            const text = core.text(index);
            if (box.value === text) return;
            box.value = text;
            changed.push(box);
        });
        for (const box of changed) {
            if (box !== document.activeElement) box.scrollLeft = 0;
        }
        if (boxes.includes(document.activeElement)) caretToStart(document.activeElement);
        document.dispatchEvent(new CustomEvent("caldrix-committed"));
    }

    function commit(index) {
        tellCore();
        core.commit(index);
        showTexts();
    }

    function applyPreset(preset) {
        tellCore();
        core.applyPreset(preset);
        showTexts();
    }

    function readSeparator() {
        const parts = new Intl.NumberFormat(navigator.languages).formatToParts(1.5);
        const decimal = parts.find((part) => part.type === "decimal");
        core.setSeparator(decimal ? decimal.value : ".");
    }

    function bindBox(box, index) {
        box.addEventListener("focusout", (event) => {
            if (isFormControl(event.relatedTarget)) {
                const next = event.relatedTarget;
                const caret = next instanceof HTMLInputElement && next.type === "text" ? selectionOf(next) : null;
                commit(index);
                // The box the focus moves into keeps the caret its press
                // gave it, though the commit rewrote its text.
                if (caret) restoreSelection(next, caret);
            } else if (event.relatedTarget === null && pressing) {
                // A press that moved the focus to the page itself: the box
                // keeps it, as in the window.
                setTimeout(() => box.focus({ preventScroll: true }), 0);
            }
        });
        box.addEventListener("focus", () => {
            if (tabbing) selectAllFromStart(box);
        });
        box.addEventListener("keydown", (event) => {
            if (event.key !== "Enter" || event.ctrlKey || event.altKey || event.metaKey) return;
            // Enter that ends an input method's composition is the method's.
            if (event.isComposing || event.keyCode === 229) return;
            event.preventDefault();
            commit(index);
            caretToStart(box);
        });
    }

    // About keeps the keys until its OK button closes it; then they go back
    // to the box that had them, its caret where it was. A request over
    // another box moves the keys into that box then, as a left click does,
    // committing the box left: the window's edit menu, which follows there,
    // acts in the box it was asked over.
    let beforeAbout = null;
    let askedOver = null;

    function openAbout(over) {
        if (about.open) return;
        const focused = boxes.includes(document.activeElement) ? document.activeElement : null;
        beforeAbout = focused ? { box: focused, selection: selectionOf(focused) } : null;
        askedOver = boxes.includes(over) && over !== focused ? over : null;
        about.showModal();
    }

    function closeAbout() {
        about.close();
        if (askedOver) {
            const box = askedOver;
            box.focus();
            box.setSelectionRange(box.selectionStart, box.selectionStart);
        } else if (beforeAbout) {
            beforeAbout.box.focus();
            restoreSelection(beforeAbout.box, beforeAbout.selection);
        }
        beforeAbout = null;
        askedOver = null;
    }

    function bindPage() {
        document.addEventListener("keydown", (event) => {
            if (event.key !== "Tab") return;
            tabbing = true;
            setTimeout(() => { tabbing = false; }, 0);
        }, true);
        const beside = (target) => about.contains(target) || chartPlace.contains(target);
        window.addEventListener("pointerdown", (event) => { pressing = !beside(event.target); }, true);
        window.addEventListener("pointerup", () => { pressing = false; }, true);
        window.addEventListener("pointercancel", () => { pressing = false; }, true);
        document.addEventListener("mousedown", (event) => {
            if (beside(event.target)) return;
            const target = event.target;
            if (event.button === 0 && isButton(target)) {
                // Some browsers do not focus a pressed button; the box is
                // committed by the move of the focus, before the click acts.
                if (document.activeElement !== target) target.focus({ preventScroll: true });
                return;
            }
            const pastesIntoBox = event.button === 1 && target instanceof HTMLInputElement && target.type === "text";
            if (event.button === 0 && isFormControl(target)) return;
            if (pastesIntoBox) return;
            // Labels, links, the background, disabled controls, and the right
            // and middle buttons elsewhere: the focus stays where it is.
            event.preventDefault();
        });

        for (const [id, preset] of Object.entries(PRESETS)) {
            document.getElementById(id).addEventListener("click", () => applyPreset(preset));
        }

        form.addEventListener("contextmenu", (event) => {
            event.preventDefault();
            openAbout(event.target);
        });
        document.getElementById("About_UIButton").addEventListener("click", () => openAbout(null));
        document.getElementById("OKButton").addEventListener("click", closeAbout);
        // Only its OK button closes the dialog.
        about.addEventListener("keydown", (event) => {
            if (event.key === "Escape") event.preventDefault();
        });
        about.addEventListener("cancel", (event) => event.preventDefault());

        window.addEventListener("languagechange", readSeparator);
    }

    function start(module) {
        core = bindCore(module);
        boxes = Array.from({ length: core.boxCount() }, (_, index) => document.getElementById(core.boxId(index)));
        boxes.forEach(bindBox);
        bindPage();
        readSeparator();
        tellCore();
        core.startUp();
        showTexts();
        boxes.forEach((box) => { box.readOnly = false; });
        const first = document.getElementById("Temp_K_UIEdit");
        if (document.activeElement === document.body || document.activeElement === null) {
            first.focus();
            selectAllFromStart(first);
        }
        // What the charts (chart.js) ask of the core: the characters of
        // their tick texts, and both charts' plans for the stored state.
        window.Caldrix = { labelCharacters: core.labelCharacters, chartPlans: core.chartPlans };
        document.documentElement.setAttribute("data-ready", "");
        document.dispatchEvent(new CustomEvent("caldrix-ready"));
    }

    // The WebAssembly is compiled as the script runs, so the core may be
    // ready before the factory returns; it says so either way.
    CaldrixCore({
        onRuntimeInitialized() {
            start(this);
        },
    });
})();
