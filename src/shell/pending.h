#pragma once
// Stand-ins for routines that later work on other parts of the program builds.
// Each keeps the start and the main window runnable until the real routine
// exists; its comment names what it stands for. The callers need no change
// beyond calling the real routine instead.
#include <QString>
#include <QStringList>

class QObject;

namespace pending {

// Stands for TOpen_Dlg::GetQuilb_lst: reads the lines of the sensor list
// Parameter_Path + "QUILB.LST" (name matched case-insensitively); false when
// there is none. Fills no combo box.
bool GetQuilb_lst(QStringList *lines);

// Stands for TForm_Kommunikation::ErkenneSensor (the sensor detection).
void ErkenneSensor();

// Stand for starting and freeing the beam animation thread on PaintBox_Beam.
void startBeamAnimation();
void stopBeamAnimation();

// Stands for TSperren::Do_Sperren (applies the input locks to the main window).
void Do_Sperren();

// Stands for loading the expert form's filter table and material class table.
void loadExpertTables();

// Stands for loading a file into the file chooser's MemoDatei and OeffnenClick.
void openParameterFile(const QString &path);

// Stands for TMainDlg::OeffnenClick (the open command).
void OeffnenClick(QObject *Sender);

// Stands for TMainDlg::GetPara (the parameter read).
void GetPara();

} // namespace pending

