/*
 * Drives the beam panel of the main window with simulated mouse, key and focus events and checks
 * that the value, the text in its edit and the marker's place stay in step. The values are globals
 * shared with the forms, so a test sets them first and then places the marker or confirms an
 * entry. Calls that would reach beyond the panel are swapped for lambdas, and the count of PutPara
 * calls tells a value that was merely changed from one that was written. Later tests build a
 * marker of their own on an output page and follow the cycle time and the strobe start.
 */
#include "editors/beampanel.h"
#include "editors/hooks.h"
#include "editors/marker.h"
#include "editors/outputpages.h"
#include "editors/scale.h"
#include "editors/state.h"
#include "editors/widgets.h"
#include "model/expert/outside.h"
#include "model/expert/page_qel_14.h"
#include "model/expert/page_qel_plus.h"
#include "model/state.h"
#include "shell/panels/debugsheet.h"
#include "shell/panels/qrvsheet.h"
#include "support/fixtures.h"
#include "ui/controls.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// The shown main window with a classic-free qel V3 set on a 1 mm per pixel scale
// (blind zone 100, detect range 636), FS at 200 mm, online programming on, and
// PutPara recorded instead of sent.
class Beam : public FormsTest {
protected:
    // The globals come before Set_Pos_FS because the marker's place is computed from them. The
    // window must be active for the focus checks; a failed ASSERT here ends the set-up and gtest
    // then skips the test body.
    void SetUp() override
    {
        FormsTest::SetUp();
        expert::outside().PutPara = [this] { ++writes; };
        Sensor_Familie = QStringLiteral("qel");
        Sensor_Typ = QStringLiteral("V3");
        Reichweitentyp = 2;
        VS_Nummer = 36;
        Wert_BZ = 100;
        Wert_DR = 636;
        Wert_KT = 1000;
        Wert_FS = 200;
        MainDlg->show();
        MainDlg->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(MainDlg));
        beam = MainDlg->beam;
        beam->Edit_DR->setText(QStringLiteral("636"));
        // Setting a text does not confirm an entry, so DR_temp is brought to the same value by
        // hand.
        beam->DR_temp = Wert_DR;
        beam->Set_Pos_FS();
        Form1->AbColBitBtn_Online->setChecked(true);
    }
    void TearDown() override
    {
        // The recorder installed in SetUp holds this fixture's pointer, so the routines are reset
        // before the base class takes the forms down.
        expert::resetOutside();
        FormsTest::TearDown();
    }

    // A drag of Shape_FS from the pointer's x `from` to `to` inside the shape as it was at the press.
    void drag(int from, int to)
    {
        MarkerShape *s = beam->Shape_FS;
        // Taken before the press because the shape moves under the pointer and its x() is
        // different by the time of the release.
        const int pressedLeft = s->x();
        QTest::mousePress(s, Qt::LeftButton, {}, QPoint(from, 10));
        QTest::mouseMove(s, QPoint(to, 10));
        // Event positions are relative to the shape, so the release is converted to where the
        // shape now lies. With the left edge at 271 and a move to 30 the shape stands at 301, and
        // 271 + 30 - 301 = 0 is the same point of the panel.
        QTest::mouseRelease(s, Qt::LeftButton, {}, QPoint(pressedLeft + to - s->x(), 10));
    }

    // Counts the PutPara calls of one test; gtest builds a new fixture object for each test, so it
    // starts at 0.
    int writes = 0;
    BeamPanel *beam = nullptr;
};

