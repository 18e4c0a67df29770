#!/usr/bin/env python3
"""Writes the gavx fixture block (gavx.txt) from named field values. Run it from this
folder after changing a value; the tests state what they expect from these values
independently."""

# (address, bytes), little-endian; texts are 32 bytes, zero-padded.
FIELDS = {
    'DeviceID': (0, 2), 'SensorID': (2, 2), 'Serial': (4, 4), 'FAN1': (8, 4), 'FAN2': (12, 4),
    'Firmware': (16, 4),
    'SSC1_SP1': (20, 2), 'SSC1_SP2': (22, 2), 'SSC1_Hy': (24, 2), 'SSC1_OnDelay': (26, 1),
    'SSC1_OffDelay': (27, 1), 'SSC1_Offset': (28, 1), 'SSC1_Flags': (29, 1), 'SSC1_Modus': (30, 1),
    'SSC2_SP1': (31, 2), 'SSC2_SP2': (33, 2), 'SSC2_Hy': (35, 2), 'SSC2_OnDelay': (37, 1),
    'SSC2_OffDelay': (38, 1), 'SSC2_Offset': (39, 1), 'SSC2_Flags': (40, 1), 'SSC2_Modus': (41, 1),
    'Material_Flags': (42, 1), 'Material_Gain': (43, 1), 'SN_Adr6': (44, 1), 'SN_Adr7': (45, 1),
    'Sendefrequenz': (52, 1), 'TK_Flags': (76, 1), 'Tempoffset': (77, 1), 'FeedbackModus': (78, 1),
    'SpliceThreshold': (93, 1), 'TeachIn_Flags': (98, 1),
    'LCtrl1': (99, 1), 'LCtrl2': (100, 1), 'LCtrl3': (101, 1),
    'MuxAdresse': (102, 1), 'MuxAnzahl': (103, 1), 'MFSE_Flags': (104, 1), 'Anzeige_Flags': (106, 1),
    'IOL_CRC': (107, 2), 'IOL_Locks': (109, 1), 'IOL_Upload': (110, 1),
    'IOL_VendorID': (143, 2), 'IOL_DeviceID': (145, 3), 'IOL_Capabilities': (148, 1),
    'Factor': (309, 4), 'Range': (313, 1), 'Output': (314, 1),
}
TEXTS = {'AST': 111, 'VendorName': 149, 'VendorText': 181, 'ProductText': 213, 'ProductName': 245,
         'ProductID': 277}

GAVX = {
    'DeviceID': 15, 'SensorID': 9, 'Serial': 20261218, 'FAN1': 5150001, 'FAN2': 5150002,
    'Firmware': 0x00020103,
    'SSC1_SP1': 450, 'SSC1_SP2': 800, 'SSC1_Hy': 20, 'SSC1_OnDelay': 0, 'SSC1_OffDelay': 3,
    'SSC1_Offset': 10, 'SSC1_Flags': 0x00, 'SSC1_Modus': 1,
    'SSC2_SP1': 300, 'SSC2_SP2': 700, 'SSC2_Hy': 15, 'SSC2_OnDelay': 2, 'SSC2_OffDelay': 5,
    'SSC2_Offset': 8, 'SSC2_Flags': 0x01, 'SSC2_Modus': 132,
    'Material_Flags': 0x15, 'Material_Gain': 40, 'SN_Adr6': 12, 'SN_Adr7': 34,
    'Sendefrequenz': 125, 'TK_Flags': 0x02, 'Tempoffset': 128, 'FeedbackModus': 1,
    'SpliceThreshold': 25, 'TeachIn_Flags': 0x05, 'LCtrl1': 1, 'LCtrl2': 0, 'LCtrl3': 0,
    'MuxAdresse': 0, 'MuxAnzahl': 2, 'MFSE_Flags': 0x00, 'Anzeige_Flags': 0x01,
    'IOL_CRC': 0xBEEF, 'IOL_Locks': 0, 'IOL_Upload': 1, 'IOL_VendorID': 0x0123,
    'IOL_DeviceID': 0x0A0B0C, 'IOL_Capabilities': 0x0B, 'Factor': 25, 'Range': 0, 'Output': 1,
    'AST': 'Linie 4 Etikettierer', 'VendorName': 'haldeck GmbH', 'VendorText': 'Ultraschall-Sensorik',
    'ProductText': 'Etiketten- und Spleisssensor', 'ProductName': 'gav IO-Link', 'ProductID': 'GAVX-10-DD',
}
# Addresses no control holds carry the sensor's own bytes: none of them is zero, so
# that a writer that loses one shows.
UNMAPPED = [(46, 51), (53, 75), (79, 92), (94, 97), (105, 105), (315, 499)]


def block(fields):
    image = [0] * 500
    for first, last in UNMAPPED:
        for a in range(first, last + 1):
            image[a] = (a * 37 + 11) % 255 + 1
    for name, (address, count) in FIELDS.items():
        for k in range(count):
            image[address + k] = (fields[name] >> (8 * k)) & 0xFF
    for name, first in TEXTS.items():
        for k, c in enumerate(fields[name].encode('latin-1')[:32]):
            image[first + k] = c
    return image


with open('gavx.txt', 'w', newline='\n') as f:
    f.write('gavx\n')
    for a, v in enumerate(block(GAVX)):
        f.write('%03d:%03d\n' % (a, v))

# The sensor list's default parameter file of device ID 15 is the same set.
with open('../params/73001.QEL', 'w', newline='\r\n') as f:
    f.write('gavx\n')
    for a, v in enumerate(block(GAVX)):
        f.write('%03d:%03d\n' % (a, v))
