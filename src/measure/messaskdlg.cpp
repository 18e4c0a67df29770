/*
 * Offers the two displays as clickable panels, shows the chosen window and closes. For the vrt
 * family, showing the dialog also queues resetAdapter, which loops until the line counter changes,
 * the dialog goes away or the global Abbruch is set. That loop processes events, so the user can
 * still choose or close meanwhile, and windows may disappear under it; pointers are therefore
 * tested again after each wait. An aborted wait closes the dialog through Timer_Close.
 */
#include "measure/messaskdlg.h"

#include "link/formgetput.h"
#include "link/helpers.h"
#include "link/state.h"
#include "shell/forms.h"
#include "shell/help.h"
#include "shell/mainwindow.h"
#include "shell/panels/debugsheet.h"
#include "ui/retranslate.h"
#include "ui/memo.h"
#include "ui/wait.h"
#include "version.h"

#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Our own small pictures of the two displays.
QPixmap numericPicture()
{
    QPixmap pm(120, 60);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setPen(Qt::black);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(28);
    f.setBold(true);
    p.setFont(f);
    p.drawText(pm.rect(), Qt::AlignCenter, QStringLiteral("123,4"));
    // An outline drawn with a one-pixel pen extends one pixel beyond its rectangle at the right
    // and bottom, so the 120 x 60 area is reduced to 119 x 59 to keep all four sides in the
    // picture.
    p.drawRect(pm.rect().adjusted(0, 0, -1, -1));
    return pm;
}

QPixmap recorderPicture()
{
    QPixmap pm(120, 60);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::blue, 2));
    QPolygon curve;
    // Gives a sawtooth: x = 4, 12, 20, 28 yield y = 14, 22, 30, 38, and x = 36 starts again at 14.
    for (int x = 4; x < 116; x += 8)
        curve << QPoint(x, 30 + ((x / 8) % 4 - 2) * 8);
    p.drawPolyline(curve);
    p.setPen(Qt::black);
    p.drawRect(pm.rect().adjusted(0, 0, -1, -1));
    return pm;
}

// Builds one clickable choice and hands picture and label back through the double pointers,
// because the dialog needs them later to recognise where a click landed. Qt's parent ownership
// deletes them with the panel.
QFrame *choicePanel(QWidget *parent, const char *name, QLabel **image, const char *imageName, const QPixmap &pm,
                    QLabel **label, const char *labelName, const QString &text, const QString &hint)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setToolTip(hint);
    *image = new QLabel(panel);
    (*image)->setObjectName(QLatin1String(imageName));
    (*image)->setPixmap(pm);
    *label = new QLabel(text, panel);
    (*label)->setObjectName(QLatin1String(labelName));
    QFont f = (*label)->font();
    f.setPixelSize(16);
    f.setBold(true);
    (*label)->setFont(f);
    // With a buddy the label underlines its key letter instead of showing the "&".
    (*label)->setBuddy(panel);
    auto *lay = new QHBoxLayout(panel);
    lay->addWidget(*image);
    lay->addWidget(*label, 1);
    for (QWidget *w : {static_cast<QWidget *>(panel), static_cast<QWidget *>(*image), static_cast<QWidget *>(*label)})
        w->setCursor(Qt::PointingHandCursor);
    return panel;
}

} // namespace

TMessaskDlg::TMessaskDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("MessaskDlg"));
    ui::keepTranslated(this, [this] { setWindowTitle(QStringLiteral(QB_PRODUCT_NAME " | ") + tr("Messwertdarstellung")); });
    setHelpContext(this, 16);
    resize(570, 252);

    Label1 = new QLabel(tr("Wählen Sie die Art der Messwertdarstellung"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont f = Label1->font();
    f.setPixelSize(19);
    Label1->setFont(f);
    Panel1 = choicePanel(this, "Panel1", &Image_numeric, "Image_numeric", numericPicture(), &Label2, "Label2",
                         tr("&Numerisch"), tr("hier klicken für numerische Darstellung "));
    Panel5 = choicePanel(this, "Panel5", &Image_MWS, "Image_MWS", recorderPicture(), &Label4, "Label4",
                         tr("&Messwertschreiber"), tr("hier klicken für Darstellung als Messwertschreiber"));
    // A mouse event goes first to the innermost widget under the pointer, so pictures and labels
    // need the filter as well as the panels around them.
    for (QWidget *w : {static_cast<QWidget *>(Panel1), static_cast<QWidget *>(Image_numeric), static_cast<QWidget *>(Label2), static_cast<QWidget *>(Panel5),
                       static_cast<QWidget *>(Image_MWS), static_cast<QWidget *>(Label4)})
        w->installEventFilter(this);

    CancelBtn = new QPushButton(tr("&Abbruch"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    HelpBtn = new QPushButton(tr("&Hilfe"), this);
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    connect(CancelBtn, &QPushButton::clicked, this, &QWidget::close);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpContext(16); });

    // Only prepared here; resetAdapter starts it after an abort.
    Timer_Close = new QTimer(this);
    Timer_Close->setObjectName(QStringLiteral("Timer_Close"));
    Timer_Close->setInterval(100);
    connect(Timer_Close, &QTimer::timeout, this, &TMessaskDlg::Timer_CloseTimer);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CancelBtn);
    buttons->addWidget(HelpBtn);
    auto *lay = new QVBoxLayout(this);
    lay->addWidget(Label1);
    lay->addWidget(Panel1);
    lay->addWidget(Panel5);
    lay->addLayout(buttons);
}