TEST_F(Beam, PagesAndFramesOfTheWindow)
{
    OutputPages *pages = MainDlg->PageControl_Main;
    // Compared by index, as "nyl+" occurs twice and a search by caption would be ambiguous.
    const char *const captions[] = {"D1",   "D2",  "D3",   "D4",      "IU",      "SES",     "SSI",
                                    "nyl",  "qrv", "pef",  "gak",     "nyl+",    "gav+",    "gav SSP",
                                    "qrvplus", "zdr", "nyl+", "debug"};
    ASSERT_EQ(pages->count(), 18);
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(pages->tabText(i), QString::fromUtf8(captions[i])) << i;
    EXPECT_EQ(pages->TabSheet_qrv, static_cast<QWidget *>(MainDlg->qrv));
    EXPECT_EQ(pages->TabSheet_debug, static_cast<QWidget *>(MainDlg->TabSheet_debug));
    EXPECT_FALSE(MainDlg->debugPageVisible());

    // The scale reads the window: the page frames and the beam share it.
    EXPECT_EQ(pages->TabSheet_IU->paintBox->objectName(), QStringLiteral("PaintBox_IU"));
    EXPECT_EQ(pages->TabSheet_D2->panelInnen->objectName(), QStringLiteral("Panel_D2innen"));
    EXPECT_EQ(pages->TabSheet_D4->panelDR->geometry(), QRect(586, 0, 82, 191));
    EXPECT_EQ(pages->TabSheet_IU->panelDR->width(), 85);
    // At 1 mm per pixel, (368 - 100) + 48 = 316.
    EXPECT_EQ(editors::EdittoPos(368), 316);
    // The beam panel has its own offset of 81: 368 + 81 = 449, which is 133 pixels to the right of
    // the same distance on a page.
    EXPECT_EQ(editors::EdittoPos_FS(368), 449);
    EXPECT_DOUBLE_EQ(editors::PostoEdit(316), 368);

    // FormCreate: the half width of the marker, no context menu on the value edits.
    EXPECT_EQ(beam->Shape_FS->Halbe, 10);
    EXPECT_EQ(beam->Edit_FS->contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_EQ(beam->Edit_DR->contextMenuPolicy(), Qt::NoContextMenu);

    // FS 200 mm: centre at x 281 of the beam panel.
    EXPECT_EQ(beam->Pos_FS, 281);
    // The shape is centred on the position, 281 - 10 = 271, while Panel_FS starts at the position
    // itself.
    EXPECT_EQ(beam->Shape_FS->x(), 271);
    EXPECT_EQ(beam->Panel_FS->x(), 281);
    EXPECT_EQ(beam->Edit_FS->text(), QStringLiteral("200"));
}

TEST_F(Beam, DragMovesByThePixelsMovedAndWritesOnceOnReleaseWhileOnline)
{
    // The left edge goes from 271 to 301, so the value grows by the same 30 mm.
    drag(0, 30); // the pointer drags the shape's left edge
    EXPECT_DOUBLE_EQ(Wert_FS, 230);
    EXPECT_EQ(beam->Edit_FS->text(), QStringLiteral("230"));
    EXPECT_EQ(beam->Shape_FS->x(), 301);
    EXPECT_EQ(ui::tag(beam->Shape_FS), 0);
    EXPECT_EQ(writes, 1);

    drag(10, 10); // from the centre: half a shape to the right
    EXPECT_DOUBLE_EQ(Wert_FS, 240);
    EXPECT_EQ(writes, 2);

    Form1->AbColBitBtn_Online->setChecked(false);
    // The left edge goes back from 311 to 271 and the value from 240 to 200. The value still
    // follows while offline; the write count alone stays as it was.
    drag(0, -40);
    EXPECT_DOUBLE_EQ(Wert_FS, 200);
    EXPECT_EQ(writes, 2);
}

TEST_F(Beam, ArrowAndPageKeysMoveAndNeverWrite)
{
    QLineEdit *e = beam->Edit_FS;
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(e, Qt::Key_Up);
    QTest::keyClick(e, Qt::Key_PageDown);
    // Arrows step by 1 and page keys by 10, with Up raising the value: 200 + 3 - 10 = 193, placed
    // at 193 + 81 = 274.
    EXPECT_DOUBLE_EQ(Wert_FS, 193);
    EXPECT_EQ(beam->Pos_FS, 274);
    QTest::keyClick(e, Qt::Key_PageUp);
    QTest::keyClick(e, Qt::Key_Down);
    EXPECT_DOUBLE_EQ(Wert_FS, 202);

    e->setText(QStringLiteral("250"));
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(Wert_FS, 250);
    EXPECT_EQ(writes, 0) << "the foreground suppression is written by the drag only";

    // A value with three decimals is shown whole and taken back unchanged.
    Nachkommastellen = 3;
    // Raised so that 1234.567 lies inside the detect range; the limit of three times Wert_KT, 3000
    // here, leaves it alone too.
    Wert_DR = 5000;
    Wert_FS = 1234.567;
    beam->Set_Pos_FS();
    EXPECT_EQ(e->text(), QStringLiteral("1234,567"));
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(Wert_FS, 1234.567);
}

// Both ways of setting the value are cut to the same limit, 3 x 100 = 300, but the typed one is
// cut silently.
TEST_F(Beam, TheLimitMessageFollowsADragNotATypedValue)
{
    Wert_KT = 100; // at most 300 mm
    beam->Edit_FS->setText(QStringLiteral("400"));
    QTest::keyClick(beam->Edit_FS, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(Wert_FS, 300);
    EXPECT_TRUE(dialogs.shown().isEmpty());

    dialogs.answer(ui::Answer::Ok);
    // Starting from 300, the pointer asks for 450. The value stays at the limit, the message
    // appears once although the drag consists of several events, and the release still writes.
    drag(0, 150);
    EXPECT_DOUBLE_EQ(Wert_FS, 300);
    EXPECT_EQ(beam->Edit_FS->text(), QStringLiteral("300"));
    EXPECT_EQ(dialogs.messages(),
              QStringList{QStringLiteral("Die Vordergrundausblendung wurde 3 x kleinster teachbarer Wert begrenzt.")});
    EXPECT_EQ(writes, 1);
}

TEST_F(Beam, ABadTextKeepsTheValue)
{
    dialogs.answer(ui::Answer::Ok);
    beam->Edit_FS->setText(QStringLiteral("x1"));
    QTest::keyClick(beam->Edit_FS, Qt::Key_Return);
    EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("Bitte postitive Zahlen eingeben")});
    EXPECT_DOUBLE_EQ(Wert_FS, 200);
    EXPECT_EQ(beam->Edit_FS->text(), QStringLiteral("200"));

    // The recorded messages are emptied so that the next comparison sees the second message alone,
    // not both.
    dialogs.clearShown();
    dialogs.answer(ui::Answer::Ok);
    beam->Edit_DR->setFocus();
    ASSERT_TRUE(beam->Edit_DR->hasFocus());
    beam->Edit_DR->setText(QStringLiteral("abc"));
    QTest::keyClick(beam->Edit_DR, Qt::Key_Return);
    EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("Bitte postitive Zahlen eingeben")});
    EXPECT_EQ(beam->Edit_DR->text(), QStringLiteral("636"));
    EXPECT_DOUBLE_EQ(Wert_DR, 636);
    EXPECT_EQ(writes, 0);
}

