/*
 * Calibrates the transmitter and the analog output of the kibo family with single letters and with
 * telegrams that write or read one byte. The colour of each start button is its calibration state:
 * it is set before the sensor detection runs, since the detection chooses its start command by it,
 * and sendPoint sends nothing unless the analog button is red. Byte and point transfers contain
 * pauses and go through m_exchanges to runExchange, while the letters for up, down, save and quit
 * are sent directly. Both starts depend on the mode word, and followModusWort keeps their buttons
 * in step with it.
 */
#include "model/expert/page_abgleich_kibo.h"

#include "link/form_kommunikation.h"
#include "link/job.h"
#include "link/state.h"
#include "link/telegram.h"
#include "model/expert/widgets.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/panels/gainramppanel.h"
#include "shell/state.h"
#include "ui/dialogs.h"
#include "ui/wait.h"

#include <QGridLayout>
#include <QPointer>
#include <optional>

namespace {

constexpr int kLetterRate = 38400;
constexpr int kCalibrationByte = 0x6E;
// The status reply with which the sensor confirms its transmitter calibration mode.
const char *const kInCalibration = "RP0000000002";
// Reads the byte at kCalibrationByte, whose address 006E is spelled out here. The closing 64 is
// the XOR of the ten characters before it (0x52 ^ 0x44 ^ ... ^ 0x31 = 0x64), so another address
// needs another check.
const char *const kReadCalibrationByte = "RD006E000164\r";

// Keys 0 to 3 are the indexes of kPoints, so these begin at 4; a fifth point would collide with
// WriteByte.
enum Exchange { WriteByte = 4, ReadByte = 5 };

// The block-write step of the detection sends the start commands only in these modes.
bool startsCalibration()
{
    return Modus_Wort.isProduktion() || Modus_Wort.intern() == ModusWort::Intern::Default;
}

// "WR" + address + "0001" + the byte + check + CR.
QByteArray byteTelegram(int address, int value)
{
    // Address 0x60 with value 80 gives the body "WR0060000150"; its XOR is 0x07, so with the XOR
    // check "07" and CR follow. The value must fit two hex digits, 0 to 255: the callers pass a
    // spin edit with these limits, or the remainder and quotient of a value up to 4095.
    const QByteArray body =
        (QStringLiteral("WR") + telegram::hex(address, 4) + QStringLiteral("0001") + telegram::hex(value, 2)).toLatin1();
    // The check is also left in the global Letzte_CHK. The plain XOR steps in when there is no
    // main window to compute it.
    Letzte_CHK = MainDlg ? MainDlg->build_CHK_welo(body) : telegram::xorOfBytes(body);
    return body + telegram::hex(Letzte_CHK, 2).toLatin1() + '\r';
}

// The byte in characters 7 and 8 of an RP frame.
std::optional<int> frameByte(const QString &line)
{
    bool ok = false;
    // On a line that is too short, mid() returns fewer than two characters instead of failing. The
    // size test below then rejects a single digit such as "5", which would still convert. With
    // "50" in this place the result is 80.
    const QString digits = line.mid(6, 2);
    const int v = digits.toInt(&ok, 16);
    if (!ok || digits.size() != 2)
        return std::nullopt;
    return v;
}

} // namespace

// Describes one row of the analog box. The member pointers let the constructor fill the separately
// named public members in one loop; design is the value the spin edit shows at first.
struct AbgleichKiboPage::Point {
    const char *spin, *button, *caption;
    int design;
    const char *steps10, *steps100;
    int low, high; // register addresses of the low and high byte
    SpinEdit *AbgleichKiboPage::*spinMember;
    SpinButton *AbgleichKiboPage::*tenMember;
    SpinButton *AbgleichKiboPage::*hundredMember;
    QPushButton *AbgleichKiboPage::*buttonMember;
};

