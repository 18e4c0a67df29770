/*
 * Builds the sensitivity controls of the main window and keeps a gain ramp in step across the
 * panel, the expert form and the drawn characteristics. A change of start or end goes through
 * Handle_Value_Hold, directly for qel and by way of Check_ST or a hook for qelta: it rebuilds the
 * end list, copies the chosen row into the matching expert page and asks for a redraw, in which
 * Draw_Verstaerkungsband reads those same controls. The global MainDlg and Form1 tie the parts
 * together and are tested for null before use. Steps show at once, while writing to the sensor
 * waits for a button release or a confirmed start.
 */
#include "shell/panels/gainramppanel.h"
#include "editors/analogpage.h"
#include "editors/beampanel.h"
#include "editors/hooks.h"
#include "editors/outputpages.h"
#include "editors/scale.h"
#include "editors/switchoutputs.h"
#include "editors/widgets.h"
#include "link/state.h"
#include "model/dispatch.h"
#include "model/expert/common.h"
#include "model/expert/form1.h"
#include "model/expert/gainramp.h"
#include "model/expert/page_qel_plus.h"
#include "model/expert/page_qelta.h"
#include "model/expert/widgets.h"
#include "model/state.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/panels/addonpanel.h"
#include "shell/panels/panelcontrols.h"
#include "shell/panels/qeladdonpanel.h"
#include "shell/panels/vrtplusmainpage.h"
#include "ui/controls.h"
#include "ui/wait.h"

#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Turns the ramp start in mm into the expert form's strobe time: a start of 100 mm gives 582.2,
// stored as 582.
constexpr double kCountsPerMm = 5.822;

// Object names for one panel, so a single constructor can build both kinds. The rows below are
// filled by position and every member is a plain string, so a swapped pair would still compile.
struct RampNames {
    const char *panel, *comboLabel, *combo, *start, *end, *buttons;
    const char *startLabel, *startUnit, *endLabel, *endUnit;
};
// The last two names run Label24, then Label23: the caption of the end comes before its unit,
// whatever the numbers suggest.
const RampNames kQelNames{"Panel_Empfindlichkeit", "Label_Empfindlichkeit", "ComboBox_Empfindlichkeit", "SpinEdit_StrobeWay",
                          "ComboBox_VH_End", "AbSpinButton_End", "Label21", "Label22", "Label24", "Label23"};
const RampNames kQeltaNames{"Panel_qelta_Empfindlichkeit", "Label_qelta_Empfindlichkeit", "ComboBox_qelta_Empfindlichkeit",
                            "SpinEdit_qelta_StrobeWay", "ComboBox_qelta_VH_End", "SpinButton_qelta_End",
                            "Label_qelta_Start", "Label_qelta_StartUnit", "Label_qelta_End",
                            "Label_qelta_EndUnit"};

// What a ramp change fills on the expert form: the qel+ page or the qelta page.
struct ExpertRamp {
    // Borrowed pointers into a page of Form1. All six stay null when there is no form, so testing
    // one of them is enough.
    QComboBox *value = nullptr, *hold = nullptr, *length = nullptr;
    SpinEdit *valueGering = nullptr, *holdGering = nullptr, *strobetime = nullptr;
};

// Looked up afresh on each call instead of being stored, so a panel may exist before the expert
// form does.
ExpertRamp expertRamp(SensitivityPanel::Kind kind)
{
    if (!Form1)
        return {};
    if (kind == SensitivityPanel::Kind::Qel) {
        QelPlusPage *p = Form1->TabSheet_qel_plus;
        return {p->ComboBox_Value, p->ComboBox_Hold, p->ComboBox_VH_length,
                p->SpinEdit_Value_gering, p->SpinEdit_Hold_gering, p->SpinEdit_Strobetime};
    }
    QeltaEmpfindlichkeitPage *p = Form1->TabSheet_qelta_Empfindlichkeit;
    return {p->ComboBox_qelta_Value, p->ComboBox_qelta_Hold, p->ComboBox_qelta_VH_length,
            p->SpinEdit_qelta_Value_gering, p->SpinEdit_qelta_Hold_gering, p->SpinEdit_qelta_Strobetime};
}

// Reads the number from the item's text, not from its index. No selection and a text that does not
// parse both give an empty result, so callers can skip the value instead of using 0.
std::optional<qint64> shownNumber(const QComboBox *c)
{
    qint64 n = 0;
    if (c->currentIndex() < 0 || !expert::parseInt(c->currentText(), &n))
        return std::nullopt;
    return n;
}

