/*
 * Drives the lock window and checks which main-window controls it disables. One table names the
 * boxes, their captions and the controls they lock, and the fixture collects those controls by
 * object name so that a test can compare the disabled set with the table. Locks arrive in two
 * ways, by toggling a box or from the nineteen-digit lock line of the settings file, and they have
 * to survive a window set-up that enables everything first. Four points that the hysteresis
 * handling keeps disabled are added to the expected sets.
 */
#include "shell/quilbini.h"
#include "shell/sperren.h"
#include "shell/state.h"
#include "support/fixtures.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Which main-window controls each box locks, in the order of the settings file.
struct LockRow {
    // Object name of the check box; Sperren->box() finds the box by it.
    const char *box;
    const char *caption;
    // Object names of the controls, so the table also covers controls that have no member in the
    // main window.
    QStringList controls;
};
// The row order is part of the test: row i is compared with Boxen[i], and the digits of the lock
// line are read in the same order. _Tastweite is the 14th row, so it belongs to the 14th digit.
const LockRow kRows[] = {
    {"_PutPara", "Parameter senden", {"BitBtn_PutPara"}},
    {"_Filesave", "Datei sichern", {"BitBtn_Save"}},
    {"_Messen", "Messen", {"BitBtn_Messen"}},
    {"_Default", "Default", {"BitBtn_DF"}},
    {"CheckBox_Temp", "Temp", {"BitBtn_Temp"}},
    {"_Tempkomp", "Temp.Kompensation", {"CheckBox_TC"}},
    {"_Paircopy", "_Paircopy", {"CheckBox_DN"}},
    {"_TapSense", "TapSense", {"CheckBox_TapSense"}},
    {"_Filter", "Filtereinstellungen",
     {"ComboBox_EM", "ScrollBar_OnDelay", "ScrollBar_OffDelay", "ScrollBar_MW", "ScrollBar_TB",
      "ComboBox_Filterparameter", "ComboBox_Filtertyp", "ComboBox_Einschaltverzoegerung"}},
    {"CheckBox_Empf", "Empfindlichkeit", {"ComboBox_Empfindlichkeit"}},
    {"CheckBox_sync", "Sync/Multiplex", {"SpinEdit_MA", "SpinEdit_MM", "CheckBox_SyncMux_active"}},
    {"CheckBox_display", "Display", {"ComboBox_Stromsparmodus", "ComboBox_Display"}},
    {"_Vordergrundausblendung", "Vordergrundausblendung", {"Edit_FS", "Shape_FS"}},
    {"_Tastweite", "Tastweite", {"Edit_DR"}},
    {"CheckBox_D1", "Schaltausgang 1",
     {"Edit_XC", "Edit_XD", "Edit_YD", "Edit_YC", "Edit_HC", "Edit_HD", "RadioButton_D1Oeffner",
      "RadioButton_D1Schliesser", "CheckBox_D1Fenster"}},
    {"CheckBox_D2", "Schaltausgang 2",
     {"Edit_XA", "Edit_XB", "Edit_YA", "Edit_YB", "Edit_HA", "Edit_HB", "RadioButton_D2Oeffner",
      "RadioButton_D2Schliesser", "CheckBox_D2Fenster"}},
    {"CheckBox_D3", "Schaltausgang 3",
     {"Edit_XG", "Edit_XH", "Edit_YG", "Edit_YH", "Edit_HG", "Edit_HH", "RadioButton_D3Oeffner",
      "RadioButton_D3Schliesser", "CheckBox_D3Fenster"}},
    {"CheckBox_D4", "Schaltausgang 4",
     {"Edit_XE", "Edit_XF", "Edit_YE", "Edit_YF", "Edit_HE", "Edit_HF", "RadioButton_D4Oeffner",
      "RadioButton_D4Schliesser", "CheckBox_D4Fenster"}},
    {"CheckBox_IU", "Analogausgang",
         {"Edit_LO", "Edit_HI", "Edit_MP", "RadioButton_steigend", "RadioButton_fallend", "CheckBox_MP", "Shape_LO",
          "Shape_HI", "Shape_MP"}},
};

