/*
 * Shows the current settings as a text list beside the user's notes, and prints or mails that
 * list. Showing or activating the window leads to create_list, which replaces the list with fresh
 * text from listtext. Printing joins notes and list in the hidden Memo_Druck and passes the lines
 * to Drucken, where PrinterPage lets the paging code draw on the printer in 0.1 mm units.
 * m_printing is on only during the print job and tells create_list which form of the list to
 * build.
 */
#include "model/paramlist.h"

#include "link/state.h"
#include "model/listsections.h"
#include "model/listtext.h"
#include "shell/appsettings.h"
#include "shell/help.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/memo.h"
#include "ui/windowcolour.h"
#include "version.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {

// The printer as the paging's page: 0.1 mm units from the top left of the
// printable area, the fixed-pitch font 4 mm high, text on white.
class PrinterPage : public listtext::Page {
public:
    explicit PrinterPage(QPrinter *printer) : m_printer(printer) {}

    bool begin()
    {
        // Nothing below works on a painter that did not start, so a failure is reported before any
        // setting is made.
        if (!m_painter.begin(m_printer))
            return false;
        // An inch has 254 units of 0.1 mm. At 1200 dpi one unit is 1200 / 254, about 4.72 dots,
        // and the scale lets all later positions be given in units.
        const double dotsPerUnit = m_printer->resolution() / 254.0;
        m_painter.scale(dotsPerUnit, dotsPerUnit);
        m_font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        // Pixels here are the scaled units, not printer dots, so the text keeps its height at any
        // resolution.
        m_font.setPixelSize(listtext::kLineHeight);
        m_painter.setBackground(Qt::white);
        m_painter.setBackgroundMode(Qt::OpaqueMode);
        m_painter.setPen(Qt::black);
        // Millimetres times ten gives the units of the scaled painter: a printable height of 277.4
        // mm becomes 2774. The width is used only as the text rectangle's width.
        m_height = int(m_printer->pageLayout().paintRect(QPageLayout::Millimeter).height() * 10);
        m_width = int(m_printer->pageLayout().paintRect(QPageLayout::Millimeter).width() * 10);
        return true;
    }
    bool end() { return m_painter.end(); }

    int pageHeight() const override { return m_height; }
    void newPage() override { m_printer->newPage(); }
    void text(int x, int depth, const QString &line, bool bold) override
    {
        // Bold is set on a copy, so one bold line does not change the lines after it.
        QFont f = m_font;
        f.setBold(bold);
        m_painter.setFont(f);
        // The font's cell is taller than the 4 mm pitch: unclipped, descenders stay whole.
        m_painter.drawText(QRectF(x, depth, m_width, listtext::kLineHeight),
                           Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, line);
    }

private:
    QPrinter *m_printer;
    QPainter m_painter;
    QFont m_font;
    int m_height = 0;
    int m_width = 0;
};

QPushButton *button(QWidget *parent, const char *name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

QFont fixedFont()
{
    return QFontDatabase::systemFont(QFontDatabase::FixedFont);
}

constexpr int kHelpTopic = 14;

} // namespace

// With CustomizeWindowHint and only the title hint, the title bar gets no close button; the window
// is left by its close button below or by Escape.
TParamList::TParamList(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("ParamList"));
    setWindowTitle(tr("Parameter Liste"));
    setFixedSize(435, 491);
    setHelpContext(this, kHelpTopic);

    BitBtn_mail = button(this, "BitBtn_mail", tr("&Mail"));
    BitBtn_mail->hide();
    BitBtn_Druck = button(this, "BitBtn_Druck", tr("&Drucken"));
    BitBtn_Druck->setToolTip(tr("Paramterliste auf Drucker ausgeben"));
    BitBtn_Cancel = button(this, "BitBtn_Cancel", tr("&Schließen"));
    BitBtn_Cancel->setToolTip(tr("Parameterliste schließen"));
    BitBtn_Help = button(this, "BitBtn_Help", tr("&Hilfe"));

    Label1 = new QLabel(tr("Ihre Anmerkungen"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Memo_Head = new Memo(this);
    Memo_Head->setObjectName(QStringLiteral("Memo_Head"));
    Memo_Head->setFont(fixedFont());
    Memo_Head->setToolTip(tr("Schreiben Sie Ihre Anmerkungen hier hinein"));
    Memo_Head->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo_Head->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    {
        QPalette p = Memo_Head->palette();
        p.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xE1)); // light background
        Memo_Head->setPalette(p);
    }
    // Lets eventFilter see Escape before the memo handles the key.
    Memo_Head->installEventFilter(this);

    Label2 = new QLabel(tr("Parameter"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Memo_Params = new Memo(this);
    Memo_Params->setObjectName(QStringLiteral("Memo_Params"));
    Memo_Params->setFont(fixedFont());
    Memo_Params->setReadOnly(true);
    Memo_Params->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo_Params->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo_Params->setFocusPolicy(Qt::ClickFocus); // not a tab stop
    ui::onEnter(Memo_Params, [this] { BitBtn_Cancel->setFocus(); });

    Memo_Druck = new Memo(this);
    Memo_Druck->setObjectName(QStringLiteral("Memo_Druck"));
    Memo_Druck->hide();

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn_mail);
    buttons->addStretch();
    buttons->addWidget(BitBtn_Druck);
    buttons->addWidget(BitBtn_Cancel);
    buttons->addWidget(BitBtn_Help);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Memo_Head, 1);
    layout->addWidget(Label2);
    layout->addWidget(Memo_Params, 3);
    layout->addLayout(buttons);

    connect(BitBtn_Druck, &QPushButton::clicked, this, &TParamList::BitBtn_DruckClick);
    connect(BitBtn_Cancel, &QPushButton::clicked, this, &TParamList::BitBtn_CancelClick);
    connect(BitBtn_Help, &QPushButton::clicked, this, &TParamList::BitBtn_HelpClick);
    connect(BitBtn_mail, &QPushButton::clicked, this, &TParamList::BitBtn_mailClick);

    // Horizontally centred at the top of the screen.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // Uses the fixed width set above: on an area 1920 wide starting at 0, x is (1920 - 435) /
        // 2 = 742. The area leaves out taskbars, so the title bar is not covered.
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y());
    }
}