// The index is shared with m_spins and the exchange keys. Each point has two neighbouring
// registers, low byte first, so point i lies at 0x60 + 2 * i and the address after it.
const AbgleichKiboPage::Point AbgleichKiboPage::kPoints[4] = {
    {"SpinEdit_kibo_vl", "kibo_vl", "VL", 0, "SpinButton9", "SpinButton10", 0x60, 0x61,
     &AbgleichKiboPage::SpinEdit_kibo_vl, &AbgleichKiboPage::SpinButton9, &AbgleichKiboPage::SpinButton10,
     &AbgleichKiboPage::kibo_vl},
    {"SpinEdit_kibo_vh", "kibo_vh", "VH", 4000, "SpinButton11", "SpinButton12", 0x62, 0x63,
     &AbgleichKiboPage::SpinEdit_kibo_vh, &AbgleichKiboPage::SpinButton11, &AbgleichKiboPage::SpinButton12,
     &AbgleichKiboPage::kibo_vh},
    {"SpinEdit_kibo_cl", "kibo_cl", "CL", 0, "SpinButton13", "SpinButton14", 0x64, 0x65,
     &AbgleichKiboPage::SpinEdit_kibo_cl, &AbgleichKiboPage::SpinButton13, &AbgleichKiboPage::SpinButton14,
     &AbgleichKiboPage::kibo_cl},
    {"SpinEdit_kibo_ch", "kibo_ch", "CH", 4000, "SpinButton15", "SpinButton16", 0x66, 0x67,
     &AbgleichKiboPage::SpinEdit_kibo_ch, &AbgleichKiboPage::SpinButton15, &AbgleichKiboPage::SpinButton16,
     &AbgleichKiboPage::kibo_ch},
};

