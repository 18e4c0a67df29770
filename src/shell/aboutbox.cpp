/*
 * Builds the about box at fixed positions, refreshes its texts at each showing and rolls a credits
 * picture through the logo area. showEvent prepares the texts, the 10 s timer, the masked logo and
 * the canvas. The timer or a click then calls ScrollCredits, which paints the whole credits
 * picture once, and Timer_Roll feeds it into the canvas one row per tick. The canvas, m_logo,
 * m_row and the tag on PaintBox1 are the state these steps share. hideEvent stops both timers and
 * drops the logo, which the next showing builds again.
 */
#include "shell/aboutbox.h"
#include "shell/versioninfo.h"
#include "ui/retranslate.h"
#include "link/state.h"
#include "shell/appsettings.h"
#include "shell/splashform.h"
#include "shell/state.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/wait.h"
#include "version.h"

#include <QApplication>
#include <QBitmap>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

namespace {
// The canvas, the masked logo and the credits picture share this width, so a credits row fits the
// canvas without scaling.
constexpr int kLogoWidth = 119;
constexpr int kLogoHeight = 20;
// The credits picture lies below the visible client area; the logo is drawn at
// its end, so the roll finishes with the logo back in place.
constexpr int kImage1Top = 300;
// ScrollCredits draws the logo one row higher, so its 20 rows fill rows 164 to 183, the last of
// the 184 credit rows. A change here or to the logo height needs kCreditRows to follow.
constexpr int kLogoTopInCredits = 165;

QLabel *label(QWidget *parent, const char *name, const QString &text, int x, int y, int w = 200, int h = 16)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(x, y, w, h);
    return l;
}
} // namespace

AboutPaintBox::AboutPaintBox(QWidget *parent) : QWidget(parent) {}

// Canvas reaches the screen only here, so code that draws into it has to call update() afterwards.
void AboutPaintBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawPixmap(0, 0, Canvas);
}

void AboutPaintBox::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        emit clicked();
}

