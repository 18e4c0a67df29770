/*
 * Measures the widgets of laid-out windows against their fonts and style rectangles and gathers
 * what does not fit as lines of text. walk() switches the language, loads a layout and has each
 * program window laid out, after which a Walker descends through its children. The geometry checks
 * read sizes as they stand, so layOut() has to come first. Shown texts are held against catalogues
 * parsed from the .ts files, which are read once and kept for the life of the process.
 */
#include "support/fitwalk.h"

#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/state.h"
#include "ui/controls.h"
#include "ui/layering.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <algorithm>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QSet>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QXmlStreamReader>

namespace fit {

namespace {

// The German sources the catalogue of one language translates into another text,
// with every translation it gives them (a source some context keeps as it is counts
// as translated there).
struct Catalogue {
    QHash<QString, QSet<QString>> translations;
    // A source built with arguments ("noch %1 Sekunden"): its longest literal piece
    // (a cheap first test) and the whole source as a pattern, for texts no other
    // translation of it would also give.
    struct Pattern {
        QString piece;
        QRegularExpression german;
        QList<QRegularExpression> translated;
    };
    QList<Pattern> patterns;

    // An exact source decides alone; the patterns serve only texts built with arguments. "noch 5
    // Sekunden" is no key, but fits the pattern of "noch %1 Sekunden"; with "%1 seconds left" as
    // the sole translation, whose pattern it does not fit, it counts as German.
    bool translatesAway(const QString &shown) const
    {
        const auto it = translations.constFind(shown);
        if (it != translations.cend())
            return !it->contains(shown);
        for (const Pattern &p : patterns) {
            if (!shown.contains(p.piece) || !p.german.match(shown).hasMatch())
                continue;
            // A text that also fits one of the translations may be that translation, so it is not
            // reported.
            if (std::none_of(p.translated.cbegin(), p.translated.cend(),
                             [&shown](const QRegularExpression &t) { return t.match(shown).hasMatch(); }))
                return true;
        }
        return false;
    }
};

const QRegularExpression &argumentMarker()
{
    // One digit only: "%10" is cut as "%1" followed by a literal "0".
    static const QRegularExpression marker(QStringLiteral("%\\d"));
    return marker;
}

QRegularExpression patternOf(const QString &text)
{
    // The literal pieces are escaped, so a bracket or a dot in a source stands for itself, and the
    // gaps between them match anything, line breaks and nothing at all included.
    QStringList pieces;
    for (const QString &piece : text.split(argumentMarker()))
        pieces << QRegularExpression::escape(piece);
    return QRegularExpression(QLatin1Char('^') + pieces.join(QStringLiteral(".*")) + QLatin1Char('$'),
                              QRegularExpression::DotMatchesEverythingOption);
}

// The patterns of the sources with arguments whose literal text some translation
// changes; a piece without a letter ("%1 mm") says nothing of the language.
void addPatterns(Catalogue &c)
{
    // Three letters in a row are the least that counts: " mm" has two, so a source with no longer
    // piece gets no pattern.
    static const QRegularExpression letters(QStringLiteral("[A-Za-zÄÖÜäöüß]{3}"));
    for (auto it = c.translations.cbegin(); it != c.translations.cend(); ++it) {
        const QString &source = it.key();
        // One context that keeps the source as it is drops the pattern, since the German text is
        // then a valid translation too.
        if (!source.contains(argumentMarker()) || it->contains(source))
            continue;
        QString piece;
        for (const QString &part : source.split(argumentMarker()))
            if (part.size() > piece.size())
                piece = part;
        if (!piece.contains(letters))
            continue;
        Catalogue::Pattern p{piece, patternOf(source), {}};
        for (const QString &t : *it)
            p.translated << patternOf(t);
        c.patterns << p;
    }
}

// An element's text, with the control characters lupdate writes as <byte value="xd"/>.
QString elementText(QXmlStreamReader &xml)
{
    // The reader stands on the element's start tag here and on its end tag after the return, which
    // lets the caller go on with the next element.
    QString text;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::Characters: text += xml.text(); break;
        case QXmlStreamReader::StartElement:
            if (xml.name() == QLatin1String("byte")) {
                const QString v = xml.attributes().value(QLatin1String("value")).toString();
                bool ok = false;
                // "xd" is read as hexadecimal d and gives character 13; a value without the x is
                // read as decimal.
                const int code = v.startsWith(QLatin1Char('x')) ? v.mid(1).toInt(&ok, 16) : v.toInt(&ok);
                if (ok)
                    text += QChar(code);
            }
            // Takes in the child's end tag as well; otherwise the EndElement case would mistake it
            // for the end of the whole element and cut the text short.
            xml.skipCurrentElement();
            break;
        case QXmlStreamReader::EndElement: return text;
        default: break;
        }
    }
    return text;
}