// The main window with every locked control; the ones it does not build yet
// stand in as plain edits of the same name.
class Locks : public FormsTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, since the lookup below already needs MainDlg.
        FormsTest::SetUp();
        for (const LockRow &row : kRows)
            for (const QString &name : row.controls) {
                // findChild searches the whole widget tree by object name, so a control on a
                // nested panel is found too.
                QWidget *w = MainDlg->findChild<QWidget *>(name);
                if (!w) {
                    w = new QLineEdit(MainDlg);
                    w->setObjectName(name);
                }
                controls.insert(name, w);
            }
        // Its name appears in no row, so whatever happens to it comes from outside the table.
        bystander = new QLineEdit(MainDlg);
        bystander->setObjectName(QStringLiteral("Edit_Bystander"));
    }
    QStringList disabled() const
    {
        // isEnabled() also turns false when a parent is disabled, so locking a whole panel by
        // mistake would show up here as extra names.
        QStringList names;
        for (auto it = controls.cbegin(); it != controls.cend(); ++it)
            if (!it.value()->isEnabled())
                names << it.key();
        names.sort();
        return names;
    }
    // Besides the locks, "Hysterese fix" keeps the points that follow disabled: checked
    // on D2 (Y follows), clear on the other outputs (H follows).
    static QStringList withHysteresisHeld(QStringList locked)
    {
        // The D1 row already contains Edit_HC, which would then be listed twice while disabled()
        // reports it once; removing duplicates keeps the lists comparable. For an empty list the
        // result is just these four names.
        locked << QStringLiteral("Edit_HC") << QStringLiteral("Edit_HE") << QStringLiteral("Edit_HG")
               << QStringLiteral("Edit_YA");
        locked.removeDuplicates();
        locked.sort();
        return locked;
    }
    // What a codec's window set-up does to the controls before it applies the locks.
    void familySetUp()
    {
        for (QWidget *w : controls)
            w->setEnabled(true);
        // The loop above has also enabled the points held by the hysteresis, so this call has to
        // bring back both them and the locks.
        Sperren->Do_Sperren();
    }

    // Keyed by object name; the widgets stay owned by their parents.
    QMap<QString, QWidget *> controls;
    QLineEdit *bystander = nullptr;
};

TEST_F(Locks, NineteenBoxesInFileOrderAllChecked)
{
    // Fatal on purpose: the loop indexes Boxen with the row number and would run past its end if
    // the list were shorter.
    ASSERT_EQ(Sperren->Boxen.size(), std::size(kRows));
    for (size_t i = 0; i < std::size(kRows); ++i) {
        QCheckBox *b = Sperren->Boxen[i];
        EXPECT_EQ(b->objectName(), QLatin1String(kRows[i].box));
        EXPECT_EQ(b->text(), QLatin1String(kRows[i].caption));
        EXPECT_TRUE(b->isChecked());
        EXPECT_EQ(Sperren->box(QLatin1String(kRows[i].box)), b);
    }
    EXPECT_EQ(Sperren->windowTitle(), QStringLiteral("Quillbridge | Eingaben sperren / freigeben"));
    EXPECT_EQ(Sperren->BitBtn_Cancel->text(), QStringLiteral("&OK"));

    // "0" at position 14 of the file's lock line.
    Sperren->setLocks(quilbini::parse({QStringLiteral("Port1"), QStringLiteral("1111111111111011111")}).allowed);
    // Thirteen ones come before the zero, so the 14th box is cleared and the other eighteen stay
    // checked.
    for (QCheckBox *b : Sperren->Boxen)
        EXPECT_EQ(b->isChecked(), b->objectName() != QLatin1String("_Tastweite")) << b->objectName().toStdString();
    // The way back: the states read from the boxes must give the same line. It is at index 1
    // because the port line comes first.
    quilbini::Values v;
    v.allowed = Sperren->locks();
    EXPECT_EQ(quilbini::lines(v).at(1), QStringLiteral("1111111111111011111"));
}

