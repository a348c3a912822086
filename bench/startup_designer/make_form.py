#!/usr/bin/env python3
"""Writes the demo's window as a Qt Designer form and its Chinese translation.

Usage: make_form.py app/Unit1.dfm data/简体中文.lg OUT_DIR

A Qt programmer would draw the demo's window in Designer: the same controls
at the same places, with the same English texts, translated through a .ts
file. This writes that form (form1.ui, class Form1, compiled by uic) and
form1_zh_CN.ts (the Chinese texts of the language file for the same
components, compiled to a .qm by lrelease at build time), so the start-up
benchmark can time what Qt's own tools give. Run it again when the demo's
form changes; the outputs are kept in the repository.
"""
import pathlib
import re
import sys
from xml.sax.saxutils import escape


class Obj:
    def __init__(self, name, cls):
        self.name, self.cls, self.props, self.children = name, cls, {}, []


def unquote(value):
    """A Delphi string literal ('it''s' and #nnn parts) as text."""
    out, i = "", 0
    while i < len(value):
        if value[i] == "'":
            j = i + 1
            while True:
                k = value.index("'", j)
                if k + 1 < len(value) and value[k + 1] == "'":
                    out += value[j:k] + "'"
                    j = k + 2
                    continue
                out += value[j:k]
                i = k + 1
                break
        elif value[i] == "#":
            m = re.match(r"#(\d+)", value[i:])
            out += chr(int(m.group(1)))
            i += len(m.group(0))
        else:
            i += 1
    return out


def parse(lines):
    root, stack, i = None, [], 0
    while i < len(lines):
        line = lines[i].strip()
        i += 1
        m = re.match(r"object (\w+): (\w+)", line)
        if m:
            obj = Obj(m.group(1), m.group(2))
            if stack:
                stack[-1].children.append(obj)
            else:
                root = obj
            stack.append(obj)
        elif line == "end":
            stack.pop()
        elif " = " in line:
            key, value = line.split(" = ", 1)
            if value == "(":
                items = []
                while not lines[i].strip().endswith(")"):
                    items.append(unquote(lines[i].strip()))
                    i += 1
                items.append(unquote(lines[i].strip()[:-1]))
                i += 1
                stack[-1].props[key] = items
            elif value == "<":
                items = []
                while lines[i].strip() != "end>":
                    m2 = re.match(r"Text = (.*)", lines[i].strip())
                    if m2:
                        items.append(unquote(m2.group(1)))
                    i += 1
                i += 1
                stack[-1].props[key] = items
            else:
                stack[-1].props[key] = unquote(value) if value.startswith(("'", "#")) else value
    return root


