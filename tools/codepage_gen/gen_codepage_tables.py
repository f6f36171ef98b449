#!/usr/bin/env python3
"""Builds the client's GB2312 <-> Big5 mapping tables as two C++ sources.

The tables convert characters, not only encodings: a simplified ideograph that Big5
lacks becomes its traditional form, a traditional one that GB2312 lacks its simplified
form, punctuation and box drawing may become a look-alike, and 0x2020 (two spaces)
marks a character with no counterpart.

Inputs, all from Debian packages:
  - glibc's iconv converters GB2312, GBK, CP950 (glibc's BIG5 converter maps the
    same codes) and BIG5-HKSCS (libc6), called through ctypes so that every code is
    converted on its own;
  - OpenCC's character tables STCharacters, TSCharacters and TWVariants, the last for
    the Taiwan standard forms that Big5 follows (libopencc-data); when only their .ocd2
    forms are installed, opencc_dict (opencc) turns them into text.

Rules: the same character where both code pages have it; otherwise, towards Big5, the
first OpenCC traditional candidate (or its Taiwan form) that Big5 has, then one that
HKSCS has within the leads the client's font draws, then another form that OpenCC pairs
the character with and Big5 has, then a candidate anywhere in HKSCS (so every GB2312
ideograph but the last cell has a counterpart, radicals such as 0xD8E9 among them, although
the font draws HKSCS codes outside its leads as two stray bytes); towards GB2312, the
first simplified candidate that GB2312 has. Symbols the other side lacks go through the
look-alike lists below, then, towards Big5, through HKSCS within the font's leads. A few
fixed choices override; 0x2020 stands where nothing fits.

The output is committed; the build never runs this script. Run it again only when a
rule below changes, then commit the regenerated sources:

    tools/codepage_gen/gen_codepage_tables.py --out-dir src/text --stats

Exit status 3 means an input is missing (nothing is written).
"""

import argparse
import ctypes
import ctypes.util
import os
import shutil
import subprocess
import sys
import tempfile
import unicodedata

NO_COUNTERPART = 0x2020
MISSING_INPUT = 3

GB_ROWS = range(0xA1, 0xF8)  # rows of GbToBig5Table
GB_CELLS = range(0xA1, 0xFF)
GB_SYMBOL_ROWS = range(0xA1, 0xAA)
GB_IDEOGRAPH_ROWS = range(0xB0, 0xF8)
BIG5_LEADS = range(0xA1, 0xFF)  # leads of Big5ToGbTable
BIG5_TRAILS = list(range(0x40, 0x7F)) + list(range(0xA1, 0xFF))
GB_TABLE_CODES = [row << 8 | cell for row in GB_ROWS for cell in GB_CELLS]
BIG5_TABLE_CODES = [lead << 8 | trail for lead in BIG5_LEADS for trail in BIG5_TRAILS]

# Big5 areas, as (first, last) codes. The ETEN extensions from 0xF9D6 on are left out,
# except the double-line box set that only serves as a look-alike.
BIG5_SYMBOLS = (0xA140, 0xA3BF)
BIG5_IDEOGRAPHS = ((0xA440, 0xC67E), (0xC940, 0xF9D5))
BIG5_DOUBLE_BOX = (0xF9DD, 0xF9F9)
# The leads of the pairs the client's bitmap font draws as one character. Most HKSCS codes
# lie outside (leads 0x87..0xA0 and 0xFA..0xFE); its ETEN area 0xC6A1..0xC8FE lies inside.
FONT_LEADS = range(0xA1, 0xFA)


class MissingInput(Exception):
    pass


# ---------------------------------------------------------------- glibc iconv

