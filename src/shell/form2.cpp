/*
 * Builds a fixed-size notice with an English half on the left and a German half on the right, and
 * ends it by a timer. The constructor only prepares the timer; once it is started from outside,
 * its first tick brings back the main window and hides the notice.
 */
#include "shell/form2.h"
#include "shell/forms.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

namespace {
QLabel *noticeLabel(QWidget *panel, const char *name, const QString &text)
{
    auto *l = new QLabel(text, panel);
    l->setObjectName(QLatin1String(name));
    l->setAlignment(Qt::AlignCenter);
    QFont f(QStringLiteral("Arial"));
    // A size in pixels matches the panel sizes, which are in pixels too.
    f.setPixelSize(16);
    l->setFont(f);
    auto *lay = new QVBoxLayout(panel);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(l);
    return l;
}
} // namespace

TForm2::TForm2(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form2"));
    // Both languages at once: the notice stays as it is whatever language is loaded.
    setWindowTitle(QStringLiteral("Bitte warten"));
    setFixedSize(348, 90);

    Panel_eng = new QWidget(this);
    Panel_eng->setObjectName(QStringLiteral("Panel_eng"));
    Panel_eng->setGeometry(0, 0, 177, 90);
    Label_eng = noticeLabel(Panel_eng, "Label_eng",
                            QStringLiteral("Please wait,\ntranslation in progress"));

    Panel_deu = new QWidget(this);
    Panel_deu->setObjectName(QStringLiteral("Panel_deu"));
    Panel_deu->setGeometry(177, 0, 348 - 177, 90);
    Label_deu = noticeLabel(Panel_deu, "Label_deu",
                            QStringLiteral("Bitte warten, \ndie \u00dcbersetzung l\u00e4uft"));

    // The panels keep their drawn widths unless the font needs more for a line.
    const int eng = qMax(177, Label_eng->sizeHint().width() + 6);
    // If the English label needs 190 pixels, its panel becomes 196 wide, the German one starts at
    // x = 196 and keeps at least 171, so the window is at least 367 wide.
    const int deu = qMax(348 - 177, Label_deu->sizeHint().width() + 6);
    Panel_eng->setGeometry(0, 0, eng, 90);
    Panel_deu->setGeometry(eng, 0, deu, 90);
    setFixedSize(eng + deu, 90);

    Timer_Hide = new QTimer(this);
    Timer_Hide->setObjectName(QStringLiteral("Timer_Hide"));
    Timer_Hide->setInterval(1000);
    connect(Timer_Hide, &QTimer::timeout, this, &TForm2::Timer_HideTimer);
}

void TForm2::Timer_HideTimer()
{
    // The timer repeats, so without the stop it would beep and show the main window again every
    // second.
    Timer_Hide->stop();
    QApplication::beep();
    if (MainDlg)
        MainDlg->show();
    hide();
}