// The analog characteristic and the four switching characteristics drawn again.
void redrawCharacteristics()
{
    if (!MainDlg || !MainDlg->analog || !MainDlg->outputs)
        return;
    MainDlg->analog->Redraw_IU();
    // The outputs are numbered from 1 here, not from 0. The update() call only queues a repaint,
    // so whatever the drawing reads must still hold when it runs.
    for (int n = 1; n <= 4; ++n)
        MainDlg->outputs->output(n).page->paintBox->update();
}

// A tool button that says when the user lets go of it after it stepped (its
// auto-repeat emits released() on every step). A hold that slides off the button
// took its steps all the same, so letting go beside it counts too.
class RepeatButton : public QToolButton {
public:
    RepeatButton(QWidget *parent, std::function<void()> onRelease)
        : QToolButton(parent), m_onRelease(std::move(onRelease))
    {
        setAutoRepeat(true);
        setAutoRepeatDelay(500);
        setAutoRepeatInterval(100);
        // The signal comes for each auto-repeat step as well as for a plain click, so the flag
        // tells whether the current press has stepped at all.
        connect(this, &QToolButton::clicked, this, [this] { m_stepped = true; });
    }

protected:
    void mousePressEvent(QMouseEvent *e) override
    {
        // Cleared before the base class sees the press. A press that slides off before its first
        // repeat therefore ends without a notification.
        m_stepped = false;
        QToolButton::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        // The base class goes first because a plain click emits clicked() inside this call; only
        // then is the flag set and the step carried out, and letGo can report it.
        QToolButton::mouseReleaseEvent(e);
        letGo();
    }
    void keyPressEvent(QKeyEvent *e) override
    {
        // A held key delivers further press events. Clearing the flag on those would forget the
        // steps already taken.
        if (!e->isAutoRepeat())
            m_stepped = false;
        QToolButton::keyPressEvent(e);
    }
    void keyReleaseEvent(QKeyEvent *e) override
    {
        QToolButton::keyReleaseEvent(e);
        if (!e->isAutoRepeat())
            letGo();
    }

private:
    void letGo()
    {
        if (!m_stepped)
            return;
        // Reset before the callback runs, so that one press reports at most once even if the
        // callback leads back here.
        m_stepped = false;
        m_onRelease();
    }

    std::function<void()> m_onRelease;
    bool m_stepped = false;
};

} // namespace

namespace panels {

QPolygon rampBand(int p1, int p2, int W, int H, int h)
{
    // Traced with W 400, H 200, h 20, p1 100 and p2 300: the line runs along y 100 to x 100, opens
    // to y 30 and y 170 at x 300, and keeps that width up to x 400.
    return QPolygon({{0, H / 2}, {p1, H / 2}, {p2, h + 10}, {W, h + 10}, {W, H - h - 10}, {p2, H - h - 10},
                     {p1, H / 2}});
}

// Takes the ramp from the sensitivity panel that belongs to the sensor type and draws nothing
// unless the third sensitivity item is chosen, the strobe time is not 0 and the end shows a
// number. With Form1 tested first, the expert pointers used below cannot be null.
void Draw_Verstaerkungsband(QPainter &p, const QWidget *paintBox)
{
    if (!MainDlg || !Form1 || !MainDlg->analog)
        return;
    const bool qta = Sensor_Typ == QLatin1String("q_ta");
    if (!qta && !(Sensor_Typ == QLatin1String("V3") && ST_Flag))
        return;
    const SensitivityPanel *s = qta ? MainDlg->addon->vrtplusMain->sensitivity : MainDlg->addon->qel->sensitivity;
    const ExpertRamp e = expertRamp(s->kind());
    const std::optional<qint64> end = shownNumber(s->ComboBox_VH_End);
    if (s->ComboBox_Empfindlichkeit->currentIndex() != 2 || e.strobetime->value() == 0 || !end)
        return;
    // The colour dialog serves as the store of the band colour: the ramp handlers set it to sky
    // blue and start a 2000 ms timer.
    const QColor colour = MainDlg->ColorDialog1->currentColor();
    p.save();
    p.setPen(colour);
    p.setBrush(colour);
    // Start and end pass through the same EdittoPos conversion, so both edges of the ramp share
    // one scale. The height of Edit_LO sets the margin above and below the band.
    p.drawPolygon(rampBand(editors::EdittoPos(s->SpinEdit_StrobeWay->value()), editors::EdittoPos(double(*end)), paintBox->width(),
                           paintBox->height(), MainDlg->analog->Edit_LO->height()));
    p.restore();
}

void Handle_Value_Hold_rwm()
{
    if (!MainDlg)
        return;
    // Set ahead of the redraw, because the band takes its colour from here.
    MainDlg->ColorDialog1->setCurrentColor(ui::skyBlue());
    ui::startTimer(MainDlg->Timer_Strobecolor, 2000);
    redrawCharacteristics();
}

} // namespace panels