// Merges all contexts of the file into one table. A file that cannot be opened gives an empty
// catalogue, by which no text counts as untranslated.
Catalogue readCatalogue(const QString &path)
{
    Catalogue c;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return c;
    QXmlStreamReader xml(&f);
    QString source;
    while (!xml.atEnd()) {
        // False at an end tag, too: going on climbs out of a finished message or context to the
        // next one, until the end of the document or a parse error stops the loop.
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = elementText(xml);
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            const QString text = elementText(xml);
            // A translation with a type, such as unfinished or obsolete, is left out. A source
            // with no other translation never enters the table, so showing it in German is no
            // fault.
            if (type.isEmpty() && !text.isEmpty())
                c.translations[source].insert(text);
        }
    }
    // Only after the last context, because a later one may still add the source itself as a
    // translation, which rules its pattern out.
    addPatterns(c);
    return c;
}

const Catalogue &catalogue(Language language)
{
    // The first call reads both files, whichever language it asks for; German has nothing to
    // translate and gets the empty catalogue.
    static const Catalogue none;
    static const Catalogue en = readCatalogue(QStringLiteral(QB_SOURCE_DIR "/resources/translations/Quillbridge_en.ts"));
    static const Catalogue fr = readCatalogue(QStringLiteral(QB_SOURCE_DIR "/resources/translations/Quillbridge_fr.ts"));
    switch (language) {
    case Language::German: return none;
    case Language::English: return en;
    case Language::French: return fr;
    }
    return none;
}

// The text as drawn: "&x" underlines x, "&&" is one ampersand.
QString withoutMnemonic(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        // Skips the marker and copies what follows unseen: "&Datei" gives "Datei", "A && B" gives
        // "A & B". An ampersand at the very end has nothing to mark and stays.
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        out += text.at(i);
    }
    return out;
}

int widestLine(const QFontMetrics &fm, const QString &text)
{
    int w = 0;
    // Split by hand, because horizontalAdvance() measures a text as a single line.
    for (const QString &line : text.split(QLatin1Char('\n')))
        w = qMax(w, fm.horizontalAdvance(line));
    return w;
}

QString nameOf(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// A widget a user reads or works: what must not lie under or over another one.
bool isControl(const QWidget *w)
{
    // A label without text or with a picture is no control, so it may share its place with others.
    if (auto *l = qobject_cast<const QLabel *>(w))
        return !l->text().trimmed().isEmpty() && l->pixmap().isNull();
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w)
           || qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
           || qobject_cast<const QGroupBox *>(w) || qobject_cast<const QTabWidget *>(w)
           || qobject_cast<const QAbstractSlider *>(w);
}

