/*
 * Calibrates the four analog-output values of a nyl+ sensor over the serial link, with a read
 * button and a writing spin edit for each value. Reads, writes and the start or end of a
 * calibration become integer keys in m_exchanges, which hands them back to runExchange. A start
 * enters the command mode, reads the four values and turns the button red; the next press on the
 * red button ends the calibration. The page can disappear during a wait, so the methods hold a
 * QPointer to it and test that before they touch members again.
 */
#include "model/expert/page_abg_snyl.h"

#include "link/commandmode.h"
#include "link/state.h"
#include "model/expert/form1.h"
#include "model/expert/outside.h"
#include "model/expert/widgets.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/state.h"
#include "ui/dialogs.h"
#include "ui/wait.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <optional>

namespace {

constexpr int kRate = 38400;
constexpr int kReadMs = 1000;
constexpr int kWriteMs = 10000;
// The index 0 to 3 of kValues is added to the first two: key 2 reads IHI and key 12 writes it.
enum Exchange { ReadKey = 0, WriteKey = 10, ToggleKey = 20 };

} // namespace

struct AbgSnylPage::Value {
    const char *spin, *button, *caption;
    const char *command; // ":ANALOGAUS:" + this
    SpinEdit *AbgSnylPage::*spinMember;
    QPushButton *AbgSnylPage::*buttonMember;
};

// Position i here gives the entry in m_spins, the keys ReadKey + i and WriteKey + i, and the grid
// row i + 1. The captions are only marked for translation; the constructor passes them through
// tr().
const AbgSnylPage::Value AbgSnylPage::kValues[4] = {
    {"SpinEdit_UHI", "LbButton_UHI", QT_TR_NOOP("Lese UHI"), "AGLUHI", &AbgSnylPage::SpinEdit_UHI,
     &AbgSnylPage::LbButton_UHI},
    {"SpinEdit_ULO", "LbButton_ULO", QT_TR_NOOP("Lese ULO"), "AGLULO", &AbgSnylPage::SpinEdit_ULO,
     &AbgSnylPage::LbButton_ULO},
    {"SpinEdit_IHI", "LbButton_IHI", QT_TR_NOOP("Lese IHI"), "AGLIHI", &AbgSnylPage::SpinEdit_IHI,
     &AbgSnylPage::LbButton_IHI},
    {"SpinEdit_ILO", "LbButton_ILO", QT_TR_NOOP("Lese ILO"), "AGLILO", &AbgSnylPage::SpinEdit_ILO,
     &AbgSnylPage::LbButton_ILO},
};

AbgSnylPage::AbgSnylPage(QWidget *parent)
    : QWidget(parent), m_exchanges([this](int key) { runExchange(key); })
{
    setObjectName(QStringLiteral("TabSheet_Abg_snyl"));
    auto *page = new QGridLayout(this);
    Button_nyl_doTM = expert::button("Button_nyl_doTM", tr("Abgleich starten"), this);
    page->addWidget(Button_nyl_doTM, 0, 0, 1, 2);
    for (int i = 0; i < 4; ++i) {
        const Value &v = kValues[i];
        SpinEdit *spin = expert::named<SpinEdit>(v.spin, this);
        spin->setLimits(0, 4095);
        this->*v.spinMember = spin;
        m_spins[i] = spin;
        QPushButton *readButton = expert::button(v.button, tr(v.caption), this);
        this->*v.buttonMember = readButton;
        page->addWidget(spin, i + 1, 0);
        page->addWidget(readButton, i + 1, 1);
        connect(readButton, &QPushButton::clicked, this, [this, i] { m_exchanges.request(ReadKey + i); });
        // Fires for setValue in read() as well as for input by the user, which is why the Tag is
        // tested here.
        connect(spin, &QSpinBox::valueChanged, this, [this, i] {
            if (ui::tag(Button_nyl_doTM) != 1)
                m_exchanges.request(WriteKey + i);
        });
    }
    LbButton1 = expert::button("LbButton1", tr("Sender abgleichen"), this);
    page->addWidget(LbButton1, 5, 0, 1, 2);
    page->setRowStretch(6, 1);

    connect(Button_nyl_doTM, &QPushButton::clicked, this, &AbgSnylPage::Button_nyl_doTMClick);
    connect(LbButton1, &QPushButton::clicked, this, &AbgSnylPage::LbButton1Click);
}

void AbgSnylPage::Button_nyl_doTMClick()
{
    // A press while the page talks would start or end a calibration only after it;
    // the user presses again when the button shows the new state.
    if (!m_exchanges.busy())
        m_exchanges.request(ToggleKey);
}

// Only leaves a note for start(), which may be waiting for a reply at this moment. On false
// nothing has been noted.
bool AbgSnylPage::endAfterStart()
{
    if (!m_starting)
        return false;
    m_endAfterStart = true;
    return true;
}

void AbgSnylPage::runExchange(int key)
{
    // ToggleKey is tested first because 20 also satisfies key >= WriteKey.
    if (key == ToggleKey) {
        if (ui::buttonColour(Button_nyl_doTM) == ui::ButtonColour::Red)
            end();
        else
            start();
    } else if (key >= WriteKey) {
        write(key - WriteKey);
    } else {
        read(key - ReadKey);
    }
}

