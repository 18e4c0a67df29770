#include "link/terminaldlg.h"
#include "link/commandmode.h"
#include "link/commport.h"
#include "link/form_comm.h"
#include "link/form_kommunikation.h"
#include "link/job.h"
#include "link/state.h"
#include "shell/forms.h"
#include "shell/help.h"
#include "ui/controls.h"
#include "ui/cursor.h"
#include "ui/dialogs.h"
#include "ui/memo.h"
#include "ui/retranslate.h"
#include "ui/wait.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

const int TTerminalDlg::kRates[12] = {110, 300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 38400, 56000, 57600};

namespace {

constexpr int kItem2400 = 4;
constexpr int kItem38400 = 9;

// The terminal talks to the serial component directly, without the front end's
// rate mapping, so every listed rate can be tried.
void sendRaw(const QByteArray &bytes)
{
    if (Form_Comm && Form_Comm->Comm)
        Form_Comm->Comm->sendData(bytes);
}

void setRawRate(int rate)
{
    if (Form_Comm && Form_Comm->Comm)
        Form_Comm->Comm->setBaudRate(rate);
}

} // namespace

TTerminalDlg::TTerminalDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TerminalDlg"));
    ui::keepTranslated(this, [this] { setWindowTitle(tr("%1 Terminal").arg(QGuiApplication::applicationDisplayName())); });

    auto *tx = new QGroupBox(tr("Transmit"), this);
    TxMemo = new QPlainTextEdit(tx);
    TxMemo->setObjectName(QStringLiteral("TxMemo"));
    TxMemo->installEventFilter(this);
    (new QVBoxLayout(tx))->addWidget(TxMemo);

    auto *rx = new QGroupBox(tr("Receive"), this);
    RxMemo = new Memo(rx);
    RxMemo->setObjectName(QStringLiteral("RxMemo"));
    RxMemo->setReadOnly(true);
    (new QVBoxLayout(rx))->addWidget(RxMemo);

    QStringList items;
    for (int rate : kRates)
        items << QString::number(rate);
    BaudRateRG = new RadioGroup(tr(" Baud rate "), items, this);
    BaudRateRG->setObjectName(QStringLiteral("BaudRateRG"));
    BaudRateRG->setColumns(3);
    connect(BaudRateRG, &RadioGroup::clicked, this, [this] { BaudRateRGClick(); });

    Label1 = new QLabel(QStringLiteral("013"), this);
    Label1->setObjectName(QStringLiteral("Label1"));

    auto button = [this](const char *name, const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };
    Button_ESC = button("Button_ESC", tr("esc"));
    Button3 = button("Button3", tr("TM"));
    CancelBtn = button("CancelBtn", tr("&Abbrechen"));
    BitBtn_Help = button("BitBtn_Help", tr("&Hilfe"));
    connect(Button_ESC, &QPushButton::clicked, this, [this] { Button_ESCClick(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    connect(BitBtn_Help, &QPushButton::clicked, this, [this] { BitBtn_HelpClick(); });

    auto *side = new QVBoxLayout;
    side->addWidget(BaudRateRG);
    side->addWidget(Label1);
    side->addWidget(Button_ESC);
    side->addWidget(Button3);
    side->addStretch();
    side->addWidget(CancelBtn);
    side->addWidget(BitBtn_Help);
    auto *memos = new QVBoxLayout;
    memos->addWidget(tx);
    memos->addWidget(rx);
    auto *main = new QHBoxLayout(this);
    main->addLayout(memos, 1);
    main->addLayout(side);
}

bool TTerminalDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == TxMemo && event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent *>(event)->text();
        for (QChar c : text)
            TxMemoKeyPress(c);
    }
    return QDialog::eventFilter(watched, event);
}

void TTerminalDlg::TxMemoKeyPress(QChar key)
{
    // Characters beyond Latin-1 go out as their low byte; the commands are ASCII.
    sendRaw(QByteArray(1, char(key.unicode() & 0xFF)));
    Label1->setText(QString::number(key.unicode()));
}

void TTerminalDlg::BaudRateRGClick()
{
    const int i = BaudRateRG->itemIndex();
    if (i >= 0 && i < int(std::size(kRates)))
        setRawRate(kRates[i]);
    TxMemo->setFocus();
}

void TTerminalDlg::Button_ESCClick()
{
    const QPointer<TTerminalDlg> self(this);
    sendRaw(QByteArray(1, '\x1b'));
    Wait_ms(500);
    for (int i = 0; i <= 10 && self; ++i) {
        const QString text = QString::asprintf("%.3d", i);
        TxMemo->appendPlainText(text);
        sendRaw(text.toLatin1() + '\r');
        Wait_ms(500);
    }
}

void TTerminalDlg::Button3Click()
{
    if (!Form_Kommunikation || !Form_Comm)
        return;
    // Only the dump sensors take "TM"; any other sensor would be sent a stale
    // parameter telegram in its place.
    if (!commandmode::takesTM(Sensor_Typ) && !commandmode::takesTM(Sensor_Bezeichnung)) {
        ui::showMessage(tr("Der Befehl TM ist nur für nyl+, hub+ und gavm Sensoren vorgesehen. "
                           "Es wurde nichts gesendet."));
        return;
    }
    if (TransferJob::running())
        return;
    const QPointer<TTerminalDlg> self(this);
    {
        const ui::HourglassGuard hourglass;
        commandmode::start();
    }
    if (!self || !Form_Comm)
        return;
    BaudRateRG->setItemIndex(kItem38400);
}

void TTerminalDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TTerminalDlg::FormShow()
{
    BaudRateRG->setItemIndex(kItem2400);
    // The choice runs only when the index changes: a port left at another rate
    // since the last showing would run at it under a box that says 2400.
    setRawRate(2400);
    setWindowTitle(tr("%1 Terminal").arg(QGuiApplication::applicationDisplayName()));
    TxMemo->setFocus();
}

void TTerminalDlg::CancelBtnClick()
{
    hide();
    setRawRate(2400);
    close();
}

void TTerminalDlg::BitBtn_HelpClick()
{
    ShowHelpContext(3);
}

void TTerminalDlg::keyPressEvent(QKeyEvent *event)
{
    // The window's own keys do nothing; Esc does not close it.
    event->accept();
}