class Iconv:
    """One glibc converter, used one character at a time."""

    _libc = None

    def __init__(self, to_code, from_code):
        libc = Iconv._load()
        self._cd = libc.iconv_open(to_code.encode(), from_code.encode())
        if self._cd in (None, ctypes.c_void_p(-1).value):
            raise MissingInput("iconv has no converter from %s to %s" % (from_code, to_code))

    @classmethod
    def _load(cls):
        if cls._libc is None:
            libc = ctypes.CDLL(ctypes.util.find_library("c"), use_errno=True)
            libc.iconv_open.restype = ctypes.c_void_p
            libc.iconv_open.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
            libc.iconv.restype = ctypes.c_size_t
            libc.iconv.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_char_p),
                                   ctypes.POINTER(ctypes.c_size_t), ctypes.POINTER(ctypes.c_char_p),
                                   ctypes.POINTER(ctypes.c_size_t)]
            cls._libc = libc
        return cls._libc

    def convert(self, data):
        """The converted bytes, or None when the input is not one whole valid sequence."""
        libc = Iconv._libc
        failed = ctypes.c_size_t(-1).value
        libc.iconv(self._cd, None, None, None, None)
        in_buf = ctypes.create_string_buffer(data, len(data))
        in_ptr = ctypes.c_char_p(ctypes.addressof(in_buf))
        in_left = ctypes.c_size_t(len(data))
        out_buf = ctypes.create_string_buffer(32)
        out_ptr = ctypes.c_char_p(ctypes.addressof(out_buf))
        out_left = ctypes.c_size_t(32)
        if libc.iconv(self._cd, ctypes.byref(in_ptr), ctypes.byref(in_left),
                      ctypes.byref(out_ptr), ctypes.byref(out_left)) == failed or in_left.value:
            return None
        if libc.iconv(self._cd, None, None, ctypes.byref(out_ptr), ctypes.byref(out_left)) == failed:
            return None
        return out_buf.raw[:32 - out_left.value]


def decode_all(code_page, leads, trails):
    """Maps each double-byte code of the code page that stands for one character to it."""
    conv = Iconv("UTF-32LE", code_page)
    chars = {}
    for lead in leads:
        for trail in trails:
            out = conv.convert(bytes([lead, trail]))
            if out is not None and len(out) == 4:
                chars[lead << 8 | trail] = chr(int.from_bytes(out, "little"))
    return chars


def encode_one(code_page, char):
    out = Iconv(code_page, "UTF-32LE").convert(ord(char).to_bytes(4, "little"))
    if out is None or len(out) != 2:
        raise MissingInput("%s cannot encode U+%04X" % (code_page, ord(char)))
    return out[0] << 8 | out[1]


def reverse(chars, accept=lambda code: True):
    """Character to its lowest accepted code."""
    codes = {}
    for code in sorted(chars):
        if accept(code):
            codes.setdefault(chars[code], code)
    return codes


def in_area(code, area):
    return area[0] <= code <= area[1]


# ---------------------------------------------------------------- OpenCC

def load_opencc(folder, name):
    """A variant table: character to its candidates, most usual first."""
    text_path = os.path.join(folder, name + ".txt")
    if os.path.exists(text_path):
        return parse_opencc(text_path)
    binary_path = os.path.join(folder, name + ".ocd2")
    tool = shutil.which("opencc_dict")
    if not os.path.exists(binary_path) or tool is None:
        raise MissingInput("OpenCC table %s not found in %s (or opencc_dict missing)" % (name, folder))
    with tempfile.TemporaryDirectory() as scratch:
        out_path = os.path.join(scratch, name + ".txt")
        subprocess.run([tool, "-i", binary_path, "-o", out_path, "-f", "ocd2", "-t", "text"],
                       check=True, stdout=subprocess.DEVNULL)
        return parse_opencc(out_path)


def parse_opencc(path):
    table = {}
    with open(path, encoding="utf-8") as source:
        for line in source:
            key, _, values = line.rstrip("\n").partition("\t")
            if len(key) == 1 and values:
                table[key] = [v for v in values.split(" ") if len(v) == 1]
    return table


# ---------------------------------------------------------------- the rules