// Lays out w and what it shows, top down, as a showing would: the layouts first, then
// the resize each widget's own handling (a scroll area, a page) reacts to.
void layOutTree(QWidget *w)
{
    // Polishing comes first, as the style may change the font and with it the size hints the
    // layout works from.
    w->ensurePolished();
    if (QLayout *l = w->layout())
        l->activate();
    // Old and new size are the same: the widget keeps its size and only its resize handling runs,
    // which Qt would otherwise put off until the widget is shown.
    QResizeEvent e(w->size(), w->size());
    // A tab widget places its bar and pages only while it is visible, and would do so
    // at its showing: it is told it is, for the moment of the resize.
    const bool pretend = qobject_cast<QTabWidget *>(w) && !w->isVisible();
    if (pretend)
        w->setAttribute(Qt::WA_WState_Visible, true);
    QCoreApplication::sendEvent(w, &e);
    if (pretend)
        w->setAttribute(Qt::WA_WState_Visible, false);
    // Children follow their parent, whose layout and resize handling have just given them their
    // geometry. Hidden ones are left out; Walker::visit() lays out hidden tab pages itself.
    for (QObject *o : w->children())
        if (auto *c = qobject_cast<QWidget *>(o); c && !c->isWindow() && !c->isHidden())
            layOutTree(c);
}

// Tolerance for rounding in the styles' own arithmetic.
constexpr int kSlack = 1;

// Walks one laid-out window depth first and collects its faults. They add up in m_faults and are
// not cleared, so each window takes a Walker of its own.
class Walker {
public:
    Walker(QWidget *window, Language language) : m_window(window), m_language(language) {}

    QStringList run()
    {
        // The larger of the two in each direction: a set minimum of 800x600 and a layout needing
        // 1100x500 give 1100x600, which is too wide. Without a layout the invalid QSize() of -1x-1
        // leaves the set minimum as it is.
        const QSize minimum = m_window->minimumSize().expandedTo(
            m_window->layout() ? m_window->layout()->totalMinimumSize() : QSize());
        if (minimum.width() > kMaxMinimum.width() || minimum.height() > kMaxMinimum.height())
            fault(m_window, QStringLiteral("minimum size %1x%2 exceeds %3x%4")
                                .arg(minimum.width()).arg(minimum.height())
                                .arg(kMaxMinimum.width()).arg(kMaxMinimum.height()));
        translatedText(m_window, m_window->windowTitle(), QStringLiteral("title"));
        visit(m_window);
        return m_faults;
    }

private:
    void fault(const QWidget *w, const QString &what)
    {
        // Builds the way from the window down to the widget, such as "panel/button". Unnamed
        // widgets and Qt's own "qt_" parts are left out, so an unnamed widget is reported under
        // its nearest named ancestor, or by its class if there is none.
        QStringList path;
        for (const QWidget *p = w; p && p != m_window; p = p->parentWidget())
            if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
                path.prepend(p->objectName());
        if (path.isEmpty() && w != m_window)
            path << nameOf(w);
        m_faults << QStringLiteral("%1: %2: %3").arg(nameOf(m_window), path.join(QLatin1Char('/')), what);
    }

    // A shown German text (or one part of a "a | b" title) that the catalogue translates.
    void translatedText(const QWidget *w, const QString &text, const QString &what)
    {
        if (m_language == Language::German || text.trimmed().isEmpty())
            return;
        const Catalogue &c = catalogue(m_language);
        // The whole text is tested along with its parts, since the catalogue may hold a source
        // that contains the bar itself.
        QStringList parts{text};
        if (text.contains(QLatin1String(" | ")))
            parts << text.split(QStringLiteral(" | "));
        for (const QString &part : parts)
            if (c.translatesAway(part))
                fault(w, QStringLiteral("%1 \"%2\" is not translated").arg(what, part));
    }

