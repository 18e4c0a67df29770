#include "measure/measurement.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "ui/statuspanels.h"
#include "measure/state.h"
#include "editors/state.h"
#include "link/state.h"
#include "model/dispatch.h"
#include "model/expert/form1.h"
#include "model/expert/page_vrtplus.h"
#include "model/state.h"
#include "support/fixtures.h"
#include "ui/controls.h"
#include "ui/indicators.h"

#include <QCoreApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>

#include <utility>

using MeasurementWrapper = FormsTest;

// The decoder on the program's identity writes the program-wide measured values.
TEST_F(MeasurementWrapper, EncryptZeileWritesTheMeasuredValues)
{
    Sensor_Familie = QStringLiteral("vrt");
    Typcode_vrt = QStringLiteral("007");
    Messwert_Temperatur = 20;
    Aufwaermphase = 1;
    QString s1, s2, s3, s4, s5;
    QChar sign;
    measure::encrypt_zeile(QStringLiteral("100 100"), s1, s2, s3, s4, s5, sign);
    EXPECT_NEAR(Messwert, 4.6042344, 1e-9);
    EXPECT_NEAR(Messwert_ungefiltert, 4.6042344, 1e-9);
    EXPECT_EQ(Messwert_Temperatur, -273);
    EXPECT_EQ(Aufwaermphase, -1);
    EXPECT_EQ(s1, QLatin1String("100"));
    EXPECT_EQ(s4, QLatin1String("-"));
    EXPECT_TRUE(sign.isNull());

    resetProgramState();
    EXPECT_EQ(Messwert, 0);
}

// vrt+ lines write the recorder's diagnostic labels even while it is hidden.
TEST_F(MeasurementWrapper, VrtPlusLabelsOnTheRecorder)
{
    measure::DecodeContext ctx;
    ctx.id.Sensor_Bezeichnung = QStringLiteral("vrt+");
    ctx.id.Sensor_Typnummer = 21;
    QString s1, s2, s3, s4, s5;
    QChar sign;
    ASSERT_FALSE(SchreibDlg->isVisible());
    measure::encrypt_zeile(ctx, QString::fromLatin1("01000C02000e320" "\xFF" "B"), s1, s2, s3, s4, s5, sign);
    EXPECT_EQ(SchreibDlg->Label_Pin2_Pin4->text(), QLatin1String("1 / 0"));
    EXPECT_EQ(SchreibDlg->Label_TK_Phase->text(), QLatin1String("Aufheizphase Warm"));
    EXPECT_EQ(Schaltzustand_D1, 1);
    EXPECT_EQ(Schaltzustand_D2, 0);
    EXPECT_EQ(Messwert_Amplitude, 222);
    EXPECT_EQ(Messwert_Guete, 33);
    EXPECT_EQ(sign, QLatin1Char(' '));
    EXPECT_EQ(s4, QString::fromLatin1("\xFF" "B"));
}

// The lamps of the numeric display and the recorder follow the model; each window's
// lamps keep their own Tags.
TEST_F(MeasurementWrapper, WindowLampPanels)
{
    measure::LampContext ctx;
    ctx.id.Sensor_Typ = QStringLiteral("kibo");
    ctx.Ausgangskonfiguration = 4;
    ctx.Wert_LO = 100;
    ctx.Wert_HI = 500;
    measure::LEDS(300, ctx, NumericDlg->lampPanel());
    EXPECT_TRUE(NumericDlg->LUMI2->isOn());
    EXPECT_EQ(ui::tag(NumericDlg->LUMI2), 1);
    EXPECT_EQ(NumericDlg->LUMI2->onColour(), QColor(255, 255, 0));
    EXPECT_EQ(NumericDlg->LUMI2->offColour(), QColor(0, 255, 0));
    QCoreApplication::sendPostedEvents(); // the readout follows when the loop runs
    EXPECT_EQ(NumericDlg->StatusBar1->text(4), QLatin1String("5,0 V"));
    EXPECT_EQ(NumericDlg->StatusBar1->text(5), QLatin1String("12,0 mA"));
    EXPECT_FALSE(SchreibDlg->LUMI2->isOn());
    EXPECT_EQ(ui::tag(SchreibDlg->LUMI2), 0);

    measure::resetLamps(SchreibDlg->lampPanel());
    EXPECT_EQ(ui::tag(SchreibDlg->LUMI3), 2);
    EXPECT_TRUE(SchreibDlg->LUMI3->isHidden());

    // The main window's lamps and readout are driven by the same model.
    measure::LEDS(300, ctx, MainDlg->lampPanel());
    EXPECT_TRUE(MainDlg->LUMI2->isOn());
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(MainDlg->StatusBar1->text(4), QLatin1String("5,0 V"));
    EXPECT_EQ(MainDlg->StatusBar1->text(5), QLatin1String("12,0 mA"));
}

