// The filter and delay controls of the main window with the expert form behind them.
#include "support/fixtures.h"

#include "editors/beampanel.h"
#include "editors/hooks.h"
#include "editors/state.h"
#include "editors/switchoutputs.h"
#include "editors/widgets.h"
#include "link/state.h"
#include "model/expert/form1.h"
#include "model/expert/outside.h"
#include "model/expert/page_divs.h"
#include "model/expert/page_qel_14.h"
#include "model/expert/page_qelv5.h"
#include "model/state.h"
#include "shell/mainwindow.h"
#include "shell/panels/filterpanel.h"
#include "ui/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScrollBar>
#include <QTabWidget>

namespace {

class FilterControls : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        expert::outside().PutPara = [this] { ++writes; };
        // The cycle time stays as a test sets it.
        expert::outside().Berechne_Zykluszeit = [] {};
        p = MainDlg->filter;
        divs = Form1->TabSheet_divs;
    }
    void TearDown() override
    {
        expert::resetOutside();
        QLocale::setDefault(QLocale::c());
        FormsTest::TearDown();
    }

    static void identity(const char *familie, const char *typ, const char *typcode = "")
    {
        Sensor_Familie = QLatin1String(familie);
        Sensor_Typ = QLatin1String(typ);
        Sensor_Bezeichnung = QLatin1String(typ);
        Typcode_vrt = QLatin1String(typcode);
    }
    static bool bit(const char *name) { return Form1->findChild<QCheckBox *>(QLatin1String(name))->isChecked(); }
    // The user's choice of a combo item.
    static void choose(QComboBox *combo, int index)
    {
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }

    FilterPanel *p = nullptr;
    DivsPage *divs = nullptr;
    int writes = 0;
};

