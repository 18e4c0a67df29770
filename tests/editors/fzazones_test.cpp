// The interference-echo suppression zones of the "SES" page and the rwm
// sound-field width that narrows their diagram.
#include "codecs/typenumber/state.h"
#include "editors/fzazones.h"
#include "editors/hooks.h"
#include "editors/outputlayout.h"
#include "editors/outputpages.h"
#include "editors/scale.h"
#include "editors/state.h"
#include "editors/widgets.h"
#include "link/state.h"
#include "model/state.h"
#include "shell/mainwindow.h"
#include "shell/panels/addonpanel.h"
#include "shell/panels/gainramppanel.h"
#include "shell/panels/vrtplusmainpage.h"
#include "support/fixtures.h"
#include "ui/controls.h"
#include "ui/wait.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFocusEvent>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

using editors::FzaBeam;

// The beam of a 670 x 191 box whose band starts at y 26; the cone from x 48 to x 248.
FzaBeam box(int xGT = 248)
{
    FzaBeam b;
    b.W = 670;
    b.H = 191;
    b.T = 26;
    b.xBZ = 48;
    b.xGT = xGT;
    return b;
}

TEST(FzaGeometry, ConeHalfHeights)
{
    const FzaBeam b = box();
    ASSERT_EQ(b.M(), 95);
    struct Case {
        int x, h;
    };
    // Full band 95 - 26 = 69; 34.5 rounds to the even 34.
    const Case cases[] = {{20, 0}, {48, 0}, {148, 34}, {200, 52}, {248, 69}, {600, 69}};
    for (const Case &c : cases)
        EXPECT_EQ(b.halfHeight(c.x), c.h) << c.x;
}

TEST(FzaGeometry, ConeWithoutSlopeHasTheFullBandFromTheBlindZone)
{
    // A zero scale or a factor that lands on the blind zone: no division, no cone.
    for (int xGT : {48, 20}) {
        const FzaBeam b = box(xGT);
        EXPECT_EQ(b.halfHeight(47), 0) << xGT;
        EXPECT_EQ(b.halfHeight(48), 69) << xGT;
        EXPECT_EQ(b.halfHeight(400), 69) << xGT;
        EXPECT_EQ(b.outline(), QPolygon({{0, 95}, {48, 95}, {48, 26}, {670, 26}, {670, 165}, {48, 165}, {48, 95}}));
    }
}

TEST(FzaGeometry, ZoneCuts)
{
    const FzaBeam b = box();
    struct Case {
        const char *what;
        int xs, xe, k;
        int xc, Ds, De;
    };
    const Case cases[] = {
        {"inside the cone, off", 100, 148, 0, 148, 18, 34},
        {"inside the cone, 100 %", 100, 148, 10, 148, 0, 0},
        {"across the cone end", 200, 300, 0, 248, 52, 69},
        {"beyond the cone: a rectangle", 300, 350, 5, 300, 34, 34},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const editors::FzaCut cut = editors::zoneCut(b, c.xs, c.xe, c.k);
        EXPECT_EQ(cut.xc, c.xc);
        EXPECT_EQ(cut.Ds, c.Ds);
        EXPECT_EQ(cut.De, c.De);
        EXPECT_EQ(cut.upper, QPolygon({{c.xs, 94 - c.Ds}, {c.xc, 94 - c.De}, {c.xe, 94 - c.De}, {c.xe, 1}, {c.xs, 1}}));
        EXPECT_EQ(cut.lower,
                  QPolygon({{c.xs, 96 + c.Ds}, {c.xc, 96 + c.De}, {c.xe, 96 + c.De}, {c.xe, 189}, {c.xs, 189}}));
    }
}