SpinButton::SpinButton(const char *name, QWidget *parent) : QWidget(parent)
{
    setObjectName(QLatin1String(name));
    // The panel's released() comes from this callback and not from the tool buttons' own
    // released(), which would fire on every repeat.
    auto notifyRelease = [this] { emit released(); };
    downButton = new RepeatButton(this, notifyRelease);
    downButton->setObjectName(QLatin1String(name) + QStringLiteral("_Down"));
    downButton->setArrowType(Qt::DownArrow);
    upButton = new RepeatButton(this, notifyRelease);
    upButton->setObjectName(QLatin1String(name) + QStringLiteral("_Up"));
    upButton->setArrowType(Qt::UpArrow);
    // Each repeat step is passed on as a click of its own, so holding the button walks through the
    // list entry by entry.
    connect(downButton, &QToolButton::clicked, this, &SpinButton::downClick);
    connect(upButton, &QToolButton::clicked, this, &SpinButton::upClick);
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    lay->addWidget(upButton);
    lay->addWidget(downButton);
}

SensitivityPanel::SensitivityPanel(Kind kind, QWidget *parent) : QFrame(parent), m_kind(kind)
{
    using expert::named;
    const RampNames &n = kind == Kind::Qel ? kQelNames : kQeltaNames;
    setObjectName(QLatin1String(n.panel));

    ComboBox_Empfindlichkeit = named<QComboBox>(n.combo, this);
    ComboBox_Empfindlichkeit->addItems({QCoreApplication::translate("TMainDlg", "hoch"), QCoreApplication::translate("TMainDlg", "standard"), QCoreApplication::translate("TMainDlg", "gering")});
    ComboBox_Empfindlichkeit->setToolTip(QCoreApplication::translate("TMainDlg", "Einstellung der Verstärkerempfindlichkeit"));
    SpinEdit_StrobeWay = named<SpinEdit>(n.start, this);
    SpinEdit_StrobeWay->setLimits(0, 9000);
    SpinEdit_StrobeWay->setToolTip(QCoreApplication::translate("TMainDlg", "Beginn des Verstärkungsanstiegs"));
    ComboBox_VH_End = named<QComboBox>(n.end, this);
    ComboBox_VH_End->setToolTip(QCoreApplication::translate("TMainDlg", "Ende des Verstärkungsanstiegs"));
    AbSpinButton_End = new SpinButton(n.buttons, this);
    Label_Start = expert::label(n.startLabel, QCoreApplication::translate("TMainDlg", "Start"), this);
    Label_StartUnit = expert::label(n.startUnit, QStringLiteral("mm"), this);
    Label_End = expert::label(n.endLabel, QCoreApplication::translate("TMainDlg", "End"), this);
    Label_EndUnit = expert::label(n.endUnit, QStringLiteral("mm"), this);
    // Filled from the whole table with a start of 0 at first; Handle_Value_Hold later cuts the
    // list to the length of the expert form's list and adds the real start.
    fillEndItems(int(expert::gainRampTable().size()), 0);
    ComboBox_VH_End->setCurrentIndex(1);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->addWidget(expert::label(n.comboLabel, QCoreApplication::translate("TMainDlg", "Empfindlichkeit"), this), 0, 0);
    grid->addWidget(ComboBox_Empfindlichkeit, 0, 1, 1, 3);
    grid->addWidget(Label_Start, 1, 0);
    grid->addWidget(SpinEdit_StrobeWay, 1, 1);
    grid->addWidget(Label_StartUnit, 1, 2);
    grid->addWidget(Label_End, 2, 0);
    grid->addWidget(ComboBox_VH_End, 2, 1);
    grid->addWidget(Label_EndUnit, 2, 2);
    grid->addWidget(AbSpinButton_End, 2, 3);
    // The combo starts on its first item, which has no ramp, so the ramp controls begin hidden.
    setRampVisible(false);

    panels::onUserChoice(ComboBox_Empfindlichkeit, [this] { ComboBox_EmpfindlichkeitChange(); });
    panels::onUserChoice(ComboBox_VH_End, [this] { ComboBox_VH_EndChange(ComboBox_VH_End); });
    connect(SpinEdit_StrobeWay, &QSpinBox::valueChanged, this, &SensitivityPanel::SpinEdit_StrobeWayChange);
    // The new start reaches the sensor when the user has confirmed it, not on every digit.
    ui::onEnter(SpinEdit_StrobeWay, [this] { m_confirmedStart = SpinEdit_StrobeWay->value(); });
    connect(SpinEdit_StrobeWay, &QSpinBox::editingFinished, this, [this] {
        // Qt emits editingFinished on Enter and again when the focus leaves. Comparing with the
        // last confirmed start makes that one write, and none if the value was left as it was.
        if (SpinEdit_StrobeWay->value() != m_confirmedStart) {
            m_confirmedStart = SpinEdit_StrobeWay->value();
            editors::writeIfOnline();
        }
    });
    connect(AbSpinButton_End, &SpinButton::downClick, this, &SensitivityPanel::EndDownClick);
    connect(AbSpinButton_End, &SpinButton::upClick, this, &SensitivityPanel::EndUpClick);
    // The clicks have already updated the panel and the expert form; only the end of the press
    // writes, so ten repeated steps cost one write.
    connect(AbSpinButton_End, &SpinButton::released, this, [] { editors::writeIfOnline(); });
}

