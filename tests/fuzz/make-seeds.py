#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz targets, tests/fuzz/seeds/<target>/, from the project's
own sample data: the demo banner sets, the demo picture names, words handed over, scan texts,
translation catalogues, a few TSV lines and the dict.db
that dictbuild makes of them, dictd files in the FreeDict form. Deterministic: the same bytes
every run. The seeds are kept in the repository; run this again when a format changes.

    python3 tests/fuzz/make-seeds.py DICTBUILD

DICTBUILD: the native dictbuild program (build/native/tools/dictbuild/dictbuild).
"""
import gzip
import os
import shutil
import sqlite3
import struct
import subprocess
import sys
import tempfile
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SEEDS = os.path.join(ROOT, "tests", "fuzz", "seeds")

# Entries in the FreeDict form: index word and text. Together they are the text of SAMPLE_DATA
# in dictdIndex_fuzz.cpp, which reads these indexes against it.
FREEDICT_ENTRIES = [
    ("00databaseinfo", "00-database-info\nA few entries in the FreeDict form.\n"),
    ("a la carte", "a la carte /ˌala kˈɑːt/\n1. alâkart, yemek listesine göre.\n"),
    ("book", "book /bˈʊk/\n1. kitap\n2. cilt, fasıl, bap\n"),
    ("computer", "computer /kəmpjˈuːtə/\n1. kömpüter, hesap eden kimse\n"),
    ("router", "router /ɹˈuːtə/\n1. freze.\n"),
    ("kitap", "kitap /kitˈap/\nbook\n"),
    ("bilgisayar", "bilgisayar\ncomputer\n"),
]
FREEDICT_SAMPLE = "".join(text for _, text in FREEDICT_ENTRIES).encode("utf-8")

EN2TR_TSV = (
    "computer\tbilgisayar\\n2. hesap makinesi\n"
    "book\tkitap\\n2. cilt, fasıl\n"
    "router\työnlendirici\n"
    "o'clock\tsaat\n"
    "  spaced \tboşluklu\\tsekme \\\\ ters bölü\n"
)
TR2EN_TSV = "bilgisayar\tcomputer\nkitap\tbook\nsaat\to'clock\nhiç\tnothing\n"


def write(target, name, data):
    folder = os.path.join(SEEDS, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def banner_seeds(work):
    for name, extra in (("demo", []), ("demo-update", ["--update"])):
        out = os.path.join(work, name)
        subprocess.run([os.path.join(ROOT, "scripts", "make-demo-banners.sh"), out] + extra,
                       check=True, stdout=subprocess.DEVNULL)
        with open(os.path.join(out, "banner.dat"), "rb") as f:
            write("bannerDefinitions", name + "-banner.dat", f.read())
    write("bannerDefinitions", "odd-lines.dat",
          b"\n  # comment\n\t2006-5-1 trailing\r\n"
          b"a.gif http://x/ 500 extra\n"
          b"b.jpg http://x/\n"
          b"..\\c.gif http://x/ -1\n"
          b"d.gif\thttp://x/\t+2147483647\n"
          b"e.gif http://x/ 2147483648\n"
          b"f.gif http://x/ 7\x1a after the end\n")


def image_name_seeds():
    # Headword and folder entry, as the demo picture folder pairs them; flag byte first.
    pairs = [
        (0, "transistor", "transistor.gif"),
        (0, "circuit", "circuit.jpeg"),
        (0, "condenser", "condenser_capacitor.jpg.LINK"),
        (0, "cogwheel", "cogwheel_gear.jpg.LINK"),
        (0, "gear", "gears.jpg"),
        (0, "lever", "lever.bmp"),
        (1, "pulley", "pulley.gif"),
        (0, "kitap1.gif", "CON.gif"),
    ]
    for i, (flag, headword, found) in enumerate(pairs):
        data = bytes([flag]) + headword.encode("cp1254") + b"\0" + found.encode("cp1254")
        write("imageNames", "%02d-%s" % (i, headword), data)


def command_text_seeds():
    texts = [(0, b"ENcomputer\0"), (0, b"TRkitap"), (0, b"ENa"), (0, b"EN" + b"w" * 40),
             (1, b"ENcomputer\0"), (0, b"")]
    for i, (flag, text) in enumerate(texts):
        write("commandText", "%02d" % i, bytes([flag]) + text)


def handed_over_word_seeds():
    # First byte: 1 Turkish, 0 English; then the word in code page 1254.
    words = [(1, "dirençlerin"), (1, "gerilimin"), (1, "çocuğun"), (1, "ölçüyoruz"),
             (1, "yazılımın"), (1, "kablolarından"), (1, "DİRENÇLERİN"), (1, "diren?lerin"),
             (1, "a"), (1, ""), (0, "transistors"), (0, "measuring")]
    for i, (flag, word) in enumerate(words):
        write("handedOverWord", "%02d" % i, bytes([flag]) + word.encode("cp1254"))


def scan_text_seeds():
    # A direction byte (1 Turkish), the scan text counted, then the names, one per line.
    cases = [(0, "ab", ["AB", "a b", "cab", "tABle", "abc"]),
             (1, "ılık", ["ILIK", "ilik", "ılık", "kabak"]),
             (0, "C++", ["C--", "C 1", "c.-", "Cab"]),
             (1, "i", ["İzmir", "ırmak", ""]),
             (0, "", ["x", ""]),
             (0, "abcd", ["abc"]),
             # Patterns: the same texts are also matched whole, "*" and "?" as wildcards.
             (0, "trans*or", ["transistor", "transistors", "translator", "TRANS-OR", "tran"]),
             (1, "?l?k", ["ILIK", "ilik", "ılık", "kılık", "lk"]),
             (0, "*a*b*?", ["ab", "abc", "xaybz", "", "***"]),
             (0, "abc*or", ["abcxr", "abcor", "ABC-OR", "abcr", "xabcor"])]
    for i, (flag, text, names) in enumerate(cases):
        data = bytes([flag]) + counted(text.encode("cp1254")) + "\n".join(names).encode("cp1254")
        write("scanText", "%02d" % i, data)


def mo_catalogue(messages):
    """A gettext .mo catalogue in the layout msgfmt writes: header, two tables, the strings."""
    count = len(messages)
    originals, translations = 28, 28 + 8 * count
    base = translations + 8 * count
    strings, original_table, translation_table = b"", b"", b""
    for original, _ in messages:
        original_table += struct.pack("<II", len(original), base + len(strings))
        strings += original + b"\0"
    for _, translation in messages:
        translation_table += struct.pack("<II", len(translation), base + len(strings))
        strings += translation + b"\0"
    header = struct.pack("<IIIIIII", 0x950412DE, 0, count, originals, translations, 0, 0)
    return header + original_table + translation_table + strings


def catalogue_seeds():
    messages = [(b"", b"Content-Type: text/plain; charset=UTF-8\n"),
                (b"~Resistor", "~Direnç".encode("utf-8")),
                (b"menu\x04Open", "Aç".encode("utf-8")),
                (b"Layer\0Layers", b"Katman\0Katmanlar"),
                (b"Computers", b"Bilgisayarlar")]
    write("catalogue", "kicad.mo", mo_catalogue(messages))
    write("catalogue", "librecad.po", (
        'msgid ""\nmsgstr "Content-Type: text/plain; charset=UTF-8\\n"\n\n'
        'msgctxt "QObject|"\nmsgid "&Arc"\nmsgstr "&Yay"\n\n'
        'msgid "%n layer(s)"\nmsgid_plural "%n layers"\nmsgstr[0] "%n katman"\n"lar"\n\n'
        '#~ msgid "Old"\n#~ msgstr "Eski"\n'
        'msgid "Tab\\t\\"q\\" \\101"\nmsgstr "İz Genişliği..."\n').encode("utf-8"))


def counted(data):
    return struct.pack("<H", len(data)) + data


def entry_seeds(work, dictbuild):
    en2tr = os.path.join(work, "en2tr.tsv")
    tr2en = os.path.join(work, "tr2en.tsv")
    with open(en2tr, "w", encoding="utf-8") as f:
        f.write(EN2TR_TSV)
    with open(tr2en, "w", encoding="utf-8") as f:
        f.write(TR2EN_TSV)
    db_path = os.path.join(work, "dict.db")
    subprocess.run([dictbuild, "tsv", en2tr, tr2en, db_path], check=True,
                   stdout=subprocess.DEVNULL)
    db = sqlite3.connect(db_path)
    db.text_factory = bytes  # names are code page 1254
    english = {}
    for i, (name, desc) in enumerate(db.execute("SELECT name, desc FROM en2tr ORDER BY id")):
        english[name.decode("cp1254")] = desc
        # Flags 0: an English entry, headword as text, entry text as blob.
        write("entryDocument", "en2tr-%d" % i,
              b"\0" + counted(name) + counted(desc) + counted(b""))
    translations = dict(line.split("\t") for line in TR2EN_TSV.splitlines())
    for i, (name, desc) in enumerate(db.execute("SELECT name, desc FROM tr2en ORDER BY id")):
        # Flags 3: a Turkish entry with the English entry of its translation.
        english_desc = english.get(translations.get(name.decode("cp1254"), ""), b"")
        write("entryDocument", "tr2en-%d" % i,
              b"\x03" + counted(name) + counted(desc) + counted(english_desc))
    db.close()
    # Stored texts longer than the program holds, as text and as NULL.
    write("entryDocument", "long-text", b"\x10" + counted(b"long") + counted(bytes(range(256)) * 24)
          + counted(b""))
    write("entryDocument", "null-name", b"\x08" + counted(b"") + counted(b"\x01") + counted(b""))


def dictd_number(value):
    digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"
    text = ""
    while True:
        text = digits[value % 64] + text
        value //= 64
        if value == 0:
            return text


def dictd_index(entries):
    return "".join("%s\t%s\t%s\n" % (word, dictd_number(offset), dictd_number(length))
                   for word, offset, length in entries).encode("utf-8")


def sample_entries():
    entries = []
    offset = 0
    for word, text in FREEDICT_ENTRIES:
        length = len(text.encode("utf-8"))
        entries.append((word, offset, length))
        offset += length
    return entries


def dictzip(data, chunk_length):
    """gzip with dictzip's random-access extra field: the data deflated in chunks of
    chunk_length bytes, each ending on a full flush, their compressed sizes listed."""
    compressor = zlib.compressobj(9, zlib.DEFLATED, -15)
    body = b""
    sizes = []
    for start in range(0, len(data), chunk_length):
        chunk = data[start:start + chunk_length]
        last = start + chunk_length >= len(data)
        flush = zlib.Z_FINISH if last else zlib.Z_FULL_FLUSH
        piece = compressor.compress(chunk) + compressor.flush(flush)
        sizes.append(len(piece))
        body += piece
    field = struct.pack("<HHH", 1, chunk_length, len(sizes))
    field += b"".join(struct.pack("<H", size) for size in sizes)
    extra = b"RA" + struct.pack("<H", len(field)) + field
    header = b"\x1f\x8b\x08\x04" + b"\0\0\0\0" + b"\x02\x03" + struct.pack("<H", len(extra)) + extra
    return header + body + struct.pack("<II", zlib.crc32(data), len(data) & 0xFFFFFFFF)


def dictd_seeds():
    entries = sample_entries()
    write("dictdIndex", "sample.index", dictd_index(entries))
    write("dictdIndex", "sample-reversed.index", dictd_index(list(reversed(entries))))
    write("dictdIndex", "fourth-field.index",
          b"".join(line + b"\torig" + b"\n" for line in dictd_index(entries).split(b"\n")[:-1]))
    write("dictdIndex", "outside.index", b"book\tA\t////\n")
    write("dictzip", "sample.dict.dz", dictzip(FREEDICT_SAMPLE, 64))
    one_entry = "computer /kəmpjˈuːtə/\n1. kömpüter\n2. elektronik beyin\n".encode("utf-8")
    write("dictzip", "one-entry.dict.dz", dictzip(one_entry, 58315))
    write("dictzip", "plain-gzip.gz", gzip.compress(one_entry, 9, mtime=0))


def tsv_seeds():
    write("tsvImport", "sample.tsv", (EN2TR_TSV + "\f" + TR2EN_TSV).encode("utf-8"))
    write("tsvImport", "bom-crlf.tsv", "\ufeffbook\tkitap\r\n\r\n\fkitap\tbook\r\n".encode("utf-8"))
    write("tsvImport", "long-entry.tsv",
          ("manual\t" + "\\n".join("paragraf %d " % i + "kelime " * 40 for i in range(40)) + "\n\f")
          .encode("utf-8"))
    write("tsvImport", "skipped.tsv", "ə\tschwa\n{x}\tbrace\n\fçok\tmany\n".encode("utf-8"))


def words_csv_seeds():
    # The CSV of the user's words as the program writes it, and files a user might bring instead.
    header = "kind,headword,direction,translations,count,first,last\r\n"
    rows = ("history,çığ,tr-en,avalanche,2,2026-12-13 10:00,2026-12-13 11:05\r\n"
            "favourite,İŞÖÜ,en-tr,\"a, \"\"b\"\"\",,2026-12-13 10:02,\r\n"
            "history,book,en-tr,\"1. kitap\r\n2. defter\",7,2000-02-29 00:00,2038-01-19 03:14\r\n")
    write("wordsCsv", "export.csv", b"\xef\xbb\xbf" + (header + rows).encode("utf-8"))
    write("wordsCsv", "cp1254.csv", (header + "favourite,ağaç,tr-en,tree,,2026-12-13 10:00,\r\n")
          .encode("cp1254"))
    write("wordsCsv", "utf16.csv", (header + rows).encode("utf-16"))
    write("wordsCsv", "refused.csv", (header + "history,book,en-de,Buch,2,2026-12-13 10:00,x\n"
                                      "recent,\"open,en-tr\n\nhistory,bo\"ok\n"
                                      "history,Ωmega,en-tr,x,0,2026-02-30 10:00,\n").encode("utf-8"))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    dictbuild = os.path.abspath(sys.argv[1])
    shutil.rmtree(SEEDS, ignore_errors=True)
    with tempfile.TemporaryDirectory() as work:
        banner_seeds(work)
        image_name_seeds()
        command_text_seeds()
        handed_over_word_seeds()
        scan_text_seeds()
        catalogue_seeds()
        entry_seeds(work, dictbuild)
        dictd_seeds()
        tsv_seeds()
        words_csv_seeds()
    for target in sorted(os.listdir(SEEDS)):
        print("%-18s %d seeds" % (target, len(os.listdir(os.path.join(SEEDS, target)))))


if __name__ == "__main__":
    main()
