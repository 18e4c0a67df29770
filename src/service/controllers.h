#pragma once
// The controllers the bootloader window can flash, one row per entry of the
// controller dialog's radio group (the row index is the item index).
#include <QString>
#include <QtGlobal>

#include <span>

enum class FrameKind { A, B, C, D };

// Inclusive range of word addresses; first > last means none.
struct WordRange {
    int first;
    int last;
    constexpr bool contains(int word) const { return word >= first && word <= last; }
    constexpr bool none() const { return first > last; }
};
inline constexpr WordRange NoWords{1, 0};

struct ControllerEntry {
    const char *caption;
    const char *logLine;         // written to Memo_send when chosen; nullptr: none
    FrameKind kind;
    int baud;                    // 0: the text of Edit_baudrate decides
    quint8 fillFirst;            // appended first of a fill pair; the whole fill for B and D
    quint8 fillSecond;
    WordRange bootArea;          // kinds A and C: not sent
    WordRange fuseArea;          // kind A: not sent
    int lastWord;                // kinds A and C: words above it are not sent; -1 none
    WordRange eepromWindow;      // kind A: framed with the record's own count, no fill
    bool sendConfigData;         // kind B: configuration and EEPROM bytes as one-byte frames
    const char *areaStart;       // kind D: hexadecimal text handed to BuildBlocksFromHex
    const char *areaSize;        // kind D: hexadecimal text
};

std::span<const ControllerEntry> controllerTable();

// The rate the entry's frames travel at. The Renesas entry takes the integer in
// the window's baud edit and falls back to 57600 when the text is none.
int transferBaud(const ControllerEntry &entry, const QString &editBaudrate);