void SensitivityPanel::setRampVisible(bool visible)
{
    for (QWidget *w : std::initializer_list<QWidget *>{SpinEdit_StrobeWay, ComboBox_VH_End, AbSpinButton_End,
                                                        Label_Start, Label_StartUnit, Label_End, Label_EndUnit})
        w->setVisible(visible);
}

// Changes the text and the flag only. Whether the ramp controls show is decided when
// ComboBox_EmpfindlichkeitChange next runs.
void SensitivityPanel::setRampItem(bool variable)
{
    m_variableRamp = variable;
    ComboBox_Empfindlichkeit->setItemText(2, variable ? QCoreApplication::translate("TMainDlg", "variabel")
                                                      : QCoreApplication::translate("TMainDlg", "gering"));
}

void SensitivityPanel::ComboBox_EmpfindlichkeitChange()
{
    // The global counts from 1: "hoch" is 1, "standard" 2 and the third item 3. No selection gives
    // 0.
    Empfindlichkeit = ComboBox_Empfindlichkeit->currentIndex() + 1;
    if (MainDlg)
        MainDlg->beam->Check_ST();
    // Hidden first and shown again only for a variable third item, so the other choices need no
    // branch of their own.
    setRampVisible(false);
    // Only the set-ups put "variabel" in place of "gering", where the sensor has a ramp.
    if (Empfindlichkeit == 3 && m_variableRamp) {
        setRampVisible(true);
        for (QWidget *w : std::initializer_list<QWidget *>{SpinEdit_StrobeWay, ComboBox_VH_End, AbSpinButton_End})
            w->setEnabled(true);
    }
    redrawCharacteristics();
}

// Rewrites the list in place: surplus rows go from the end, kept rows get new texts and missing
// ones are appended, so a row keeps its table entry. A table length of 500 with a start of 200
// reads "700".
void SensitivityPanel::fillEndItems(int count, int start)
{
    const QList<expert::GainRampEntry> &table = expert::gainRampTable();
    count = qMin(count, int(table.size()));
    while (ComboBox_VH_End->count() > count)
        ComboBox_VH_End->removeItem(ComboBox_VH_End->count() - 1);
    QStringList added; // in one insertion: item by item costs a model update per row
    for (int i = 0; i < count; ++i) {
        const QString text = QString::number(table.at(i).length + start);
        if (i < ComboBox_VH_End->count())
            ComboBox_VH_End->setItemText(i, text);
        else
            added << text;
    }
    ComboBox_VH_End->addItems(added);
}