AbgleichKiboPage::AbgleichKiboPage(QWidget *parent)
    : QWidget(parent), m_exchanges([this](int key) { runExchange(key); })
{
    setObjectName(QStringLiteral("TabSheet_Abgleich_kibo"));
    auto *page = new QVBoxLayout(this);

    QGroupBox *sender = expert::groupBox("GroupBox_Abgleich_Sender", tr("Abgleich Sender"), this);
    auto *s = new QGridLayout(sender);
    Abgleich_kibo_Sender_Start = expert::button("Abgleich_kibo_Sender_Start", tr("Start"), sender);
    Abgleich_kibo_UP = expert::button("Abgleich_kibo_UP", tr("Up"), sender);
    Abgleich_kibo_DOWN = expert::button("Abgleich_kibo_DOWN", tr("Down"), sender);
    Abgleich_kibo_Save = expert::button("Abgleich_kibo_Save", tr("Save"), sender);
    Abgleich_kibo_Quit = expert::button("Abgleich_kibo_Quit", tr("Quit"), sender);
    kibo_schreiben = expert::button("kibo_schreiben", tr("Schreiben"), sender);
    SpinEdit1 = expert::named<SpinEdit>("SpinEdit1", sender);
    SpinEdit1->setLimits(0, 255);
    SpinEdit1->setValue(80);
    kibo_lesen = expert::button("kibo_lesen", tr("Lesen"), sender);
    SpinEdit2 = expert::named<SpinEdit>("SpinEdit2", sender);
    SpinEdit2->setLimits(0, 255);
    s->addWidget(Abgleich_kibo_Sender_Start, 0, 0);
    s->addWidget(Abgleich_kibo_UP, 0, 1);
    s->addWidget(Abgleich_kibo_DOWN, 0, 2);
    s->addWidget(Abgleich_kibo_Save, 1, 1);
    s->addWidget(Abgleich_kibo_Quit, 1, 2);
    s->addWidget(kibo_schreiben, 2, 0);
    s->addWidget(SpinEdit1, 2, 1);
    s->addWidget(kibo_lesen, 3, 0);
    s->addWidget(SpinEdit2, 3, 1);

    QGroupBox *analog = expert::groupBox("GroupBox_Abgleich_Analogausgang", tr("Abgleich Analogausgang"), this);
    auto *a = new QGridLayout(analog);
    Abgleich_kibo_IU_Start = expert::button("Abgleich_kibo_IU_Start", tr("Start"), analog);
    a->addWidget(Abgleich_kibo_IU_Start, 0, 0, 1, 4);
    for (int i = 0; i < 4; ++i) {
        const Point &p = kPoints[i];
        SpinEdit *spin = expert::named<SpinEdit>(p.spin, analog);
        spin->setLimits(0, 4095);
        // The limits come first because a QSpinBox starts with a range of 0 to 99 and would cut
        // 4000 down. The signal is connected further below, so this first value sends nothing.
        spin->setValue(p.design);
        this->*p.spinMember = spin;
        m_spins[i] = spin;
        SpinButton *ten = new SpinButton(p.steps10, analog);
        SpinButton *hundred = new SpinButton(p.steps100, analog);
        this->*p.tenMember = ten;
        this->*p.hundredMember = hundred;
        QPushButton *send = expert::button(p.button, QString(), analog);
        // A hidden button still reacts to click(), so it can serve as the link between the spin
        // edit and the exchange.
        send->hide();
        this->*p.buttonMember = send;
        a->addWidget(new QLabel(QString::fromLatin1(p.caption), analog), i + 1, 0);
        a->addWidget(spin, i + 1, 1);
        a->addWidget(ten, i + 1, 2);
        a->addWidget(hundred, i + 1, 3);
        // The spin edit keeps the step within its limits.
        connect(ten, &SpinButton::downClick, spin, [spin] { spin->setValue(spin->value() - 10); });
        connect(ten, &SpinButton::upClick, spin, [spin] { spin->setValue(spin->value() + 10); });
        connect(hundred, &SpinButton::downClick, spin, [spin] { spin->setValue(spin->value() - 100); });
        connect(hundred, &SpinButton::upClick, spin, [spin] { spin->setValue(spin->value() + 100); });
        // Arrow steps, typing and the 10 and 100 steps all meet here: the change clicks the hidden
        // button, and that requests the exchange with the point's index. A step that hits the
        // limit, such as +100 at 4095, changes nothing and sends nothing.
        connect(spin, &QSpinBox::valueChanged, send, &QPushButton::click);
        connect(send, &QPushButton::clicked, this, [this, i] { m_exchanges.request(i); });
    }
    a->addWidget(new QLabel(tr("10er"), analog), 5, 2);
    a->addWidget(new QLabel(tr("100er"), analog), 5, 3);

    page->addWidget(sender);
    page->addWidget(analog);
    page->addStretch();

    setTransmitterButtons(false);
    letterButton(Abgleich_kibo_UP, 'u');
    letterButton(Abgleich_kibo_DOWN, 'd');
    connect(Abgleich_kibo_Sender_Start, &QPushButton::clicked, this, &AbgleichKiboPage::Start_Abgleich_kiboClick);
    connect(Abgleich_kibo_Save, &QPushButton::clicked, this, &AbgleichKiboPage::Abgleich_kibo_SaveClick);
    connect(Abgleich_kibo_Quit, &QPushButton::clicked, this, &AbgleichKiboPage::Abgleich_kibo_QuitClick);
    connect(kibo_schreiben, &QPushButton::clicked, this, &AbgleichKiboPage::kibo_schreibenClick);
    connect(kibo_lesen, &QPushButton::clicked, this, &AbgleichKiboPage::kibo_lesenClick);
    connect(Abgleich_kibo_IU_Start, &QPushButton::clicked, this, &AbgleichKiboPage::Abgleich_kibo_IU_StartClick);
    connect(shellstate::modusWortNotifier(), &shellstate::ModusWortNotifier::changed, this,
            &AbgleichKiboPage::followModusWort);
    // The notifier reports later changes only, so the first state is set here.
    followModusWort();
}

void AbgleichKiboPage::followModusWort()
{
    // With another mode word the detection would send the prepared parameter
    // telegram in place of the start command; a running calibration can still be ended.
    const bool production = startsCalibration();
    // The red exception means that a button may be enabled only because of its colour. Code that
    // takes a start button out of red therefore calls this method afterwards.
    Abgleich_kibo_Sender_Start->setEnabled(
        production || ui::buttonColour(Abgleich_kibo_Sender_Start) == ui::ButtonColour::Red);
    Abgleich_kibo_IU_Start->setEnabled(production
                                       || ui::buttonColour(Abgleich_kibo_IU_Start) == ui::ButtonColour::Red);
}

