#pragma once
// The program's windows: each exists once, created at start in this order and
// destroyed at exit.
#include <functional>

#include "shell/mainwindow.h"
#include "link/form_comm.h"
#include "link/form_kommunikation.h"
#include "shell/form_konv.h"
#include "shell/aboutbox.h"
#include "measure/timedlg.h"
#include "measure/messaskdlg.h"
#include "measure/numericdlg.h"
#include "measure/schreibdlg.h"
#include "link/formgetput.h"
#include "model/formerror.h"
#include "model/paramlist.h"
#include "shell/passworddlg.h"
#include "shell/sperren.h"
#include "model/expert/form1.h"
#include "model/open_dlg.h"
#include "link/terminaldlg.h"
#include "service/tempdlg.h"
#include "service/controllerdlg.h"
#include "service/formbootloader.h"
#include "shell/form_update.h"
#include "service/form_etiketten.h"
#include "service/form_etiketten_m.h"
#include "codecs/qel/form_nylplus.h"
#include "codecs/qel/form_gavm.h"
#include "codecs/typenumber/form_kibo.h"
#include "service/form_etiketten_gavx.h"
#include "measure/form_show_measurements.h"
#include "shell/form2.h"

extern TMainDlg *MainDlg;
extern TForm_Comm *Form_Comm;
extern TForm_Kommunikation *Form_Kommunikation;
extern TForm_Konv *Form_Konv;
extern TAboutBox *AboutBox;
extern TTimeDlg *TimeDlg;
extern TMessaskDlg *MessaskDlg;
extern TNumericDlg *NumericDlg;
extern TSchreibDlg *SchreibDlg;
extern TFormGetPut *FormGetPut;
extern TFormError *FormError;
extern TParamList *ParamList;
extern TPasswordDlg *PasswordDlg;
extern TSperren *Sperren;
extern TForm1 *Form1;
extern TOpen_Dlg *Open_Dlg;
extern TTerminalDlg *TerminalDlg;
extern TTempDlg *TempDlg;
extern TControllerDlg *ControllerDlg;
extern TFormBootloader *FormBootloader;
extern TForm_Update *Form_Update;
extern TForm_Etiketten *Form_Etiketten;
extern TForm_Etiketten_m *Form_Etiketten_m;
extern TForm_nylplus *Form_nylplus;
extern TForm_gavm *Form_gavm;
extern TForm_kibo *Form_kibo;
extern TForm_Etiketten_gavx *Form_Etiketten_gavx;
extern TForm_show_measurements *Form_show_measurements;
extern TForm2 *Form2;

// Creates the 29 windows in their documented order; `step` runs after each of
// the 2nd to the 28th window (the splash gauge).
void createAllForms(const std::function<void()> &step = {});
// Destroys them in reverse order; every pointer becomes null.
void destroyAllForms();
bool formsCreated();

// Every program-wide state group back to its start values (test fixtures).
void resetProgramState();
