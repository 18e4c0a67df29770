/*
 * Shows a welcome picture with text over the pages, and a red message when a sensor type cannot be
 * decoded. The constructor creates all labels, and setWelcome and showUndecoded later fill and
 * place them. Positions are fixed pixel values chosen in the code; only the picture follows the
 * size of the frame.
 */
#include "shell/panels/startscreen.h"
#include "ui/layering.h"

#include <QLabel>

namespace {
// The colour goes into the palette's WindowText role, which a QLabel uses for its text.
QLabel *label(QWidget *parent, const char *name, int pointSize, const QColor &colour)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    QFont f = l->font();
    f.setPointSize(pointSize);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
    return l;
}
} // namespace

StartScreen::StartScreen(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("_StartBild_"));
    // Lies over the pages until a parameter set is shown.
    ui::markCover(this);
    resize(800, 530);
    setFocusPolicy(Qt::StrongFocus);

    // Created before the other labels because later siblings are stacked above earlier ones;
    // otherwise the picture would cover the text.
    Image_Start = new QLabel(this);
    Image_Start->setObjectName(QStringLiteral("Image_Start"));
    Image_Start->setScaledContents(true);
    Image_Start->setGeometry(rect());

    Label_Welcome1 = label(this, "Label_Welcome1", 12, Qt::white);
    Label_Welcome_Version = label(this, "Label_Welcome_Version", 12, Qt::white);
    Label_Welcome_Version->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label_Welcome3 = label(this, "Label_Welcome3", 46, Qt::white);
    Label_Welcome3->setText(tr("Willkommen"));
    Label_Welcome3->hide();
    Label_pruefeSensor = label(this, "Label_pruefeSensor", 12, Qt::red);
    Label_pruefeSensor->setText(tr("Prüfe, ob Sensor angeschlossen ist"));
    Label_pruefeSensor->move(71, 476);
    Label_pruefeSensor->adjustSize();
    Label_pruefeSensor->hide();

    Label_nichtDekodiert = label(this, "Label_nichtDekodiert", 12, Qt::red);
    Label_nichtDekodiert->setWordWrap(true);
    Label_nichtDekodiert->setGeometry(71, 410, 660, 60);
    Label_nichtDekodiert->hide();
}

void StartScreen::showUndecoded(const QString &name, bool fromFile)
{
    // An empty name withdraws only the message; the start screen itself stays shown or hidden as
    // it was.
    if (name.isEmpty()) {
        Label_nichtDekodiert->hide();
        return;
    }
    const QString found = fromFile ? tr("Parameterdatei für %1").arg(name) : tr("Gefundener Sensor: %1").arg(name);
    Label_nichtDekodiert->setText(found + QLatin1Char('\n')
                                  + tr("Diese Sensorart wird nicht dekodiert: Schreiben, Speichern, Parameterliste "
                                       "und Default sind gesperrt."));
    Label_nichtDekodiert->show();
    // The message is a child of this frame, so the frame must be visible and on top for it to be
    // seen.
    show();
    raise();
}

void StartScreen::setWelcome(const QString &version)
{
    Label_Welcome1->setText(tr("Parametrisierung von Ultraschall-Sensoren"));
    // The size must be fitted before the version label is placed, since that starts 10 pixels to
    // the right of this text. With a width of 300 it begins at 71 + 300 + 10 = 381.
    Label_Welcome1->adjustSize();
    Label_Welcome1->move(71, 370);
    Label_Welcome_Version->setText(tr("Version ") + version);
    Label_Welcome_Version->adjustSize();
    Label_Welcome_Version->move(Label_Welcome1->x() + Label_Welcome1->width() + 10, 370);
    Label_Welcome3->adjustSize();
    Label_Welcome3->move(40, 280);
    Label_pruefeSensor->adjustSize();
}

void StartScreen::resizeEvent(QResizeEvent *)
{
    // The picture is in no layout, so it has to be stretched by hand; the labels keep their
    // places.
    Image_Start->setGeometry(rect());
}
