#!/usr/bin/env python3
"""Makes the type library, the C++ header, the GUIDs and the late-binding table from the control's IDL.

widl does the compiling. It refuses a name with "ñ", an empty default for a string passed by reference and a
non-extensible dispinterface, so it is given the IDL without them, and they are put into its type library afterwards.
"""
import argparse
import re
import struct
import subprocess
import sys
from pathlib import Path

# Same length and, since the name hash ignores accents, same hash.
ACCENTED_NAME, PLAIN_NAME = "p_iTamaño", "p_iTamano"
EMPTY_DEFAULT = 'defaultvalue("")'
EMPTY_STAND_IN = 0x1E57E57

# The layout of a type library file.
TYPE_COUNT_AT = 0x20
HEADER_SIZE = 0x54
SEGMENT_ENTRY_SIZE = 16
TYPES_SEGMENT = 0
VALUES_SEGMENT = 11
TYPE_SIZE = 0x64
TYPE_FLAGS_AT = 0x30
TKIND_DISPATCH = 4
TYPEFLAG_FNONEXTENSIBLE = 0x80
VT_BSTR = 8
INLINE_STRING = 0x80000000 | VT_BSTR << 26

VARTYPES = {
    "BSTR": "VT_BSTR", "VARIANT_BOOL": "VT_BOOL", "unsigned char": "VT_UI1", "short": "VT_I2", "long": "VT_I4",
    "float": "VT_R4", "double": "VT_R8", "VARIANT": "VT_VARIANT", "SAFEARRAY(VARIANT)": "VT_SAFEARRAY",
}
KINDS = {
    "": ("DISPATCH_METHOD", ""), "propget": ("DISPATCH_PROPERTYGET", "get_"),
    "propput": ("DISPATCH_PROPERTYPUT", "put_"), "propputref": ("DISPATCH_PROPERTYPUTREF", "putref_"),
}


def run_widl(command, idl, option, output):
    source = output.with_name(output.name + ".idl")
    idl = re.sub(r"nonextensible, (?=hidden\]\s*dispinterface)", "", idl)
    source.write_text(idl.replace(ACCENTED_NAME, PLAIN_NAME), encoding="ascii")
    result = subprocess.run([*command, option, "-o", output, source], stderr=subprocess.PIPE, text=True)
    # widl takes the default of a by-reference parameter for an address and warns, but stores it correctly.
    sys.stderr.write(result.stderr.replace("warning: non-null pointer default value\n", ""))
    result.check_returncode()


def replace_exactly(data, old, new, count):
    if data.count(old) != count:
        sys.exit(f"The type library holds {old!r} {data.count(old)} times instead of {count}.")
    return data.replace(old, new)


def mend_type_library(data, empty_defaults):
    data = bytearray(replace_exactly(data, PLAIN_NAME.encode(), ACCENTED_NAME.encode("cp1252"), 1))
    (type_count,) = struct.unpack_from("<I", data, TYPE_COUNT_AT)
    directory = HEADER_SIZE + 4 * type_count
    (types,) = struct.unpack_from("<I", data, directory + SEGMENT_ENTRY_SIZE * TYPES_SEGMENT)
    (values,) = struct.unpack_from("<I", data, directory + SEGMENT_ENTRY_SIZE * VALUES_SEGMENT)

    for entry in range(types, types + type_count * TYPE_SIZE, TYPE_SIZE):
        if data[entry] & 0xF == TKIND_DISPATCH:
            data[entry + TYPE_FLAGS_AT] |= TYPEFLAG_FNONEXTENSIBLE

    # widl's dated banner is the only string among the stored values. Emptied, it serves as the default.
    prefix = struct.Struct("<HI")
    banner = data.index(b"Created by WIDL", values) - prefix.size
    _, length = prefix.unpack_from(data, banner)
    data = data[:banner] + prefix.pack(VT_BSTR, 0) + bytes(length) + data[banner + prefix.size + length:]
    return replace_exactly(data, struct.pack("<I", INLINE_STRING | EMPTY_STAND_IN),
                           struct.pack("<I", banner - values), empty_defaults)


def member_table(idl):
    """One initialiser of Member (src/win32/com/members.h) for each member of the dual interface."""
    vartypes = VARTYPES | {name: "VT_I4" for name in re.findall(r"\benum (\w+)", idl)}
    members = re.findall(r"\[id\((\w+)\)(?:, (\w+))?\] HRESULT (\w+)\((.*?)\);", idl, re.S)
    if len(members) != idl.count("HRESULT"):
        sys.exit("A member of the interface is not written as '[id(...)] HRESULT Name(...);'.")
    rows = []
    for dispid, attribute, name, signature in members:
        parameters, result = [], "VT_EMPTY"
        for marks, kind, star, parameter in re.findall(r"\[(.*?)\] ([\w ()]+?)(\*?) (\w+)(?:,|$)", signature):
            if "retval" in marks:
                result = vartypes[kind]
            else:
                flags = ", ".join(str(flag).lower() for flag in (bool(star), "optional" in marks))
                parameters.append(f'{{L"{parameter}", {vartypes[kind]}, {flags}}}')
        kind, prefix = KINDS[attribute]
        rows.append(f'Describe<&_Paginor::{prefix}{name}>(L"{name}", {dispid}, {kind}, {result}, '
                    f'{{{", ".join(parameters)}}}),\n')
    return "".join(rows)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("idl", type=Path)
    parser.add_argument("folder", type=Path, help="where the results go")
    parser.add_argument("widl", nargs=argparse.REMAINDER, help="widl and its options")
    arguments = parser.parse_args()
    idl = arguments.idl.read_text(encoding="utf-8")
    arguments.folder.mkdir(parents=True, exist_ok=True)
    stem = arguments.folder / arguments.idl.stem

    library = Path(f"{stem}.tlb")
    run_widl(arguments.widl, idl.replace(EMPTY_DEFAULT, f"defaultvalue({EMPTY_STAND_IN})"), "-t", library)
    library.write_bytes(mend_type_library(library.read_bytes(), idl.count(EMPTY_DEFAULT)))

    # A number is no default for a pointer in C++.
    without_defaults = re.sub(r", defaultvalue\(.*?\)", "", idl)
    run_widl(arguments.widl, without_defaults, "-h", Path(f"{stem}.h"))
    run_widl(arguments.widl, without_defaults, "-u", Path(f"{stem}_guids.cpp"))
    Path(f"{stem}_members.inc").write_text(member_table(idl), encoding="utf-8")


if __name__ == "__main__":
    main()
