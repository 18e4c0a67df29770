/*
 * Runs the small window that stays on top during a transfer and turns the user's abort into shared
 * program state. Showing the window picks the read or write picture from Senden and clears
 * Abbruch. The Abort button and Esc both set Abbruch, stop a waiting second telegram, start
 * TimerAbbruch and close the window; that timer lowers the flag a second later. After a write, the
 * progress timer of the detection window enters here to finish the bar, set the baud rate and
 * close.
 */
#include "link/formgetput.h"
#include "link/job.h"
#include "link/statuslamp.h"
#include "link/state.h"
#include "shell/forms.h"
#include "shell/help.h"
#include "ui/indicators.h"
#include "ui/wait.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Our own small tool bar pictures: an arrow from the sensor (read) or to it (write).
QPixmap transferPicture(bool write)
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0x40, 0x40, 0x40));
    p.drawRect(2, 10, 8, 12); // the sensor
    p.setBrush(write ? QColor(0xD0, 0x30, 0x30) : QColor(0x30, 0x90, 0x30));
    QPolygon arrow;
    // The fourth point is the tip: at x = 11 the write arrow ends at the sensor box, whose right
    // edge is x = 10; the read arrow points away from it and ends at x = 31.
    if (write)
        arrow << QPoint(30, 13) << QPoint(18, 13) << QPoint(18, 8) << QPoint(11, 16)
              << QPoint(18, 24) << QPoint(18, 19) << QPoint(30, 19);
    else
        arrow << QPoint(12, 13) << QPoint(24, 13) << QPoint(24, 8) << QPoint(31, 16)
              << QPoint(24, 24) << QPoint(24, 19) << QPoint(12, 19);
    p.drawPolygon(arrow);
    return pm;
}

// The hourglass while it lives.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    // Qt keeps override cursors on a stack, so a copy would restore twice for one set.
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace

TFormGetPut::TFormGetPut(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormGetPut"));
    setWindowTitle(tr("Kommunikation mit Sensor"));
    // Dialog border without border icons, always on top.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);

    // Image_get and Image_put stay hidden and only store the two pictures; FormShow copies one of
    // them into the visible Image1.
    Image_get = new QLabel(this);
    Image_get->setObjectName(QStringLiteral("Image_get"));
    Image_get->setPixmap(transferPicture(false));
    Image_get->hide();
    Image_put = new QLabel(this);
    Image_put->setObjectName(QStringLiteral("Image_put"));
    Image_put->setPixmap(transferPicture(true));
    Image_put->hide();

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(Image_get->pixmap());
    LbButton1 = new QPushButton(tr("&Abbruch"), this);
    LbButton1->setObjectName(QStringLiteral("LbButton1"));
    // Without this, Enter could press the button as the dialog's default and abort the transfer.
    LbButton1->setAutoDefault(false);
    connect(LbButton1, &QPushButton::clicked, this, &TFormGetPut::BitBtn_CancelClick);
    // Despite its name, this button opens the help; LbButton1 is the one that aborts.
    CancelBtn = new QPushButton(tr("&Hilfe"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setAutoDefault(false);
    connect(CancelBtn, &QPushButton::clicked, this, &TFormGetPut::BitBtn_HelpClick);

    Label_Warn = new QLabel(tr("Bitte warten ..."), this);
    Label_Warn->setObjectName(QStringLiteral("Label_Warn"));
    Label_Warn->setAlignment(Qt::AlignCenter);
    QFont bold = Label_Warn->font();
    bold.setBold(true);
    Label_Warn->setFont(bold);
    Label_Warn->setWordWrap(true);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    // QProgressBar ignores a value outside its range, so the positions up to 256 used at the end
    // of a write show only if the maximum has been raised by then.
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);

    TimerAbbruch = new QTimer(this);
    TimerAbbruch->setObjectName(QStringLiteral("TimerAbbruch"));
    connect(TimerAbbruch, &QTimer::timeout, this, &TFormGetPut::TimerAbbruchTimer);

    auto *toolBar = new QHBoxLayout;
    toolBar->addWidget(Image1);
    toolBar->addStretch();
    toolBar->addWidget(LbButton1);
    toolBar->addWidget(CancelBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(toolBar);
    layout->addWidget(Label_Warn);
    layout->addWidget(ProgressBar1);
    resize(320, 120);
}

void TFormGetPut::showEvent(QShowEvent *event)
{
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. They skip FormShow, which would otherwise clear an abort and move the window.
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

// Senden must be set before the window is shown, because the picture is chosen only here.
void TFormGetPut::FormShow()
{
    // Starting from the application palette drops a colour set at an earlier show when
    // Fensterfarbe is no longer valid.
    QPalette pal = QApplication::palette(this);
    if (Fensterfarbe.isValid())
        pal.setColor(QPalette::Window, Fensterfarbe);
    setPalette(pal);
    // Subtracting half the window size centres it: at 320 x 120 on a free area of 1920 x 1040 from
    // the origin, (959, 519) - (159, 59) puts the corner at (800, 460).
    if (const QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
    Abbruch = false;
    Image1->setPixmap(Senden ? Image_put->pixmap() : Image_get->pixmap());
}

void TFormGetPut::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // An activation that arrives after the window was closed again is stale.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        FormActivate();
}

// Runs at every activation while visible, so coming back from another window also resets the text
// and the bar.
void TFormGetPut::FormActivate()
{
    Abbruch = false;
    Label_Warn->setText(tr("Bitte warten ..."));
    ProgressBar1->setValue(0);
}

void TFormGetPut::keyPressEvent(QKeyEvent *event)
{
    // FormKeyPress ignores every key but Esc, which passes the rest on to QDialog. Esc must not
    // get there, since QDialog would close the window without setting Abbruch.
    FormKeyPress(event);
    if (!event->isAccepted())
        QDialog::keyPressEvent(event);
}

void TFormGetPut::FormKeyPress(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Escape) {
        event->ignore();
        return;
    }
    event->accept();
    Abbruch = true;
    stopPendingWrite();
    ui::startTimer(TimerAbbruch, 1000);
    close();
}

// The second telegram of a two-telegram write waits in Timer_GetParams; an abort
// must not let it start the write again.
void TFormGetPut::stopPendingWrite()
{
    // MainDlg can be null, in which case only Senden is cleared.
    if (MainDlg)
        MainDlg->Timer_GetParams->stop();
    Senden = false;
}

void TFormGetPut::BitBtn_CancelClick()
{
    // Taken before stopPendingWrite clears Senden; read afterwards, an aborted write would be
    // reported like a read.
    const bool writing = Senden;
    Abbruch = true;
    DW_send = false;
    stopPendingWrite();
    if (writing)
        showWriteResult(false, true);
    else
        showStatusLamp(Qt::red, true);
    ui::startTimer(TimerAbbruch, 1000);
    close();
}

void TFormGetPut::TimerAbbruchTimer()
{
    // QTimer repeats by default; the stop makes this a single shot per abort.
    TimerAbbruch->stop();
    Abbruch = false;
    // A job started since the abort is the user's: its read must not turn into one
    // that asks whether to read.
    if (!TransferJob::running())
        Abfrage_Sensor_einlesen = true;
}

void TFormGetPut::BitBtn_HelpClick()
{
    ShowHelpContext(Senden ? 39 : 11);
}

void TFormGetPut::Timer_ProgressBar_MaxTimer()
{
    // Stopped before the waits, which last far longer than its 100 ms interval, so it cannot fire
    // again meanwhile.
    if (Form_Kommunikation)
        Form_Kommunikation->Timer_ProgressBar_Max->stop();
    if ((V5_Protokoll || Sensor_Typ == QLatin1String("vrt+") || Sensor_Typ == QLatin1String("q_ta")) && !DW_send) {
        // The sensor stores the block for about two seconds; the bar keeps moving.
        const WaitCursor hourglass;
        static const int kSteps[] = {220, 235, 250};
        // Three steps of 500 ms and the wait after the loop give the two seconds. The hourglass
        // ends with this block.
        for (int pos : kSteps) {
            Wait_ms(500);
            ProgressBar1->setValue(pos);
        }
        Wait_ms(500);
    }
    if (!DW_send)
        ProgressBar1->setValue(256);
    // Done whether or not DW_send is set, as is the close; DW_send only holds back the waits and
    // the final bar position.
    if (Form_Comm)
        Form_Comm->SetBaudrate(38400);
    close();
}
