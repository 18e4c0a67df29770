/*
 * Holds the pointers through which the program's windows reach each other, and creates and deletes
 * those windows in a fixed order. createAllForms fills the pointers one after another, so a
 * constructor can use only the windows built before its own; destroyAllForms goes through the same
 * list backwards and leaves each pointer null. formsCreated looks at MainDlg alone, the first
 * pointer set and the last one cleared. resetProgramState works on the state groups of the modules
 * instead of on these pointers.
 */
#include "shell/forms.h"

TMainDlg *MainDlg = nullptr;
TForm_Comm *Form_Comm = nullptr;
TForm_Kommunikation *Form_Kommunikation = nullptr;
TForm_Konv *Form_Konv = nullptr;
TAboutBox *AboutBox = nullptr;
TTimeDlg *TimeDlg = nullptr;
TMessaskDlg *MessaskDlg = nullptr;
TNumericDlg *NumericDlg = nullptr;
TSchreibDlg *SchreibDlg = nullptr;
TFormGetPut *FormGetPut = nullptr;
TFormError *FormError = nullptr;
TParamList *ParamList = nullptr;
TPasswordDlg *PasswordDlg = nullptr;
TSperren *Sperren = nullptr;
TForm1 *Form1 = nullptr;
TOpen_Dlg *Open_Dlg = nullptr;
TTerminalDlg *TerminalDlg = nullptr;
TTempDlg *TempDlg = nullptr;
TControllerDlg *ControllerDlg = nullptr;
TFormBootloader *FormBootloader = nullptr;
TForm_Update *Form_Update = nullptr;
TForm_Etiketten *Form_Etiketten = nullptr;
TForm_Etiketten_m *Form_Etiketten_m = nullptr;
TForm_nylplus *Form_nylplus = nullptr;
TForm_gavm *Form_gavm = nullptr;
TForm_kibo *Form_kibo = nullptr;
TForm_Etiketten_gavx *Form_Etiketten_gavx = nullptr;
TForm_show_measurements *Form_show_measurements = nullptr;
TForm2 *Form2 = nullptr;

// A pointer stays null until its line has run, MainDlg included: it is assigned only after the
// TMainDlg constructor has returned. No step follows the first and the last window, so 29 windows
// give 27 calls; a new window changes that count for a gauge that relies on it. `step` is tested
// each time because calling an empty std::function throws.
void createAllForms(const std::function<void()> &step)
{
    MainDlg = new TMainDlg();
    Form_Comm = new TForm_Comm();
    if (step)
        step();
    Form_Kommunikation = new TForm_Kommunikation();
    if (step)
        step();
    Form_Konv = new TForm_Konv();
    if (step)
        step();
    AboutBox = new TAboutBox();
    if (step)
        step();
    TimeDlg = new TTimeDlg();
    if (step)
        step();
    MessaskDlg = new TMessaskDlg();
    if (step)
        step();
    NumericDlg = new TNumericDlg();
    if (step)
        step();
    SchreibDlg = new TSchreibDlg();
    if (step)
        step();
    FormGetPut = new TFormGetPut();
    if (step)
        step();
    FormError = new TFormError();
    if (step)
        step();
    ParamList = new TParamList();
    if (step)
        step();
    PasswordDlg = new TPasswordDlg();
    if (step)
        step();
    Sperren = new TSperren();
    if (step)
        step();
    Form1 = new TForm1();
    if (step)
        step();
    Open_Dlg = new TOpen_Dlg();
    if (step)
        step();
    TerminalDlg = new TTerminalDlg();
    if (step)
        step();
    TempDlg = new TTempDlg();
    if (step)
        step();
    ControllerDlg = new TControllerDlg();
    if (step)
        step();
    FormBootloader = new TFormBootloader();
    if (step)
        step();
    Form_Update = new TForm_Update();
    if (step)
        step();
    Form_Etiketten = new TForm_Etiketten();
    if (step)
        step();
    Form_Etiketten_m = new TForm_Etiketten_m();
    if (step)
        step();
    Form_nylplus = new TForm_nylplus();
    if (step)
        step();
    Form_gavm = new TForm_gavm();
    if (step)
        step();
    Form_kibo = new TForm_kibo();
    if (step)
        step();
    Form_Etiketten_gavx = new TForm_Etiketten_gavx();
    if (step)
        step();
    Form_show_measurements = new TForm_show_measurements();
    if (step)
        step();
    Form2 = new TForm2();
}

// The reverse order lets the destructor of a window still reach the windows created before it.
// Each pointer is cleared right after its delete, so later code that tests for null, as TMainDlg
// does with Form1 and Sperren, does not use a deleted window. A second call deletes nothing, since
// delete accepts null.
void destroyAllForms()
{
    delete Form2;
    Form2 = nullptr;
    delete Form_show_measurements;
    Form_show_measurements = nullptr;
    delete Form_Etiketten_gavx;
    Form_Etiketten_gavx = nullptr;
    delete Form_kibo;
    Form_kibo = nullptr;
    delete Form_gavm;
    Form_gavm = nullptr;
    delete Form_nylplus;
    Form_nylplus = nullptr;
    delete Form_Etiketten_m;
    Form_Etiketten_m = nullptr;
    delete Form_Etiketten;
    Form_Etiketten = nullptr;
    delete Form_Update;
    Form_Update = nullptr;
    delete FormBootloader;
    FormBootloader = nullptr;
    delete ControllerDlg;
    ControllerDlg = nullptr;
    delete TempDlg;
    TempDlg = nullptr;
    delete TerminalDlg;
    TerminalDlg = nullptr;
    delete Open_Dlg;
    Open_Dlg = nullptr;
    delete Form1;
    Form1 = nullptr;
    delete Sperren;
    Sperren = nullptr;
    delete PasswordDlg;
    PasswordDlg = nullptr;
    delete ParamList;
    ParamList = nullptr;
    delete FormError;
    FormError = nullptr;
    delete FormGetPut;
    FormGetPut = nullptr;
    delete SchreibDlg;
    SchreibDlg = nullptr;
    delete NumericDlg;
    NumericDlg = nullptr;
    delete MessaskDlg;
    MessaskDlg = nullptr;
    delete TimeDlg;
    TimeDlg = nullptr;
    delete AboutBox;
    AboutBox = nullptr;
    delete Form_Konv;
    Form_Konv = nullptr;
    delete Form_Kommunikation;
    Form_Kommunikation = nullptr;
    delete Form_Comm;
    Form_Comm = nullptr;
    delete MainDlg;
    MainDlg = nullptr;
}

// Turns true as soon as the first window stands: while createAllForms is still running, the answer
// is already true although later pointers are null.
bool formsCreated()
{
    return MainDlg != nullptr;
}

#include "editors/state.h"
#include "link/state.h"
#include "measure/state.h"
#include "model/state.h"
#include "shell/state.h"
#include "codecs/identity.h"

// Windows are neither created nor deleted here; whoever needs new ones calls destroyAllForms and
// createAllForms as well.
void resetProgramState()
{
    linkstate::reset();
    shellstate::reset();
    modelstate::reset();
    editorstate::reset();
    measurestate::reset();
    codecs::reset();
}
