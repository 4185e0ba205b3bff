#!/usr/bin/python3
"""Prints a worksheet as xlrd reads it: a line for each row, with "|" between its cells.

A text is led by its alignment ("<", "^" or ">"); a number is followed by its format in brackets.
"""
import io
import sys

import xlrd

book = xlrd.open_workbook(sys.argv[1], formatting_info=True, ragged_rows=True, logfile=io.StringIO())


def describe(cell):
    if cell.ctype == xlrd.XL_CELL_EMPTY:
        return ""
    style = book.xf_list[cell.xf_index]
    if cell.ctype == xlrd.XL_CELL_TEXT:
        return " <^>"[style.alignment.hor_align] + cell.value
    return f"{cell.value!r} [{book.format_map[style.format_key].format_str}]"


sys.stdout.reconfigure(encoding="utf-8")
for row in book.sheet_by_index(0).get_rows():
    print("|".join(map(describe, row)))