    void visit(QWidget *parent)
    {
        // Gathers the children that show at the same time, since only these can get in each
        // other's way.
        QList<QWidget *> shown;
        for (QObject *o : parent->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            if (!w || w->isWindow())
                continue;
            // True only for a widget hidden itself, not for one whose window was never shown, so
            // such a window is still walked in full.
            if (w->isHidden()) {
                // The pages a tab widget does not show now are walked as if shown.
                if (isHiddenTabPage(w)) {
                    // The page may never have had its real size, and layOutTree() passed it by as
                    // hidden. It gets the room the current page would have and is laid out before
                    // its children are measured. It stays out of `shown`, so it is not compared
                    // with the pages that share its place.
                    w->setGeometry(parent->contentsRect());
                    layOutTree(w);
                    visit(w);
                }
                continue;
            }
            shown << w;
            check(w);
            // A spin box's or combo box's own parts are the style's business.
            if (!qobject_cast<QAbstractSpinBox *>(w) && !qobject_cast<QComboBox *>(w))
                visit(w);
        }
        overlaps(parent, shown);
    }

    static bool isHiddenTabPage(QWidget *w)
    {
        // A tab widget keeps its pages in a stack of its own, hence the two steps up. Pages of a
        // stack outside a tab widget give false and stay unwalked while hidden.
        auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget());
        auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
        if (!tabs)
            return false;
        // A page whose tab is hidden cannot be reached by the user, so it does not count.
        const int i = tabs->indexOf(w);
        return i >= 0 && tabs->isTabVisible(i);
    }

    void overlaps(const QWidget *parent, const QList<QWidget *> &shown)
    {
        // A status bar lays its widgets out itself, a page stack shows one page, and a
        // tab widget's pages frame join its bar by the style's design.
        if (qobject_cast<const QStatusBar *>(parent) || qobject_cast<const QStackedWidget *>(parent)
            || qobject_cast<const QTabWidget *>(parent))
            return;
        QList<QWidget *> controls;
        // A panel counts as a control once it holds a visible one, so two panels lying over each
        // other are found though neither is a control itself. An empty panel may lie anywhere.
        for (QWidget *w : shown)
            if (!ui::isCover(w) && (isControl(w) || (!w->children().isEmpty() && hasVisibleControl(w))))
                controls << w;
        for (int i = 0; i < controls.size(); ++i)
            for (int j = i + 1; j < controls.size(); ++j) {
                // Siblings share their parent's coordinates, so the rectangles compare directly.
                // The overlap must exceed the slack both ways: a shared strip of 40x1 passes, one
                // of 40x2 is a fault.
                const QRect common = controls[i]->geometry() & controls[j]->geometry();
                if (common.width() > kSlack && common.height() > kSlack)
                    fault(controls[i], QStringLiteral("overlaps %1").arg(nameOf(controls[j])));
            }
    }

    static bool hasVisibleControl(const QWidget *w)
    {
        // Searches all levels below w. isVisibleTo() asks whether the child would show if w did,
        // which also works in a window never shown.
        for (const QWidget *c : w->findChildren<QWidget *>())
            if (!c->isWindow() && c->isVisibleTo(w) && isControl(c))
                return true;
        return false;
    }

    void check(QWidget *w)
    {
        translatedText(w, w->toolTip(), QStringLiteral("hint"));
        // A scroll area's page is larger than its view by design.
        const bool scrolled = w->parentWidget() && w->parentWidget()->objectName() == QLatin1String("qt_scrollarea_viewport");
        if (auto *l = qobject_cast<QLabel *>(w))
            checkLabel(l);
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            checkButton(b);
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            checkGroup(g);
        else if (auto *t = qobject_cast<QTabBar *>(w))
            checkTabs(t);
        else if (auto *c = qobject_cast<QComboBox *>(w))
            checkCombo(c);
        // Pages of a stack are left out, as the stack sets their geometry.
        if (isControl(w) && !scrolled && !qobject_cast<const QStackedWidget *>(w->parentWidget())) {
            const QRect room = w->parentWidget()->rect();
            const QRect g = w->geometry();
            // right() and bottom() are the last pixels inside: in a parent 100 px wide the edge is
            // 99, so a control ending at 100 is within the slack and one ending at 101 is not.
            if (g.right() > room.right() + kSlack || g.bottom() > room.bottom() + kSlack || g.left() < -kSlack
                || g.top() < -kSlack)
                fault(w, QStringLiteral("lies past the edge of %1").arg(nameOf(w->parentWidget())));
        }
    }

    void checkLabel(QLabel *l)
    {
        const QString text = l->text();
        if (text.trimmed().isEmpty() || !l->pixmap().isNull())
            return;
        translatedText(l, text, QStringLiteral("text"));
        // With AutoText the label itself decides by the content, so the same Qt test is asked
        // here.
        const bool rich = l->textFormat() == Qt::RichText
                          || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        // Only a label with a buddy turns "&x" into an underline; a plain one draws the ampersand.
        // Doubled ones are removed first, and one before a space, as in "A & B", is meant to be
        // seen.
        if (!rich && !l->buddy()) {
            static const QRegularExpression literalAmpersand(QStringLiteral("&[^&\\s]"));
            if (literalAmpersand.match(QString(text).remove(QLatin1String("&&"))).hasMatch())
                fault(l, QStringLiteral("shows a literal & in \"%1\"").arg(l->text()));
        }
        const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        // Wrapped text is judged by the height it needs at the present width. Rich text without
        // wrapping is judged by its size hint, the height only if the width fits, so a label gives
        // one fault at most here.
        if (l->wordWrap() || rich) {
            const int needed = l->wordWrap() ? l->heightForWidth(l->width()) : l->minimumSizeHint().height();
            if (!l->wordWrap() && l->minimumSizeHint().width() > l->width() + kSlack)
                fault(l, QStringLiteral("text \"%1\" needs %2 px, has %3").arg(l->text()).arg(l->minimumSizeHint().width()).arg(l->width()));
            else if (needed > l->height() + kSlack)
                fault(l, QStringLiteral("text \"%1\" needs %2 px height, has %3").arg(l->text()).arg(needed).arg(l->height()));
            return;
        }
        const QFontMetrics fm = l->fontMetrics();
        const QString drawn = l->buddy() ? withoutMnemonic(l->text()) : l->text();
        // A negative indent leaves the amount to the label and counts as nothing here.
        const int indent = l->indent() > 0 ? l->indent() : 0;
        const int width = widestLine(fm, drawn) + indent;
        if (width > room.width() + kSlack)
            fault(l, QStringLiteral("text \"%1\" needs %2 px, has %3").arg(l->text()).arg(width).arg(room.width()));
        const int lines = int(drawn.count(QLatin1Char('\n'))) + 1;
        // The first line takes the font's height, each further one the line spacing: three lines
        // at 16 and 18 px need 16 + 2 * 18 = 52 px.
        const int height = fm.height() + (lines - 1) * fm.lineSpacing();
        // Allows 3 px in all: a text needing 52 px passes in a room of 49 and fails in one of 48.
        if (height > room.height() + 2 * kSlack + 1)
            fault(l, QStringLiteral("text \"%1\" needs %2 px height, has %3").arg(l->text()).arg(height).arg(room.height()));
    }

    void checkButton(QAbstractButton *b)
    {
        if (b->text().trimmed().isEmpty())
            return;
        translatedText(b, b->text(), QStringLiteral("caption"));
        // Filled by hand, since the button's own initStyleOption() is protected; the style needs
        // it to tell what room is left beside the frame or the check mark.
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        opt.icon = b->icon();
        opt.iconSize = b->iconSize();
        QStyle::SubElement contents;
        if (qobject_cast<QCheckBox *>(b))
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<QRadioButton *>(b))
            contents = QStyle::SE_RadioButtonContents;
        else if (auto *p = qobject_cast<QPushButton *>(b)) {
            contents = QStyle::SE_PushButtonContents;
            if (p->isFlat())
                opt.features |= QStyleOptionButton::Flat;
        } else {
            // Other kinds, such as tool buttons, are held to their own size hint instead of a
            // contents rectangle from the style.
            if (b->sizeHint().width() > b->width() + kSlack)
                fault(b, QStringLiteral("caption \"%1\" needs %2 px, has %3").arg(b->text()).arg(b->sizeHint().width()).arg(b->width()));
            return;
        }
        const QRect room = b->style()->subElementRect(contents, &opt, b);
        int needed = widestLine(b->fontMetrics(), withoutMnemonic(b->text()));
        // The icon and a gap of 4 px stand beside the caption: 60 px of text with a 16 px icon
        // need 80.
        if (!b->icon().isNull())
            needed += b->iconSize().width() + 4;
        if (needed > room.width() + kSlack)
            fault(b, QStringLiteral("caption \"%1\" needs %2 px, has %3").arg(b->text()).arg(needed).arg(room.width()));
        if (b->fontMetrics().height() > room.height() + 2 * kSlack + 1)
            fault(b, QStringLiteral("caption \"%1\" needs %2 px height, has %3").arg(b->text()).arg(b->fontMetrics().height()).arg(room.height()));
    }

    void checkGroup(QGroupBox *g)
    {
        if (g->title().trimmed().isEmpty())
            return;
        translatedText(g, g->title(), QStringLiteral("title"));
        int needed = g->fontMetrics().horizontalAdvance(withoutMnemonic(g->title()));
        // The check mark of a checkable group stands in the title's line and takes its room.
        if (g->isCheckable())
            needed += g->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, g)
                      + g->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, g);
        // The title sits inside the frame, a few pixels in from either side.
        const int room = g->width() - 2 * g->style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, g) / 2;
        // Half a left margin is taken off on either side: at a width of 200 and a margin of 9, 2 *
        // 9 / 2 leaves 191.
        if (needed > room + kSlack)
            fault(g, QStringLiteral("title \"%1\" needs %2 px, has %3").arg(g->title()).arg(needed).arg(room));
    }

    void checkTabs(QTabBar *t)
    {
        const int space = t->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, t);
        for (int i = 0; i < t->count(); ++i) {
            if (!t->isTabVisible(i))
                continue;
            translatedText(t, t->tabText(i), QStringLiteral("tab"));
            const QRect r = t->tabRect(i);
            // Asks for only a quarter of the style's padding around the text: 50 px of text with a
            // padding of 24 need 56.
            const int needed = t->fontMetrics().horizontalAdvance(withoutMnemonic(t->tabText(i))) + space / 4;
            if (needed > r.width() + kSlack)
                fault(t, QStringLiteral("tab \"%1\" needs %2 px, has %3").arg(t->tabText(i)).arg(needed).arg(r.width()));
            // A bar with scroll buttons brings every tab into reach.
            if (!t->usesScrollButtons() && r.right() > t->width() + kSlack)
                fault(t, QStringLiteral("tab \"%1\" lies past the bar's end").arg(t->tabText(i)));
        }
    }

    void checkCombo(QComboBox *c)
    {
        // Each item is checked for its language, but only the current one for its width below, as
        // the others are not on show in the closed box.
        for (int i = 0; i < c->count(); ++i)
            translatedText(c, c->itemText(i), QStringLiteral("item"));
        if (c->currentText().isEmpty() || c->isEditable())
            return;
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        opt.currentText = c->currentText();
        // The edit field is what the style leaves for the text beside the arrow and the frame.
        const QRect room = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
        const int needed = c->fontMetrics().horizontalAdvance(c->currentText());
        if (needed > room.width() + kSlack)
            fault(c, QStringLiteral("item \"%1\" needs %2 px, has %3").arg(c->currentText()).arg(needed).arg(room.width()));
    }

    QWidget *m_window;
    Language m_language;
    QStringList m_faults;
};