void TMessaskDlg::showEvent(QShowEvent *e)
{
    if (Fensterfarbe.isValid()) {
        QPalette p = palette();
        p.setColor(QPalette::Window, Fensterfarbe);
        setPalette(p);
    }
    // A restore from minimised is no new request for a display.
    if (Sensor_Familie == QLatin1String("vrt") && !e->spontaneous())
        QTimer::singleShot(0, this, &TMessaskDlg::resetAdapter); // once the choice is on screen
    // Unlike the reset above, this also happens on a restore from minimised.
    if (IsClassic_qel())
        Parameter_gelesen = false;
    QDialog::showEvent(e);
}

// Runs a nested wait inside one call, so everything after the loop must cope with a dialog or main
// window that has gone. The suppression flag and the progress window are held for the length of
// the wait.
void TMessaskDlg::resetAdapter()
{
    // The call arrives through a zero timer, so the dialog may have been closed since it was
    // queued.
    if (m_resetting || !isVisible() || !MainDlg || !FormGetPut)
        return;
    // Becomes null when the dialog is destroyed during the wait; members may be touched only after
    // testing it.
    const QPointer<TMessaskDlg> self(this);
    m_resetting = true;
    Antwort_unterdruecken = true;
    FormGetPut->show();
    MainDlg->MemoCOMM->lines()->clear();
    // Counted, not looked up in the log: a banner line may empty the log as it arrives.
    const quint32 before = LineCounter_new;
    // Looked up in the context TForm_Kommunikation; tr() would search under this class's name
    // instead.
    const QString prompt =
        QCoreApplication::translate("TForm_Kommunikation", "Betätigen Sie die RESET-Taste am %1-Adapter.")
            .arg(QStringLiteral(QB_PRODUCT_NAME));
    DebugSheet *d = MainDlg->TabSheet_debug;
    const QList<QPushButton *> rates = {d->Button2400, d->Button38400, d->Button19200};
    // Any change of the counter counts as a line. A vanished main window also counts, which ends
    // the loop before its buttons are used again.
    auto heard = [&] { return !MainDlg || LineCounter_new != before; };
    // Closing the choice ends the wait too.
    while (self && self->isVisible() && !heard() && !Abbruch) {
        // The progress window writes its own prompt when it becomes active.
        if (FormGetPut)
            FormGetPut->Label_Warn->setText(prompt);
        // Each rate gets 100 ms, so a full round takes about 300 ms. The loop condition is tested
        // only between rounds: a line heard at the first rate still lets the other two be clicked.
        for (QPushButton *b : rates) {
            b->click();
            Wait_ms(100);
            if (!MainDlg || !self)
                break;
        }
        QCoreApplication::processEvents();
    }
    if (self)
        m_resetting = false;
    if (!MainDlg)
        return;
    // The last click of a round leaves 19200 selected, so the rate is put back to 2400 whether a
    // line came or the wait was ended.
    MainDlg->TabSheet_debug->Button2400->click();
    if (FormGetPut)
        FormGetPut->hide();
    Antwort_unterdruecken = false;
    // Remembered before the flag is cleared. If it stayed set, the next wait would end before its
    // first round.
    const bool aborted = Abbruch;
    Abbruch = false;
    if (aborted && self)
        ui::startTimer(Timer_Close, 100);
}

void TMessaskDlg::Timer_CloseTimer()
{
    // The timer repeats, so without the stop it would close the dialog again 100 ms after a later
    // show.
    Timer_Close->stop();
    close();
}

// Closing the choice also ends a running resetAdapter wait, which checks that the dialog is
// visible.
void TMessaskDlg::Image_numericClick()
{
    if (NumericDlg)
        NumericDlg->show();
    close();
}

void TMessaskDlg::Image_MWSClick()
{
    if (SchreibDlg)
        SchreibDlg->show();
    close();
}

void TMessaskDlg::keyPressEvent(QKeyEvent *e)
{
    // The key codes are fixed: N and M keep working even where a translated label underlines
    // another letter.
    switch (e->key()) {
    case Qt::Key_N: Image_numericClick(); return;
    case Qt::Key_M: Image_MWSClick(); return;
    default: break;
    }
    QDialog::keyPressEvent(e); // Esc closes
}

// Reacts to the release of any mouse button. Returning true stops the event there; otherwise a
// release on a label could travel on to its panel, which is watched too, and trigger the choice
// twice.
bool TMessaskDlg::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonRelease) {
        if (watched == Panel1 || watched == Image_numeric || watched == Label2) {
            Image_numericClick();
            return true;
        }
        if (watched == Panel5 || watched == Image_MWS || watched == Label4) {
            Image_MWSClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}