# Symbols without the same symbol on the other side, and the look-alike they become.
GB_SYMBOL_LOOKALIKES = {
    "\u30FB": "\u2027",  # katakana middle dot -> hyphenation point
    "\u2015": "\u2014",  # horizontal bar -> em dash
    "\u2016": "\u2225",  # double vertical line -> parallel to
    "\u3016": "\u3010", "\u3017": "\u3011",  # white lenticular brackets -> black ones
    "\u2236": "\uFF1A",  # ratio -> full-width colon
    "\u2264": "\u2266", "\u2265": "\u2267",  # less/greater or equal -> over equal
    "\u2248": "\u2252",  # almost equal -> approximately equal
    "\u2033": "\u301E",  # double prime -> double prime quotation mark
    "\uFF02": "\u301E",  # full-width quotation mark
    "\uFF07": "\u2032",  # full-width apostrophe -> prime
    "\uFF3B": "\u3014", "\uFF3D": "\u3015",  # full-width square brackets -> tortoise shells
    "\uFF40": "\u2035",  # full-width grave accent -> reversed prime
    "\u00A8": "\uFFE3",  # diaeresis -> full-width macron
}

BIG5_SYMBOL_LOOKALIKES = {
    "\u2027": "\u30FB",  # hyphenation point -> katakana middle dot
    "\u00B7": "\u30FB",  # middle dot
    "\uFE30": "\u2236",  # vertical two dot leader -> ratio
    "\u2025": "\u2026",  # two dot leader -> ellipsis
    "\uFE50": "\uFF0C", "\uFE51": "\u3001", "\uFE52": "\uFF0E",  # small comma, ideographic comma, full stop
    "\uFE54": "\uFF1B", "\uFE55": "\uFF1A", "\uFE56": "\uFF1F", "\uFE57": "\uFF01",
    "\u2013": "\uFF0D",  # en dash -> full-width hyphen-minus
    "\u2014": "\u2015",  # em dash -> horizontal bar
    "\uFE31": "\uFF5C",  # vertical em dash -> full-width vertical line
    "\uFE4F": "\uFF5E",  # wavy low line -> full-width tilde
    "\u301D": "\u201C", "\u301E": "\u201D",  # double prime quotation marks
    "\u2035": "\uFF40",  # reversed prime -> full-width grave accent
    "\u00AF": "\u02C9",  # macron -> modifier letter macron
    "\u02CD": "\uFF3F",  # modifier letter low macron -> full-width low line
    "\uFE49": "\uFFE3", "\uFE4A": "\uFFE3",  # dashed overlines
    "\uFE4D": "\uFF3F", "\uFE4E": "\uFF3F",  # dashed low lines
    "\u2266": "\u2264", "\u2267": "\u2265", "\u2252": "\u2248",
    "\uFE62": "\uFF0B", "\uFE63": "\uFF0D", "\uFE64": "\uFF1C", "\uFE65": "\uFF1E", "\uFE66": "\uFF1D",
    "\u2223": "\uFF5C",  # divides -> full-width vertical line
    "\u2215": "\uFF0F",  # division slash -> full-width solidus
    "\uFE68": "\uFF3C",  # small reverse solidus
    "\uFE69": "\uFF04", "\uFE6A": "\uFF05", "\uFE6B": "\uFF20",  # small dollar, percent, at
    "\u2550": "\u2501", "\u255E": "\u251D", "\u256A": "\u253F", "\u2561": "\u2525",  # double -> heavy box
    "\u256D": "\u250C", "\u256E": "\u2510", "\u2570": "\u2514", "\u256F": "\u2518",  # arcs -> corners
}

# Choices the client's table has always made where the sources would pick otherwise.
GB_FIXED = {
    0xA1A1: NO_COUNTERPART,  # the ideographic space is written as two spaces
    0xBAF3: 0xA65A,          # 后 stays 后 (not 後)
    0xB2C5: 0xC5D7,          # 才 becomes 纔
    0xEDDE: 0xBE40,          # 磙 (stone roller), which neither Big5 nor HKSCS has, becomes 輥 (roller)
    0xF7FE: NO_COUNTERPART,  # 齄
}
# GB rows the client's table has always left without counterpart, although HKSCS has them.
GB_ROWS_WITHOUT_COUNTERPART = (0xA7,)  # the Cyrillic letters
BIG5_FIXED = {
    0xA140: NO_COUNTERPART,  # the ideographic space is written as two spaces
    0xA14B: 0xA9A9,          # ellipsis -> the dashed box-drawing line
    0xCA49: NO_COUNTERPART,  # 网
}