namespace {
// D2 switches at 100 and 410, with its hysteresis points at 110 and 400.
void setD2SwitchPoints()
{
    // A range that holds them: a new output type places them on their page within it.
    Wert_BZ = 30;
    Wert_FS = 20;
    Wert_DR = 1000;
    Hysterese_HA = 10;
    Wert_XA = 100;
    Wert_YA = 110;
    Wert_YB = 400;
    Wert_XB = 410;
}
} // namespace

// The windows' own LEDS reads the program's switch points and reported states.
TEST_F(MeasurementWrapper, WindowLedsUsesTheProgramValues)
{
    Sensor_Familie = QStringLiteral("vrt");
    Typcode_vrt = QStringLiteral("001");
    setD2SwitchPoints();
    SchreibDlg->LEDS(200); // D2 normally open: off between the hysteresis points
    EXPECT_FALSE(SchreibDlg->LUMI2->isOn());
    SchreibDlg->LEDS(50);
    EXPECT_TRUE(SchreibDlg->LUMI2->isOn());
    NumericDlg->LEDS(50);
    EXPECT_TRUE(NumericDlg->LUMI2->isOn());
}

namespace {
// As the user chooses: the index, then the choice's handler.
void choose(QComboBox *c, int index)
{
    c->setCurrentIndex(index);
    emit c->activated(index);
}
} // namespace

// The decoder reads the measurement format and the vrt+ data set from the program.
TEST_F(MeasurementWrapper, DecodingFollowsTheProgramsFormatAndDataSet)
{
    QString s1, s2, s3, s4, s5;
    QChar sign;
    Sensor_Familie = QStringLiteral("qel");
    Sensor_Typ = QStringLiteral("1.4");
    for (const auto &[format, expected] : {std::pair{0, 5822.0}, std::pair{2, 1000.0}}) {
        Wert_PC = quint8(format);
        measure::encrypt_zeile(QStringLiteral("05822"), s1, s2, s3, s4, s5, sign);
        EXPECT_NEAR(Messwert, expected, 1e-9) << format;
    }

    // The finer data set chosen in the expert form: the zefa format at 0.4 µs.
    Sensor_Typ = QStringLiteral("vrt+");
    Sensor_Bezeichnung = QStringLiteral("vrt+");
    Sensor_Typnummer = 20;
    choose(Form1->TabSheet_vrtplus->ComboBox_LCtrl_1_Messdatensatz, 15);
    measure::encrypt_zeile(QStringLiteral("05822 11644 3506"), s1, s2, s3, s4, s5, sign);
    EXPECT_NEAR(Messwert, 800, 1e-9);
    EXPECT_NEAR(Messwert_ungefiltert, 400, 1e-9);
    EXPECT_EQ(Messwert_Temperatur, 7);
}

// The lamps follow the output configuration chosen in the expert form and the end value.
TEST_F(MeasurementWrapper, LampsFollowTheChosenOutputConfiguration)
{
    Sensor_Familie = QStringLiteral("qel");
    Sensor_Typ = QStringLiteral("1.4");
    setD2SwitchPoints();
    measure::LampPanel &panel = MainDlg->lampPanel();

    choose(Form1->ComboBox_OT, 0); // "/D"
    measure::LEDS(50, panel);
    EXPECT_TRUE(MainDlg->LUMI2->isOn()) << "below the switch point";
    measure::LEDS(200, panel);
    EXPECT_FALSE(MainDlg->LUMI2->isOn());

    choose(Form1->ComboBox_OT, 2); // "/IU": the end-value pair
    measure::LEDS(50, panel);
    EXPECT_TRUE(MainDlg->LUMI1->isOn());
    EXPECT_FALSE(MainDlg->LUMI2->isOn());
    Wert_MP = 40;
    measure::LEDS(50, panel);
    EXPECT_FALSE(MainDlg->LUMI1->isOn());
    EXPECT_TRUE(MainDlg->LUMI2->isOn());
}

// The boxes the decoder and the lamps read are the ones of the forms in place, also
// after the forms are built anew (a new form starts with its boxes clear).
TEST_F(MeasurementWrapper, BoxesAreReadFromTheFormsInPlace)
{
    const auto box = [](QWidget *form, const char *name) {
        auto *b = form->findChild<QAbstractButton *>(QLatin1String(name));
        EXPECT_TRUE(b) << name;
        return b;
    };
    const auto ticked = [] {
        return std::pair{measure::currentDecodeContext().CheckBox_qel_FR1_7,
                         measure::currentLampContext().RadioButton_fallend};
    };
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(ticked(), std::pair(false, false)) << round;
        box(Form1, "CheckBox_qel_FR1_7")->setChecked(true);
        box(MainDlg, "RadioButton_fallend")->setChecked(true);
        EXPECT_EQ(ticked(), std::pair(true, true)) << round;
        destroyAllForms();
        createAllForms();
    }
}
