/*
 * Builds the small frameless window whose gauge and percent label StartProgram moves on while the
 * windows are created. The constructor makes all child widgets and then calls FormCreate, which
 * loads the picture, reads the version data and sets the final positions. That step also fills the
 * globals Programmversion and Dateiversion, so creating a splash window has an effect outside it.
 * The window in use is held in SplashForm, which FreeSplashForm deletes and clears.
 */
#include "shell/splashform.h"
#include "shell/resourcelib.h"
#include "shell/state.h"
#include "shell/versioninfo.h"
#include "ui/controls.h"
#include "version.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScreen>

// The constructor does not set this pointer; whoever creates the window assigns it, as
// StartProgram does after freeing the previous one.
TSplashForm *SplashForm = nullptr;

namespace {
// Sets both background roles, because plain widgets paint with Window while text edits paint with
// Base; the text roles are paired the same way.
void setColours(QWidget *w, const QColor &background, const QColor &text)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::Base, background);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Text, text);
    w->setPalette(p);
    // A child widget otherwise lets its parent show through, and the new Window colour would not
    // be seen.
    w->setAutoFillBackground(true);
}

QLabel *whiteLabel(QWidget *parent, const char *name, int pixelSize, bool bold)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    QFont f = l->font();
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}
} // namespace

// Child widgets belong to the window through their parents and are freed with it. Siblings created
// later lie on top, so the picture has to come before the gauge, the labels and the error panel.
TSplashForm::TSplashForm(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("SplashForm"));
    setWindowTitle(QStringLiteral(QB_PRODUCT_NAME));
    setFixedSize(390, 156);
    setColours(this, ui::skyBlue(), Qt::black);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setGeometry(rect());

    Image_Splash = new QLabel(Panel1);
    Image_Splash->setObjectName(QStringLiteral("Image_Splash"));
    Image_Splash->setScaledContents(true);
    // Stays inside the sunken frame, so the stretched picture does not cover the border.
    Image_Splash->setGeometry(Panel1->contentsRect());

    Gauge1 = new QProgressBar(Panel1);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setTextVisible(false);
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    // bgr() splits 14403477 into red 149, green 199 and blue 219, so the chunk colour in the style
    // sheet becomes #95c7db.
    Gauge1->setStyleSheet(QStringLiteral("QProgressBar { border: none; background: transparent; }"
                                         "QProgressBar::chunk { background-color: %1; }")
                              .arg(ui::bgr(14403477).name()));

    Label_percent = whiteLabel(Panel1, "Label_percent", 19, false);
    Label_percent->setText(QStringLiteral("0 %"));

    Label_Goodbye = whiteLabel(Panel1, "Label_Goodbye", 24, true);
    Label_Goodbye->setGeometry(56, 88, 289, 41);
    Label_Goodbye->setAlignment(Qt::AlignCenter);
    Label_Goodbye->setText(tr("Auf Wiedersehen"));
    Label_Goodbye->hide();

    Name = whiteLabel(Panel1, "Name", 12, true);
    Name->setText(QStringLiteral(QB_PRODUCT_NAME));
    // The size in points replaces the pixel size given to whiteLabel; bold and the white text
    // stay.
    QFont nf = Name->font();
    nf.setPointSize(12);
    Name->setFont(nf);
    LabelVersion = whiteLabel(Panel1, "LabelVersion", 8, false);
    QFont vf = LabelVersion->font();
    vf.setPointSize(8);
    LabelVersion->setFont(vf);

    Panel_Fehler = new QFrame(Panel1);
    Panel_Fehler->setObjectName(QStringLiteral("Panel_Fehler"));
    Panel_Fehler->setGeometry(192, 12, 177, 77);
    setColours(Panel_Fehler, Qt::red, Qt::white);
    Memo1 = new QPlainTextEdit(Panel_Fehler);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(Panel_Fehler->rect());
    Memo1->setReadOnly(true);
    Memo1->setFrameStyle(QFrame::NoFrame);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setColours(Memo1, Qt::red, Qt::white);
    // The viewport is a widget of its own that paints the text area, so it gets the colours as
    // well.
    setColours(Memo1->viewport(), Qt::red, Qt::white);
    QFont mf = Memo1->font();
    mf.setBold(true);
    Memo1->setFont(mf);
    Memo1->setPlainText(tr("Bitte den Firmennamen (CompanyName) in den Versionsinformationen "
                           "des Projekts korrigieren!"));
    Panel_Fehler->hide();

    // Centres the window: rect().center() is (194, 77) for 390 x 156, so a free area of 1920 x
    // 1040 at the origin, centre (959, 519), puts the corner at (765, 442). Without a screen the
    // position is left alone.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // Must come last, since it uses the picture label, the gauge, the text labels and the error
    // panel.
    FormCreate();
}

void TSplashForm::FormCreate()
{
    (void)lade_bmp(QStringLiteral("splash"), Image_Splash);

    // The result of the read is not needed: without version data info stays empty, the company
    // name then differs, the red panel shows and both version globals become empty.
    VersionInfo info;
    ReadVersionInfo(QCoreApplication::applicationFilePath(), info);
    if (info.CompanyName != QLatin1String(kExpectedCompanyName))
        Panel_Fehler->show();
    // Both start equal; setSensorListVersion later extends Programmversion and takes Dateiversion
    // as its unchanged base.
    Programmversion = info.FileVersion;
    Dateiversion = info.FileVersion;

    Name->move(8, 22);
    // The width must be settled before the version label is placed 10 pixels to its right: a name
    // 100 wide at x 8 puts the version at 118.
    Name->adjustSize();
    LabelVersion->setText(tr("Version ") + info.FileVersion);
    LabelVersion->adjustSize();
    LabelVersion->move(Name->x() + Name->width() + 10, 27);
    Gauge1->setGeometry(24, 135, 345, 11);
    Label_percent->setGeometry(24, 105, 120, 26);
    Label_percent->show();
    Name->hide();
    LabelVersion->hide();
}

TSplashForm::BmpResult TSplashForm::lade_bmp(const QString &Bild, QLabel *Sender)
{
    const ResourceLibrary library;
    if (!library.isLoaded())
        return BmpResult::NoLibrary;
    const QString entry = library.entry(QStringLiteral("BMP"), Bild);
    QPixmap picture;
    // A picture that is listed but cannot be loaded counts as an unknown name too.
    if (entry.isEmpty() || !picture.load(entry))
        return BmpResult::UnknownName;
    // With a null Sender the call merely tells whether the picture can be loaded.
    if (Sender)
        Sender->setPixmap(picture);
    return BmpResult::Loaded;
}

void FreeSplashForm()
{
    // Makes repeated calls harmless, as when StartProgram calls this before any splash exists.
    if (!SplashForm)
        return;
    SplashForm->hide();
    // Deletes at once, not through the event loop, so it must not be called from a handler running
    // inside the splash itself.
    delete SplashForm;
    SplashForm = nullptr;
}