# Characters GB2312 lacks that keep their GBK codes; the conversion turns these GBK
# codes back into Big5 through its special pairs.
GBK_KEPT = "燻妳祂"


def double_box_lookalike(char):
    """A heavy or half-heavy box-drawing piece as its double-line counterpart, if any."""
    try:
        name = unicodedata.name(char)
    except ValueError:
        return None
    if not name.startswith("BOX DRAWINGS ") or "HEAVY" not in name:
        return None
    try:
        return unicodedata.lookup(name.replace("HEAVY", "DOUBLE").replace("LIGHT", "SINGLE"))
    except KeyError:
        return None


class Sources:
    def __init__(self, opencc_folder):
        self.s_to_t = load_opencc(opencc_folder, "STCharacters")
        self.t_to_s = load_opencc(opencc_folder, "TSCharacters")
        self.tw_forms = load_opencc(opencc_folder, "TWVariants")
        self.gb = decode_all("GB2312", GB_CELLS, GB_CELLS)
        self.big5 = decode_all("CP950", BIG5_LEADS, BIG5_TRAILS)
        hkscs = decode_all("BIG5-HKSCS", range(0x81, 0xFF), BIG5_TRAILS)
        proper = lambda code: in_area(code, BIG5_SYMBOLS) or any(in_area(code, a) for a in BIG5_IDEOGRAPHS)
        self.big5_codes = reverse(self.big5, proper)
        self.big5_ideographs = reverse(self.big5, lambda code: any(in_area(code, a) for a in BIG5_IDEOGRAPHS))
        self.big5_double_box = reverse(self.big5, lambda code: in_area(code, BIG5_DOUBLE_BOX))
        self.hkscs_drawn = reverse(hkscs, lambda code: not proper(code) and (code >> 8) in FONT_LEADS)
        self.hkscs_any = reverse(hkscs, lambda code: not proper(code))
        self.known_chars = {**self.big5, **{code: hkscs[code] for code in self.hkscs_any.values()}}
        self.paired_forms = paired_forms(self.t_to_s, self.s_to_t)
        self.gb_codes = reverse(self.gb)
        self.gb_ideographs = reverse(self.gb, lambda code: (code >> 8) in GB_IDEOGRAPH_ROWS)
        self.gbk_kept = {self.big5_codes[c]: encode_one("GBK", c) for c in GBK_KEPT}


def paired_forms(t_to_s, s_to_t):
    """Character to the forms OpenCC pairs it with the other way round: the traditional
    characters whose simplified form it is, then the simplified ones it is a form of."""
    forms = {}
    for table in (t_to_s, s_to_t):
        for key, values in table.items():
            for value in values:
                if value != key and key not in forms.setdefault(value, []):
                    forms[value].append(key)
    return forms


def with_self(candidates, char):
    return candidates + [char] if char not in candidates else candidates


def gb_symbol_to_big5(src, char):
    if char in src.big5_codes:
        return src.big5_codes[char]
    box = double_box_lookalike(char)
    if box in src.big5_double_box:
        return src.big5_double_box[box]
    lookalike = GB_SYMBOL_LOOKALIKES.get(char)
    if lookalike in src.big5_codes:
        return src.big5_codes[lookalike]
    return src.hkscs_drawn.get(char, NO_COUNTERPART)


def gb_ideograph_to_big5(src, char):
    # Each traditional candidate, most usual first, then its Taiwan standard form;
    # HKSCS within the font's leads only when Big5 has none of them; a form OpenCC pairs
    # the other way round only when neither has any; the rest of HKSCS last.
    candidates = []
    for candidate in with_self(src.s_to_t.get(char, []), char):
        candidates += [candidate] + src.tw_forms.get(candidate, [])
    for codes, tried in ((src.big5_ideographs, candidates), (src.hkscs_drawn, candidates),
                         (src.big5_ideographs, src.paired_forms.get(char, [])), (src.hkscs_any, candidates)):
        for candidate in tried:
            if candidate in codes:
                return codes[candidate]
    return NO_COUNTERPART


