#!/usr/bin/env python3
"""Writes parallel English and Turkish texts that come as no catalogue as a gettext catalogue
(.po), so that `dictbuild ceiling --extra` reads them as messages:

  parallel-catalogue.py help EN_DIR TR_DIR OUT.po         LibreOffice's help pages (HTML),
      each heading and paragraph by its file and id (par_id..., hd_id...)
  parallel-catalogue.py help-index EN_DIR TR_DIR OUT.po   the help's index keywords
      (bookmarks.js), the keywords of a bookmark joined
  parallel-catalogue.py cldr-units EN.xml TR.xml OUT.po   CLDR's long unit names by unit type

Only for measuring what the texts hold: the glossary reads catalogues alone.
"""
import html
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

PARAGRAPH = re.compile(r'<(p|h[1-6])\s+id="((?:par|hd)_id[^"]*)"[^>]*>(.*?)</\1>', re.S)
TAG = re.compile(r'<[^>]+>')
BOOKMARK = re.compile(r'\{url:"[^/]+/([^"?]+)[^"#]*#([^"]+)", app:"[^"]*", text:"((?:[^"\\]|\\.)*)"\}')


def plain(markup):
    return " ".join(html.unescape(TAG.sub(" ", markup)).split())


def help_paragraphs(folder):
    """(file relative to folder, id) -> text, the first of an id in a file."""
    paragraphs = {}
    for root, _, files in os.walk(folder):
        for name in files:
            if not name.endswith(".html"):
                continue
            path = os.path.join(root, name)
            relative = os.path.relpath(path, folder)
            with open(path, encoding="utf-8") as page:
                for _, ident, markup in PARAGRAPH.findall(page.read()):
                    paragraphs.setdefault((relative, ident), plain(markup))
    return paragraphs


def help_index(folder):
    """(file, bookmark) -> its keywords joined by "; "."""
    keywords = {}
    with open(os.path.join(folder, "bookmarks.js"), encoding="utf-8") as script:
        for page, bookmark, text in BOOKMARK.findall(script.read()):
            keywords.setdefault((page, bookmark), []).append(html.unescape(text.replace('\\"', '"')))
    return {key: "; ".join(texts) for key, texts in keywords.items()}


def cldr_units(path):
    """unit type -> its long display name and plural patterns without their number."""
    names = {}
    tree = ElementTree.parse(path)
    for length in tree.getroot().iter("unitLength"):
        if length.get("type") != "long":
            continue
        for unit in length.iter("unit"):
            texts = []
            for child in unit:
                if child.get("case") or child.get("alt") or child.text is None:
                    continue
                if child.tag in ("displayName", "unitPattern"):
                    texts.append(" ".join(child.text.replace("{0}", " ").split()))
            names[unit.get("type")] = "; ".join(texts)
    return names


def po_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def write_po(path, english, turkish):
    pairs = 0
    with open(path, "w", encoding="utf-8") as out:
        out.write('msgid ""\nmsgstr "Content-Type: text/plain; charset=UTF-8\\n"\n\n')
        for key in sorted(english):
            source, target = english[key], turkish.get(key, "")
            if not source:
                continue
            # A text left in English is no translation; its English still counts.
            if target == source:
                target = ""
            out.write("msgid %s\nmsgstr %s\n\n" % (po_string(source), po_string(target)))
            pairs += 1 if target else 0
    print("%s: %d translated of %d English texts" % (path, pairs, len(english)))


def main():
    if len(sys.argv) != 5 or sys.argv[1] not in ("help", "help-index", "cldr-units"):
        sys.exit(__doc__)
    kind, english, turkish, out = sys.argv[1:]
    read = {"help": help_paragraphs, "help-index": help_index, "cldr-units": cldr_units}[kind]
    write_po(out, read(english), read(turkish))


if __name__ == "__main__":
    main()
