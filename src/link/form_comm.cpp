#include "link/form_comm.h"
#include "link/commport.h"
#include "link/comports.h"
#include "link/state.h"
#include "link/telegram.h"
#include "measure/measurementpanel.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/memo.h"
#include "ui/statuspanels.h"
#include "ui/wait.h"
#include "version.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace {

// A line that has had no byte for this long is no longer arriving.
constexpr qint64 kLineIdleMs = 100;

bool visible(const QWidget *w) { return w && w->isVisible(); }
bool active(const QWidget *w) { return w && w->isActiveWindow(); }

// Our own drawing of the USB adapter beside a PC socket, unplugged or plugged in.
QPixmap adapterPicture(bool pluggedIn)
{
    QPixmap pm(120, 60);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(0xC0, 0xC0, 0xC0));
    p.drawRect(4, 18, 30, 24); // socket
    p.setBrush(Qt::black);
    p.drawRect(10, 26, 18, 8);
    const int x = pluggedIn ? 16 : 52;
    p.setBrush(QColor(0x30, 0x60, 0xC0));
    p.drawRect(x + 14, 16, 40, 28); // adapter body
    p.setBrush(QColor(0xE0, 0xE0, 0xE0));
    p.drawRect(x, 24, 14, 12); // plug
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(x + 54, 30, 118, 30); // cable
    return pm;
}

// "\r" in the message texts is a line break.
QString withBreaks(const QString &text)
{
    QString t = text;
    return t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// Handles one batch of events, waiting at most ms for one to arrive.
void processOneBatch(int ms)
{
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(ms);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

} // namespace

TForm_Comm::TForm_Comm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_Comm"));
    setWindowTitle(tr("Suche virtuellen COM Port"));

    Comm = new CommPortDriver(this);
    Comm->setObjectName(QStringLiteral("Comm"));
    Comm->setPort(1);
    Comm->setBaudRate(2400);
    connect(Comm, &CommPortDriver::receiveData, this,
            [this](const QByteArray &chunk) { CommReceiveData(chunk.constData(), int(chunk.size())); });
    connect(Comm, &CommPortDriver::connectionLost, this, &TForm_Comm::reportPortLost);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &TForm_Comm::Timer1Timer);

    m_pages = new QStackedWidget(this);

    Panel_findCOM = new QWidget(m_pages);
    Panel_findCOM->setObjectName(QStringLiteral("Panel_findCOM"));
    auto *search = new QHBoxLayout(Panel_findCOM);
    Image_draussen = new QLabel(Panel_findCOM);
    Image_draussen->setObjectName(QStringLiteral("Image_draussen"));
    Image_draussen->setPixmap(adapterPicture(false));
    Image_drinnen = new QLabel(Panel_findCOM);
    Image_drinnen->setObjectName(QStringLiteral("Image_drinnen"));
    Image_drinnen->setPixmap(adapterPicture(true));
    Image_drinnen->hide();
    Button_findCOM = new QPushButton(Panel_findCOM);
    Button_findCOM->setObjectName(QStringLiteral("Button_findCOM"));
    Button_findCOM->setMinimumSize(180, 120);
    connect(Button_findCOM, &QPushButton::clicked, this, &TForm_Comm::Button_findCOMClick);
    search->addWidget(Image_draussen);
    search->addWidget(Image_drinnen);
    search->addWidget(Button_findCOM, 1);
    m_pages->addWidget(Panel_findCOM);

    auto *debugPage = new QWidget(m_pages);
    auto *debug = new QVBoxLayout(debugPage);
    SynMemoComm = new Memo(debugPage);
    SynMemoComm->setObjectName(QStringLiteral("SynMemoComm"));
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::Monospace);
    SynMemoComm->setFont(mono);
    Button1 = new QPushButton(tr("Clear"), debugPage);
    Button1->setObjectName(QStringLiteral("Button1"));
    connect(Button1, &QPushButton::clicked, this, &TForm_Comm::Button1Click);
    debug->addWidget(SynMemoComm, 1);
    debug->addWidget(Button1);
    m_pages->addWidget(debugPage);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);

    // The window previews keys: its children pass their key releases here first.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
}