TEST_F(Locks, EachBoxLocksExactlyItsControlsAndTheLockHoldsAfterASetUp)
{
    for (const LockRow &row : kRows) {
        QCheckBox *b = Sperren->box(QLatin1String(row.box));
        ASSERT_NE(b, nullptr) << row.box;
        b->setChecked(false); // its click handler applies the locks
        const QStringList expected = withHysteresisHeld(row.controls);
        EXPECT_EQ(disabled(), expected) << row.box;
        EXPECT_TRUE(bystander->isEnabled());

        // Everything is enabled and locked again from the state of the boxes, which shows that the
        // lock does not depend on the moment of the click.
        familySetUp();
        EXPECT_EQ(disabled(), expected) << row.box << " after a set-up";
        for (const QString &name : row.controls)
            EXPECT_FALSE(sperren::inputAllowed(name.toLatin1().constData())) << name.toStdString();

        // The box is released before the next row, otherwise the locks would add up and the next
        // expected set would be too small.
        b->setChecked(true);
        EXPECT_EQ(disabled(), withHysteresisHeld({})) << row.box;
    }
}

TEST_F(Locks, OnlyTheEnabledStateChanges)
{
    auto *edit = static_cast<QLineEdit *>(controls.value(QStringLiteral("Edit_XA")));
    edit->setText(QStringLiteral("123,4"));
    QWidget *hidden = controls.value(QStringLiteral("Edit_XC"));
    // Hidden explicitly, so isHidden() can tell later whether locking touched visibility, even
    // though the main window is not shown.
    hidden->hide();
    // Disabled before the unlock, to catch an unlock that simply enables everything.
    bystander->setEnabled(false);

    Sperren->box(QStringLiteral("CheckBox_D2"))->setChecked(false);
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_EQ(edit->text(), QStringLiteral("123,4"));
    EXPECT_TRUE(hidden->isHidden());
    EXPECT_TRUE(controls.value(QStringLiteral("Edit_XE"))->isEnabled()) << "other outputs stay editable";
    EXPECT_FALSE(sperren::inputAllowed("Edit_XA"));
    EXPECT_TRUE(sperren::inputAllowed("Edit_XC"));
    // The bystander is disabled at this point and still allowed: the answer follows the lock
    // table, not the enabled state.
    EXPECT_TRUE(sperren::inputAllowed("Edit_Bystander"));

    Sperren->box(QStringLiteral("CheckBox_D2"))->setChecked(true);
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_FALSE(bystander->isEnabled()) << "controls outside the table are left alone";
}

TEST_F(Locks, StartScreenAppliesTheSavedLocks)
{
    QTemporaryDir tmp;
    QDir().mkpath(tmp.filePath(QStringLiteral("Quillbridge")));
    QFile ini(tmp.filePath(QStringLiteral("Quillbridge/QUILB.INI")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("Port1\r\n1111111111111011111\r\n");
    // Closing writes the buffered bytes to disk before the start screen reads the file.
    ini.close();
    Public_Data_Path = tmp.path() + QLatin1Char('/');

    MainDlg->ShowStartScreen();
    EXPECT_FALSE(Sperren->box(QStringLiteral("_Tastweite"))->isChecked());
    // The five buttons are disabled although their boxes are checked; of the six names only
    // Edit_DR comes from the lock line.
    EXPECT_EQ(disabled(), withHysteresisHeld({"BitBtn_DF", "BitBtn_Messen", "BitBtn_PutPara", "BitBtn_Save",
                                              "BitBtn_Temp", "Edit_DR"}))
        << "the bar's buttons wait for a read";
    familySetUp();
    EXPECT_EQ(disabled(), withHysteresisHeld({"Edit_DR"}));
}

} // namespace
