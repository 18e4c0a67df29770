/*
 * Creates the four lamps with captions and the six-panel status bar, and wraps them in a lamp
 * panel object through which the functions in measure reach them. Which lamps are visible is
 * settled separately: chooseLamps asks a table of predicates over the current sensor kind. A
 * derived window adds its own widgets to the layout built here, passes values in through LEDS and
 * calls showNoValue when there is none.
 */
#include "measure/measurewindow.h"

#include "measure/measurement.h"
#include "measure/widgetlamppanel.h"
#include "ui/indicators.h"
#include "ui/statuspanels.h"

#include "measure/kind.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

using measure::konfig;
using measure::typ;
using measure::vrtPlus;

// The lamps a kind shows and their captions; the first matching row applies.
struct LampRow {
    // Takes no argument because it reads the global sensor state at the moment of the call, so the
    // same table answers anew after a change of sensor.
    bool (*applies)();
    std::array<const char *, 4> captions; // null: the lamp stays hidden
};
// Order matters: the typ and vrtPlus rows stand before the konfig rows and so win over them. The
// last row is always true, so the search always ends in a match.
const LampRow kLampRows[] = {
    {[] { return typ("nyl+"); }, {"+", "0", "-", nullptr}},
    {[] { return Typcode_vrt == QLatin1String("001") || Typcode_vrt == QLatin1String("002"); },
     {nullptr, "D", nullptr, nullptr}},
    {[] { return vrtPlus(10); }, {nullptr, "D", nullptr, nullptr}},
    {[] { return typ("kibo") || typ("welo") || vrtPlus(6); }, {nullptr, "D", nullptr, nullptr}},
    {[] { return typ("fyr") || typ("zefa") || typ("hub+"); }, {"D1", "D2", nullptr, nullptr}},
    {[] { return vrtPlus(8) || typ("q_ta"); }, {"D1", "D2", nullptr, nullptr}},
    {[] { return vrtPlus(7) || vrtPlus(21); }, {"D1", "D2", nullptr, nullptr}},
    {[] { return typ("gavm") || typ("gavx") || typ("gav"); }, {nullptr, nullptr, nullptr, nullptr}},
    {[] { return konfig({1, 2, 4, 8, 16}); }, {"D1", "D2", nullptr, nullptr}},
    {[] { return konfig({32}); }, {"D1", "D2", "D3", "D4"}},
    {[] { return konfig({64}); }, {"D1", "D2", "D3", nullptr}},
    {[] { return true; }, {nullptr, nullptr, nullptr, nullptr}},
};

} // namespace

MeasureWindow::MeasureWindow(const QString &articleCaption, int articleWidth, int portWidth, QWidget *parent)
    : QDialog(parent), m_lampRow(new QHBoxLayout)
{
    // The array order ties index i to LUMI(i+1); captions and visibility rely on the same order.
    LedLamp **members[] = {&LUMI1, &LUMI2, &LUMI3, &LUMI4};
    for (int i = 0; i < 4; ++i) {
        *members[i] = new LedLamp(this);
        (*members[i])->setObjectName(QStringLiteral("LUMI%1").arg(i + 1));
        m_lampRow->addWidget(*members[i]);
        Label_LUMI[size_t(i)] = new QLabel(QStringLiteral("D%1").arg(i + 1), this);
        Label_LUMI[size_t(i)]->setObjectName(QStringLiteral("Label_LUMI%1").arg(i + 1));
        m_lampRow->addWidget(Label_LUMI[size_t(i)]);
    }

    StatusBar1 = new StatusPanels({{articleCaption, articleWidth}, {tr("Typ"), 200}, {tr("Port"), portWidth},
                                   {tr("Baudrate"), 80}, {tr("Spannung"), 80}, {tr("Strom"), 80}},
                                  this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));

    // TNumericDlg inserts its widgets into this layout by index and casts it to QVBoxLayout, so
    // both the type and the order of lamp row, stretch and status bar matter.
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_lampRow);
    layout->addStretch();
    layout->addWidget(StatusBar1);

    // Must come last: it takes the finished lamps and the labels of panels 4 and 5.
    m_lampPanel = std::make_unique<measure::WidgetLampPanel>(
        std::array<LedLamp *, 4>{LUMI1, LUMI2, LUMI3, LUMI4}, StatusBar1->label(4), StatusBar1->label(5));
}

// Defined here because the unique_ptr needs the complete WidgetLampPanel to delete it, and the
// header only declares that class.
MeasureWindow::~MeasureWindow() = default;

void MeasureWindow::LEDS(double Wert) { measure::LEDS(Wert, *m_lampPanel); }

measure::LampPanel &MeasureWindow::lampPanel() { return *m_lampPanel; }

std::array<const char *, 4> MeasureWindow::lampCaptions()
{
    std::array<const char *, 4> captions{};
    for (const LampRow &row : kLampRows)
        if (row.applies()) {
            captions = row.captions;
            break;
        }
    // Overrides the table: a gavm for which konfig({4, 8}) holds gets D1 and D2 although its row
    // hides all four lamps. The kibo and nyl+ kinds keep their row.
    if (konfig({4, 8}) && !typ("kibo") && !typ("nyl+"))
        captions = {"D1", "D2", nullptr, nullptr};
    return captions;
}

void MeasureWindow::showNoValue()
{
    measure::showNoValue(lampPanel());
    StatusBar1->setText(4, QString());
    StatusBar1->setText(5, QString());
}

void MeasureWindow::chooseLamps(bool shown)
{
    measure::resetLamps(lampPanel());
    const std::array<const char *, 4> captions = lampCaptions();
    LedLamp *lamps[] = {LUMI1, LUMI2, LUMI3, LUMI4};
    for (int i = 0; i < 4; ++i) {
        const char *c = shown ? captions[size_t(i)] : nullptr;
        lamps[i]->setVisible(c != nullptr);
        Label_LUMI[size_t(i)]->setVisible(c != nullptr);
        Label_LUMI[size_t(i)]->setText(c ? QString::fromLatin1(c) : QString());
    }
}

void MeasureWindow::setBackground(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    // Without this a child widget such as a label would not paint the new palette colour behind
    // its text.
    w->setAutoFillBackground(true);
}