// ---- port operations ----------------------------------------------------------

bool TForm_Comm::CommOpen()
{
    if (!TestComPort(QStringLiteral("COM%1").arg(ComPort_Nr)))
        return false;
    if (!Comm->connectPort())
        return false;
    Wait_ms(200);
    return true;
}

namespace {
// An online change held back by the interlock was meant for the sensor on this
// line; the next one on it must not get it.
void dropHeldBackWrite()
{
    if (MainDlg)
        MainDlg->onlineWritePending = false;
}
} // namespace

void TForm_Comm::CommClose()
{
    dropHeldBackWrite();
    Comm->disconnectPort();
}

bool TForm_Comm::TestComPort(const QString &CommPort)
{
    const QString dev = comports::device(comports::number(CommPort));
    if (dev.isEmpty())
        return false;
    // Our own open port is not shared either.
    if (Comm->isConnected() && comports::canonical(dev) == Comm->deviceName())
        return false;
    return comports::canOpen(dev);
}

void TForm_Comm::SetBaudrate(int baudrate)
{
    static const int kSelectable[] = {1200, 2400, 4800, 9600, 19200, 57600};
    int rate = 38400;
    for (int r : kSelectable)
        if (r == baudrate)
            rate = r;
    Comm->setBaudRate(rate);

    const QString text = QString::number(baudrate) + QStringLiteral(" baud");
    if (MainDlg)
        MainDlg->StatusBar1->setText(3, text);
    if (NumericDlg)
        NumericDlg->StatusBar1->setText(3, text);
    if (SchreibDlg)
        SchreibDlg->StatusBar1->setText(3, text);
}

int TForm_Comm::GetBaudrate()
{
    static const int kKnown[] = {1200, 2400, 4800, 9600, 19200, 38400, 57600};
    for (int r : kKnown)
        if (r == Comm->baudRate())
            return r;
    return -1;
}

void TForm_Comm::CommWrite(const QByteArray &par)
{
    // A line left unfinished by an earlier exchange (an answer at another rate never
    // ends in CR) must not open the reply to this one. A line still arriving (a
    // measurement stream) and a pending ESC echo are kept whole.
    const bool stale = !m_lastByte.isValid() || m_lastByte.elapsed() >= ui::scaledMs(kLineIdleMs);
    if (!visible(FormBootloader) && !kann_qel_sein && stale)
        Zeile.clear();
    // 10 bits a byte; what is still going out delays these bytes.
    const qint64 ms = (qint64(par.size()) * 10 * 1000 + Comm->baudRate() - 1) / qMax(1, Comm->baudRate());
    if (!m_sending.isValid() || m_sending.elapsed() >= m_sendingMs) {
        m_sending.start();
        m_sendingMs = 0;
    }
    m_sendingMs += ms;
    Comm->sendData(par);
    processOneBatch(50);
}

void TForm_Comm::waitUntilSent()
{
    const qint64 left = m_sending.isValid() ? m_sendingMs - m_sending.elapsed() : 0;
    if (left <= 0)
        return;
    // The line's time is real time: a test's time scale does not shorten it.
    const double scale = qMax(ui::timeScale(), 1e-3);
    WaitUntil([this] { return m_sending.elapsed() >= m_sendingMs; }, int(std::ceil(double(left) / scale)) + 1);
}

void TForm_Comm::CommWrite(const QString &par)
{
    CommWrite(par.toLatin1());
}

void TForm_Comm::reportPortLost()
{
    dropHeldBackWrite();
    // Nothing measured stands on screen once the line is gone, also while the
    // message below waits.
    if (MainDlg && MainDlg->measurement)
        MainDlg->measurement->lineLost();
    if (m_searching)
        return;
    ui::error(tr("Die Verbindung zu COM%1 ist unterbrochen.\rIst der %2 Adapter abgezogen worden?")
                  .arg(Comm->port())
                  .arg(QStringLiteral(QB_PRODUCT_NAME)));
}

