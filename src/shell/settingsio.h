#pragma once
// The settings file QUILB.INI applied to the program and collected from it:
// the work of the main window's LoadSettingsFile and of the writer at its close.
#include <QString>

namespace settingsio {

// Settings folder + "Parameter/" when that folder exists, else the Parameter
// folder shipped beside the program.
QString defaultParameterPath(const QString &settingsFolder);

// Chooses the settings folder (Quilb_INI_path), reads the file into the expert
// form's Memo_Settings and applies it: port, input locks, parameter directory,
// the two detection pauses, and (only while erster_Start is set) the language
// into *Sprache. Without a file: port 1 and the default parameter directory.
void load(QString *Sprache);

// Writes the six lines from the program's current state (also into
// Memo_Settings). On failure shows "Settings konnten nicht gespeichert werden."
// and returns false; the file on disk is then the one from before.
bool save(const QString &Sprache);

} // namespace settingsio