def big5_symbol_to_gb(src, char):
    if char in src.gb_codes:
        return src.gb_codes[char]
    return src.gb_codes.get(BIG5_SYMBOL_LOOKALIKES.get(char), NO_COUNTERPART)


def big5_ideograph_to_gb(src, char):
    for candidate in with_self(src.t_to_s.get(char, []), char):
        if candidate in src.gb_ideographs:
            return src.gb_ideographs[candidate]
    return NO_COUNTERPART


def gb_cell_to_big5(src, code, char):
    if (code >> 8) in GB_ROWS_WITHOUT_COUNTERPART:
        return NO_COUNTERPART
    if (code >> 8) in GB_SYMBOL_ROWS:
        return gb_symbol_to_big5(src, char)
    return gb_ideograph_to_big5(src, char)


def big5_cell_to_gb(src, code, char):
    if in_area(code, BIG5_SYMBOLS):
        return big5_symbol_to_gb(src, char)
    if any(in_area(code, a) for a in BIG5_IDEOGRAPHS):
        return big5_ideograph_to_gb(src, char)
    return NO_COUNTERPART


def build_table(src, codes, chars, fixed, rule):
    """One entry per code, in table order: a fixed choice, else the rule for the character."""
    return [fixed[code] if code in fixed else
            NO_COUNTERPART if code not in chars else
            rule(src, code, chars[code]) for code in codes]


def build_gb_to_big5(src):
    return build_table(src, GB_TABLE_CODES, src.gb, GB_FIXED, gb_cell_to_big5)


def build_big5_to_gb(src):
    return build_table(src, BIG5_TABLE_CODES, src.big5, {**src.gbk_kept, **BIG5_FIXED}, big5_cell_to_gb)


# ---------------------------------------------------------------- output

PER_LINE = 16

HEADER = """\
// {what} (Chinese code-page conversion).
// Generated by tools/codepage_gen/gen_codepage_tables.py from glibc's iconv converters
// and OpenCC's character tables; do not edit by hand, run the generator again.
#include "text/CodePageTables.h"

namespace orvel {{

// clang-format off
constinit const std::array<std::uint16_t, {size}> {name} = {{
"""

FOOTER = """\
}};
// clang-format on

}} // namespace orvel
"""


def render(what, name, size_name, table, groups):
    """groups: (label, first index, count) per block of the table."""
    out = [HEADER.format(what=what, name=name, size=size_name)]
    for label, first, count in groups:
        out.append("\t// %s\n" % label)
        for start in range(first, first + count, PER_LINE):
            end = min(start + PER_LINE, first + count)
            out.append("\t" + ",".join("0x%04X" % v for v in table[start:end]) + ",\n")
    out.append(FOOTER.format())
    return "".join(out)


def render_gb_to_big5(table):
    groups = [("GB row 0x%02X" % row, i * len(GB_CELLS), len(GB_CELLS)) for i, row in enumerate(GB_ROWS)]
    return render("GB2312 to Big5 table, one entry per GB2312 cell of rows 0xA1..0xF7", "GbToBig5Table",
                  "GbToBig5TableSize", table, groups)


def render_big5_to_gb(table):
    per_lead = len(BIG5_TRAILS)
    groups = [("Big5 lead 0x%02X" % lead, i * per_lead, per_lead) for i, lead in enumerate(BIG5_LEADS)]
    return render("Big5 to GB2312 table, one entry per Big5 cell of leads 0xA1..0xFE", "Big5ToGbTable",
                  "Big5ToGbTableSize", table, groups)


# ---------------------------------------------------------------- counts

def gb_code(index):
    return GB_TABLE_CODES[index]


def big5_code(index):
    return BIG5_TABLE_CODES[index]


