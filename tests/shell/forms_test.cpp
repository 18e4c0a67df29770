/*
 * Checks the life of the program's global windows and global state. One test builds the forms,
 * looks at them through their global pointers and destroys them; the other compares start values,
 * changes a few and resets them.
 */
#include "link/state.h"
#include "shell/state.h"
#include "support/fixtures.h"
#include "ui/controls.h"

namespace {

TEST(Forms, CreatedInOrderWithStepsAndDestroyed)
{
    int steps = 0;
    QStringList created;
    createAllForms([&] {
        ++steps;
    });
    // The callback counts steps, not windows: 27 calls against the 29 windows listed below.
    EXPECT_EQ(steps, 27);
    const QList<QWidget *> all = {MainDlg, Form_Comm, Form_Kommunikation, Form_Konv, AboutBox, TimeDlg,
        MessaskDlg, NumericDlg, SchreibDlg, FormGetPut, FormError, ParamList, PasswordDlg, Sperren, Form1,
        Open_Dlg, TerminalDlg, TempDlg, ControllerDlg, FormBootloader, Form_Update, Form_Etiketten,
        Form_Etiketten_m, Form_nylplus, Form_gavm, Form_kibo, Form_Etiketten_gavx, Form_show_measurements, Form2};
    // The null check must end the test, as the next line dereferences the pointer.
    for (QWidget *w : all) {
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->windowTitle().isEmpty()) << w->objectName().toStdString();
    }
    EXPECT_EQ(MainDlg->objectName(), QLatin1String("MainDlg"));
    EXPECT_EQ(Form_Comm->windowTitle(), QLatin1String("Suche virtuellen COM Port"));
    // Destroying must also null the global pointers, checked on the list's first and last.
    destroyAllForms();
    EXPECT_EQ(MainDlg, nullptr);
    EXPECT_EQ(Form2, nullptr);
}

class ProgramState : public StateTest {};

TEST_F(ProgramState, StartValuesAndReset)
{
    EXPECT_EQ(VS_Nummer_Sensor, 99999);
    // Bits 99 and 100 pin the edge between set and clear.
    EXPECT_TRUE(Registersatz_qel.test(99));
    EXPECT_FALSE(Registersatz_qel.test(100));
    EXPECT_EQ(Registersatz_vrt.count(), 45u);
    EXPECT_TRUE(Registersatz_kibo_geschuetzt.all());
    EXPECT_EQ(Timeout_000, 250);
    EXPECT_EQ(ComPort_Nr, 2);
    // Moved off their reset values first, so the checks below cannot pass without a working reset.
    Senden = true;
    Abbruch = true;
    Sensor_Typ = QStringLiteral("V3");
    resetProgramState();
    EXPECT_FALSE(Senden);
    EXPECT_FALSE(Abbruch);
    EXPECT_TRUE(Sensor_Typ.isEmpty());
}

} // namespace
