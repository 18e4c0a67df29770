#pragma once
// Recognition of a parameter set's family from line 0 of its block text, and
// the file numbers of the sensor list behind a device identification number.
#include <QString>
#include <optional>

// What a family tag sets; empty optionals leave the variable alone.
struct FamilyTag {
    QString group; // "qel", "vrt", or empty for an unknown tag
    std::optional<QString> sensorTyp;
    std::optional<QString> versionText;
    std::optional<bool> pic;
};
// Exact, case-sensitive comparison of the whole line.
FamilyTag recogniseFamilyTag(const QString &line0);
// Applies the tag to Sensor_Typ, Version_Text and Flag_pic; returns the group.
QString applyFamilyTag(const QString &line0);

// The first five characters of a file name as a decimal number, -1 when they
// are not all digits (12345.QEL -> 12345, 1234.QEL -> -1).
int fileNumberOf(const QString &fileName);
// Type code of the vrt group for a file number of the sensor list; empty when
// none.
QString vrtTypeOfFileNumber(int fileNumber);

// Line 0 of the chooser's MemoDatei applied as above. The caller stores the
// group in Sensor_Familie and answers an empty one with "Sensor unbekannt".
QString GetFamandVSfromLine1();
// fileNumberOf the chooser's Edit_Filename.
int GetFileNumber();
// The article number of the last sensor list entry (in the chooser's sorted
// order) whose device ID equals DI; -1 when none.
int GetFileNrfromDI(quint16 DI);
// The type code of the vrt group for the device ID in Form1's Edit_DI; empty
// when the ID is not a number or maps to no type code.
QString GetVrtTypeFromDI();
