/*
 * Limits a common zero point, shifts the switching and analog points by it, and copies settings
 * between outputs 1 and 2 when one of their pages is left. Set_Pos_VN hands over to Handle_VN,
 * which reads the relative points from the edits, has limitVn correct the zero point, stores
 * absolute values and lets the output and analog pages place them; showVn then updates the five
 * controls. One table decides which points take part in the locks, the limits and the move alike.
 */
#include "editors/virtualzero.h"
#include "editors/analogpage.h"
#include "editors/limits.h"
#include "editors/marker.h"
#include "editors/outputpages.h"
#include "editors/scale.h"
#include "editors/state.h"
#include "editors/switchoutputs.h"
#include "editors/widgets.h"
#include "link/helpers.h"
#include "link/state.h"
#include "model/expert/common.h"
#include "model/state.h"
#include "shell/sperren.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QRadioButton>

namespace editors {

namespace {

enum class Part { D1, D2, D3, D4, Analog };

// Per output configuration: whose points the zero point moves, in the order of
// their tests and of their placing.
struct VnRow {
    int config;
    std::array<Part, 4> parts;
    int count;
};
// The configuration is compared as a whole, not bit by bit, so a value such as 3 has no row.
// Unused slots of parts are zero-initialised and would read as D1; loops must therefore stop at
// count.
const VnRow kVnRows[] = {
    {1, {Part::D1, Part::D2}, 2},
    {2, {Part::D2}, 1},
    {4, {Part::Analog}, 1},
    {8, {Part::D2, Part::Analog}, 2},
    {16, {Part::D1, Part::D2, Part::Analog}, 3},
    {32, {Part::D1, Part::D2, Part::D3, Part::D4}, 4},
    {64, {Part::D1, Part::D2, Part::D3}, 3},
};

const VnRow *rowFor(int config)
{
    for (const VnRow &r : kVnRows)
        if (r.config == config)
            return &r;
    return nullptr;
}

// Relies on D1 to D4 being the first enumerators: D3 has the value 2 and gives output 3. Analog
// would give 5, which no output has, so callers branch it off first.
int outputOf(Part p) { return int(p) + 1; }

// The edit whose lock box locks the points of a part.
const char *lockOf(Part p)
{
    switch (p) {
    case Part::D1: return "Edit_XC";
    case Part::D2: return "Edit_XA";
    case Part::D3: return "Edit_XG";
    case Part::D4: return "Edit_XE";
    case Part::Analog: return "Edit_LO";
    }
    return nullptr;
}


// A null pointer or a widget that is no line edit gives nullopt, just like text that does not
// parse.
std::optional<double> numberIn(const QWidget *edit)
{
    double v = 0;
    const auto *e = qobject_cast<const QLineEdit *>(edit);
    if (e && parseLocaleDouble(e->text(), &v))
        return v;
    return std::nullopt;
}

constexpr int kVnEditY = 40;

} // namespace

// Each test works on the vn the one before it left: first the zero point itself, then the parts in
// row order. Without a row only the zero point itself is limited.
double limitVn(double vn, const VnInput &in)
{
    if (vn < in.fs)
        vn = in.fs + in.tempo;
    if (vn < in.kt)
        vn = in.kt;
    if (vn > in.dr)
        vn = in.dr;

    // With fs = 50, tempo = 1, kt = 0 and x = -20, a vn of 60 would put the point at 40; vn
    // becomes 50 + 1 + 20 = 71 and the point lands at 51.
    auto nearTest = [&](const std::optional<double> &x, bool evenAtFs) {
        if (!x)
            return;
        if (*x + vn < in.fs || (evenAtFs && *x + vn == in.fs))
            vn = in.fs + in.tempo - *x;
        if (*x + vn < in.kt)
            vn = in.kt - *x;
    };
    // The far switch point counts only in window mode, the near hysteresis point in either mode.
    // With dr = 500 and x2 = 100, a vn of 450 is cut to 400.
    auto farTest = [&](const VnOutput &o) {
        if (o.window && o.x2 && *o.x2 + vn > in.dr)
            vn = in.dr - *o.x2;
        if (o.y && *o.y + vn > in.dr)
            vn = in.dr - *o.y;
    };

    const VnRow *row = rowFor(in.config);
    if (!row)
        return vn;
    for (int i = 0; i < row->count; ++i) {
        const Part p = row->parts[size_t(i)];
        if (p == Part::Analog) {
            nearTest(in.lo, false);
            if (in.hi && *in.hi + vn > in.dr)
                vn = in.dr - *in.hi;
            continue;
        }
        const VnOutput &o = in.d[size_t(outputOf(p) - 1)];
        // Configuration 8 moves D2 off the foreground suppression even when it lies on it.
        nearTest(o.x, in.config == 8 && p == Part::D2);
        farTest(o);
    }
    return vn;
}

} // namespace editors