TEST(FzaGeometry, StrengthLinesAndLimits)
{
    EXPECT_EQ(editors::strengthLineY(8, 191), 76);
    EXPECT_EQ(editors::strengthLineY(10, 191), 96); // 95.5 to even
    struct Pointer {
        int y, k;
    };
    // Above the box and below the centre line choose "aus".
    const Pointer pointers[] = {{-10, 0}, {0, 0}, {38, 4}, {76, 8}, {95, 10}, {100, 10}, {150, 0}};
    for (const Pointer &p : pointers)
        EXPECT_EQ(editors::strengthAt(p.y, 191), p.k) << p.y;

    EXPECT_EQ(editors::beamFactor(0), 1.0);
    EXPECT_EQ(editors::beamFactor(1), 0.8);
    EXPECT_EQ(editors::beamFactor(2), 0.5);

    struct Start {
        const char *what;
        double start, width, lower, upper;
        bool lowerWins;
        double result;
    };
    const Start starts[] = {
        {"below the lower bound", 100, 50, 150, 300, false, 150},
        {"end beyond the next zone", 280, 50, 150, 300, false, 250},
        {"no room, zone 1: the next zone wins", 160, 50, 150, 180, false, 130},
        {"no room, zones 2 and 3: the previous zone wins", 160, 50, 150, 180, true, 150},
        {"inside", 200, 50, 150, 300, true, 200},
    };
    for (const Start &s : starts)
        EXPECT_EQ(editors::limitZoneStart(s.start, s.width, s.lower, s.upper, s.lowerWins), s.result) << s.what;
    EXPECT_EQ(editors::limitZoneWidth(200, 4, 300), 10);
    EXPECT_EQ(editors::limitZoneWidth(200, 150, 300), 100);
    EXPECT_EQ(editors::limitZoneWidth(200, 60, 300), 60);
}

// The shown main window on a scale of 1 mm per pixel (blind zone 100, detect range
// 636: x = mm - 52), range end 600, foreground suppression 150, and three zones:
// 200..250 at 80 %, 300..350 off, 450..500 at 100 %.
class Zones : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Sensor_Familie = QStringLiteral("vrt");
        Sensor_Typ = QStringLiteral("vrt+");
        Wert_BZ = 100;
        Wert_DR = 636;
        Wert_GT = 600;
        Wert_FS = 150;
        FZA1_Start = 200, FZA1_Breite = 50;
        FZA2_Start = 300, FZA2_Breite = 50;
        FZA3_Start = 450, FZA3_Breite = 50;
        page = MainDlg->PageControl_Main->fza;
        MainDlg->PageControl_Main->setPageVisible(page, true);
        MainDlg->PageControl_Main->setCurrentWidget(page);
        MainDlg->show();
        MainDlg->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(MainDlg));
        for (int n = 1; n <= 3; ++n) {
            page->Edit_FZA_a_Handle(n);
            page->Edit_FZA_b_Handle(n);
        }
        stopTimers();
    }
    void TearDown() override
    {
        stopTimers();
        QLocale::setDefault(QLocale::c());
        FormsTest::TearDown();
    }
    void stopTimers()
    {
        page->Timer_FZA_Shapes->stop();
        page->Timer_FZA_Shapes_show->stop();
        MainDlg->Timer_Strobecolor->stop();
    }

    ZoneShape *shape(int n) const { return page->findChild<ZoneShape *>(QStringLiteral("Shape_FZA_%1").arg(n)); }

    // A drag with the pointer at height y, from x `from` in the shape by dx pixels.
    void drag(ZoneShape *s, int y, int from, int dx, int toY = -1)
    {
        QTest::mousePress(s, Qt::LeftButton, {}, QPoint(from, y));
        QTest::mouseMove(s, QPoint(from + dx, toY < 0 ? y : toY));
        QTest::mouseRelease(s, Qt::LeftButton, {}, QPoint(from, toY < 0 ? y : toY));
    }

    // The diagram as the paint box paints it.
    QImage diagram() const { return page->paintBox->grab().toImage(); }

    FzaPage *page = nullptr;
};

