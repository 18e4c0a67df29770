#pragma once
// Parameter files: default files (article number + ".QEL" in the parameter
// folder) and user files (".QE1" anywhere), both a parameter block text
// followed by the user's notes. The open and save commands of the main window.
#include <QString>
#include <QStringList>
#include <functional>

class QObject;

// The family writers that rebuild MemoParams from the controls before a save.
enum class FamilyWriter {
    vrt000, yqs, ssi, yq4, nyl, qrv, gak, qel14, kzr, qelV3, nylplus, zefa, gavm, fyr, kibo, fyrf, hovf,
    pef, vrtplus, nyl113, qelta, gavx,
    vqe,                 // no writer: its block is saved whole, as it stands
    SensorNichtBekannt,  // vrt group without a writer: "Fehler, Sensor nicht bekannt"
    KeinSensorDefiniert, // anything else: "Fehler, kein Sensor definiert"
};
// The writer of the current sensor identity (first matching row).
FamilyWriter writerForIdentity();
// The writer's routine (the save context of the family dispatch), or empty
// while its family codec is not built.
std::function<void()> writerFunction(FamilyWriter w);

// A save of `memoParams` whose block no writer rebuilt: the block as it is,
// with the notes it carried replaced by `notes` (appending them again would
// repeat them with every save).
QStringList blockWithNotes(const QStringList &memoParams, const QStringList &notes);

// Where an open command comes from: the user (through the chooser), the
// command line (Timer_OpenFile) or the conversion file of the write path
// (Button_Cross).
enum class OpenFrom { User, CommandLine, Conversion };

// Sender is the control or timer that started the command; the objects named
// "Timer_OpenFile" and "Button_Cross" skip the chooser (their file is already
// in it).
void OeffnenClick(QObject *Sender);
void openFrom(OpenFrom source);
// Loads a file into the chooser, as the command line does, and opens it.
// False when the file cannot be read.
bool openCommandLineFile(const QString &path);
// The default file of `fileNumber` in the parameter folder (name matched in
// any letter case), for the conversion of the write path; empty when missing.
QString defaultFilePath(int fileNumber);
bool openConversionFile(int fileNumber);

void SpeichernunterClick(QObject *Sender = nullptr);