void SensitivityPanel::Handle_Value_Hold()
{
    const ExpertRamp e = expertRamp(m_kind);
    // Without Form1 the value pointer is null, and there is nothing to carry the ramp into.
    if (!e.value || !MainDlg)
        return;
    QComboBox *end = ComboBox_VH_End;
    if (end->currentIndex() < 0)
        end->setCurrentIndex(1);
    // Remembered because trimming the list can move the selection.
    const int chosen = end->currentIndex();
    const int start = SpinEdit_StrobeWay->value();
    // The expert form's value list sets the length, so that one index fits the end list here and
    // the lists there.
    fillEndItems(e.value->count(), start);
    end->setCurrentIndex(chosen);

    MainDlg->ColorDialog1->setCurrentColor(ui::skyBlue());
    // A timer still running from the last change must not fire into this one; it starts anew with
    // the full 2000 ms further down.
    MainDlg->Timer_Strobecolor->stop();
    // An end before the start is no ramp: the next entry that lies beyond it.
    for (std::optional<qint64> shown = shownNumber(end); shown && *shown < start && end->currentIndex() + 1 < end->count();
         shown = shownNumber(end))
        end->setCurrentIndex(end->currentIndex() + 1);
    const int i = end->currentIndex();
    // Value, hold and length are columns of one ramp entry, so all three take the same row.
    for (QComboBox *c : {e.value, e.hold, e.length})
        c->setCurrentIndex(i);
    // The qel sensors without a variable start keep their own pair for "gering".
    if (m_kind == Kind::Qelta || ST_Flag) {
        if (const std::optional<qint64> v = shownNumber(e.value))
            e.valueGering->setValue(int(*v));
        if (const std::optional<qint64> h = shownNumber(e.hold))
            e.holdGering->setValue(int(*h));
    }
    ui::startTimer(MainDlg->Timer_Strobecolor, 2000);
    // Must come before the redraw, since the band is left out while this is 0, as it is for a
    // start of 0.
    e.strobetime->setValue(int(std::nearbyint(start * kCountsPerMm)));
    redrawCharacteristics();
}

void SensitivityPanel::ComboBox_VH_EndChange(const QObject *Sender)
{
    if (Sender == ComboBox_VH_End)
        Handle_Value_Hold();
}

void SensitivityPanel::SpinEdit_StrobeWayChange()
{
    // A tag other than 0 on the spin edit mutes this handler, so that code can set the start
    // without setting off a recalculation.
    if (ui::tag(SpinEdit_StrobeWay) != 0)
        return;
    if (m_kind == Kind::Qel) {
        Handle_Value_Hold();
        return;
    }
    // Check_ST keeps the start beyond the foreground limit and rebuilds the list.
    if (MainDlg)
        MainDlg->beam->Check_ST();
    if (editors::hooks().Handle_Value_Hold_rwm)
        editors::hooks().Handle_Value_Hold_rwm();
}

// At the first entry the index stays, but the recalculation still runs. With nothing selected the
// index also stays at -1, and Handle_Value_Hold then picks entry 1.
void SensitivityPanel::EndDownClick()
{
    if (ComboBox_VH_End->currentIndex() > 0)
        ComboBox_VH_End->setCurrentIndex(ComboBox_VH_End->currentIndex() - 1);
    Handle_Value_Hold();
}

void SensitivityPanel::EndUpClick()
{
    // Stops at the last entry. With nothing selected, a step up lands on entry 0.
    if (ComboBox_VH_End->currentIndex() < ComboBox_VH_End->count() - 1)
        ComboBox_VH_End->setCurrentIndex(ComboBox_VH_End->currentIndex() + 1);
    Handle_Value_Hold();
}

RwmPanel::RwmPanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Panel_rwm_Empfindlichkeit"));
    ComboBox_rwm_Empfindlichkeit = expert::named<QComboBox>("ComboBox_rwm_Empfindlichkeit", this);
    // The row number itself goes to the expert form, so the order matters: narrow is 0, normal 1
    // and wide 2. It runs opposite to the other panels, whose first item is "hoch".
    ComboBox_rwm_Empfindlichkeit->addItems({QCoreApplication::translate("TMainDlg", "Schmal / Gering"),
                                            QCoreApplication::translate("TMainDlg", "Normal / Standard"),
                                            QCoreApplication::translate("TMainDlg", "Breit / Hoch")});
    ComboBox_rwm_Empfindlichkeit->setToolTip(QCoreApplication::translate("TMainDlg", "Einstellung der Schallfeldbreite"));
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(2, 2, 2, 2);
    lay->addWidget(ComboBox_rwm_Empfindlichkeit);
    panels::onUserChoice(ComboBox_rwm_Empfindlichkeit, [this] { ComboBox_rwm_EmpfindlichkeitChange(); });
}

void RwmPanel::ComboBox_rwm_EmpfindlichkeitChange()
{
    if (Form1)
        if (auto *modus = Form1->findChild<QLineEdit *>(QStringLiteral("Edit_strobe_modus")))
            modus->setText(QString::number(ComboBox_rwm_Empfindlichkeit->currentIndex()));
    if (editors::hooks().Draw_FZA)
        editors::hooks().Draw_FZA();
    // The tag is put back to 0 before startFZAShapes runs, and the form already holds the new
    // width by then.
    if (MainDlg)
        if (QWidget *start = MainDlg->findChild<QWidget *>(QStringLiteral("Edit_FZA_1a")))
            ui::setTag(start, 0);
    if (editors::hooks().startFZAShapes)
        editors::hooks().startFZAShapes();
}