using namespace editors;
using Point = editors::SwitchPoint;

VirtualZero::VirtualZero(OutputPages *pages, SwitchOutputs *outputs, AnalogPage *analog, QObject *parent)
    : QObject(parent), m_pages(pages), m_outputs(outputs), m_analog(analog)
{
    setObjectName(QStringLiteral("zero"));
    OutputPage *onPage[] = {pages->TabSheet_D1, pages->TabSheet_D2, pages->TabSheet_D3, pages->TabSheet_D4,
                            pages->TabSheet_IU};
    for (size_t i = 0; i < 5; ++i) {
        OutputPage *page = onPage[i];
        Shape_VN[i] = new MarkerShape(QStringLiteral("Shape_VN%1").arg(i + 1), 20, OutputPage::kInnerHeight / 4,
                                      page->panelInnen);
        // A quarter of the inner height, starting at three eighths, puts the marker in the
        // vertical middle.
        Shape_VN[i]->move(0, OutputPage::kInnerHeight * 3 / 8);
        Shape_VN[i]->colour = Qt::red;
        Edit_VN[i] = new ValueEdit(QStringLiteral("Edit_VN%1").arg(i + 1), ValueEdit::kWidth, page);
        Edit_VN[i]->move(OutputPage::kInnerLeft, kVnEditY);
        for (QWidget *w : {static_cast<QWidget *>(Shape_VN[i]), static_cast<QWidget *>(Edit_VN[i])}) {
            w->setToolTip(QCoreApplication::translate("TMainDlg", "virtueller Nullpunkt"));
            w->setVisible(false);
            w->raise();
        }

        Marker::Setup s;
        s.shape = Shape_VN[i];
        s.edit = Edit_VN[i];
        // All five markers share one value and one position, so a drag on one page moves the same
        // zero point as on the others.
        s.value = &Wert_VN5;
        s.pos = &Pos_VN;
        s.allowed = [this] { return allowed(); };
        s.apply = [this] { Set_Pos_VN(); };
        s.place = [this] { Handle_VN(); };
        marker[i] = new Marker(s, this);
    }

    m_current = pages->currentWidget();
    connect(pages, &QTabWidget::currentChanged, this, [this] {
        QWidget *left = m_current;
        // The signal names only the new page, so the old one is remembered here. This happens even
        // during a rebuild, else the next change would run the exit of a page that was no longer
        // in front.
        m_current = m_pages->currentWidget();
        if (pagesRebuilding)
            return;
        if (left == m_pages->TabSheet_D1)
            TabSheet_D1Exit();
        else if (left == m_pages->TabSheet_D2)
            TabSheet_D2Exit();
    });
}

// One locked part is enough to lock the zero point, since moving it moves them all. A
// configuration without a row moves no points and is allowed.
bool VirtualZero::allowed() const
{
    const VnRow *row = rowFor(Ausgangskonfiguration);
    if (!row)
        return true;
    for (int i = 0; i < row->count; ++i)
        if (!sperren::inputAllowed(lockOf(row->parts[size_t(i)])))
            return false;
    return true;
}

void VirtualZero::showForModel()
{
    const bool shown = kzrModel();
    const bool enabled = allowed();
    for (size_t i = 0; i < 5; ++i)
        for (QWidget *w : {static_cast<QWidget *>(Shape_VN[i]), static_cast<QWidget *>(Edit_VN[i])}) {
            w->setVisible(shown);
            w->setEnabled(enabled);
        }
}

void VirtualZero::Set_Pos_VN()
{
    if (!kzrModel())
        return;
    Pos_VN = EdittoPos(Wert_VN5);
    Handle_VN();
}