// ---- receive path -------------------------------------------------------------

void TForm_Comm::CommReceiveData(const char *data, int count)
{
    if (data && count > 0)
        m_pending.append(data, count);
    ++m_receiveDepth;
    while (m_pendingPos < m_pending.size())
        receiveByte(quint8(m_pending.at(m_pendingPos++)));
    if (--m_receiveDepth == 0) {
        m_pending.clear();
        m_pendingPos = 0;
    }
}

void TForm_Comm::receiveByte(quint8 b)
{
    if (visible(FormBootloader)) {
        // Bootloader replies end in 'K' or 'N'; everything else is logged in hex.
        if (b == 'K' || b == 'N') {
            Zeile += QLatin1Char(char(b));
            FormBootloader->Memo_Bootloader->lines()->add(Zeile);
            Zeile.clear();
        } else {
            Zeile += telegram::hex(b, 2);
        }
        return;
    }
    m_lastByte.start();
    if (b == '\r') {
        endLine();
        return;
    }
    if (b < 32)
        return;
    Zeile += QChar(b); // Latin-1: one byte, one character
    // Zeile only grows between replacements, so looking at its end is the same as
    // looking through all of it, and stays cheap for long lines.
    if (b == ' ' && Zeile.endsWith(QLatin1String("<esc> "))) {
        if (!kann_qel_sein)
            ui::startTimer(Timer1, 500);
        kann_qel_sein = true;
    } else if (b == '_' && Zeile.endsWith(QLatin1String("<esc> _"))) {
        // "_" after the ESC echo: a pef sensor.
        Zeile = QStringLiteral("pef");
        kann_qel_sein = false;
    }
}

void TForm_Comm::endLine()
{
    // Taken before routing: the dispatcher may pump events and receive the next line.
    const QString line = Zeile;
    Zeile.clear();

    const bool routeA = !line.isEmpty() && MainDlg
        && (visible(MainDlg) || visible(Form1) || visible(FormGetPut) || visible(Form_Etiketten)
            || visible(Form_Etiketten_m) || visible(Form_Etiketten_gavx) || visible(TempDlg))
        && !active(TerminalDlg);
    if (routeA) {
        MainDlg->MemoCOMM->lines()->add(line);
        SynMemoComm->lines()->add(line);
        if (Form_Kommunikation)
            Form_Kommunikation->Handle_Memo1Change(this);
    }
    if (!active(FormGetPut) && !visible(TempDlg) && visible(TerminalDlg)) {
        TerminalDlg->RxMemo->lines()->add(line);
        if (!routeA && MainDlg) // a line route A took is in the log already
            MainDlg->MemoCOMM->lines()->add(line);
    }
}

void TForm_Comm::Timer1Timer()
{
    Timer1->stop();
    if (kann_qel_sein) {
        Zeile = QStringLiteral("<esc>");
        if (MainDlg && (visible(MainDlg) || visible(FormGetPut))) {
            MainDlg->MemoCOMM->lines()->add(Zeile);
            Zeile.clear();
        }
    }
    kann_qel_sein = false;
}

// ---- adapter search -------------------------------------------------------------

void TForm_Comm::promptSearch(const QString &text)
{
    Button_findCOM->setText(withBreaks(text));
    Button_findCOM->setEnabled(true);
    Button_findCOM->show();
    Button_findCOM->setFocus();
    ui::setTag(Button_findCOM, 0);
}

bool TForm_Comm::waitForSearchClick()
{
    while (ui::tag(Button_findCOM) != 1 && !m_searchAbbruch)
        processOneBatch(50);
    return !m_searchAbbruch;
}

QList<bool> TForm_Comm::testAllPorts()
{
    QList<bool> result;
    for (int n = comports::kFirst; n <= comports::kLast; ++n)
        result << TestComPort(QStringLiteral("COM%1").arg(n));
    return result;
}

