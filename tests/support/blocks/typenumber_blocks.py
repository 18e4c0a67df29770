#!/usr/bin/env python3
"""Writes the nyl113 (type 22) and vqe (type 11) fixture blocks from named field values.
Run it from this folder after changing a value; the tests state what they expect from
these values independently."""

# (address, bytes) little-endian numbers, or (address, bytes) texts padded with zeros.
NYL113_FIELDS = {
    'DI': (0, 2), 'Type': (2, 2), 'Serial': (4, 4), 'FAN1': (8, 4), 'FAN2': (12, 4), 'Firmware': (16, 4),
    'Spare20': (20, 2), 'Spare22': (22, 2), 'SSC_sp1': (26, 2), 'SSC_sp2': (28, 2), 'SSC_hy': (30, 2),
    'OnDelay': (32, 1), 'OffDelay': (33, 1), 'Spare34': (34, 1), 'Logik': (35, 1), 'Modus': (36, 1),
    'ASC_sp1': (37, 2), 'ASC_sp2': (39, 2), 'ASC_flags': (41, 1),
    'CH': (42, 2), 'CL': (44, 2), 'VH': (46, 2), 'VL': (48, 2),
    'Wiederholrate': (50, 1), 'DischargeAus': (51, 2), 'DischargeAn': (53, 2), 'Sendelaenge': (55, 1),
    'MessungFlags': (56, 1), 'Gehaeuse': (57, 1), 'TempOffset': (58, 1),
    'Filtertyp': (107, 1), 'FilterStaerke': (108, 1), 'LEDs': (109, 1), 'Teachin': (110, 1),
    'LCtrl1': (111, 1), 'LCtrl2': (112, 1), 'LCtrl3': (113, 1),
    'MuxAdresse': (114, 1), 'MuxAnzahl': (115, 1), 'MFSE': (116, 1),
    'IOL_CRC': (117, 2), 'IOL_Locks': (119, 1), 'IOL_Upload': (120, 1),
    'VendorID': (217, 2), 'DeviceID': (219, 3), 'Capabilities': (222, 1),
    'Reserve400': (400, 1), 'Reserve499': (499, 1),
}
NYL113_TEXTS = {  # encoding, address, length
    'AST': ('utf-8', 121, 32), 'FunctionTag': ('utf-8', 153, 32), 'LocationTag': ('utf-8', 185, 32),
    'VendorName': ('latin-1', 223, 32), 'VendorText': ('latin-1', 255, 32),
    'ProductText': ('latin-1', 287, 32), 'ProductName': ('latin-1', 319, 32), 'ProductID': ('latin-1', 351, 32),
}
NYL113 = {
    'DI': 16, 'Type': 22, 'Serial': 22031501, 'FAN1': 123456790, 'FAN2': 4711113,
    'Firmware': 0x01040401,  # 1.4.260
    'Spare20': 7, 'Spare22': 12, 'SSC_sp1': 1200, 'SSC_sp2': 2800, 'SSC_hy': 50,
    'OnDelay': 20, 'OffDelay': 0, 'Spare34': 0x5A, 'Logik': 0, 'Modus': 2,
    'ASC_sp1': 500, 'ASC_sp2': 3500, 'ASC_flags': 1,
    'CH': 3620, 'CL': 730, 'VH': 3950, 'VL': 420,
    'Wiederholrate': 20, 'DischargeAus': 150, 'DischargeAn': 400, 'Sendelaenge': 12,
    'MessungFlags': 9, 'Gehaeuse': 0, 'TempOffset': 3,
    'Filtertyp': 1, 'FilterStaerke': 4, 'LEDs': 0, 'Teachin': 0, 'LCtrl1': 1, 'LCtrl2': 2, 'LCtrl3': 3,
    'MuxAdresse': 0, 'MuxAnzahl': 2, 'MFSE': 0,
    'IOL_CRC': 0xBEEF, 'IOL_Locks': 0, 'IOL_Upload': 0,
    'VendorID': 418, 'DeviceID': 0x0A1316, 'Capabilities': 1,
    'Reserve400': 17, 'Reserve499': 99,
    'AST': 'Bahn 3 links', 'FunctionTag': 'Kante', 'LocationTag': 'Halle Süd',
    'VendorName': 'haldeck GmbH', 'VendorText': 'www.haldeck.de', 'ProductText': 'Ultraschall-Gabelsensor',
    'ProductName': 'nyl113/IU', 'ProductID': '75001',
}
# Eight transducers of six bytes each at 59..106.
WANDLER = [b for k in range(8) for b in (100 + k, 20 + k, 200 - k, 5, 60 + 3 * k, 128)]

VQE_FIELDS = {
    'DI': (0, 2), 'Type': (2, 2), 'Serial': (4, 4), 'FAN1': (8, 4), 'FAN2': (12, 4), 'Firmware': (16, 4),
    'CH': (47, 2), 'CL': (49, 2), 'TK_time': (73, 2), 'RefTemp': (75, 1), 'TK_flags': (76, 1),
    'TK_stat': (77, 4), 'TK_dyn': (84, 4), 'Sendefrequenz': (315, 2), 'Abgleich': (317, 1),
    'Strobe': (319, 1), 'VH': (351, 2), 'VL': (353, 2),
    'Kanal1': (600, 2), 'Kanal2': (999, 2), 'Doppelbogen': (1000, 4), 'Reserve': (1279, 1),
}
VQE = {
    'DI': 6, 'Type': 11, 'Serial': 11070001, 'FAN1': 123456791, 'FAN2': 7, 'Firmware': 0x00030102,
    'CH': 3610, 'CL': 720, 'TK_time': 300, 'RefTemp': 22, 'TK_flags': 2, 'TK_stat': 0x14281E0A,
    'TK_dyn': 0x05060708, 'Sendefrequenz': 395, 'Abgleich': 1, 'Strobe': 33, 'VH': 3940, 'VL': 410,
    'Kanal1': 1500, 'Kanal2': 0x0201, 'Doppelbogen': 0x0D0C0B7B, 'Reserve': 200,
}


def block(count, fields, layout, texts=None):
    image = [0] * count
    for name, (address, length) in layout.items():
        for k in range(length):
            image[address + k] = (fields[name] >> (8 * k)) & 0xFF
    for name, (encoding, address, length) in (texts or {}).items():
        for k, b in enumerate(fields[name].encode(encoding)[:length]):
            image[address + k] = b
    return image


def write(name, tag, image):
    with open(name + '.txt', 'w', newline='\n') as f:
        f.write(tag + '\n')
        for a, v in enumerate(image):
            f.write('%03d:%03d\n' % (a, v))


nyl113 = block(500, NYL113, NYL113_FIELDS, NYL113_TEXTS)
nyl113[59:107] = WANDLER
write('nyl113', 'vrt+', nyl113)
write('vqe', 'vqe', block(1280, VQE, VQE_FIELDS))