TEST_F(Beam, DetectRangeEntry)
{
    int pagesRebuilt = 0;
    QObject *rebuiltBy = nullptr;
    // The lambda refers to locals of this test body, so it must not be called after the body has
    // returned.
    expert::outside().Handle_IU_D1_D2 = [&](QObject *Sender) {
        ++pagesRebuilt;
        rebuiltBy = Sender;
    };
    Wert_RR = 2000;
    OutputPages *pages = MainDlg->PageControl_Main;
    pages->setPageVisible(pages->TabSheet_D2, true);
    pages->setPageVisible(pages->TabSheet_IU, true);
    // The IU page is in front during the entry, so the rebuild has a current page to preserve.
    pages->setCurrentWidget(pages->TabSheet_IU);

    beam->Edit_DR->setFocus();
    beam->Edit_DR->setText(QStringLiteral("1000"));
    QTest::keyClick(beam->Edit_DR, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(Wert_DR, 1000);
    EXPECT_EQ(beam->Label_RR1->text(), QStringLiteral("8 ms"));
    EXPECT_EQ(Form1->TabSheet_qel_14->Edit_SD->text(), QStringLiteral("1000"));
    EXPECT_EQ(pagesRebuilt, 1);
    EXPECT_EQ(rebuiltBy, beam->Edit_DR) << "the layout keeps the page the user was on";

    dialogs.answer(ui::Answer::Ok);
    // One step beyond the 9990 mm limit is not cut down to it: the entry is refused and both value
    // and text return to the last confirmed 1000.
    beam->Edit_DR->setText(QStringLiteral("10000"));
    QTest::keyClick(beam->Edit_DR, Qt::Key_Return);
    EXPECT_EQ(dialogs.messages(),
              QStringList{QStringLiteral("gewählte Tastweite>9990 mm\nSetze Tastweite zurück")});
    EXPECT_DOUBLE_EQ(Wert_DR, 1000);
    EXPECT_EQ(beam->Edit_DR->text(), QStringLiteral("1000"));

    // Leaving the edit drops an entry that was not confirmed.
    beam->Edit_DR->setText(QStringLiteral("1234"));
    // Moving the focus is what triggers the restore; no Return is sent, so 1234 never reaches
    // Wert_DR.
    beam->Edit_FS->setFocus();
    EXPECT_EQ(beam->Edit_DR->text(), QStringLiteral("1000"));
    EXPECT_DOUBLE_EQ(Wert_DR, 1000);
    EXPECT_EQ(writes, 0) << "a detect range is not written at once";
}

TEST_F(Beam, LockedValuesNeitherMoveNorWrite)
{
    Sperren->box(QStringLiteral("_Vordergrundausblendung"))->setChecked(false);
    EXPECT_FALSE(beam->Shape_FS->isEnabled());
    EXPECT_FALSE(beam->Edit_FS->isEnabled());

    // The shape does not move, so the value, its x of 271 and the write count must all come
    // through unchanged.
    drag(0, 30);
    for (int key : {Qt::Key_Up, Qt::Key_PageUp, Qt::Key_Return})
        QTest::keyClick(beam->Edit_FS, Qt::Key(key));
    // Also when the events reach the handlers although the controls were disabled.
    beam->markerFS->MouseDown();
    beam->markerFS->MouseMove(30);
    beam->markerFS->MouseUp();
    beam->markerFS->KeyDown(Qt::Key_Up);
    EXPECT_DOUBLE_EQ(Wert_FS, 200);
    EXPECT_EQ(beam->Shape_FS->x(), 271);
    EXPECT_EQ(writes, 0);

    Sperren->box(QStringLiteral("_Tastweite"))->setChecked(false);
    // The detect range has a lock of its own: Return on 700 leaves Wert_DR at 636.
    beam->Edit_DR->setText(QStringLiteral("700"));
    QTest::keyClick(beam->Edit_DR, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(Wert_DR, 636);

    Sperren->box(QStringLiteral("_Vordergrundausblendung"))->setChecked(true);
    // Unlocking restores the full path, so the same drag that had no effect above now gives 230
    // and one write.
    drag(0, 30);
    EXPECT_DOUBLE_EQ(Wert_FS, 230);
    EXPECT_EQ(writes, 1);
}

TEST_F(Beam, VrtPlusDistancesGoThroughItsConversions)
{
    Sensor_Typ = QStringLiteral("vrt+");
    Wert_KT = 150;
    Wert_GT = 100;
    // The expert form's vrt+ edits stand in for the vrt+ page; counts of 0.1 mm.
    auto *bz = new QLineEdit(Form1);
    // The edit is handed to no one, so the code under test can reach it only by this object name
    // below Form1, which also owns it.
    bz->setObjectName(QStringLiteral("Edit_vrtplus_BZ"));
    auto *dr = new QLineEdit(Form1);
    dr->setObjectName(QStringLiteral("Edit_vrtplus_DR"));
    // An empty optional reports a text that is no whole number, which lets the caller tell it from
    // a valid 0.
    editors::hooks().ParamStrToMm_vrtplus = [](const QString &t) -> std::optional<double> {
        bool ok = false;
        const int n = t.toInt(&ok);
        return ok ? std::optional<double>(n * 0.1) : std::nullopt;
    };
    editors::hooks().MmToWordStr_vrtplus = [](double mm) { return QString::number(qRound(mm / 0.1)); };

    // 2500 counts of 0.1 mm are 250 mm, which takes the place of the 200 set next.
    bz->setText(QStringLiteral("2500"));
    Wert_FS = 200;
    beam->Set_Pos_FS();
    EXPECT_DOUBLE_EQ(Wert_FS, 250);
    bz->setText(QStringLiteral("25,5")); // no whole number: the step is skipped
    Wert_FS = 200;
    beam->Set_Pos_FS();
    EXPECT_DOUBLE_EQ(Wert_FS, 200);

    beam->Edit_DR->setFocus();
    beam->Edit_DR->setText(QStringLiteral("800"));
    // The confirmed 800 mm travels the other way through the second conversion: 800 / 0.1 = 8000
    // counts.
    QTest::keyClick(beam->Edit_DR, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(Wert_DR, 800);
    EXPECT_EQ(dr->text(), QStringLiteral("8000"));
}

// Every marker follows the same scheme; on an output page the pointer's place is the centre.
TEST_F(Beam, PageMarkerScheme)
{
    QWidget *panel = MainDlg->PageControl_Main->TabSheet_D2->panelInnen;
    auto *shape = new MarkerShape(QStringLiteral("Shape_Test"), 19, 191, panel);
    auto *edit = new ValueEdit(QStringLiteral("Edit_Test"), ValueEdit::kWidth, panel);
    double value = 300;
    int pos = 0;
    int placed = 0;
    editors::Marker::Setup setup;
    setup.shape = shape;
    setup.edit = edit;
    setup.value = &value;
    setup.pos = &pos;
    // Declared ahead of the lambda that captures it by reference. It is null until the constructor
    // below has returned, so place may run only after that.
    editors::Marker *marker = nullptr;
    setup.place = [&] {
        ++placed;
        marker->showAt(value);
    };
    setup.apply = setup.place;
    setup.travel = editors::Marker::Setup::Travel::EndsAtMarker; // a near limit
    marker = new editors::Marker(setup, panel);
    marker->showAt(value);
    EXPECT_EQ(pos, 248);
    // 300 mm lies at 300 - 52 = 248; a shape 19 wide has its centre 9 pixels in, so its left edge
    // is at 239.
    EXPECT_EQ(shape->x(), 239);
    EXPECT_EQ(edit->x() + edit->width(), 248);

    QTest::mousePress(shape, Qt::LeftButton, {}, QPoint(5, 50));
    QTest::mouseMove(shape, QPoint(25, 50));
    EXPECT_DOUBLE_EQ(value, 316); // centre at 239 + 25
    // The shape now starts at 264 - 9 = 255, so its pixel 9 is the point 264 the pointer already
    // had, and the release adds no movement.
    QTest::mouseRelease(shape, Qt::LeftButton, {}, QPoint(9, 50));
    EXPECT_EQ(writes, 1);

    for (int key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_PageDown})
        QTest::keyClick(edit, Qt::Key(key));
    // 316 + 3 - 10 = 309, still without a write.
    EXPECT_DOUBLE_EQ(value, 309);
    EXPECT_EQ(edit->text(), QStringLiteral("309"));
    EXPECT_EQ(writes, 1);
    // Return writes here, unlike in the edit of the foreground suppression.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(writes, 2);

    // The routines above live on this test's stack.
    edit->clearFocus();
    // The panel outlives this body, while value, pos and the captured marker do not, so the
    // widgets go now. The focus is given up first, while the marker can still handle the event.
    delete edit;
    delete shape;
    delete marker;
}

TEST_F(Beam, CycleTimeAndStrobeStart)
{
    Sensor_Typ = QStringLiteral("qel");
    Wert_RR = 2000;
    Wert_DR = 1000;
    expert::call(expert::outside().Berechne_Zykluszeit);
    // The label shows thousands, rounded: 7822 becomes 8 ms.
    EXPECT_EQ(beam->Zykluszeit, 7822);
    EXPECT_EQ(beam->Label_RR1->text(), QStringLiteral("8 ms"));
    Sensor_Typ = QStringLiteral("vrt+");
    Wert_RR = 3;
    expert::call(expert::outside().Berechne_Zykluszeit);
    // For vrt+ the repetition value counts thousands directly, 3 giving 3000, and the label keeps
    // the text of the previous calculation.
    EXPECT_EQ(beam->Zykluszeit, 3000);
    EXPECT_EQ(beam->Label_RR1->text(), QStringLiteral("8 ms")) << "vrt+ shows no cycle time";

    // The strobe spin edit of the main window stands in for the value-hold panel's.
    Sensor_Typ = QStringLiteral("V3");
    auto *strobeWay = new SpinEdit(MainDlg);
    strobeWay->setObjectName(QStringLiteral("SpinEdit_StrobeWay"));
    strobeWay->setLimits(0, 9999);
    strobeWay->setValue(50);
    int untagged = 0, ramps = 0;
    // Connected after the start value is set, so it counts only later changes signalled while the
    // Tag is 0.
    QObject::connect(strobeWay, &QSpinBox::valueChanged, [&] { untagged += ui::tag(strobeWay) == 0; });
    editors::hooks().Handle_Value_Hold = [&] { ++ramps; };

    Wert_FS = 100;
    beam->Check_ST();
    EXPECT_EQ(Wert_ST, 0) << "nothing without a variable strobe start";
    EXPECT_EQ(ramps, 0);

    ST_Flag = true;
    beam->Check_ST();
    EXPECT_EQ(Wert_ST, 616);
    EXPECT_EQ(Form1->TabSheet_qel_plus->SpinEdit_Strobetime->value(), 616);
    // The new lower bound of 106 lies above the old value of 50, so the value is lifted to it; the
    // upper bound equals the detect range of 1000.
    EXPECT_EQ(strobeWay->minimum(), 106);
    EXPECT_EQ(strobeWay->maximum(), 1000);
    EXPECT_EQ(strobeWay->value(), 106);
    EXPECT_EQ(untagged, 0) << "bounds and value are set under Tag 1";
    EXPECT_EQ(ui::tag(strobeWay), 0);
    EXPECT_EQ(ramps, 1);
}

} // namespace
