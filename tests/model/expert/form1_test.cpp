/*
 * Tests the expert form as a window: which controls it has, which pages and group boxes it offers
 * for a sensor kind, where it first stands and what it does on closing. The page choice hangs on
 * showing the form, so most tests set the sensor globals, call show(), look at the result and call
 * hide() before the next case. The same Form1 serves all cases of a test, so what an earlier case
 * left behind is part of what is checked.
 */
#include "expert_fixture.h"
#include "link/state.h"
#include "model/expert/page_abg_snyl.h"
#include "model/expert/page_divs.h"
#include "model/expert/page_kibo.h"
#include "model/expert/page_qel_family.h"
#include "model/expert/page_qel_plus.h"
#include "model/state.h"
#include "shell/appsettings.h"
#include "shell/state.h"
#include "ui/controls.h"
#include "ui/wait.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

namespace {

using expert::Page;

// The controls that other windows and codecs reach by name, with their types.
TEST_F(ExpertForm, SharedControlsExistWithTheirNamesAndTypes)
{
    struct Row {
        const char *name;
        const char *type;
    };
    const Row rows[] = {
        {"ComboBox_OT", "QComboBox"}, {"Edit_OT", "QLineEdit"}, {"ComboBox_TY", "QComboBox"},
        {"Edit_DI", "QLineEdit"}, {"ComboBox_DI", "QComboBox"}, {"ComboBox_Art", "QComboBox"},
        {"Edit_VS", "QLineEdit"}, {"Edit_VS_file", "QLineEdit"}, {"Edit_serial", "QLineEdit"},
        {"Edit_FAN1", "QLineEdit"}, {"Edit_FAN2", "QLineEdit"}, {"SpinEdit_Nachkommastellen1", "SpinEdit"},
        {"SpinEdit_Wait", "SpinEdit"}, {"SpinEdit_WaitEsc", "SpinEdit"}, {"Edit_OM", "QLineEdit"},
        {"Label_angSensor", "QLabel"}, {"Label_gelSensor", "QLabel"}, {"Label_angFamily", "QLabel"},
        {"CheckBox_pym", "QCheckBox"}, {"CheckBox_le", "QCheckBox"}, {"AbColBitBtn_Online", "QCheckBox"},
        {"BitBtn_Close", "QPushButton"}, {"AbLED1", "LedLamp"}, {"PageControl1", "QTabWidget"},
        {"MemoParams", "Memo"}, {"MemoSensor", "Memo"}, {"MemoDatei", "Memo"}, {"MemoDefault", "Memo"},
        {"Memo_Settings", "Memo"}, {"Memo_TS", "Memo"}, {"Edit_BZ", "QLineEdit"}, {"Label_BZ", "QLabel"},
        {"Edit_RR", "QLineEdit"}, {"Edit_SI", "QLineEdit"}, {"Label_VInfo", "QLabel"},
        {"SpinEdit_adr65", "SpinEdit"}, {"SpinEdit_Strobetime", "SpinEdit"}, {"SpinEdit_DF", "SpinEdit"},
        {"ComboBox_Hold", "QComboBox"}, {"ComboBox_qelta_Value", "QComboBox"},
        {"SpinEdit_qelta_Strobetime", "SpinEdit"}, {"ComboBox_LCtrl_1_Messdatensatz", "QComboBox"},
        {"SpinEdit_startwert_sendeimpulse", "SpinEdit"}, {"Button_nyl_doTM", "QPushButton"},
        {"Button_qel_Abgleich_Unterbrechung", "QPushButton"}, {"CheckBox_Bank1", "QCheckBox"},
        {"Button_zefa_Abgleich", "QPushButton"}, {"SpinEdit_zefa_cl", "SpinEdit"},
        {"Abgleich_kibo_Sender_Start", "QPushButton"}, {"Abgleich_kibo_IU_Start", "QPushButton"},
        {"Button_kibo_geschuetzter_Bereich", "QPushButton"}, {"Button_vrt_geschuetzter_Bereich", "QPushButton"},
        {"Button_zefa_geschuetzter_Bereich", "QPushButton"}, {"Edit_VH", "QLineEdit"}, {"Edit_CL", "QLineEdit"},
        {"SpinEdit_nylplus_VH", "SpinEdit"}, {"Edit_TT", "QLineEdit"}, {"Edit_zefa_63_64", "QLineEdit"},
        {"Edit_kibo_poti", "QLineEdit"}, {"PageControl_kibo", "QTabWidget"},
    };
    for (const Row &r : rows) {
        // Exactly one match is required. With two widgets of the same name a lookup by name would
        // return whichever comes first.
        const QList<QWidget *> found = Form1->findChildren<QWidget *>(QLatin1String(r.name));
        ASSERT_EQ(found.size(), 1) << r.name;
        // Compares the exact class and not a base class. A custom widget reports its own name only
        // if it has the Q_OBJECT macro; without it the name of its base class would appear here.
        EXPECT_STREQ(found.first()->metaObject()->className(), r.type) << r.name;
    }
    EXPECT_EQ(Form1->SpinEdit_Wait->value(), 100);
    EXPECT_EQ(Form1->SpinEdit_WaitEsc->value(), 100);
    // The form has not been shown, so isVisible() would be false for any control. isVisibleTo()
    // asks whether it would appear if the form did.
    EXPECT_FALSE(Form1->AbColBitBtn_Online->isVisibleTo(Form1));
}

TEST_F(ExpertForm, CreationPlacesTheWindowAndFillsTheVersionInfo)
{
    EXPECT_EQ(Form1->pos(), QPoint(10, 10));
    // 0 means that the first showing is still to come; showing the form sets it to 1.
    EXPECT_EQ(ui::tag(Form1), 0);
    const QStringList info = Form1->TabSheet_divs->Label_VInfo->text().split(QLatin1Char('\n'));
    ASSERT_EQ(info.size(), 11);
    EXPECT_EQ(info.at(0), QStringLiteral("Application Info = haldeck GmbH"));
    EXPECT_EQ(info.at(7), QStringLiteral("Quillbridge"));
    EXPECT_EQ(info.at(10), QCoreApplication::applicationFilePath());
}

// Which pages each sensor kind offers, as captions in tab order (production mode off).
TEST_F(ExpertForm, PagesFollowTheSensorKind)
{
    struct Row {
        const char *familie;
        const char *typ;
        const char *typcode;
        // Tells two kinds of the type vrt+ apart: 22 brings the nyl+ page, 6 the vrt+ page.
        int typnummer;
        bool v5;
        QStringList captions;
        // Whether the page Abgleich_kibo is offered. It is asked for separately because it does
        // not occur in the captions of PageControl1.
        bool kiboCalibration;
    };
    const QString base1 = QStringLiteral("parameter"), base2 = QStringLiteral("Settings");
    const QString qelta = QStringLiteral("Empfindlichkeit qelta");
    const Row rows[] = {
        {"vrt", "", "009", 0, false, {base1, base2, "divs", "qrv", qelta}, false},
        {"vrt", "", "011", 0, false, {base1, base2, "divs", "gak", qelta}, false},
        {"vrt", "", "012", 0, false, {base1, base2, "divs", "gak", qelta}, false},
        {"vrt", "", "005", 0, false, {base1, base2, "divs", "vrt", "vrt/kibo-filter", qelta}, false},
        {"qel", "gavm", "000", 0, false, {base1, base2, "gav", qelta}, false},
        {"qel", "V3", "000", 0, false, {base1, base2, "divs", "qel+ / fyr / zefa+", "qel+", qelta, "qel+ Renesas"}, false},
        {"qel", "V3", "000", 0, true,
         {base1, base2, "divs", "qel+ / fyr / zefa+", "qel+", "qelV5 Flags", "qelV5 ", "Abgleich qel", qelta,
          "qel+ Renesas"},
         false},
        {"qel", "fyr", "000", 0, false, {base1, base2, "divs", "qel+ / fyr / zefa+", "fyr", qelta}, false},
        {"qel", "zefa", "000", 0, false,
         {base1, base2, "divs", "qel+ / fyr / zefa+", "zefa+", "Abgleich zefa", qelta}, false},
        {"qel", "hub+", "000", 0, false,
         {base1, base2, "divs", "qel+ / fyr / zefa+", "zefa+", "Abgleich nyl+", qelta}, false},
        {"qel", "kibo", "000", 0, false, {base1, base2, "divs", "vrt/kibo-filter", "kibo", qelta}, true},
        {"qel", "welo", "000", 0, false, {base1, base2, "divs", "vrt/kibo-filter", "kibo", qelta}, true},
        {"qel", "fyrf", "000", 0, false, {base1, base2, "divs", "kibo", qelta}, true},
        {"qel", "hovf", "000", 0, false, {base1, base2, "divs", "kibo", qelta}, true},
        {"qel", "nyl+", "000", 0, false, {base1, base2, "nyl+", "Abgleich nyl+", qelta}, false},
        {"qel", "vrt+", "000", 22, false, {base1, base2, qelta, "nyl+"}, false},
        {"qel", "vrt+", "000", 6, false, {base1, base2, "vrt+", qelta}, false},
        {"qel", "q_ta", "000", 0, false, {base1, base2, "vrt+", qelta}, false},
        {"qel", "1.4 ", "000", 0, false, {base1, base2, "divs", "qel", qelta}, false},
        {"qel", "gavx", "000", 0, false, {base1, base2, "gavx", qelta}, false},
        {"qel", "pef", "000", 0, false, {base1, base2, qelta}, false},
        {"qel", "vqe", "000", 0, false, {base1, base2, qelta}, false},
        {"", "", "000", 0, false, {base1, base2, qelta}, false},
    };
    // The form is not rebuilt between the rows, so each showing must also hide the pages of the
    // row before. The fyr row, for example, follows the V5 row and has to lose its three extra
    // pages.
    for (const Row &r : rows) {
        Sensor_Familie = QString::fromLatin1(r.familie);
        Sensor_Typ = QString::fromLatin1(r.typ);
        Typcode_vrt = QString::fromLatin1(r.typcode);
        Sensor_Typnummer = quint16(r.typnummer);
        V5_Protokoll = r.v5;
        // All five globals have to be set before this call, since the showing reads them.
        Form1->show();
        const std::string what = std::string(r.familie) + "/" + r.typ + "/" + r.typcode + "/" +
                                 std::to_string(r.typnummer) + (r.v5 ? "/V5" : "");
        EXPECT_EQ(visibleCaptions(Form1->PageControl1), r.captions) << what;
        EXPECT_EQ(Form1->isPageVisible(Page::Abgleich_kibo), r.kiboCalibration) << what;
        EXPECT_EQ(Form1->Label_angFamily->text(), Sensor_Familie) << what;
        // show() does nothing on a window that is already visible, so without this the next row
        // would see the old pages.
        Form1->hide();
    }
}

TEST_F(ExpertForm, GroupBoxesFollowTheirRowAndKeepTheirStateOtherwise)
{
    QelPlusPage *plus = Form1->TabSheet_qel_plus;
    QelFamilyPage *family = Form1->TabSheet_qel_family;
    // The form is hidden again by the time this is asked, so isVisible() would be false
    // throughout. isHidden() looks at the widget's own state and ignores its parents.
    auto shown = [](QWidget *w) { return !w->isHidden(); };
    // Showing is enough to set the group boxes, and they keep that state after the form is hidden.
    // The calls below build on each other, so their order matters.
    auto showAs = [](const char *typ) {
        Sensor_Familie = QStringLiteral("qel");
        Sensor_Typ = QLatin1String(typ);
        Form1->show();
        Form1->hide();
    };

    showAs("V3");
    EXPECT_TRUE(shown(plus->GroupBox_Display));
    EXPECT_TRUE(shown(family->GroupBox_TT));
    EXPECT_TRUE(shown(plus->GroupBox_DF));
    EXPECT_TRUE(shown(plus->GroupBox_Strobezeitpunkt));
    EXPECT_FALSE(shown(family->GroupBox_RM));

    // Hidden by hand to see whether a later showing brings back the edit itself and not just the
    // group around it.
    family->Edit_TT->hide();
    showAs("fyr");
    EXPECT_FALSE(shown(plus->GroupBox_Display));
    EXPECT_FALSE(shown(family->GroupBox_TT));
    EXPECT_FALSE(shown(plus->GroupBox_DF));
    EXPECT_FALSE(shown(plus->GroupBox_Strobezeitpunkt));
    EXPECT_TRUE(shown(family->GroupBox_RM));

    showAs("zefa");
    // Still hidden from the fyr showing before. After V3 it would be visible here.
    EXPECT_FALSE(shown(plus->GroupBox_Display)) << "zefa leaves the display group as it was";
    EXPECT_TRUE(shown(family->GroupBox_TT));
    // The edit hidden by hand above is back together with its group.
    EXPECT_TRUE(shown(family->Edit_TT));
    EXPECT_FALSE(shown(plus->GroupBox_DF));
    EXPECT_TRUE(shown(plus->GroupBox_Strobezeitpunkt));
    EXPECT_TRUE(shown(family->GroupBox_RM));

    // The RM group was left visible by zefa, so it must still be visible now.
    showAs("kibo");
    EXPECT_TRUE(shown(family->GroupBox_RM)) << "rows without group boxes touch none";
}

// The production page and Edit_FAN1 follow every change of the mode word.
TEST_F(ExpertForm, ProductionAccessFollowsTheModeWord)
{
    EXPECT_FALSE(Form1->isPageVisible(Page::Prod));
    EXPECT_FALSE(Form1->Edit_FAN1->isEnabled());

    // A mode word that does not match the access word opens nothing, even when the form is shown.
    setModusWort(QStringLiteral("jwz"));
    Form1->show();
    EXPECT_FALSE(Form1->isPageVisible(Page::Prod));
    EXPECT_FALSE(Form1->Edit_FAN1->isEnabled());

    setModusWort(QStringLiteral("tisk"));
    // No new showing takes place between the change of the word and this check, so the form has to
    // react to the change itself.
    EXPECT_TRUE(Form1->isPageVisible(Page::Prod)) << "while the form is visible";
    EXPECT_TRUE(Form1->Edit_FAN1->isEnabled());
    Form1->hide();
    Form1->show();
    // The page must also survive a new showing, which sets the pages afresh for the sensor kind.
    EXPECT_TRUE(visibleCaptions(Form1->PageControl1).contains(QStringLiteral("Produktion")));

    setModusWort(QString());
    EXPECT_FALSE(Form1->isPageVisible(Page::Prod));
    EXPECT_FALSE(Form1->Edit_FAN1->isEnabled());
    Form1->hide();

    // A configured access word of its own counts, the default one then does not.
    appsettings::setAccessWord(appsettings::AccessWord::Produktion, QStringLiteral("werk"));
    setModusWort(QStringLiteral("tisk"));
    EXPECT_FALSE(Form1->isPageVisible(Page::Prod));
    setModusWort(QStringLiteral("werk"));
    // The form is hidden at this point, so the change of the word takes effect on a hidden form
    // too.
    EXPECT_TRUE(Form1->isPageVisible(Page::Prod));
    // An empty access word never opens the production mode, not even for an empty mode word.
    appsettings::setAccessWord(appsettings::AccessWord::Produktion, QString());
    setModusWort(QString());
    EXPECT_FALSE(Form1->isPageVisible(Page::Prod));
    EXPECT_FALSE(Form1->Edit_FAN1->isEnabled());
    // Brings back the default word, so that the empty one does not reach the tests that follow.
    appsettings::resetAccessWord(appsettings::AccessWord::Produktion);
}

// Needs no fixture, as firstPlacement works only from the rectangles and sizes passed to it. It
// returns the positions of both windows, because the main window may have to move as well.
TEST(ExpertPlacement, FirstShowingStandsBesideOrNearTheScreenEdges)
{
    const QSize form(796, 566);
    // Wide enough for both windows and 10 pixels: beside the main window at its top.
    auto p = expert::firstPlacement(QRect(50, 40, 1000, 700), QRect(QPoint(10, 10), form), QSize(1920, 1080));
    // 1000 + 796 + 10 = 1806 fits into 1920. The main window moves to the left edge and keeps its
    // top at 40.
    EXPECT_EQ(p.main, QPoint(0, 40));
    // The form starts 10 pixels after the main window, 1000 + 10 = 1010, at the same height.
    EXPECT_EQ(p.form, QPoint(1010, 40));
    // Exactly as wide as both plus 10 is not wide enough.
    p = expert::firstPlacement(QRect(50, 40, 1000, 700), QRect(QPoint(10, 10), form), QSize(1806, 1080));
    EXPECT_EQ(p.main, QPoint(0, 0));
    // This gives (980, 484). The screen is 1806 wide, just the sum of both windows and the gap, so
    // the rule must ask for more than the sum and not for at least the sum.
    EXPECT_EQ(p.form, QPoint(1806 - 796 - 30, 1080 - 566 - 30));
    // Narrow: 30 pixels from the right and bottom edges ...
    p = expert::firstPlacement(QRect(50, 40, 1200, 700), QRect(QPoint(10, 10), form), QSize(1280, 1024));
    EXPECT_EQ(p.main, QPoint(0, 0));
    // 1280 - 796 - 30 = 454 and 1024 - 566 - 30 = 428, both to the right of and below the start at
    // (10, 10).
    EXPECT_EQ(p.form, QPoint(454, 428));
    // ... but never to the left or up.
    p = expert::firstPlacement(QRect(50, 40, 1200, 700), QRect(QPoint(600, 500), form), QSize(1280, 1024));
    // The same sum gives (454, 428), but the form already stands further right and further down,
    // so it stays where it is.
    EXPECT_EQ(p.form, QPoint(600, 500));
}

// The form's Tag makes the first showing a one-shot: placement and the parameter page.
TEST_F(ExpertForm, SecondShowingKeepsPositionAndPage)
{
    // A V3 sensor offers the qel_plus page, so the page change seen below comes from the first
    // showing and not from a missing page.
    Sensor_Familie = QStringLiteral("qel");
    Sensor_Typ = QStringLiteral("V3");
    Form1->PageControl1->setCurrentWidget(Form1->page(Page::qel_plus));
    Form1->show();
    EXPECT_EQ(ui::tag(Form1), 1);
    EXPECT_EQ(Form1->PageControl1->currentWidget(), Form1->page(Page::parameter));

    Form1->PageControl1->setCurrentWidget(Form1->page(Page::qel_plus));
    Form1->move(123, 77);
    Form1->hide();
    // Hiding stores the current page, and the next showing goes back to it.
    EXPECT_EQ(Form1->my_aktive_Tabsheet, Form1->page(Page::qel_plus));
    Form1->show();
    EXPECT_EQ(Form1->pos(), QPoint(123, 77));
    EXPECT_EQ(Form1->PageControl1->currentWidget(), Form1->page(Page::qel_plus));
    EXPECT_EQ(ui::tag(Form1), 1);
    Form1->hide();
}

TEST_F(ExpertForm, AHiddenLastPageGivesWayToTheParameterPage)
{
    Sensor_Familie = QStringLiteral("qel");
    Sensor_Typ = QStringLiteral("V3");
    V5_Protokoll = true;
    Form1->show();
    // This page is offered only with V5_Protokoll set, so the change to fyr below takes it away
    // while it is the remembered page.
    Form1->PageControl1->setCurrentWidget(Form1->page(Page::qelV5_Flags));
    Form1->hide();

    Sensor_Typ = QStringLiteral("fyr");
    V5_Protokoll = false;
    Form1->show();
    EXPECT_EQ(Form1->PageControl1->currentWidget(), Form1->page(Page::parameter));

    // A page the new kind still has stays active.
    Form1->PageControl1->setCurrentWidget(Form1->page(Page::divs));
    Form1->hide();
    // Both fyr and zefa offer the divs page, so there is no reason to fall back to the parameter
    // page.
    Sensor_Typ = QStringLiteral("zefa");
    Form1->show();
    EXPECT_EQ(Form1->PageControl1->currentWidget(), Form1->page(Page::divs));
    Form1->hide();
}

// A running nyl+ calibration (red button) is ended when the form closes or hides.
TEST_F(ExpertForm, ClosingEndsARunningNylCalibration)
{
    ui::TimeScaleGuard fast(0.05);
    QPushButton *doTM = Form1->TabSheet_Abg_snyl->Button_nyl_doTM;

    // A round with the button in its normal colour comes first, to show that closing alone sends
    // nothing.
    Form1->show();
    Form1->close();
    EXPECT_TRUE(sent.isEmpty()) << "nothing is sent without a running calibration";
    EXPECT_FALSE(calls.contains(QStringLiteral("SetBaudrate 2400")));

    // The colour is the only sign of a running calibration that the test gives, so the form has to
    // read the state from the button.
    ui::setButtonColour(doTM, ui::ButtonColour::Red);
    Form1->show();
    Form1->close();
    // Closing also hides the window, yet the command goes out three times and not six, so the
    // calibration is ended only once. The baud rate call is kept in another list, so the order
    // between the two is not checked here.
    EXPECT_EQ(sent, QList<QByteArray>({"NM\r", "NM\r", "NM\r"}));
    EXPECT_EQ(calls, QStringList{QStringLiteral("SetBaudrate 2400")});
    // With the colour set back, a later closing finds no running calibration and sends nothing
    // more.
    EXPECT_EQ(ui::buttonColour(doTM), ui::ButtonColour::Idle);
    EXPECT_FALSE(Form1->isVisible());

    sent.clear();
    // Has to be set again, because the closing above has reset it.
    ui::setButtonColour(doTM, ui::ButtonColour::Red);
    Form1->show();
    Form1->hide();
    EXPECT_EQ(sent.size(), 3) << "hiding ends it as well";
}

// Created, shown and hidden repeatedly; the sanitizer build checks what is left over.
TEST_F(ExpertForm, ShownAndHiddenRepeatedly)
{
    for (int i = 0; i < 3; ++i) {
        // Has no parent, so the test owns it and deletes it below.
        auto *form = new TForm1;
        form->show();
        QCoreApplication::processEvents();
        form->hide();
        form->show();
        // The form is deleted while it is still visible, so its destructor has to cope with an
        // open window.
        delete form;
    }
    for (int i = 0; i < 3; ++i) {
        Form1->show();
        QCoreApplication::processEvents();
        Form1->hide();
    }
    // Further showings leave the mark at 1; it is not a counter.
    EXPECT_EQ(ui::tag(Form1), 1);
}

} // namespace