QList<QWidget *> programWindows()
{
    // Hidden windows are among the top-level widgets too, so one never shown is found. A window
    // with a parent or without a name is not taken.
    QList<QWidget *> out;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->parentWidget() || w->objectName().isEmpty() || qobject_cast<QMenu *>(w)
            || w->objectName() == QLatin1String("SplashForm"))
            continue;
        out << w;
    }
    // Qt promises no order for the list; sorting by name keeps the faults in the same order from
    // run to run.
    std::sort(out.begin(), out.end(), [](QWidget *a, QWidget *b) { return a->objectName() < b->objectName(); });
    return out;
}

} // namespace

QString languageName(Language language)
{
    switch (language) {
    case Language::German: return QStringLiteral("German");
    case Language::English: return QStringLiteral("English");
    case Language::French: return QStringLiteral("French");
    }
    return QString();
}

void switchLanguage(Language language)
{
    ui::setTag(MainDlg->LanguageGerman, 1031);
    ui::setTag(MainDlg->LanguageEnglish, 2057);
    ui::setTag(MainDlg->LanguageFrench, 1036);
    // Points the program at the build folder for this one switch; the old path returns when the
    // function ends.
    const QScopedValueRollback<QString> folder(Quilb_EXE_Path, QStringLiteral(QB_BINARY_DIR "/"));
    QAction *item = language == Language::German    ? MainDlg->LanguageGerman
                    : language == Language::English ? MainDlg->LanguageEnglish
                                                    : MainDlg->LanguageFrench;
    MainDlg->SwitchLanguage(item);
}

