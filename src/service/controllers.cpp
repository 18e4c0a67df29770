/*
 * Holds the fixed table of controllers and the rule for the transfer rate. Each row bundles the
 * frame kind, fill bytes and address limits that describe how firmware for that controller is
 * framed, and the row order is also the order of the radio buttons.
 */
#include "service/controllers.h"

namespace {

// clang-format off
static const ControllerEntry ControllerRows[] = {
    // caption, log line, kind, baud, fill pair, boot area, fuse area, last word,
    // EEPROM window, config frames, area start, area size
    {"Microchip pic16FXXX", "pic16F ohne EEPROM", FrameKind::A, 19200, 0xFF, 0x3F,
     {0, 255}, {8192, 8447}, 8447, NoWords, false, nullptr, nullptr},
    {"Microchip pic16FXXX + EEPROM", "pic16F mit EEPROM", FrameKind::A, 19200, 0xFF, 0x3F,
     {0, 255}, {8192, 8447}, 8703, {8448, 8703}, false, nullptr, nullptr},
    {"ATMEGA32L", "ATMEGA32L", FrameKind::C, 19200, 0xC0, 0x00,
     {0x3800, 0x3FFF}, NoWords, 0x3FFF, NoWords, false, nullptr, nullptr},
    {"ATMEGA644", "ATMEGA644", FrameKind::C, 19200, 0xC0, 0x00,
     {0x7E00, 0x7FFF}, NoWords, 0x7FFF, NoWords, false, nullptr, nullptr},
    {"ATMEGA1284P", "ATMEGA1284P", FrameKind::C, 19200, 0xC0, 0x00,
     NoWords, NoWords, -1, NoWords, false, nullptr, nullptr},
    {"Microchip pic18F Ombrisk dont use", "pic18F Ombrisk", FrameKind::A, 19200, 0xFF, 0xFF,
     {0, 1023}, NoWords, -1, NoWords, false, nullptr, nullptr},
    {"Microchip pic18F neu", "pic18FXXX", FrameKind::B, 19200, 0xFF, 0xFF,
     NoWords, NoWords, -1, NoWords, false, nullptr, nullptr},
    {"Microchip pic18F neu + EEPROM", "pic18FXXX", FrameKind::B, 19200, 0xFF, 0xFF,
     NoWords, NoWords, -1, NoWords, true, nullptr, nullptr},
    {"STM32F303", nullptr, FrameKind::D, 57600, 0xFF, 0xFF,
     NoWords, NoWords, -1, NoWords, false, "08000000", "020000"},
    {"Renesas", nullptr, FrameKind::D, 0, 0xFF, 0xFF,
     NoWords, NoWords, -1, NoWords, false, "00000000", "040000"},
};
// clang-format on

} // namespace

std::span<const ControllerEntry> controllerTable()
{
    // The span refers to the static array, so references to its entries stay valid until the
    // program ends.
    return ControllerRows;
}

int transferBaud(const ControllerEntry &entry, const QString &editBaudrate)
{
    if (entry.baud != 0)
        return entry.baud;
    // Reached only when the row has no fixed rate. "38400" gives 38400; an empty text, letters or
    // a number too large for int leave ok false and give 57600.
    bool ok = false;
    const int rate = editBaudrate.toInt(&ok, 10);
    return ok ? rate : 57600;
}
