#!/usr/bin/env python3
"""Writes the kibo-group fixture blocks (welo, welo_2, fyrf, hovf, hovf_5, kibo) from
named field values. Run it from this folder after changing a value; the tests state
what they expect from these values independently."""

# Relative layout, little-endian; (relative address, bytes).
LAYOUT = {
    'type': (0, 1), 'unused1': (1, 1),
    'XA': (2, 2), 'YA': (4, 2), 'YB': (6, 2), 'XB': (8, 2),
    'XC': (10, 2), 'YC': (12, 2), 'YD': (14, 2), 'XD': (16, 2),
    'F1': (18, 1), 'F2': (19, 1), 'BZ': (20, 2), 'DR': (22, 2), 'RR': (24, 2),
    'HDmax': (26, 2), 'HUmax': (28, 2), 'MD': (30, 2), 'AT': (32, 2), 'TB': (34, 2),
    'TM': (36, 2), 'KT': (38, 2), 'HY': (40, 2), 'SI': (42, 1), 'F8': (43, 1),
    'LO': (44, 2), 'HI': (46, 2), 'GT': (48, 2), 'FA': (50, 1), 'Frei51': (51, 1),
    'Filtertyp': (52, 1), 'Filterparameter': (53, 1),
    'TKF9Ref': (54, 1), 'TKF0Ref': (55, 1), 'TKF45': (56, 1), 'TOFF': (57, 1),
    'TKF9': (58, 1), 'TKF0': (59, 1), 'TAU': (60, 2), 'LT': (62, 1), 'VS': (63, 1),
}
# Fixed part, absolute.
FIXED = {
    'VL': (96, 2), 'VH': (98, 2), 'CL': (100, 2), 'CH': (102, 2), 'Temp': (104, 2), 'Poti': (110, 1),
    'DeviceID': (111, 1), 'Serial': (112, 4), 'FAN1': (116, 4), 'FAN2': (120, 4), 'DI': (124, 2),
}

COMMON = {
    'XA': 1466, 'YA': 1612, 'YB': 2341, 'XB': 2487,
    'XC': 3216, 'YC': 3362, 'YD': 4091, 'XD': 4237,
    'F1': 0x01, 'F2': 0x02, 'BZ': 884, 'DR': 8746, 'RR': 250,
    'HDmax': 50, 'HUmax': 20, 'MD': 30, 'AT': 8, 'TB': 5, 'TM': 300,
    'KT': 884, 'HY': 29, 'SI': 12, 'F8': 0x10, 'LO': 884, 'HI': 8746, 'GT': 9000,
    'FA': 0x20, 'Frei51': 51, 'Filtertyp': 2, 'Filterparameter': 5,
    'TKF9Ref': 40, 'TKF0Ref': 41, 'TKF45': 45, 'TOFF': 3, 'TKF9': 9, 'TKF0': 7, 'TAU': 1200,
    'LT': 10, 'VS': 23,
    'Serial': 2026001, 'FAN1': 4711001, 'FAN2': 4711002, 'DI': 3,
}
WELO = {'VL': 512, 'VH': 3900, 'CL': 700, 'CH': 3600, 'Temp': 2048, 'Poti': 128}

BLOCKS = {
    'welo': dict(COMMON, type=1, unused1=48, **WELO),
    'welo_2': dict(COMMON, type=2, F1=0x41, VS=24, **WELO),
    'fyrf': dict(COMMON, type=3, DR=10684, HI=10684, GT=9000, LT=12, AST='Halle 2 Linie 7',
                 Product='fyrf 340 IU', DeviceID=7),
    'hovf': dict(COMMON, type=4, XC=1234, YC=5678, YD=9, HY=36,
                 ProductID=0x01E240, AST='Presse 4', Product='hovf 600 IU', DeviceID=9),
    'hovf_5': dict(COMMON, type=5, F1=0x40, XC=2222, YC=3333, YD=0x55, HY=36,
                   ProductID=654321, AST='Waage', Product='hovf 350 D', DeviceID=5),
    'kibo': dict(COMMON, type=13, TM=280, VS=31, Product='kibo 600 D2', DeviceID=2),
}


def block(fields):
    image = [0] * 128
    base = 32 if fields['type'] in (3, 4, 5) else 0

    def put(address, count, value):
        for k in range(count):
            image[address + k] = (value >> (8 * k)) & 0xFF

    for name, (rel, count) in LAYOUT.items():
        if name in fields:
            put(base + rel, count, fields[name])
    for name, (address, count) in FIXED.items():
        if name in fields:
            put(address, count, fields[name])
    if 'ProductID' in fields:  # relative 15..17: after the byte hovf keeps at 14
        put(base + 15, 3, fields['ProductID'])
    for key, first, length in (('AST', 0, 32), ('Product', 96, 15)):
        if key in fields:
            for k, c in enumerate(fields[key].encode('latin-1')[:length]):
                image[first + k] = c
    return image


for name, fields in BLOCKS.items():
    tag = name.split('_')[0]
    with open(name + '.txt', 'w', newline='\n') as f:
        f.write(tag + '\n')
        for a, v in enumerate(block(fields)):
            f.write('%03d:%03d\n' % (a, v))