// Each method shows its groups, zeroes what it does not use, sets the filter bits,
// and shows the hold times of the expert form on the delay bars.
TEST_F(FilterControls, FilterMethodLaysOutTheDirectControls)
{
    struct Case {
        const char *what;
        const char *familie, *typ;
        int chosen;
        int method; // Wert_EM after the choice
        bool off, on, mean, band; // groups shown
        bool f15, f16;
        int strength, receding, approaching, bandWidth;
    };
    const Case cases[] = {
        {"none", "vrt", "000", 0, 0, false, false, false, false, false, false, 0, 0, 0, 0},
        {"tolerance band", "vrt", "000", 1, 1, true, true, true, true, true, true, 100, 7, 5, 30},
        {"tolerance band on V3", "qel", "V3", 1, 1, true, true, true, true, true, true, 95, 7, 5, 30},
        {"no tolerance band on a classic qel", "qel", "1.4 ", 1, 0, false, false, false, false, false, false, 0, 0, 0, 0},
        {"standard", "vrt", "000", 2, 2, true, true, false, false, true, false, 0, 7, 5, 0},
        {"mean value", "vrt", "000", 3, 3, false, false, true, false, true, false, 100, 0, 0, 0},
        // The kibo family takes the strength as it stands, as the vrt group does.
        {"mean value on kibo", "qel", "kibo", 3, 3, false, false, true, false, true, false, 100, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        identity(c.familie, c.typ);
        divs->Edit_RR->setText(QStringLiteral("50"));
        MainDlg->beam->Edit_DR->setText(QStringLiteral("1000"));
        divs->Edit_HU->setText(QStringLiteral("7"));
        divs->Edit_HD->setText(QStringLiteral("5"));
        Haltezeit_groesser = 7;
        Haltezeit_kleiner = 5;
        p->ScrollBar_MW->setMaximum(255);
        p->ScrollBar_MW->setValue(200);
        Wert_AT = 100;
        p->ScrollBar_TB->setValue(30);
        choose(p->ComboBox_EM, c.chosen);

        EXPECT_EQ(p->ComboBox_EM->currentIndex(), c.method);
        // Only the vrt group and the V3 kind have a tolerance band.
        const bool band = Sensor_Familie == QLatin1String("vrt") || Sensor_Typ == QLatin1String("V3");
        EXPECT_EQ(p->ComboBox_EM->itemText(1), band ? "Toleranzband" : "-");
        EXPECT_EQ(Wert_EM, c.method);
        EXPECT_EQ(divs->Edit_EM->text(), QString::number(c.method));
        EXPECT_EQ(!p->GroupBox_OffDelay->isHidden(), c.off);
        EXPECT_EQ(!p->GroupBox_OnDelay->isHidden(), c.on);
        EXPECT_EQ(!p->GroupBox_MW->isHidden(), c.mean);
        EXPECT_EQ(!p->GroupBox_TB->isHidden(), c.band);
        EXPECT_EQ(bit("F1_5"), c.f15);
        EXPECT_EQ(bit("F1_6"), c.f16);
        EXPECT_EQ(Wert_AT, c.strength);
        EXPECT_EQ(divs->Edit_AT->text(), QString::number(c.strength));
        EXPECT_EQ(Haltezeit_groesser, c.receding);
        EXPECT_EQ(Haltezeit_kleiner, c.approaching);
        EXPECT_EQ(p->ScrollBar_OffDelay->value(), c.receding);
        EXPECT_EQ(p->ScrollBar_OnDelay->value(), c.approaching);
        EXPECT_EQ(p->ScrollBar_TB->value(), c.bandWidth);
        EXPECT_TRUE(dialogs.messages().isEmpty());
    }
    EXPECT_EQ(writes, 0); // online programming is off
}

// A strength between two steps: shown at the step whose range holds it and written
// back as that step's value; a whole-number check keeps a bad hold time out.
TEST_F(FilterControls, FilterMethodQuantisesAndKeepsWhatDoesNotConvert)
{
    identity("qel", "1.4 ");
    divs->Edit_RR->setText(QStringLiteral("50"));
    MainDlg->beam->Edit_DR->setText(QStringLiteral("1000"));
    struct Case {
        int strength, position, written;
    };
    for (const Case &c : {Case{20, 1, 15}, Case{219, 25, 219}, Case{220, 26, 220}, Case{255, 61, 255}}) {
        p->ScrollBar_MW->setValue(30); // elsewhere before
        Wert_AT = quint16(c.strength);
        // As the filter-table lookup runs it after setting the method.
        p->ComboBox_EM->setCurrentIndex(3);
        expert::call(expert::outside().ComboBox_EMChange);
        EXPECT_EQ(p->ScrollBar_MW->maximum(), 61);
        EXPECT_EQ(p->ScrollBar_MW->value(), c.position) << c.strength;
        EXPECT_EQ(Wert_AT, c.written) << c.strength;
    }

    // A hold time that is no whole number leaves its bar; the other one is taken.
    p->ScrollBar_OnDelay->setValue(9);
    Haltezeit_kleiner = 9;
    divs->Edit_HD->setText(QStringLiteral("x9"));
    divs->Edit_HU->setText(QStringLiteral("4"));
    choose(p->ComboBox_EM, 2);
    EXPECT_EQ(p->ScrollBar_OnDelay->value(), 9);
    EXPECT_EQ(p->ScrollBar_OffDelay->value(), 4);

    // Without a detect range the delays stay and the user is asked for one.
    MainDlg->beam->Edit_DR->clear();
    dialogs.answer(ui::Answer::Ok);
    divs->Edit_HU->setText(QStringLiteral("8"));
    choose(p->ComboBox_EM, 2);
    EXPECT_EQ(dialogs.messages(), QStringList{"bitte Tastweite DR eintragen!"});
    EXPECT_EQ(p->ScrollBar_OffDelay->value(), 4);
}

TEST_F(FilterControls, DelayBarsAndTheirTimes)
{
    // The window's own delay range.
    EXPECT_EQ(p->ScrollBar_OnDelay->maximum(), 2000);
    EXPECT_EQ(p->ScrollBar_OffDelay->maximum(), 2000);

    MainDlg->beam->Zykluszeit = 10000;
    MainDlg->beam->Edit_DR->setText(QStringLiteral("750"));
    p->ScrollBar_OnDelay->setValue(150);
    EXPECT_EQ(Haltezeit_kleiner, 150);
    EXPECT_EQ(divs->Edit_HD->text(), "150");
    EXPECT_EQ(Form1->TabSheet_qel_14->Edit_SD->text(), "750");
    EXPECT_EQ(p->Label_OnDelay->text(), "150");
    EXPECT_EQ(p->Label_OnDelayTime->text(), " 1,50 s ");
    p->ScrollBar_OffDelay->setValue(99);
    EXPECT_EQ(Haltezeit_groesser, 99);
    EXPECT_EQ(divs->Edit_HU->text(), "99");
    EXPECT_EQ(Form1->TabSheet_qel_14->Edit_SU->text(), "750");
    EXPECT_EQ(p->Label_OffDelayTime->text(), " 990 ms ");

    p->ScrollBar_TB->setValue(100);
    EXPECT_EQ(Wert_TB, 100);
    EXPECT_EQ(p->Label_TB->text(), "100");
    EXPECT_EQ(p->Label_TBTime->text(), "6,9 mm ");
    EXPECT_EQ(writes, 0);
}

// The settling time follows the strength, by the kind's way of averaging; the
// detect-range editor shows it again through its hook.
TEST_F(FilterControls, SettlingTimeOfTheMeanValue)
{
    MainDlg->beam->Zykluszeit = 10000;
    Wert_BZ = 0;
    Wert_DR = 100;
    identity("vrt", "000");
    p->ScrollBar_MW->setMaximum(255);
    p->ScrollBar_MW->setValue(2);
    EXPECT_EQ(Wert_AT, 2);
    EXPECT_EQ(p->Label_MW->text(), "2");
    EXPECT_EQ(p->Label_MWTime->text(), " 80 ms "); // 8 cycles of the moving sum
    p->ScrollBar_MW->setValue(0);
    EXPECT_EQ(p->Label_MWTime->text(), " 0 ms ");

    identity("qel", "1.4 ");
    Wert_AT = 128;
    Wert_DR = 1000;
    editors::hooks().Show_MWTime();
    EXPECT_EQ(p->Label_MWTime->text(), " 70 ms "); // 7 halvings
    Wert_DR = 0;
    editors::hooks().Show_MWTime();
    EXPECT_EQ(p->Label_MWTime->text(), QString());
}

TEST_F(FilterControls, FilterTypeAndStrength)
{
    Form1->AbColBitBtn_Online->setChecked(true);
    identity("vrt", "000");
    p->ComboBox_Filtertyp->setCurrentIndex(5);
    p->Set_ComboBox_Filtertyp();
    EXPECT_EQ(p->ComboBox_Filtertyp->itemText(3), "---");
    EXPECT_EQ(p->ComboBox_Filtertyp->currentIndex(), 5);

    // "---" looks nothing up and writes nothing, even online.
    Wert_EM = 9;
    choose(p->ComboBox_Filtertyp, 3);
    EXPECT_EQ(Wert_EM, 9);
    EXPECT_EQ(writes, 0);
    EXPECT_FALSE(p->ComboBox_Filterparameter->isHidden());

    // A type is looked up in the filter table and written once.
    choose(p->ComboBox_Filtertyp, 1);
    EXPECT_NE(Wert_EM, 9);
    EXPECT_EQ(writes, 1);

    // A strength writes twice: through the type's handler and on its own.
    writes = 0;
    choose(p->ComboBox_Filterparameter, 4);
    EXPECT_EQ(Filterparameter, 4);
    EXPECT_EQ(writes, 2);

    // "F00" shows "P00" and hides it, without touching the strength.
    choose(p->ComboBox_Filtertyp, 0);
    EXPECT_EQ(p->ComboBox_Filterparameter->currentIndex(), 0);
    EXPECT_TRUE(p->ComboBox_Filterparameter->isHidden());
    EXPECT_TRUE(p->Label6->isHidden());
    EXPECT_EQ(Filterparameter, 4);

    // A shorter list keeps an index it has and selects nothing beyond it.
    identity("qel", "kibo");
    p->ComboBox_Filtertyp->setCurrentIndex(5);
    p->Set_ComboBox_Filtertyp();
    EXPECT_EQ(p->ComboBox_Filtertyp->count(), 3);
    EXPECT_EQ(p->ComboBox_Filtertyp->currentIndex(), -1);
    p->ComboBox_Filtertyp->setCurrentIndex(2);
    p->Set_ComboBox_Filtertyp();
    EXPECT_EQ(p->ComboBox_Filtertyp->currentIndex(), 2);
}

TEST_F(FilterControls, SwitchOnDelay)
{
    auto evavVisible = [](int n) {
        const SwitchOutputs::Output &o = MainDlg->outputs->output(n);
        return o.modeColumn->isTabVisible(o.modeColumn->indexOf(o.TabSheet_EVAV));
    };
    QComboBox *combo = p->ComboBox_Einschaltverzoegerung;

    // Without the V5 protocol only the value is taken.
    choose(combo, 0);
    EXPECT_EQ(Einschaltverzoegerung, 0);
    EXPECT_TRUE(dialogs.messages().isEmpty());

    V5_Protokoll = true;
    choose(combo, 7);
    EXPECT_EQ(Einschaltverzoegerung, 7);
    EXPECT_FALSE(combo->isHidden());
    EXPECT_FALSE(p->Label_EV1->isHidden());
    for (int n = 1; n <= 4; ++n)
        EXPECT_FALSE(evavVisible(n)) << n;

    // The set-up's quiet flag holds for one run.
    ui::setTag(combo, 1);
    combo->setCurrentIndex(0);
    p->ComboBox_EinschaltverzoegerungChange(nullptr);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(ui::tag(combo), 0);
    EXPECT_TRUE(combo->isHidden());
    EXPECT_TRUE(p->Label_EV2->isHidden());
    for (int n = 1; n <= 4; ++n)
        EXPECT_TRUE(evavVisible(n)) << n;

    dialogs.answer(ui::Answer::Ok);
    choose(combo, 0);
    EXPECT_EQ(dialogs.messages(), QStringList{"Diese Einschaltverzögerung wird deaktiviert,\rSie finden nun die "
                                              "Ein-/Ausschaltverzögerungen in den Einstellungen der Schaltausgänge."});
}

TEST_F(FilterControls, VrtPlusFilterAndOutputDelays)
{
    choose(p->ComboBox_vrtplus_Filtertyp, 0);
    EXPECT_EQ(Filtertyp, 0);
    for (QWidget *w : {static_cast<QWidget *>(p->ComboBox_vrtplus_Filterstaerke), static_cast<QWidget *>(p->Label_Filterstaerke),
                       static_cast<QWidget *>(p->Edit_vrtplus_MD), static_cast<QWidget *>(p->Label_vrtplus_MD)})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    choose(p->ComboBox_vrtplus_Filtertyp, 3);
    EXPECT_EQ(Filtertyp, 3);
    EXPECT_FALSE(p->Edit_vrtplus_MD->isHidden());
    choose(p->ComboBox_vrtplus_Filterstaerke, 6);
    EXPECT_EQ(Filterparameter, 6);

    const std::pair<SpinEdit *, SpinEdit *> mirrors[] = {
        {p->SpinEdit_EV_D3, Form1->TabSheet_qelV5->SpinEdit_EV_D3}, {p->SpinEdit_EV_D4, Form1->TabSheet_qelV5->SpinEdit_EV_D4},
        {p->SpinEdit_AV_D3, Form1->TabSheet_qelV5->SpinEdit_AV_D3}, {p->SpinEdit_AV_D4, Form1->TabSheet_qelV5->SpinEdit_AV_D4}};
    int v = 3;
    for (const auto &[main, form] : mirrors) {
        main->setValue(++v);
        EXPECT_EQ(form->value(), v) << main->objectName().toStdString();
    }
    p->SpinEdit_EV_D3->setValue(25);
    EXPECT_EQ(Form1->TabSheet_qelV5->SpinEdit_EV_D3->value(), 20);
    EXPECT_EQ(writes, 0);
}

} // namespace