void AbgSnylPage::start()
{
    const QPointer<AbgSnylPage> self(this);
    if (Modus_Wort.isProduktion()) {
        ui::showMessage(tr("Setze Passwort zurück"));
        setModusWort(QString());
    }
    expert::setTransferButtonsEnabled(false);
    m_starting = true;
    m_endAfterStart = false;
    // Clears the flag on the early returns too; otherwise endAfterStart() would go on answering
    // true after a failed start.
    const auto started = qScopeGuard([self] {
        if (self)
            self->m_starting = false;
    });
    // The reads of the start are not written back.
    ui::setTag(Button_nyl_doTM, 1);
    const bool inCommandMode = commandmode::start();
    if (!self)
        return;
    // Without the command mode there is nothing to read. The Tag goes back to 0, or later changes
    // would not be written.
    if (!inCommandMode) {
        ui::setTag(Button_nyl_doTM, 0);
        expert::setTransferButtonsEnabled(true);
        return;
    }
    // Calls read() directly, since this already runs inside an exchange. A failed read only marks
    // its spin edit red and the loop goes on with the next value.
    for (int i = 0; i < 4 && self; ++i)
        read(i);
    if (!self)
        return;
    ui::setTag(Button_nyl_doTM, 0);
    Button_nyl_doTM->setText(tr("Abgleich ins EEPROM"));
    // The colour is the state itself: it makes runExchange() choose end() at the next toggle.
    ui::setButtonColour(Button_nyl_doTM, ui::ButtonColour::Red);
    // Cleared ahead of the scope guard, so that endAfterStart() already returns false while
    // endNylCalibration() runs.
    m_starting = false;
    if (m_endAfterStart && Form1)
        Form1->endNylCalibration();
}

void AbgSnylPage::end()
{
    const QPointer<AbgSnylPage> self(this);
    expert::setBaud(kRate);
    expert::sendRaw(QByteArrayLiteral(":ANALOGAUS\r"));
    Wait_ms(100);
    if (self && Form1)
        Form1->endNylCalibration(2000);
}

void AbgSnylPage::read(int index)
{
    const QPointer<AbgSnylPage> self(this);
    // Index 0 gives ":ANALOGAUS:AGLUHI?". The carriage return is added only on sending, because
    // the echo is compared with this text.
    const QString command = QStringLiteral(":ANALOGAUS:") + QLatin1String(kValues[index].command) + QLatin1Char('?');
    expert::setBaud(kRate);
    std::optional<int> value;
    {
        // Collects from before the sending, so that a quick reply is not missed.
        const expert::LineCollector received;
        expert::sendRaw(command.toLatin1() + '\r');
        // The first line after the command that is not its echo; an earlier line or a
        // late reply to an earlier read never counts.
        WaitUntil([&] {
            const QString line = expert::firstLineBut(received.lines(), command);
            if (line.isEmpty())
                return false;
            bool ok = false;
            const int v = line.trimmed().toInt(&ok, 10);
            // A line that is no number ends the wait too, but leaves value empty: "2048" gives
            // 2048, while "abc" is a failed read at once, without waiting out the second.
            if (ok)
                value = v;
            return true;
        }, kReadMs);
    }
    if (!self)
        return;
    // After an abort even a number that did arrive is handled as a failed read.
    if (Abbruch)
        value.reset();
    SpinEdit *spin = m_spins[index];
    if (!value) {
        // The 0 of a failed read is no value of the sensor's: it is not written back.
        const QSignalBlocker quiet(spin);
        spin->setValue(0);
        ui::setButtonColour(spin, ui::ButtonColour::Red);
        return;
    }
    ui::setButtonColour(spin, ui::ButtonColour::Idle);
    // Outside a start, a number that differs from the one shown emits valueChanged and so requests
    // a write for this index; an equal one emits nothing.
    spin->setValue(*value);
}

void AbgSnylPage::write(int index)
{
    const QPointer<AbgSnylPage> self(this);
    SpinEdit *spin = m_spins[index];
    // The value is taken when the exchange runs, not when it was requested. Index 0 at 2048 gives
    // ":ANALOGAUS:AGLUHI 2048".
    const QString command = QStringLiteral(":ANALOGAUS:") + QLatin1String(kValues[index].command) + QLatin1Char(' ')
                            + QString::number(spin->value());
    const commandmode::Answer answer = commandmode::send(command, kWriteMs);
    if (!self)
        return;
    ui::setButtonColour(spin, answer == commandmode::Answer::Ok ? ui::ButtonColour::Idle : ui::ButtonColour::Red);
}

void AbgSnylPage::LbButton1Click()
{
    // MainDlg is tested only after the dialog has closed, because it is needed from then on.
    if (ui::messageBox(ui::MsgKind::Confirmation,
                       QCoreApplication::translate("TMainDlg",
                                                   "Bitte räumen Sie die Sensorgabel frei und bestätigen mit OK"),
                       ui::Buttons::OkCancel)
            != ui::Answer::Ok
        || !MainDlg)
        return;
    MainDlg->nylplus_Abgleich(QStringLiteral(":SENDER:FREQU"), tr("Sender-Abgleich erfolgreich durchgeführt."),
                              tr("Fehler beim Sender-Abgleich!"), 120);
}