def print_stats(src, gb_table, big5_table):
    def line(text, *values):
        print(text % values, file=sys.stderr)

    n = NO_COUNTERPART
    known = src.known_chars
    line("GbToBig5Table: %d codes, %d times 0x2020, %d the font cannot draw", sum(v != n for v in gb_table),
         gb_table.count(n), sum(v != n and (v >> 8) not in FONT_LEADS for v in gb_table))
    sym = [(gb_code(i), v) for i, v in enumerate(gb_table) if (gb_code(i) >> 8) in GB_SYMBOL_ROWS]
    present = [(c, v) for c, v in sym if c in src.gb]
    same = sum(v != n and known.get(v) == src.gb[c] for c, v in present)
    line("  symbol rows: %d cells, %d symbols: %d same, %d look-alike, %d times 0x2020", len(sym), len(present),
         same, sum(v != n for _, v in present) - same, sum(v == n for _, v in sym))
    ideo = [(c, v) for c, v in ((gb_code(i), v) for i, v in enumerate(gb_table)) if c in src.gb and (c >> 8) in GB_IDEOGRAPH_ROWS]
    same = sum(v != n and known.get(v) == src.gb[c] for c, v in ideo)
    other = [(c, v) for c, v in ideo if v != n and known.get(v) != src.gb[c]]
    lacks = sum(src.gb[c] not in src.big5_ideographs for c, _ in other)
    hk = sum(v not in src.big5 or not any(in_area(v, a) for a in BIG5_IDEOGRAPHS) for _, v in ideo if v != n)
    line("  ideographs: %d: %d same, %d traditional (%d lacking in Big5, %d present), %d times 0x2020, %d HKSCS",
         len(ideo), same, len(other), lacks, len(other) - lacks, sum(v == n for _, v in ideo), hk)

    line("Big5ToGbTable: %d codes, %d times 0x2020", sum(v != n for v in big5_table), big5_table.count(n))
    for label, area in (("symbols", BIG5_SYMBOLS), ("frequent", BIG5_IDEOGRAPHS[0]), ("less frequent", BIG5_IDEOGRAPHS[1])):
        cells = [(big5_code(i), v) for i, v in enumerate(big5_table) if in_area(big5_code(i), area)]
        same = sum(v != n and src.gb.get(v) == src.big5.get(c) for c, v in cells)
        line("  %s: %d cells: %d same, %d other, %d times 0x2020", label, len(cells), same,
             sum(v != n for _, v in cells) - same, sum(v == n for _, v in cells))
    both = sum(v != n and 0 <= gb_index(v) < len(gb_table) and gb_table[gb_index(v)] == big5_code(i)
               for i, v in enumerate(big5_table))
    line("Pairs that map to each other both ways: %d", both)


def gb_index(code):
    lead, trail = code >> 8, code & 0xFF
    if lead < 0xA1 or trail < 0xA1:
        return -1
    return (lead - 0xA1) * 94 + (trail - 0xA1)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--out-dir", required=True, help="folder that receives the two .cpp files")
    parser.add_argument("--opencc-dir", default="/usr/share/opencc")
    parser.add_argument("--stats", action="store_true", help="print the table counts to stderr")
    args = parser.parse_args()
    try:
        src = Sources(args.opencc_dir)
    except MissingInput as missing:
        print("codepage_gen: %s" % missing, file=sys.stderr)
        return MISSING_INPUT
    gb_table = build_gb_to_big5(src)
    big5_table = build_big5_to_gb(src)
    assert 0 not in gb_table and 0 not in big5_table
    for file_name, text in (("GbToBig5Table.cpp", render_gb_to_big5(gb_table)),
                            ("Big5ToGbTable.cpp", render_big5_to_gb(big5_table))):
        with open(os.path.join(args.out_dir, file_name), "w", encoding="utf-8", newline="\n") as out:
            out.write(text)
    if args.stats:
        print_stats(src, gb_table, big5_table)
    return 0


if __name__ == "__main__":
    sys.exit(main())