class Writer:
    def __init__(self, translations):
        self.out, self.messages, self.tr = [], [], translations

    def text(self, source, key):
        """A translatable string; its Chinese text is the language file's key."""
        if key in self.tr and self.tr[key]:
            self.messages.append((source, self.tr[key]))
        return f"<string>{escape(source)}</string>"

    def prop(self, name, inner):
        self.out.append(f'<property name="{name}">{inner}</property>')

    def geometry(self, o):
        p = o.props
        self.prop("geometry", f"<rect><x>{p.get('Left', 0)}</x><y>{p.get('Top', 0)}</y>"
                              f"<width>{p.get('Width', 100)}</width><height>{p.get('Height', 25)}</height></rect>")

    def items(self, o, source_key, lg_key):
        for index, item in enumerate(o.props.get(source_key, [])):
            self.out.append(f'<item><property name="text">{self.text(item, f"{o.name}.{lg_key}[{index}]")}</property></item>')

    def widget(self, o):
        p, n = o.props, o.name
        caption = lambda: self.prop("text", self.text(p.get("Caption", n), f"{n}.Caption"))
        simple = {"TLabel": "QLabel", "TCheckBox": "QCheckBox", "TRadioButton": "QRadioButton",
                  "TBitBtn": "QPushButton", "TButton": "QPushButton", "TSpeedButton": "QToolButton"}
        if o.cls in simple:
            self.out.append(f'<widget class="{simple[o.cls]}" name="{n}">')
            self.geometry(o)
            caption()
        elif o.cls == "TStaticText":
            self.out.append(f'<widget class="QLabel" name="{n}">')
            self.geometry(o)
            self.prop("frameShape", "<enum>QFrame::Panel</enum>")
            self.prop("frameShadow", "<enum>QFrame::Sunken</enum>")
            caption()
        elif o.cls == "TPanel":
            self.out.append(f'<widget class="QLabel" name="{n}">')
            self.geometry(o)
            self.prop("frameShape", "<enum>QFrame::Panel</enum>")
            self.prop("frameShadow", "<enum>QFrame::Raised</enum>")
            self.prop("alignment", "<set>Qt::AlignCenter</set>")
            caption()
        elif o.cls in ("TMemo", "TRichEdit"):
            cls = "QPlainTextEdit" if o.cls == "TMemo" else "QTextEdit"
            self.out.append(f'<widget class="{cls}" name="{n}">')
            self.geometry(o)
            lines = p.get("Lines.Strings", [n])
            self.prop("plainText", self.text("\n".join(lines), f"{n}.Lines.String[0]"))
        elif o.cls == "TEdit":
            self.out.append(f'<widget class="QLineEdit" name="{n}">')
            self.geometry(o)
            self.prop("text", self.text(p.get("Text", n), f"{n}.Text"))
        elif o.cls in ("TListBox", "TCheckListBox"):
            self.out.append(f'<widget class="QListWidget" name="{n}">')
            self.geometry(o)
            self.items(o, "Items.Strings", "Items.Strings")
        elif o.cls == "TComboBox":
            self.out.append(f'<widget class="QComboBox" name="{n}">')
            self.geometry(o)
            self.prop("editable", "<bool>true</bool>")
            self.prop("currentText", self.text(p.get("Text", n), f"{n}.Text"))
            self.items(o, "Items.Strings", "Items.Strings")
        elif o.cls in ("TGroupBox", "TRadioGroup"):
            self.out.append(f'<widget class="QGroupBox" name="{n}">')
            self.geometry(o)
            self.prop("title", self.text(p.get("Caption", n), f"{n}.Caption"))
            for index, item in enumerate(p.get("Items.Strings", [])):
                self.out.append(f'<widget class="QRadioButton" name="{n}_{index}">')
                self.prop("geometry", f"<rect><x>8</x><y>{18 + 22 * index}</y><width>130</width><height>20</height></rect>")
                self.prop("text", self.text(item, f"{n}.Items.Strings[{index}]"))
                self.out.append("</widget>")
        elif o.cls == "TValueListEditor":
            self.out.append(f'<widget class="QTableWidget" name="{n}">')
            self.geometry(o)
            for index, title in enumerate(("Key", "Value")):
                self.out.append(f'<column><property name="text">{self.text(title, f"{n}.TitleCaptions.Strings[{index}]")}</property></column>')
            rows = p.get("Strings.Strings", [])
            for index in range(len(rows)):
                self.out.append('<row/>')
            for r, row in enumerate(rows):
                for c, cell in enumerate(row.split("=", 1)):
                    self.out.append(f'<item row="{r}" column="{c}"><property name="text">{self.text(cell, f"{n}.Strings.Strings[{r}]")}</property></item>')
        elif o.cls == "TLabeledEdit":
            self.out.append(f'<widget class="QLabel" name="{n}Label">')
            x, y = int(p.get("Left", 0)), int(p.get("Top", 0))
            self.prop("geometry", f"<rect><x>{x}</x><y>{y - 16}</y><width>{p.get('EditLabel.Width', 150)}</width><height>13</height></rect>")
            self.prop("text", self.text(p.get("EditLabel.Caption", n), f"{n}.EditLabel.Caption"))
            self.out.append("</widget>")
            self.out.append(f'<widget class="QLineEdit" name="{n}">')
            self.geometry(o)
            self.prop("text", self.text(p.get("Text", n), f"{n}.Text"))
        elif o.cls in ("TTabControl", "TTabSet", "TTabbedNotebook"):
            self.out.append(f'<widget class="QTabWidget" name="{n}">')
            self.geometry(o)
            key = "Pages.Strings" if o.cls == "TTabbedNotebook" else "Tabs.Strings"
            for index, tab in enumerate(p.get(key, [])):
                self.out.append(f'<widget class="QWidget" name="{n}_{index}">')
                self.out.append(f'<attribute name="title">{self.text(tab, f"{n}.{key}[{index}]")}</attribute>')
                self.out.append("</widget>")
        elif o.cls == "THeader":
            self.out.append(f'<widget class="QTreeWidget" name="{n}">')
            self.geometry(o)
            for index, section in enumerate(p.get("Sections.Strings", [])):
                self.out.append(f'<column><property name="text">{self.text(section, f"{n}.Sections.Strings[{index}]")}</property></column>')
        elif o.cls == "TPageControl":
            self.out.append(f'<widget class="QTabWidget" name="{n}">')
            self.geometry(o)
            for sheet in o.children:
                self.out.append(f'<widget class="QWidget" name="{sheet.name}">')
                self.out.append(f'<attribute name="title">{self.text(sheet.props.get("Caption", sheet.name), f"{sheet.name}.Caption")}</attribute>')
                for child in sheet.children:
                    self.widget(child)
                self.out.append("</widget>")
            self.out.append("</widget>")
            return
        else:
            return  # not a control (menus, dialogs, language components)
        if o.cls == "TGroupBox":
            for child in o.children:
                self.widget(child)
        self.out.append("</widget>")

    def menu(self, item, actions):
        if item.props.get("Caption") == "-":
            self.out.append('<addaction name="separator"/>')
            return
        if item.children:
            self.out.append(f'<widget class="QMenu" name="{item.name}">')
            self.prop("title", self.text(item.props.get("Caption", item.name), f"{item.name}.Caption"))
            for child in item.children:
                self.menu(child, actions)
            self.out.append("</widget>")
            actions.append(("menu", item.name))
        else:
            actions.append(("action", item))
            self.out.append(f'<addaction name="{item.name}"/>')