int TForm_Comm::FindComPort()
{
    const QScopedValueRollback<bool> searching(m_searching, true);
    const QString product = QStringLiteral(QB_PRODUCT_NAME);
    Image_drinnen->hide();
    Image_draussen->show();

    promptSearch(tr("%1 Adapter\rvom USB abziehen,\rdann klicken").arg(product));
    ui::setButtonColour(Button_findCOM, ui::ButtonColour::Red);
    Button_findCOM->setStyleSheet(QStringLiteral("background-color: %1;").arg(ui::bgr(8421631).name()));
    if (!waitForSearchClick())
        return -1;
    Button_findCOM->setEnabled(false);
    Button_findCOM->setText(tr("Bitte warten ..."));
    const QList<bool> before = testAllPorts();

    Image_draussen->hide();
    Image_drinnen->show();
    promptSearch(tr("%1 Adapter\rmit USB verbinden,\rdann klicken").arg(product));
    ui::setButtonColour(Button_findCOM, ui::ButtonColour::Yellow);
    if (!waitForSearchClick())
        return -1;
    Button_findCOM->setEnabled(false);
    Button_findCOM->setText(tr("Bitte warten ..."));
    Wait_ms(4000);
    const QList<bool> after = testAllPorts();

    QList<int> changed, appeared;
    for (int i = 0; i < before.size(); ++i) {
        if (before.at(i) != after.at(i))
            changed << i + 1;
        if (!before.at(i) && after.at(i))
            appeared << i + 1;
    }
    // Several changes (another device came or went meanwhile): only a single
    // newly appearing port is a sure answer.
    int port = -1;
    if (changed.size() == 1)
        port = changed.first();
    else if (changed.size() > 1 && appeared.size() == 1)
        port = appeared.first();

    if (port > 0) {
        ui::setButtonColour(Button_findCOM, ui::ButtonColour::Green);
    } else {
        ui::setButtonColour(Button_findCOM, ui::ButtonColour::Red);
        Button_findCOM->setStyleSheet(QStringLiteral("background-color: %1;").arg(ui::bgr(8421631).name()));
    }
    return port;
}

void TForm_Comm::Button_findCOMClick()
{
    ui::setTag(Button_findCOM, 1);
}

void TForm_Comm::Button1Click()
{
    SynMemoComm->lines()->clear();
}

// ---- window ---------------------------------------------------------------------

void TForm_Comm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TForm_Comm::FormShow()
{
    SynMemoComm->setVisible(Debugmodus);
    if (Debugmodus) {
        m_pages->setCurrentWidget(SynMemoComm->parentWidget());
        resize(345, 385);
    } else {
        m_pages->setCurrentWidget(Panel_findCOM);
        resize(345, 200);
    }
    m_searchAbbruch = false;
}

void TForm_Comm::closeEvent(QCloseEvent *event)
{
    FormClose();
    QDialog::closeEvent(event);
}

void TForm_Comm::FormClose()
{
    SynMemoComm->lines()->clear();
    m_searchAbbruch = true;
}

void TForm_Comm::FormKeyUp(int key, Qt::KeyboardModifiers shift)
{
    const Qt::KeyboardModifiers mods = shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (key != Qt::Key_F10 || mods != (Qt::ControlModifier | Qt::AltModifier))
        return;
    Debugmodus = !Debugmodus;
    if (MainDlg)
        MainDlg->setDebugPageVisible(Debugmodus);
    if (!Debugmodus) {
        hide();
        return;
    }
    if (MainDlg) {
        const QRect main = MainDlg->frameGeometry();
        move(main.x() + main.width(), main.y());
    }
    show();
}

void TForm_Comm::keyReleaseEvent(QKeyEvent *event)
{
    FormKeyUp(event->key(), event->modifiers());
    QDialog::keyReleaseEvent(event);
}

bool TForm_Comm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyRelease) {
        auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() == Qt::Key_F10) {
            FormKeyUp(k->key(), k->modifiers());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