// Defined here and not in the header, because deleting the unique_ptr's QPrinter needs the
// complete type, which the header only forward declares.
TParamList::~TParamList() = default;

void TParamList::create_list()
{
    // The notes are passed along with the printing flag, so listtext decides whether they enter
    // the list.
    Memo_Params->lines()->setList(listtext::parameterList(m_printing, Memo_Head->lines()->list()));
    // Back to the top, so that the list is shown from its first line after each rebuild.
    Memo_Params->moveCursor(QTextCursor::Start);
}

QPrinter *TParamList::printer()
{
    // One object serves all later prints, so the dialog and the page work on the same printer and
    // its settings last as long as the window.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return m_printer.get();
}

void TParamList::Drucken(const QStringList &lines)
{
    if (!ui::printDialog(printer()))
        return;
    PrinterPage page(printer());
    if (!page.begin()) {
        ui::error(tr("Der Drucker konnte nicht gestartet werden."));
        return;
    }
    bool ended = false;
    {
        // Printing only while the job runs: a message box after it re-activates
        // the window, and that list must not take the notes.
        const QScopedValueRollback<bool> printing(m_printing, true);
        listtext::printPaged(page, lines);
        // The job is finished inside the scope, and the result is kept so that its message can
        // wait until the flag is off again.
        ended = page.end();
    }
    if (!ended)
        ui::error(tr("Der Druck konnte nicht abgeschlossen werden."));
}

void TParamList::BitBtn_DruckClick()
{
    // The notes are put in front here, so Memo_Params is expected to hold the list without them.
    Memo_Druck->lines()->setList(QStringList{listtext::separator()} + Memo_Head->lines()->list()
                                 + Memo_Params->lines()->list());
    Drucken(Memo_Druck->lines()->list());
}

QString TParamList::mailUrl() const
{
    const QString address = appsettings::Support_Mail();
    QString body;
    // The first list line is left out of the mail. An empty list gives an empty body, since mid(1)
    // accepts that.
    for (const QString &line : Memo_Params->lines()->list().mid(1))
        body += line + QLatin1Char('\n');
    // Every value percent-encoded whole: a line with "&" or "#" stays in the body.
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral(QB_PRODUCT_NAME))));
    // "A&B" goes in as "A%26B"; a bare "&" would end the body and start another query item.
    query.addQueryItem(QStringLiteral("body"), QString::fromLatin1(QUrl::toPercentEncoding(body)));
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // DecodedMode takes the setting literally, so a "%" in it is encoded and not read as an
    // escape.
    url.setPath(address, QUrl::DecodedMode);
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

void TParamList::BitBtn_mailClick() { ui::openExternal(mailUrl()); }

void TParamList::BitBtn_CancelClick() { reject(); }

void TParamList::BitBtn_HelpClick() { ShowHelpContext(kHelpTopic); }

void TParamList::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormShow();
    // Shown means activated; the activation itself may come later or not at all
    // (a window system without focus).
    FormActivate();
}

void TParamList::changeEvent(QEvent *e)
{
    QDialog::changeEvent(e);
    // Qt sends this event on losing activation too, so the state is tested and the list is rebuilt
    // only on gaining it. The visibility test leaves the first filling to showEvent.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        FormActivate();
}

bool TParamList::eventFilter(QObject *watched, QEvent *e)
{
    // Only the notes memo is filtered. Returning true keeps the key from the memo, and other keys
    // go on to it unchanged.
    if (watched == Memo_Head && e->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

// Applied at each showing, so a change of Fensterfarbe takes effect the next time the window
// opens.
void TParamList::FormShow() { ui::useWindowColour(this, Fensterfarbe); }

void TParamList::FormActivate() { create_list(); }