TAboutBox::TAboutBox(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    ui::keepTranslated(this, [this] { setWindowTitle(tr("Über %1").arg(QStringLiteral(QB_PRODUCT_NAME))); });
    setFixedSize(326, 292);

    PaintBox1 = new AboutPaintBox(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setGeometry(0, 0, kLogoWidth, kLogoHeight);
    PaintBox1->Canvas = QPixmap(kLogoWidth, kLogoHeight);
    PaintBox1->Canvas.fill(Qt::white);
    PaintBox1->setCursor(Qt::PointingHandCursor);

    // Serves as storage, not as a display: FormActivate takes the picture from it and
    // ScrollCredits takes its y position as the logo's place in the credits.
    Image_Logo = label(this, "Image_Logo", QString(), 0, kImage1Top + kLogoTopInCredits, kLogoWidth, kLogoHeight);
    Image_Logo->hide();

    Version = label(this, "Version", QString(), 16, 32, 300);
    About1 = label(this, "About1", QString(), 16, 56, 300);
    About2 = label(this, "About2", QString(), 16, 74, 300);
    Country = label(this, "Country", QString(), 16, 92, 300);
    Adresse1 = label(this, "Adresse1", QStringLiteral(QB_COMPANY_NAME), 16, 124, 300);
    Adresse2 = label(this, "Adresse2", QStringLiteral(QB_MAKER_STREET), 16, 142, 300);
    Adresse3 = label(this, "Adresse3", QStringLiteral(QB_MAKER_TOWN), 16, 160, 300);
    Tel = label(this, "Tel", QStringLiteral("T " QB_MAKER_PHONE), 16, 184, 300);
    Fax = label(this, "Fax", QStringLiteral("F " QB_MAKER_FAX), 16, 202, 300);
    Email = label(this, "Email", QStringLiteral("E " QB_MAKER_EMAIL), 16, 220, 300);
    Info1 = label(this, "Info1", QString(), 150, 4, 170);
    Info2 = label(this, "Info2", QString(), 150, 20, 170);
    Info3 = label(this, "Info3", QString(), 16, 240, 300);

    // Credit lines, at their places in the credits picture below the client area.
    Label1 = label(this, "Label1", tr("Software Entwicklung"), 4, kImage1Top + 24, 115);
    Label2 = label(this, "Label2", QStringLiteral(QB_DEVELOPER), 4, kImage1Top + 44, 115);
    Label3 = label(this, "Label3", tr("vielen Dank an"), 4, kImage1Top + 84, 115);
    Label4 = label(this, "Label4", tr("das gesamte"), 4, kImage1Top + 104, 115);
    Label5 = label(this, "Label5", tr("haldeck Team"), 4, kImage1Top + 124, 115);
    for (QLabel *l : {Label1, Label2, Label3, Label4, Label5})
        l->hide();

    LbButton1 = new QPushButton(tr("&OK"), this);
    LbButton1->setObjectName(QStringLiteral("LbButton1"));
    LbButton1->setGeometry(226, 256, 90, 26);
    LbButton1->setDefault(true);
    LbButton2 = new QPushButton(tr("Internet Kontakt"), this);
    LbButton2->setObjectName(QStringLiteral("LbButton2"));
    LbButton2->setGeometry(16, 256, 120, 26);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(10000);
    Timer_Roll = new QTimer(this);
    Timer_Roll->setObjectName(QStringLiteral("Timer_Roll"));
    Timer_Roll->setInterval(50);

    connect(Timer1, &QTimer::timeout, this, &TAboutBox::Timer1Timer);
    connect(Timer_Roll, &QTimer::timeout, this, &TAboutBox::Timer_RollTimer);
    connect(PaintBox1, &AboutPaintBox::clicked, this, &TAboutBox::PaintBox1Click);
    connect(LbButton1, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
    connect(LbButton2, &QPushButton::clicked, this, &TAboutBox::LbButton2Click);

    // FormCreate: a missing picture library leaves the logo area empty.
    (void)TSplashForm::lade_bmp(QStringLiteral("logo1"), Image_Logo);
}

void TAboutBox::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // FormShow has to run first: it may change the palette, and FormActivate fills the canvas with
    // that palette's window colour.
    FormShow();
    FormActivate();
}

void TAboutBox::hideEvent(QHideEvent *e)
{
    FormClose();
    QDialog::hideEvent(e);
}

void TAboutBox::FormShow()
{
    if (Fensterfarbe.isValid()) {
        QPalette p = palette();
        p.setColor(QPalette::Window, Fensterfarbe);
        setPalette(p);
    }
    setWindowTitle(tr("Über %1").arg(QApplication::applicationName()));
    Version->setText(QStringLiteral(QB_PRODUCT_NAME " ") + versioninfo::programVersion());
    // Two texts that read as one word.
    About1->setText(tr("Parametrisierung") + tr("ssoftware für"));
    About2->setText(tr("%1 Ultraschall-Sensoren").arg(QStringLiteral(QB_MAKER_NAME)));
    Country->setText(tr("Deutschland"));
    Info1->clear();
    Info2->clear();
    Info3->clear();
    ui::startTimer(Timer1, 10000);
}

void TAboutBox::FormActivate()
{
    // Starts as a white area of fixed size, so a smaller picture is padded and a larger one is cut
    // to 119 x 20.
    m_logo = QPixmap(kLogoWidth, kLogoHeight);
    m_logo.fill(Qt::white);
    const QPixmap picture = Image_Logo->pixmap();
    if (!picture.isNull()) {
        QPainter p(&m_logo);
        p.drawPixmap(0, 0, picture);
    }
    // White turns transparent, so the logo takes on whatever background it is drawn over. Without
    // a picture the whole area is white, and drawing m_logo then changes nothing.
    m_logo.setMask(m_logo.createMaskFromColor(Qt::white));
    // Clears what an earlier roll left on the canvas before the logo goes back on it.
    PaintBox1->Canvas.fill(palette().color(QPalette::Window));
    QPainter p(&PaintBox1->Canvas);
    p.drawPixmap(0, 0, m_logo);
    PaintBox1->update();
}

void TAboutBox::FormClose()
{
    Timer1->stop();
    // Also clears the tag. A box hidden in the middle of a roll would otherwise refuse to start
    // another one after it is shown again.
    endRoll();
    m_logo = QPixmap();
}

void TAboutBox::Timer1Timer()
{
    // Makes the repeating timer fire once per showing.
    Timer1->stop();
    ScrollCredits();
}

void TAboutBox::PaintBox1Click() { ScrollCredits(); }

void TAboutBox::ScrollCredits()
{
    // Tag 1 means that a roll is running. A click in the middle of it is ignored and does not
    // restart the credits from row 0.
    if (ui::tag(PaintBox1) == 1)
        return;
    ui::setTag(PaintBox1, 1);

    Image1 = QPixmap(kLogoWidth, kCreditRows);
    Image1.fill(QApplication::palette().color(QPalette::Button));
    {
        QPainter p(&Image1);
        p.setPen(Qt::black);
        for (QLabel *l : {Label1, Label2, Label3, Label4, Label5}) {
            QFont f = p.font();
            f.setPointSizeF(l->font().pointSizeF());
            p.setFont(f);
            // The hidden labels only carry text, font and place. Taking off kImage1Top turns their
            // dialog position into a picture row: Label2 at y 344 is drawn at row 44.
            p.drawText(QRect(l->x(), l->y() - kImage1Top, l->width(), l->height()), Qt::AlignLeft | Qt::AlignTop,
                       l->text());
        }
        // OK and the contact button leave this true. Without the reset, the first tick after the
        // box is opened again would end the roll at once.
        Schliessen = false;
        if (!m_logo.isNull())
            p.drawPixmap(0, Image_Logo->y() - kImage1Top - 1, m_logo);
    }
    if (!m_logo.isNull()) {
        QPainter p(&PaintBox1->Canvas);
        p.drawPixmap(0, 0, m_logo);
    }
    m_row = 0;
    ui::startTimer(Timer_Roll, 50);
}

void TAboutBox::Timer_RollTimer()
{
    // Rows 0 to 183 take one tick each, about 9.2 s at 50 ms, and the tick after the last row ends
    // the roll.
    if (Schliessen || m_row >= kCreditRows) {
        endRoll();
        return;
    }
    QPixmap &canvas = PaintBox1->Canvas;
    // The shifted part is copied to a pixmap of its own first, as a pixmap should not be drawn
    // onto itself.
    const QPixmap moved = canvas.copy(0, 1, canvas.width(), canvas.height() - 1);
    {
        QPainter p(&canvas);
        p.drawPixmap(0, 0, moved);
        p.drawPixmap(0, canvas.height() - 2, Image1, 0, m_row, Image1.width(), 1);
    }
    PaintBox1->update();
    ++m_row;
}

// Ends a finished roll and an interrupted one alike. The canvas stays as the last tick left it;
// FormActivate restores the plain logo.
void TAboutBox::endRoll()
{
    Timer_Roll->stop();
    m_row = 0;
    ui::setTag(PaintBox1, 0);
}

void TAboutBox::OKButtonClick()
{
    Timer1->stop();
    Schliessen = true;
    close();
}

void TAboutBox::LbButton2Click()
{
    // The address comes from the settings file: only a web page is handed to the desktop.
    const QString home = appsettings::Update_Homepage();
    // fromUserInput gives a bare host name the scheme http, so an entry without a scheme still
    // counts as a web page, while a local path gets the scheme file and is refused.
    const QString scheme = QUrl::fromUserInput(home).scheme();
    const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    // A refused address is not passed to openExternal. It gives the same message as a failed
    // opening, and the box closes in each case.
    if (!web || !ui::openExternal(home))
        ui::error(tr("Es ist ein Fehler aufgetreten."));
    Schliessen = true;
    setFocus();
    close();
}