// A window never shown activates no layout on its own, so a text changed deep down
// (a language switch) never reaches the layouts above it: every widget's size hints
// are dropped, from the leaves up, as a showing window's rounds of events would.
void forgetSizeHints(QWidget *w)
{
    // Separate windows are left out, as each is laid out on its own.
    for (QObject *o : w->children())
        if (auto *c = qobject_cast<QWidget *>(o); c && !c->isWindow())
            forgetSizeHints(c);
    if (QLayout *l = w->layout())
        l->invalidate();
    w->updateGeometry();
}

void layOut(QWidget *window)
{
    // The steps build on each other: fresh size hints, then the layouts' minimum, then the
    // window's size, and last the geometry of everything inside it.
    window->ensurePolished();
    if (!window->isVisible())
        forgetSizeHints(window);
    // A changed panel tells its parent's layout one level per round of events: as many
    // rounds as widgets nest, at most.
    for (int round = 0; round < 16; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Activated anew, so the window's minimum follows what its panels need now.
    if (QLayout *l = window->layout()) {
        l->invalidate();
        l->activate();
    }
    // A window never shown takes the size its first showing would give it.
    if (!window->isVisible() && !window->testAttribute(Qt::WA_Resized))
        window->adjustSize();
    // Grows the window where it is below its minimum and never shrinks it: 800x700 with a minimum
    // of 900x600 becomes 900x700.
    window->resize(window->size().expandedTo(window->minimumSize()));
    layOutTree(window);
}

// `language` only selects the catalogue. The program must already have been switched to it, or
// texts in the wrong language are held against it.
QStringList checkWindow(QWidget *window, Language language)
{
    layOut(window);
    return Walker(window, language).run();
}

QStringList checkAllWindows(Language language)
{
    QStringList out;
    // The list is made anew at each call, so windows a layout's load has created are included.
    for (QWidget *w : programWindows())
        out << checkWindow(w, language);
    return out;
}

QStringList walk(const std::vector<Layout> &layouts, const std::vector<Language> &languages)
{
    QStringList out;
    for (Language language : languages) {
        // Switched before the layouts are loaded, as the switch ends on the start screen and would
        // take a loaded layout away.
        switchLanguage(language);
        for (const Layout &layout : layouts) {
            // Nothing is reset between layouts: one without a load is checked in the state the one
            // before it left, so the start screen belongs first in the list.
            if (layout.load)
                layout.load();
            for (const QString &f : checkAllWindows(language))
                out << QStringLiteral("[%1, %2] %3").arg(languageName(language), layout.name, f);
        }
    }
    return out;
}

} // namespace fit