TEST_F(Zones, WidthsTypedAreKeptAboveTenAndBeforeTheNextZone)
{
    page->Edit_FZA_1b->setText(QStringLiteral("4"));
    QTest::keyClick(page->Edit_FZA_1b, Qt::Key_Return);
    EXPECT_EQ(FZA1_Breite, 10.0);
    EXPECT_EQ(page->Edit_FZA_1b->text(), QStringLiteral("10"));
    EXPECT_EQ(page->Shape_FZA_1->width(), 11);

    page->Edit_FZA_1b->setText(QStringLiteral("150"));
    QTest::keyClick(page->Edit_FZA_1b, Qt::Key_Return);
    EXPECT_EQ(FZA1_Breite, 100.0);
    EXPECT_EQ(page->Edit_FZA_1b->text(), QStringLiteral("100"));
    EXPECT_EQ(page->Shape_FZA_1->width(), 101);

    // Keys step the start; a text that is no number keeps it with the message.
    QTest::keyClick(page->Edit_FZA_3a, Qt::Key_PageUp);
    QTest::keyClick(page->Edit_FZA_3a, Qt::Key_Down);
    EXPECT_EQ(FZA3_Start, 459.0);
    EXPECT_EQ(page->Edit_FZA_3a->text(), QStringLiteral("459"));
    EXPECT_EQ(page->Pos_FZA(3), 407);
    EXPECT_EQ(page->Shape_FZA_3->x(), 406);
    page->Edit_FZA_3a->setText(QStringLiteral("x"));
    dialogs.answer(ui::Answer::Ok);
    QTest::keyClick(page->Edit_FZA_3a, Qt::Key_Return);
    EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("Bitte postitive Zahlen eingeben")});
    EXPECT_EQ(FZA3_Start, 459.0);
    EXPECT_EQ(page->Edit_FZA_3a->text(), QStringLiteral("459"));
}

TEST_F(Zones, DragsStopAtTheNeighbours)
{
    // Zone 2 dragged far to the left stops at the end of zone 1.
    drag(shape(2), 180, 10, -200);
    EXPECT_EQ(FZA2_Start, 250.0);
    EXPECT_EQ(page->Edit_FZA_2a->text(), QStringLiteral("250"));
    EXPECT_EQ(page->PageControl_FZA->currentWidget(), page->TabSheet_Bereich2);
    // Zone 1 dragged onto zone 2 pushes nothing: it stops its width before it.
    drag(shape(1), 180, 10, 300);
    EXPECT_EQ(FZA1_Start, 200.0);
    EXPECT_EQ(FZA2_Start, 250.0);
    FZA2_Start = 320;
    page->Place_FZA_2();
    // The shape's left edge lies a pixel before the zone's start.
    drag(shape(1), 180, 10, 60);
    EXPECT_EQ(FZA1_Start, 259.0);
    EXPECT_EQ(page->Shape_FZA_1->x(), 206);
    // Zone 3 stops its width before the range end.
    drag(shape(3), 180, 10, 400);
    EXPECT_EQ(FZA3_Start, 550.0);
    EXPECT_EQ(ui::tag(shape(3)), 0);
    EXPECT_FALSE(shape(3)->toolTip().isEmpty());
}

TEST_F(Zones, StrengthFollowsThePointerAboveTheCentreLine)
{
    // Zone 1 at 80 %: its strength line lies at y 76, a press above it sets the strength.
    ASSERT_EQ(page->ComboBox_FZA_1->currentIndex(), 8);
    drag(shape(1), 10, 10, 0, 38);
    EXPECT_EQ(page->ComboBox_FZA_1->currentText(), QStringLiteral("40 %"));
    EXPECT_EQ(FZA1_Staerke, 4.0);
    EXPECT_EQ(FZA1_Start, 200.0); // a strength drag moves nothing
    drag(shape(1), 10, 10, 0, 150);
    EXPECT_EQ(page->ComboBox_FZA_1->currentText(), QStringLiteral("aus"));
    EXPECT_EQ(FZA1_Staerke, 0.0);

    // The strength combo: the user's choice reaches the variable.
    page->ComboBox_FZA_2->setCurrentIndex(5);
    emit page->ComboBox_FZA_2->activated(5);
    EXPECT_EQ(FZA2_Staerke, 5.0);
}

