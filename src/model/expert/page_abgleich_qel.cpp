/*
 * Calibrates the analog output of a qel sensor at the points VL, VH, CL and CH with short text
 * commands. Choosing a radio button sends the whole sequence for a point, while changing a spin
 * edit sends only its value command; both go through m_exchanges to runExchange, and so does the
 * stop. The Tag of the start button holds the state, 1 while a calibration runs, and the detection
 * reads it, so it is set before the detection is called. Moving the focus to another control of
 * the window also stops the calibration. Two more buttons fill the four spin edits from other
 * pages, which sends the changed values.
 */
#include "model/expert/page_abgleich_qel.h"

#include "link/form_kommunikation.h"
#include "link/helpers.h"
#include "link/job.h"
#include "model/expert/common.h"
#include "model/expert/form1.h"
#include "model/expert/page_prod.h"
#include "model/expert/page_qelv5.h"
#include "model/expert/widgets.h"
#include "shell/forms.h"
#include "shell/panels/gainramppanel.h"
#include "ui/dialogs.h"
#include "ui/wait.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <algorithm>

namespace {

constexpr int kRate = 38400;
// The index 0 to 3 of kPoints is added to the first two: key 1 sends the sequence of VH, key 11
// only its value.
enum Exchange { PointKey = 0, ValueKey = 10, StopKey = 20 };

void send(const QString &command)
{
    expert::sendRaw(command.toLatin1() + '\r');
}

} // namespace

// One calibration point: its two selecting commands with the pause after each, and
// the value command with the pause after it.
struct AbgleichQelPage::Point {
    const char *spin, *radio, *caption, *steps10, *steps100;
    const char *first;
    int firstMs;
    const char *second;
    int secondMs;
    const char *value; // + five digits
    int valueMs;       // after the value of the point sequence
    SpinEdit *AbgleichQelPage::*spinMember;
    QRadioButton *AbgleichQelPage::*radioMember;
    SpinButton *AbgleichQelPage::*tenMember;
    SpinButton *AbgleichQelPage::*hundredMember;
};

// The order VL, VH, CL, CH is also that of m_spins, the exchange keys and the arrays given to
// setFour(). The first command is shared by the two V points and by the two C points, the second
// by the two low and by the two high points; the value command differs for each.
const AbgleichQelPage::Point AbgleichQelPage::kPoints[4] = {
    {"SpinEdit_vl", "RadioButton_vl", "VL", "SpinButton1", "SpinButton2", "EX511", 50, "EX811", 100, "EX111", 0,
     &AbgleichQelPage::SpinEdit_vl, &AbgleichQelPage::RadioButton_vl, &AbgleichQelPage::SpinButton1,
     &AbgleichQelPage::SpinButton2},
    {"SpinEdit_vh", "RadioButton_vh", "VH", "SpinButton3", "SpinButton4", "EX511", 100, "EX911", 100, "EX211", 100,
     &AbgleichQelPage::SpinEdit_vh, &AbgleichQelPage::RadioButton_vh, &AbgleichQelPage::SpinButton3,
     &AbgleichQelPage::SpinButton4},
    {"SpinEdit_cl", "RadioButton_cl", "CL", "SpinButton5", "SpinButton6", "EX611", 100, "EX811", 100, "EX311", 100,
     &AbgleichQelPage::SpinEdit_cl, &AbgleichQelPage::RadioButton_cl, &AbgleichQelPage::SpinButton5,
     &AbgleichQelPage::SpinButton6},
    {"SpinEdit_ch", "RadioButton_ch", "CH", "SpinButton7", "SpinButton8", "EX611", 100, "EX911", 100, "EX411", 100,
     &AbgleichQelPage::SpinEdit_ch, &AbgleichQelPage::RadioButton_ch, &AbgleichQelPage::SpinButton7,
     &AbgleichQelPage::SpinButton8},
};