void VirtualZero::Handle_VN()
{
    VnInput in;
    in.fs = Wert_FS;
    in.kt = Wert_KT;
    in.dr = Wert_DR;
    in.tempo = hasSwitchingChannels(Sensor_Typ) ? 0 : 1;
    in.config = Ausgangskonfiguration;
    for (int n = 1; n <= 4; ++n) {
        const SwitchOutputs::Output &o = m_outputs->output(n);
        VnOutput &d = in.d[size_t(n - 1)];
        // The edits hold distances from the zero point, the stored values include it. Starting
        // from the edits keeps repeated calls from adding the shift twice.
        d.x = numberIn(o.edit[size_t(Point::X)]);
        d.y = numberIn(o.edit[size_t(Point::Y)]);
        d.x2 = numberIn(o.edit[size_t(Point::X2)]);
        d.window = o.Fenster->isChecked();
    }
    in.lo = numberIn(m_analog->Edit_LO);
    in.hi = numberIn(m_analog->Edit_HI);
    // A point edit without a number is skipped: that point keeps its place, the others follow.
    const double vn = limitVn(Wert_VN5, in);
    Wert_VN5 = vn;

    if (const VnRow *row = rowFor(Ausgangskonfiguration)) {
        for (int i = 0; i < row->count; ++i) {
            const Part p = row->parts[size_t(i)];
            if (p == Part::Analog) {
                if (in.lo)
                    Wert_LO = *in.lo + vn;
                if (in.hi)
                    Wert_HI = *in.hi + vn;
                m_analog->Set_Pos_LO();
                m_analog->Set_Pos_HI();
                m_analog->Set_Pos_MP();
                continue;
            }
            const int n = outputOf(p);
            const SwitchOutputs::Output &o = m_outputs->output(n);
            // All four values are stored before place runs, so its apply routines do not meet a
            // half-finished move. With 20 in an edit and a limited vn of 71, the stored value is
            // 91.
            for (Point q : {Point::X, Point::Y, Point::Y2, Point::X2})
                if (const std::optional<double> rel = numberIn(o.edit[size_t(q)]))
                    m_outputs->value(n, q) = *rel + vn;
            m_outputs->place(n);
        }
    }

    showVn();
}

void VirtualZero::showVn()
{
    if (!kzrModel())
        return;
    const QString shown = expert::fixedText(Wert_VN5, Nachkommastellen);
    Pos_VN = EdittoPos(Wert_VN5);
    for (size_t i = 0; i < 5; ++i) {
        Edit_VN[i]->setText(shown);
        // The edit is a child of the page and needs the inner left offset; the shape is a child of
        // the inner panel and is centred instead. At position 100 a shape 20 wide starts at 90.
        Edit_VN[i]->move(Pos_VN + OutputPage::kInnerLeft, Edit_VN[i]->y());
        Shape_VN[i]->move(Pos_VN - Shape_VN[i]->Halbe, Shape_VN[i]->y());
    }
}

// ---- mirrored outputs ----

void VirtualZero::mirror(int from, int to)
{
    if (!textIs(Sensor_Familie, "vrt") || !(textIs(Typcode_vrt, "001") || textIs(Typcode_vrt, "002")))
        return;
    const SwitchOutputs::Output &f = m_outputs->output(from);
    const SwitchOutputs::Output &t = m_outputs->output(to);
    t.Fenster->setChecked(f.Fenster->isChecked());
    t.Hysterese->setChecked(f.Hysterese->isChecked());
    // The second output switches inversely.
    (f.Schliesser->isChecked() ? t.Oeffner : t.Schliesser)->setChecked(true);
    for (Point q : {Point::X, Point::Y, Point::X2, Point::Y2})
        m_outputs->value(to, q) = m_outputs->value(from, q);
    // The hysteresis values are derived from the copied points: X = 100 and Y = 105 give 5, X2 =
    // 200 and Y2 = 195 give 5 as well.
    m_outputs->value(to, Point::H) = m_outputs->value(to, Point::Y) - m_outputs->value(to, Point::X);
    m_outputs->value(to, Point::H2) = m_outputs->value(to, Point::X2) - m_outputs->value(to, Point::Y2);
    for (Point q : {Point::X, Point::Y, Point::H, Point::X2, Point::Y2, Point::H2})
        m_outputs->Set_Pos(to, q);
    // Handle_Windowmode reads the window state from the check box passed to it, so this must be
    // the target's, already set above.
    m_outputs->Handle_Windowmode(to, t.Fenster);
    m_outputs->CheckBox_HystereseClick(to);
}

// Each exit overwrites the other output, so the page left last decides the settings of both.
void VirtualZero::TabSheet_D1Exit() { mirror(1, 2); }

void VirtualZero::TabSheet_D2Exit() { mirror(2, 1); }