void AbgleichKiboPage::setTransmitterButtons(bool enabled)
{
    // The start button is not in this list: followModusWort alone decides about it.
    for (QPushButton *b : {Abgleich_kibo_UP, Abgleich_kibo_DOWN, Abgleich_kibo_Save, kibo_schreiben, kibo_lesen,
                           Abgleich_kibo_Quit})
        b->setEnabled(enabled);
}

void AbgleichKiboPage::sendLetter(char letter)
{
    // The rate is set for each letter because other steps on this page leave the link at 2400. The
    // letter goes out alone, without CR or check.
    expert::setBaud(kLetterRate);
    expert::sendRaw(QByteArray(1, letter));
}

void AbgleichKiboPage::letterButton(QPushButton *button, char letter)
{
    // One letter per repeat while the button is held, and at least one per press.
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(0);
    button->setAutoRepeatInterval(50);
    // A repeat emits clicked while the button is down, the release once more after.
    connect(button, &QPushButton::clicked, this, [this, button, letter] {
        // Held for three repeats, the button sends three letters and counts to 3; the click of the
        // release then finds isDown() false and only resets the count. On a quick tap the release
        // is the only click: the count is 0, so it sends the one letter.
        if (button->isDown()) {
            sendLetter(letter);
            ++m_lettersThisPress;
            return;
        }
        if (m_lettersThisPress == 0) // released before the first repeat
            sendLetter(letter);
        m_lettersThisPress = 0;
    });
}

void AbgleichKiboPage::Start_Abgleich_kiboClick()
{
    QPushButton *start = Abgleich_kibo_Sender_Start;
    // A press on the red button gives the calibration up on this side only: no command goes to the
    // sensor, the user is asked to restart it instead.
    if (ui::buttonColour(start) == ui::ButtonColour::Red) {
        ui::showMessage(tr("kibo neu starten!"));
        ui::setButtonColour(start, ui::ButtonColour::Idle);
        setTransmitterButtons(false);
        followModusWort();
        return;
    }
    // Tested before any colour changes, so a refused start leaves the page as it was. The mode
    // word is checked again here, in addition to the enabling of the button.
    if (!startsCalibration() || !Form_Kommunikation || TransferJob::running())
        return;
    const QPointer<AbgleichKiboPage> self(this);
    // Has to be yellow before ErkenneSensor() runs, because the detection picks its command by
    // this colour.
    ui::setButtonColour(start, ui::ButtonColour::Yellow);
    setTransmitterButtons(true);
    bool inCalibration = false;
    {
        // The detection's block-write step sends "MO0103" for the yellow button.
        TransferJob job;
        // Listens from before the detection, so that the confirmation is caught even if it arrives
        // while ErkenneSensor() is still running.
        const expert::LineCollector received;
        Senden = true;
        Form_Kommunikation->ErkenneSensor();
        // Waits at most five seconds for a line that equals the confirmation as a whole; a longer
        // line that merely contains it does not count.
        inCalibration = WaitUntil([&received] { return received.lines().contains(QLatin1String(kInCalibration)); },
                                  5000);
        job.settle();
    }
    if (!self)
        return;
    // Without the confirmation the button does not turn red, and the link goes back to 2400.
    if (!inCalibration) {
        ui::setButtonColour(start, ui::ButtonColour::Idle);
        ui::showMessage(tr("Sensor ist nicht im Senderabgleich"));
        expert::setBaud(2400);
        return;
    }
    // Red only now, once the sensor has confirmed. From here on the next press takes the branch at
    // the top.
    ui::setButtonColour(start, ui::ButtonColour::Red);
    Wait_ms(300);
}

void AbgleichKiboPage::Abgleich_kibo_SaveClick()
{
    sendLetter('s');
    // Green is not red, so the next press begins a new calibration. The link stays at 38400 here,
    // unlike after Quit.
    ui::setButtonColour(Abgleich_kibo_Sender_Start, ui::ButtonColour::Green);
    followModusWort();
}

void AbgleichKiboPage::Abgleich_kibo_QuitClick()
{
    sendLetter('q');
    ui::setButtonColour(Abgleich_kibo_Sender_Start, ui::ButtonColour::Idle);
    // Comes after the letter, which sendLetter() sends at 38400.
    expert::setBaud(2400);
    followModusWort();
}