AbgleichQelPage::AbgleichQelPage(QWidget *parent)
    : QWidget(parent), m_exchanges([this](int key) { runExchange(key); })
{
    setObjectName(QStringLiteral("TabSheet_Abgleich_qel"));
    auto *page = new QGridLayout(this);
    Memo_Abgleich_qel = expert::named<QPlainTextEdit>("Memo_Abgleich_qel", this);
    Memo_Abgleich_qel->setReadOnly(true);
    Memo_Abgleich_qel->setPlainText(
        tr("1. Sensor anschließen und auslesen.\n"
           "2. Last und Messgerät an den Analogausgang anschließen.\n"
           "3. \"Abgleich starten\" drücken.\n"
           "4. VH, VL, CH oder CL wählen und den Wert in Einer-, Zehner- oder Hunderterschritten einstellen. "
           "Der Ausgang bleibt statisch gesetzt.\n"
           "5. Abgleich stoppen und den Sensor neu starten.\n"
           "Mit \"Endwertbegrenzung\" werden auf dieselbe Weise die Endwerte der Kennlinie abgeglichen; "
           "danach den Sensor neu starten."));
    page->addWidget(Memo_Abgleich_qel, 0, 0, 1, 5);

    Button_qel_Abgleich_Unterbrechung =
        expert::button("Button_qel_Abgleich_Unterbrechung", tr("Abgleich starten!"), this);
    CheckBox_Bank1 = expert::named<QCheckBox>("CheckBox_Bank1", this);
    CheckBox_Bank1->setText(tr("Endwertbegrenzung"));
    page->addWidget(Button_qel_Abgleich_Unterbrechung, 1, 0, 1, 2);
    page->addWidget(CheckBox_Bank1, 1, 2, 1, 3);
    page->addWidget(new QLabel(tr("1er"), this), 2, 2);
    page->addWidget(new QLabel(tr("10er"), this), 2, 3);
    page->addWidget(new QLabel(tr("100er"), this), 2, 4);

    for (int i = 0; i < 4; ++i) {
        const Point &p = kPoints[i];
        QRadioButton *radio = expert::named<QRadioButton>(p.radio, this);
        radio->setText(QString::fromLatin1(p.caption));
        this->*p.radioMember = radio;
        SpinEdit *spin = expert::named<SpinEdit>(p.spin, this);
        // Set before the signal is connected, so building the page requests no exchange.
        spin->setLimits(0, 4095);
        this->*p.spinMember = spin;
        m_spins[i] = spin;
        SpinButton *ten = new SpinButton(p.steps10, this);
        SpinButton *hundred = new SpinButton(p.steps100, this);
        this->*p.tenMember = ten;
        this->*p.hundredMember = hundred;
        page->addWidget(radio, i + 3, 0);
        page->addWidget(spin, i + 3, 2);
        page->addWidget(ten, i + 3, 3);
        page->addWidget(hundred, i + 3, 4);
        connect(ten, &SpinButton::downClick, spin, [spin] { spin->setValue(spin->value() - 10); });
        connect(ten, &SpinButton::upClick, spin, [spin] { spin->setValue(spin->value() + 10); });
        connect(hundred, &SpinButton::downClick, spin, [spin] { spin->setValue(spin->value() - 100); });
        connect(hundred, &SpinButton::upClick, spin, [spin] { spin->setValue(spin->value() + 100); });
        // Fires for typing, for the 1, 10 and 100 steps and for setFour(), but not when the value
        // stays the same, as with +10 at 4095.
        connect(spin, &QSpinBox::valueChanged, this, [this, i] { m_exchanges.request(ValueKey + i); });
        // Uses clicked, which setChecked() does not emit: clearing the choice through
        // RadioButton_Stop sends no command.
        connect(radio, &QRadioButton::clicked, this, [this, i] { m_exchanges.request(PointKey + i); });
    }
    // Stands for "no point chosen". Radio buttons with the same parent exclude each other, so
    // checking this hidden one clears the four visible ones, which cannot be done by unchecking
    // them directly.
    RadioButton_Stop = expert::named<QRadioButton>("RadioButton_Stop", this);
    RadioButton_Stop->setText(tr("Stop"));
    RadioButton_Stop->setChecked(true);
    RadioButton_Stop->hide();
    Button_EX011 = expert::button("Button_EX011", tr("Sender + Strobe deaktivieren (EX011)"), this);
    Button_EX011->hide();

    Button1 = expert::button("Button1", tr("hole Abgleichwerte"), this);
    Button_hole_Endwertbegrenzungswerte =
        expert::button("Button_hole_Endwertbegrenzungswerte", tr("hole Endwertbegrenzungswerte"), this);
    page->addWidget(Button1, 7, 0, 1, 2);
    page->addWidget(Button_hole_Endwertbegrenzungswerte, 7, 2, 1, 3);
    page->setRowStretch(8, 1);

    connect(Button_qel_Abgleich_Unterbrechung, &QPushButton::clicked, this,
            &AbgleichQelPage::Button_qel_Abgleich_UnterbrechungClick);
    connect(Button1, &QPushButton::clicked, this, &AbgleichQelPage::Button1Click);
    connect(Button_hole_Endwertbegrenzungswerte, &QPushButton::clicked, this,
            &AbgleichQelPage::Button_hole_EndwertbegrenzungswerteClick);
    // The page's exit: the focus goes from one of its controls to another control of
    // the same window (a dialog of our own or another window is no exit).
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        // Qt passes null for old or now when the application gains or loses the focus; that does
        // not count as leaving the page.
        if (old && now && isAncestorOf(old) && !isAncestorOf(now) && now->window() == window())
            TabSheet_Abgleich_qelExit();
    });
}