TEST_F(Zones, PointerAboveTheStrengthLineSetsTheStrengthBelowItMoves)
{
    // Zone 1's strength line lies at y 76.
    ZoneShape *s = shape(1);
    const auto hover = [s](int y) {
        QMouseEvent move(QEvent::MouseMove, QPointF(5, y), s->mapToGlobal(QPointF(5, y)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(s, &move);
        return s->cursor().shape();
    };
    EXPECT_EQ(hover(70), Qt::SizeVerCursor);
    EXPECT_EQ(hover(80), Qt::SizeHorCursor);
    // Entering an edit of a zone asks for the shapes to be repainted; the focus
    // event is sent directly so that the 1 ms timer cannot run out before the check.
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(page->Edit_FZA_2b, &in);
    EXPECT_TRUE(page->Timer_FZA_Shapes->isActive());
}

TEST_F(Zones, RenderedPageCutsThreeZonesIntoTheBeam)
{
    // The cone ends at x 548; zone 1 (x 148..198) at 80 %, zone 2 (248..298) off,
    // zone 3 (398..448) at 100 %.
    const QImage img = diagram();
    const QColor sky = ui::bgr(0xF0CAA6), background = ui::bgr(16245198);
    const int M = 95;
    // Zone 1 keeps a fifth of the beam: 3 to 4 of the cone's 14 to 21 pixels.
    EXPECT_EQ(img.pixelColor(190, M - 2), sky);
    EXPECT_EQ(img.pixelColor(190, M - 10), background);
    EXPECT_EQ(img.pixelColor(190, M + 10), background);
    EXPECT_EQ(img.pixelColor(210, M - 10), sky);
    // Zone 2 leaves the beam whole, zone 3 only the centre line.
    EXPECT_EQ(img.pixelColor(290, M - 20), sky);
    EXPECT_EQ(img.pixelColor(420, M - 5), background);
    EXPECT_EQ(img.pixelColor(420, M + 5), background);
    EXPECT_EQ(img.pixelColor(470, M - 5), sky);
    // The foreground suppression leaves the centre line only.
    EXPECT_EQ(img.pixelColor(90, M - 5), background);
    // The strength lines of zones 1 and 3.
    EXPECT_EQ(img.pixelColor(170, 76), QColor(Qt::blue));
    EXPECT_EQ(img.pixelColor(420, 96), QColor(Qt::blue));

    // The page as a whole, with its shapes over the diagram.
    const QImage whole = page->grab().toImage();
    EXPECT_EQ(whole.size(), page->size());
    const QPoint edge = page->Shape_FZA_3->mapTo(page, QPoint(0, 100));
    EXPECT_EQ(whole.pixelColor(edge), QColor(Qt::blue));
}

TEST_F(Zones, ANewDetectRangePlacesTheZonesAgain)
{
    // Type number 7 shows the page; 1172 mm makes the scale 2 mm per pixel.
    Sensor_Typnummer = 7;
    Wert_DR = 1172;
    editors::Handle_IU_D1_D2();
    const int expected[] = {98, 148, 223}; // (start - 100) / 2 + 48
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(page->Pos_FZA(n), expected[n - 1]) << n;
        EXPECT_EQ(shape(n)->x(), expected[n - 1] - 1) << n;
    }
    EXPECT_TRUE(MainDlg->PageControl_Main->isTabVisible(MainDlg->PageControl_Main->indexOf(page)));
}

TEST_F(Zones, DegenerateScalesPaintWithoutFault)
{
    // The range end on the blind zone: the full band from the blind zone on.
    Wert_GT = Wert_BZ;
    EXPECT_EQ(diagram().pixelColor(page->beam().xBZ + 60, 30), ui::bgr(0xF0CAA6));
    // A zero scale: the width handle leaves shape and edit as they are.
    Wert_DR = Wert_BZ;
    const int width = page->Shape_FZA_1->width();
    FZA1_Breite = 30;
    page->Edit_FZA_1b_Handle();
    EXPECT_EQ(page->Shape_FZA_1->width(), width);
    EXPECT_EQ(page->Edit_FZA_1b->text(), QStringLiteral("50"));
    EXPECT_FALSE(diagram().isNull());
    EXPECT_FALSE(page->grab().isNull());
}

TEST_F(Zones, WideSoundFieldReachesTheFullBandAtHalfTheRange)
{
    RwmPanel *rwm = MainDlg->addon->rwm;
    auto *modus = Form1->findChild<QLineEdit *>(QStringLiteral("Edit_strobe_modus"));
    ASSERT_NE(modus, nullptr);
    const QColor sky = ui::bgr(0xF0CAA6);
    // x 350 is 400 mm: inside the cone at full width (factor 1.0, 47 high at 400 mm).
    const int T = page->beam().T;
    EXPECT_NE(diagram().pixelColor(350, T + 2), sky);

    ui::setTag(page->Edit_FZA_1a, 5);
    rwm->ComboBox_rwm_Empfindlichkeit->setCurrentIndex(2);
    emit rwm->ComboBox_rwm_Empfindlichkeit->activated(2);
    EXPECT_EQ(modus->text(), QStringLiteral("2"));
    EXPECT_EQ(ui::tag(page->Edit_FZA_1a), 0);
    EXPECT_TRUE(page->Timer_FZA_Shapes->isActive());
    const FzaBeam b = page->beam();
    EXPECT_EQ(b.xGT, editors::EdittoPos(300));
    EXPECT_EQ(b.halfHeight(b.xGT), b.M() - b.T);
    EXPECT_EQ(diagram().pixelColor(350, T + 2), sky);

    // The shape timer, fired by hand, stops both timers.
    ui::startTimer(page->Timer_FZA_Shapes_show, 50);
    page->Timer_FZA_ShapesTimer();
    EXPECT_FALSE(page->Timer_FZA_Shapes->isActive());
    EXPECT_FALSE(page->Timer_FZA_Shapes_show->isActive());
}

TEST_F(Zones, HooksReachThePageAndTheRamp)
{
    editors::hooks().startFZAShapes();
    EXPECT_TRUE(page->Timer_FZA_Shapes->isActive());
    page->Timer_FZA_Shapes->stop();

    // A new qelta ramp start recolours the ramp sky blue for 2 s.
    MainDlg->ColorDialog1->setCurrentColor(Qt::black);
    SensitivityPanel *s = MainDlg->addon->vrtplusMain->sensitivity;
    s->SpinEdit_StrobeWay->setValue(s->SpinEdit_StrobeWay->value() + 5);
    EXPECT_EQ(MainDlg->ColorDialog1->currentColor(), ui::bgr(0xF0CAA6));
    EXPECT_TRUE(MainDlg->Timer_Strobecolor->isActive());
    // Not while a program sets the start.
    MainDlg->Timer_Strobecolor->stop();
    MainDlg->ColorDialog1->setCurrentColor(Qt::black);
    ui::setTag(s->SpinEdit_StrobeWay, 1);
    s->SpinEdit_StrobeWay->setValue(s->SpinEdit_StrobeWay->value() + 5);
    EXPECT_EQ(MainDlg->ColorDialog1->currentColor(), QColor(Qt::black));
    EXPECT_FALSE(MainDlg->Timer_Strobecolor->isActive());
}

} // namespace