def find(o, cls):
    return [c for c in o.children if c.cls == cls]


def main():
    dfm, lg, out_dir = sys.argv[1:4]
    root = parse(pathlib.Path(dfm).read_text(encoding="utf-8").splitlines())
    translations, section = {}, None
    for line in pathlib.Path(lg).read_text(encoding="utf-8").splitlines():
        if line.startswith("["):
            section = line.strip("[]")
        elif section == root.name and "=" in line:
            key, value = line.split("=", 1)
            translations.setdefault(key, value)
    w = Writer(translations)
    w.out.append('<?xml version="1.0" encoding="UTF-8"?>\n<ui version="4.0">\n<class>Form1</class>')
    w.out.append('<widget class="QMainWindow" name="Form1">')
    p = root.props
    # The client area holds the tool bar and status bar, as the main window's
    # does; the menu bar sits above it. The central widget starts below the
    # tool bar, so the controls move up by its height.
    menu_height = 24 if find(root, "TMainMenu") else 0
    tool_height = sum(int(bar.props.get("Height", 0)) for bar in find(root, "TToolBar"))
    w.prop("geometry", f"<rect><x>{p['Left']}</x><y>{p['Top']}</y><width>{p['ClientWidth']}</width>"
                       f"<height>{int(p['ClientHeight']) + menu_height}</height></rect>")
    w.prop("windowTitle", w.text(p.get("Caption", root.name), f"{root.name}.Caption"))
    w.out.append('<widget class="QWidget" name="centralwidget">')
    for child in root.children:
        if child.cls not in ("TToolBar", "TStatusBar", "TMainMenu", "TPopupMenu"):
            if "Top" in child.props:
                child.props["Top"] = str(int(child.props["Top"]) - tool_height)
            w.widget(child)
    w.out.append("</widget>")
    actions = []
    for bar in find(root, "TMainMenu"):
        w.out.append('<widget class="QMenuBar" name="menubar">')
        for item in bar.children:
            w.menu(item, actions)
        for kind, name in actions:
            if kind == "menu" and name in [i.name for i in bar.children]:
                w.out.append(f'<addaction name="{name}"/>')
        w.out.append("</widget>")
    for bar in find(root, "TToolBar"):
        w.out.append(f'<widget class="QToolBar" name="{bar.name}">')
        w.prop("windowTitle", w.text(bar.props.get("Caption", bar.name), f"{bar.name}.Caption"))
        w.prop("toolButtonStyle", "<enum>Qt::ToolButtonTextOnly</enum>")
        w.out.append('<attribute name="toolBarArea"><enum>TopToolBarArea</enum></attribute>')
        w.out.append('<attribute name="toolBarBreak"><bool>false</bool></attribute>')
        for button in bar.children:
            actions.append(("action", button))
            w.out.append(f'<addaction name="{button.name}"/>')
        w.out.append("</widget>")
    for bar in find(root, "TStatusBar"):
        # Designer puts no widgets on a status bar: the program adds a label
        # per panel (see bench_startup.cpp); their texts are translated here.
        w.out.append(f'<widget class="QStatusBar" name="{bar.name}"/>')
        for index, panel in enumerate(bar.props.get("Panels", [])):
            w.text(panel, f"{bar.name}.Panels.Panels[{index}].Text")
    for menu in find(root, "TPopupMenu"):
        for item in menu.children:
            actions.append(("action", item))
    for kind, item in actions:
        if kind != "action":
            continue
        w.out.append(f'<action name="{item.name}">')
        w.prop("text", w.text(item.props.get("Caption", item.name), f"{item.name}.Caption"))
        w.out.append("</action>")
    w.out.append("</widget>\n<resources/>\n<connections/>\n</ui>")
    out = pathlib.Path(out_dir)
    (out / "form1.ui").write_text("\n".join(w.out) + "\n", encoding="utf-8")
    ts = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>", '<TS version="2.1" language="zh_CN">',
          "<context>", "<name>Form1</name>"]
    seen = set()
    for source, translation in w.messages:
        if source in seen:
            continue
        seen.add(source)
        ts.append(f"<message><source>{escape(source)}</source><translation>{escape(translation)}</translation></message>")
    ts += ["</context>", "</TS>"]
    (out / "form1_zh_CN.ts").write_text("\n".join(ts) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