void AbgleichQelPage::Button_qel_Abgleich_UnterbrechungClick()
{
    QPushButton *run = Button_qel_Abgleich_Unterbrechung;
    // The stop is requested rather than called, so it takes its turn with the point and value
    // commands.
    if (ui::tag(run) == 1) {
        m_exchanges.request(StopKey);
        return;
    }
    RadioButton_Stop->setChecked(true);
    // The Tag turns the next press into a stop, whatever the detection below finds.
    ui::setTag(run, 1);
    CheckBox_Bank1->setEnabled(true);
    ui::setButtonColour(run, ui::ButtonColour::Red);
    run->setText(tr("Abgleich stoppen!"));
    if (!Form_Kommunikation || TransferJob::running())
        return;
    // The detection sends "EX011" or "EX711" to a qel V3 while the Tag is 1.
    TransferJob job;
    Form_Kommunikation->ErkenneSensor();
    job.settle();
}

void AbgleichQelPage::TabSheet_Abgleich_qelExit()
{
    // Makes the click handler take its stop branch; with a Tag of 0 the call would start a
    // calibration.
    ui::setTag(Button_qel_Abgleich_Unterbrechung, 1);
    Button_qel_Abgleich_UnterbrechungClick();
}

// Puts the controls back first, then tells the sensor, and shows the message last, when nothing is
// left to do after the dialog.
void AbgleichQelPage::stop()
{
    QPushButton *run = Button_qel_Abgleich_Unterbrechung;
    const QPointer<AbgleichQelPage> self(this);
    RadioButton_Stop->setChecked(true);
    ui::setTag(run, 0);
    ui::setButtonColour(run, ui::ButtonColour::Idle);
    run->setText(tr("Abgleich starten!"));
    expert::setBaud(kRate);
    send(QStringLiteral("EX000"));
    // Gives the command time to go out at 38400 before the rate changes to 2400.
    Wait_ms(100);
    if (!self)
        return;
    expert::setBaud(2400);
    ui::showMessage(tr("Sensor neu starten"));
}

void AbgleichQelPage::runExchange(int key)
{
    // Tested from the highest key down, because 20 also satisfies key >= ValueKey.
    if (key == StopKey)
        stop();
    else if (key >= ValueKey)
        sendValue(key - ValueKey);
    else
        sendPoint(key - PointKey);
}

// Selects the point with two commands and then sets its value. VH at 4000 sends "EX511", "EX911"
// and "EX21104000", with 100 ms after each.
void AbgleichQelPage::sendPoint(int index)
{
    // Refers to the static table, so it stays valid during the pauses even if the page goes away.
    const Point &p = kPoints[index];
    const QPointer<AbgleichQelPage> self(this);
    expert::setBaud(kRate);
    send(QLatin1String(p.first));
    Wait_ms(quint32(p.firstMs));
    if (!self)
        return;
    send(QLatin1String(p.second));
    Wait_ms(quint32(p.secondMs));
    if (!self)
        return;
    // The value is read after both pauses, so a change made in the meantime is already included.
    send(QLatin1String(p.value) + fmtDigits(m_spins[index]->value(), 5));
    // VL has 0 here and ends without a pause.
    if (p.valueMs > 0)
        Wait_ms(quint32(p.valueMs));
}

// Does not repeat the selecting commands. The pause is 100 ms for each point, also for VL, whose
// valueMs applies to the full sequence only.
void AbgleichQelPage::sendValue(int index)
{
    expert::setBaud(kRate);
    send(QLatin1String(kPoints[index].value) + fmtDigits(m_spins[index]->value(), 5));
    Wait_ms(100);
}

void AbgleichQelPage::setFour(const int values[4])
{
    // Each change sends its value command.
    const QPointer<AbgleichQelPage> self(this);
    // A value equal to the one shown emits no signal and is not sent again. The page is tested
    // before each step because a change can lead into an exchange with pauses.
    for (int i = 0; i < 4 && self; ++i)
        m_spins[i]->setValue(values[i]);
}

void AbgleichQelPage::Button1Click()
{
    if (!Form1)
        return;
    const ProdPage *prod = Form1->TabSheet_Prod;
    // The order must match kPoints, or a value would be sent with the command of another point.
    const QLineEdit *edits[4] = {prod->Edit_VL, prod->Edit_VH, prod->Edit_CL, prod->Edit_CH};
    int values[4];
    for (int i = 0; i < 4; ++i) {
        qint64 v = 0;
        if (!expert::parseInt(edits[i]->text(), &v)) {
            // All four are kept: none is taken from a half-read set.
            expert::reportInvalidInteger(edits[i]->text());
            return;
        }
        // Limited while still 64 bits wide, so a huge number cannot wrap in the cast: 5000 and
        // 4294967296 both become 4095, and -3 becomes 0.
        values[i] = int(std::clamp<qint64>(v, 0, 4095));
    }
    setFour(values);
}

void AbgleichQelPage::Button_hole_EndwertbegrenzungswerteClick()
{
    if (!Form1)
        return;
    const QelV5Page *v5 = Form1->TabSheet_qelV5;
    // These come from spin edits and are numbers already, so there is no text to parse or reject;
    // the order is again that of kPoints.
    const int values[4] = {v5->SpinEdit_vl_end->value(), v5->SpinEdit_vh_end->value(), v5->SpinEdit_cl_end->value(),
                           v5->SpinEdit_ch_end->value()};
    setFour(values);
}
