#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Caldrix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the web page's form from the desktop window's Qt Designer forms.

The page shows the same window: every control's object name, text, place,
size, accessible name and description come from the .ui files, so that the
two cannot drift apart. What the .ui files do not hold is given here: the
order of the elements (the Tab order, each control followed by its labels,
which is also the one-column order on a narrow screen) and how HTML marks up
each kind of control.

  form_from_ui.py --main MAIN.ui --about ABOUT.ui --links LINKS.h --hint FORM.cpp
                  --product NAME --version TEXT --copyright TEXT --description TEXT
                  --html OUT.html --css OUT.css
"""

import argparse
import html
import re
import sys
import xml.etree.ElementTree as ET

# The elements in document order. Each row is one line of the narrow layout;
# on a wide screen every element sits at its designed place instead. The
# focusable controls come in the window's Tab order: edit boxes, push
# buttons, then the radio rows (a browser enters a row at its checked button,
# as the window does).
ROWS = [
    ["Temp_K_UIEdit", "Label1"],
    ["Temp_C_UIEdit", "Label2"],
    ["Temp_F_UIEdit", "Label3"],
    ["Power_UIEdit", "Label4"],
    ["Albedo_UIEdit", "Label5", "Label13"],
    ["Dummy_Compute_UIButton"],
    ["TOA_UIButton", "TOA_over_4_UIButton"],
    ["Label10"],
    ["Label7"],
    ["Label11"],
    ["Panel1"],
    ["Label12"],
    ["Label8"],
    ["TOA_UILabel", "Label23"],
    ["Label16"],
    ["Label6"],
]
# Inside the Change/Compute panel: its headings, then each row's label
# before its radio buttons.
PANEL_ORDER = ["Label14", "Label22", "Label15", "Label17", "Label18",
               "Label19", "Panel2", "Label20", "Panel3", "Label21", "Panel4"]
# Only on a wide screen: the arrow between the inputs and the temperatures.
WIDE_ONLY = {"Label13"}
# Bold headings of the panel.
HEADINGS = {"Label14", "Label22"}


class Widget:
    def __init__(self, element):
        self.cls = element.get("class")
        self.name = element.get("name")
        self.props = {}
        for prop in element.findall("property"):
            value = list(prop)[0] if len(prop) else None
            if value is None:
                continue
            if value.tag == "rect":
                self.props[prop.get("name")] = tuple(int(value.find(k).text) for k in ("x", "y", "width", "height"))
            else:
                self.props[prop.get("name")] = value.text or ""
        self.children = [Widget(child) for child in element.findall("widget")]

    def prop(self, name, default=""):
        return self.props.get(name, default)

    def all(self):
        yield self
        for child in self.children:
            yield from child.all()


def read_form(path):
    return Widget(ET.parse(path).getroot().find("widget"))


def one_match(pattern, path):
    with open(path, encoding="utf-8") as source:
        found = re.findall(pattern, source.read())
    if len(found) != 1:
        sys.exit(f"form_from_ui: {path}: expected one match of {pattern}, found {len(found)}")
    return found[0]


def esc(text):
    return html.escape(text, quote=True)


class Page:
    def __init__(self, form, args):
        self.widgets = {w.name: w for w in form.all()}
        self.args = args
        self.url = one_match(r'DATA_SOURCE_URL\{\s*"([^"]+)"\}', args.links)
        self.hint = one_match(r'LINK_HINT = QStringLiteral\("([^"]+)"\)', args.hint)
        self.descriptions = []
        self.placed = set()

    def described(self, w):
        description = w.prop("accessibleDescription")
        if not description:
            return ""
        self.descriptions.append(f'<span id="{w.name}_Description">{esc(description)}</span>')
        return f' aria-describedby="{w.name}_Description"'

    def element(self, name):
        w = self.widgets[name]
        self.placed.add(name)
        label = f' aria-label="{esc(w.prop("accessibleName"))}"' if w.prop("accessibleName") else ""
        classes = ["wide-only"] if name in WIDE_ONLY else []
        if name in HEADINGS:
            classes.append("heading")
        cls = f' class="{" ".join(classes)}"' if classes else ""
        if w.cls == "SingleLineEdit":
            return (f'<input type="text" id="{name}"{label}{self.described(w)} value="{esc(w.prop("text"))}"'
                    f' readonly autocomplete="off" autocorrect="off" autocapitalize="off" spellcheck="false">')
        if w.cls == "QPushButton":
            return f'<button type="button" id="{name}"{label}{self.described(w)}>{esc(w.prop("text"))}</button>'
        if w.cls == "QRadioButton":
            checked = " checked" if w.prop("checked") == "true" else ""
            disabled = " disabled" if w.prop("enabled") == "false" else ""
            return (f'<input type="radio" id="{name}" name="{self.parent_of(name)}"{label}'
                    f'{self.described(w)}{checked}{disabled}>')
        if w.cls == "LinkLabel":
            return (f'<a id="{name}" href="{esc(self.url)}" target="_blank" rel="noopener noreferrer"'
                    f' title="{esc(self.hint)}" tabindex="-1">{esc(w.prop("text"))}</a>')
        if w.cls == "QLabel":
            hidden = ' aria-hidden="true"' if name in WIDE_ONLY else ""
            return f'<span id="{name}"{cls}{hidden}>{esc(w.prop("text"))}</span>'
        if w.cls == "QFrame" and name == "Panel1":
            inner = "\n".join("  " + self.element(child) for child in PANEL_ORDER)
            return f'<div id="{name}" role="group"{label}>\n{inner}\n</div>'
        if w.cls == "QFrame":
            radios = "".join(self.element(child.name) for child in w.children)
            return f'<div id="{name}" role="radiogroup"{label}>{radios}</div>'
        sys.exit(f"form_from_ui: no markup for {w.cls} {name}")

    def parent_of(self, name):
        for w in self.widgets.values():
            if any(child.name == name for child in w.children):
                return w.name
        return ""

    def form(self):
        rows = []
        for row in ROWS:
            rows.append('<div class="row">' + "".join(self.element(name) for name in row) + "</div>")
        missing = set(self.widgets) - self.placed - {"TForm1"}
        if missing:
            sys.exit(f"form_from_ui: controls with no place on the page: {sorted(missing)}")
        return "\n".join(rows)


# The About dialog's panel has the same object name as the main window's; on
# the page it has an id of its own.
ABOUT_IDS = {"Panel1": "AboutPanel1"}


# The page's margins and the form's border around the designed form: the
# narrowest window that shows the form at its designed size.
PAGE_FRAME_WIDTH = 2 * 8 + 2 * 1


def place(w, ids=None):
    name = (ids or {}).get(w.name, w.name)
    x, y, width, height = w.prop("geometry")
    # Labels size themselves to their text, as the window's do.
    if w.cls in ("QLabel", "LinkLabel") and w.prop("wordWrap") != "true":
        return f"#{name} {{ left: {x}px; top: {y}px; }}"
    return f"#{name} {{ left: {x}px; top: {y}px; width: {width}px; height: {height}px; }}"


def css_rules(form, about):
    """Each element's designed place, relative to its parent.

    The form's own controls sit at their places only where the window is
    wide enough for the whole form; on a narrower one they flow in one
    column (page.css), and only the panels keep their inner layout."""
    _, _, form_width, form_height = form.prop("geometry")
    wide = [f"#TForm1 {{ display: block; position: relative; box-sizing: content-box;"
            f" width: {form_width}px; height: {form_height}px; padding: 0; font-size: 1rem; }}",
            ".row { display: contents; }",
            "#TForm1 .row > * { position: absolute; margin: 0; white-space: pre; }",
            # The designed face and size, not the larger ones of one column.
            "#TForm1 .row > input, #TForm1 .row > button { min-height: 0; padding: 1px 2px; font-size: inherit; }",
            ".wide-only { display: inline; }"]
    always = []
    for w in form.children:
        wide.append(place(w))
        if w.children:
            _, _, width, height = w.prop("geometry")
            always.append(f"#{w.name} {{ width: {width}px; height: {height}px; }}")
            for inner in w.all():
                if inner is not w:
                    always.append(place(inner))
    _, _, width, height = about.prop("geometry")
    always.append(f"#TAboutBox_Client {{ width: {width}px; height: {height}px; }}")
    always += [place(w, ABOUT_IDS) for w in about.all() if w is not about]
    wide_block = "\n".join("  " + rule for rule in wide)
    return (f"@media (min-width: {form_width + PAGE_FRAME_WIDTH}px) {{\n{wide_block}\n}}\n"
            + "\n".join(always) + "\n")


def about_html(about, args):
    w = {x.name: x for x in about.all()}
    texts = {
        "ProductName": args.product,
        "Version": args.version,
        "Copyright": args.copyright,
        "Comments": args.description,
    }
    lines = [f'<dialog id="TAboutBox" aria-labelledby="TAboutBox_Title">',
             f'<h2 id="TAboutBox_Title">{esc(about.prop("windowTitle"))}</h2>',
             '<div id="TAboutBox_Client">',
             f'<div id="{ABOUT_IDS["Panel1"]}">',
             f'<img id="ProgramIcon" src="icon.svg" loading="lazy"'
             f' alt="{esc(w["ProgramIcon"].prop("accessibleName"))}">']
    lines += [f'<p id="{name}">{esc(text)}</p>' for name, text in texts.items()]
    ok = w["OKButton"]
    lines += ["</div>",
              f'<button type="button" id="OKButton" aria-describedby="OKButton_Description">'
              f'{esc(ok.prop("text"))}</button>',
              f'<span id="OKButton_Description" hidden>{esc(ok.prop("accessibleDescription"))}</span>',
              "</div>",
              "</dialog>"]
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser()
    for option in ("main", "about", "links", "hint", "product", "version", "copyright", "description",
                   "template", "html", "css"):
        parser.add_argument("--" + option, required=True)
    args = parser.parse_args()
    form = read_form(args.main)
    about = read_form(args.about)
    page = Page(form, args)
    form_html = page.form()
    descriptions = "<div hidden>\n" + "\n".join(page.descriptions) + "\n</div>"
    with open(args.template, encoding="utf-8") as template:
        text = template.read()
    replacements = {
        "@TITLE@": esc(form.prop("windowTitle")),
        "@FORM@": form_html,
        "@DESCRIPTIONS@": descriptions,
        "@ABOUT@": about_html(about, args),
    }
    for key, value in replacements.items():
        if key not in text:
            sys.exit(f"form_from_ui: {args.template} has no {key}")
        text = text.replace(key, value)
    with open(args.html, "w", encoding="utf-8") as out:
        out.write(text)
    # The About dialog's panel is named Panel1 in its own form too; on the
    # page its id is AboutPanel1.
    css = css_rules(form, about).replace("#Panel1 { left: 8px", "#AboutPanel1 { left: 8px")
    with open(args.css, "w", encoding="utf-8") as out:
        out.write(css)


if __name__ == "__main__":
    main()