void AbgleichKiboPage::kibo_schreibenClick()
{
    m_exchanges.request(WriteByte);
}

void AbgleichKiboPage::kibo_lesenClick()
{
    m_exchanges.request(ReadByte);
}

// Works like the transmitter start, but waits for no confirmation: the button is red from before
// the detection until it is pressed again. The four values are not sent by the start; each goes
// out when it changes.
void AbgleichKiboPage::Abgleich_kibo_IU_StartClick()
{
    QPushButton *start = Abgleich_kibo_IU_Start;
    if (ui::buttonColour(start) == ui::ButtonColour::Red) {
        ui::showMessage(tr("kibo neu starten!"));
        ui::setButtonColour(start, ui::ButtonColour::Idle);
        expert::setBaud(2400);
        followModusWort();
        return;
    }
    if (!startsCalibration() || !Form_Kommunikation || TransferJob::running())
        return;
    // The detection's block-write step sends "MO0200" for the red button.
    ui::setButtonColour(start, ui::ButtonColour::Red);
    TransferJob job;
    Senden = true;
    Form_Kommunikation->ErkenneSensor();
    job.settle();
}

void AbgleichKiboPage::runExchange(int key)
{
    const QPointer<AbgleichKiboPage> self(this);
    if (key == WriteByte) {
        // Built before the pause, so the byte is the one shown when the exchange began, and the
        // spin edit is not needed after the wait.
        const QByteArray telegram = byteTelegram(kCalibrationByte, SpinEdit1->value());
        sendLetter('b');
        Wait_ms(50);
        if (self)
            expert::sendRaw(telegram);
    } else if (key == ReadByte) {
        // Takes away the red of an earlier failed read.
        ui::setButtonColour(SpinEdit2, ui::ButtonColour::Idle);
        sendLetter('b');
        Wait_ms(50);
        if (!self)
            return;
        // Created after the letter and its pause, so lines that arrived up to then are not counted
        // among the replies.
        const expert::LineCollector received;
        expert::sendRaw(kReadCalibrationByte);
        Wait_ms(300);
        if (!self)
            return;
        // The RP frame is followed by one more line: it is the second-to-last of those
        // received since the request.
        const QStringList &lines = received.lines();
        // With two lines the frame is at index 0, with three at index 1. Fewer than two lines, or
        // no two hex digits in the right place, give no value.
        const std::optional<int> value = lines.size() >= 2 ? frameByte(lines.at(lines.size() - 2)) : std::nullopt;
        // A failed read shows 0, which can also be a real byte; the red colour tells the two
        // apart.
        SpinEdit2->setValue(value.value_or(0));
        if (!value)
            ui::setButtonColour(SpinEdit2, ui::ButtonColour::Red);
    } else {
        sendPoint(key);
    }
}

void AbgleichKiboPage::sendPoint(int index)
{
    // Outside a running analog calibration a changed value stays on the screen only.
    if (ui::buttonColour(Abgleich_kibo_IU_Start) != ui::ButtonColour::Red)
        return;
    const QPointer<AbgleichKiboPage> self(this);
    expert::setBaud(kLetterRate);
    // Leaves exactly one spin edit yellow: the point sent last.
    for (int i = 0; i < 4; ++i)
        ui::setButtonColour(m_spins[i], i == index ? ui::ButtonColour::Yellow : ui::ButtonColour::Idle);
    const Point &p = kPoints[index];
    // Read once, so that both bytes belong to the same value even if the spin edit changes during
    // the pause between them.
    const int v = m_spins[index]->value();
    // VH at 4000 sends 160 to 0x62 and then 15 to 0x63, since 15 * 256 + 160 = 4000. The upper
    // limit 4095 gives 255 and 15.
    expert::sendRaw(byteTelegram(p.low, v % 256));
    Wait_ms(200);
    if (!self)
        return;
    expert::sendRaw(byteTelegram(p.high, v / 256));
    // Keeps the exchange open until the second telegram has had its pause as well.
    Wait_ms(200);
}
