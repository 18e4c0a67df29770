/*
 * Drives the file chooser Open_Dlg, mostly while it is shown modally, against a temporary copy of
 * the parameter fixtures. The sensor list QUILB.LST feeds the list view and the device ID lookup;
 * a list entry, a file or a typed name then leads to a parameter file whose lines land in
 * MemoDatei. Opening a file accepts the dialog and leaves its name in Edit_Filename, while
 * cancelling rejects it. Open_Dlg is a shared global, so the tests read the outcome from its
 * controls after the modal call has returned.
 */
#include "paramdir.h"

#include "model/family.h"
#include "model/open_dlg.h"
#include "ui/controls.h"
#include "ui/memo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The texts in display order, so that one comparison checks both the content and the sorting.
QStringList items(const QListWidget *l)
{
    QStringList out;
    for (int i = 0; i < l->count(); ++i)
        out << l->item(i)->text();
    return out;
}

// Gives -1 if no entry has exactly this text; the article, the four blanks and the name all have
// to match.
int rowOf(const QListWidget *l, const QString &text)
{
    return int(items(l).indexOf(text));
}

class Chooser : public ParamDirTest {
protected:
    // Runs fn with the chooser shown modally and returns the dialog's result;
    // `messages` message boxes inside are answered with OK.
    int run(const std::function<void()> &fn, int messages = 0)
    {
        // The answers are queued before execModal, which returns only once the dialog has closed;
        // fn is what closes it.
        dialogs.answerModal([fn](QDialog *dlg) {
            // The visibility checks and the mouse events in fn need a window that is really on
            // screen.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dlg));
            fn();
            return dlg->result();
        });
        // Queued up front as well, because a message box raised inside fn blocks fn until it is
        // answered.
        for (int i = 0; i < messages; ++i)
            dialogs.answer(ui::Answer::Ok);
        return ui::execModal(Open_Dlg);
    }
};

// The last entry with a device ID wins, in the order the chooser sorts by.
TEST_F(Chooser, DeviceIdLookupFollowsTheSortOrder)
{
    // Device ID 2 is in the list twice, as 12002 "zzz alter vrt" and 14001 "vrt 130 IU". By name
    // the "zzz" entry comes last, so 12002 is the answer.
    EXPECT_EQ(GetFileNrfromDI(2), 12002); // "zzz alter vrt" is sorted below "vrt 130 IU"
    Open_Dlg->RadioGroupSort->setItemIndex(1);
    EXPECT_EQ(GetFileNrfromDI(2), 14001); // 14001 comes after 12002
    EXPECT_EQ(GetFileNrfromDI(1), 12001);
    EXPECT_EQ(GetFileNrfromDI(99), -1);
    EXPECT_EQ(GetFileNrfromDI(8), -1);  // article "0": never offered
    EXPECT_EQ(GetFileNrfromDI(12), -1); // article that is not a number: refused
    EXPECT_EQ(GetFileNrfromDI(10), -1); // 85000: outside the offered ranges
    // The highest article still offered; one more, 85000, is refused above.
    EXPECT_EQ(GetFileNrfromDI(11), 84999);
}

TEST_F(Chooser, ListViewOffersOnlyUsableEntriesAndOpensByDoubleClick)
{
    // Capturing by reference works because run() returns only after the dialog has closed.
    const int r = run([&] {
        Open_Dlg->RadioGroup1->setItemIndex(0);
        EXPECT_TRUE(Open_Dlg->Panel_Sensorname->isVisible());
        EXPECT_FALSE(Open_Dlg->Panel_QE1->isVisible());
        EXPECT_TRUE(Open_Dlg->RadioGroupSort->isVisible());
        // Sorted by name without regard to case, which puts "Grenze oben" between "gavx DD" and
        // "hub+ 1000 D". The "0", non-numeric and out-of-range articles are absent.
        EXPECT_EQ(items(Open_Dlg->ListBox_Sensoren),
                  (QStringList{"13001    fyr 300 DDDD", "16801    gak 20", "16901    gav 20", "73001    gavx DD", "84999    Grenze oben", "81002    hub+ 1000 D", "34001    kibo 600 D2", "14002    nyl 30 IU", "75001    nyl113 Gabel IU", "41001    pef 60",
                               "64001    pic 600 DD", "12001    qel V3 350 D", "69001    qelta 500 D",
                               "16430    qrv 20 F", "71001    qrv++ 1000", "23001    ssi 200 A", "14001    vrt 130 IU",
                               "17001    vrt 300 DD", "77001    ypz 35 DD", "73002    yq4 25 D",
                               "19000    yqs 15 DD", "19002    yqs 24 DD", "81001    zefa 1000 DD", "12002    zzz alter vrt"}));
        // The ID list runs parallel to the sensor list, so its first row belongs to 13001, with
        // the ID padded to three digits.
        EXPECT_EQ(items(Open_Dlg->ListBox_DI).first(), QLatin1String("023"));
        // A real double click on the qelta entry; its file lies on disk as 69001.qel.
        QListWidget *l = Open_Dlg->ListBox_Sensoren;
        QListWidgetItem *it = l->item(rowOf(l, QStringLiteral("69001    qelta 500 D")));
        // An entry scrolled out of view has its rectangle outside the viewport, and the click
        // would miss it.
        l->scrollToItem(it);
        const QPoint at = l->visualItemRect(it).center();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, at);
    });
    EXPECT_EQ(r, QDialog::Accepted);
    // The name is built from the article number plus ".QEL", so it differs in case from the file
    // on disk.
    EXPECT_EQ(Open_Dlg->Edit_Filename->text(), QLatin1String("69001.QEL"));
    EXPECT_EQ(Open_Dlg->LabelSensorname->text(), QLatin1String("qelta 500 D"));
    EXPECT_EQ(Open_Dlg->MemoDatei->lines()->count(), 501);
    // The file's first line is "q_ta", a tag of the "qel" group.
    EXPECT_EQ(GetFamandVSfromLine1(), QLatin1String("qel"));
    EXPECT_EQ(GetFileNumber(), 69001);
}

TEST_F(Chooser, MissingDefaultFileKeepsTheDialogOpen)
{
    const int r = run([&] {
        Open_Dlg->RadioGroup1->setItemIndex(0);
        QListWidget *l = Open_Dlg->ListBox_Sensoren;
        // This article is in the sensor list, but the folder has no file for it.
        l->setCurrentRow(rowOf(l, QStringLiteral("84999    Grenze oben")));
        Open_Dlg->ListBox_SensorenDblClick();
        EXPECT_TRUE(Open_Dlg->isVisible());
        EXPECT_TRUE(Open_Dlg->StaticText_notfound->isVisible());
        // The memo must be empty, or the lines of a file loaded earlier would pass for those of
        // the missing one.
        EXPECT_EQ(Open_Dlg->MemoDatei->lines()->count(), 0);
        // A single click on an entry whose file exists hides the mark again.
        l->setCurrentRow(rowOf(l, QStringLiteral("23001    ssi 200 A")));
        Open_Dlg->ListBox_SensorenClick();
        EXPECT_FALSE(Open_Dlg->StaticText_notfound->isVisible());
        EXPECT_EQ(Open_Dlg->MemoDatei->lines()->at(0), QLatin1String("ssi"));
        Open_Dlg->BitBtn1->click();
    }, 1);
    EXPECT_EQ(r, QDialog::Rejected);
    EXPECT_EQ(dialogs.messages(), QStringList{"Parameterdatei 84999.QEL nicht gefunden"});
    // Cancelling puts the placeholder back, from which fileNumberOf reads no number (-1).
    EXPECT_EQ(Open_Dlg->Edit_Filename->text(), QLatin1String("----"));
    EXPECT_EQ(Open_Dlg->LabelSensorname->text(), QLatin1String("----"));
}

TEST_F(Chooser, FolderChangeAndFileTypes)
{
    QDir().mkpath(tmp.path() + QStringLiteral("/Anwender"));
    const QString user = tmp.path() + QStringLiteral("/Anwender");
    // The two user files differ in the case of their extension and both must be listed; the .txt
    // file must not be.
    QFile::copy(path(QStringLiteral("23001.QEL")), user + QStringLiteral("/Mein Sensor.qe1"));
    QFile::copy(path(QStringLiteral("14001.QEL")), user + QStringLiteral("/anderer.QE1"));
    QFile::copy(path(QStringLiteral("14001.QEL")), user + QStringLiteral("/kein.txt"));

    const int r = run([&] {
        EXPECT_TRUE(Open_Dlg->Panel_QE1->isVisible()); // the file-name view comes first
        Open_Dlg->DirectoryListBox->setDirectory(user);
        EXPECT_EQ(Open_Dlg->Label_Ordner1->text(), QDir::toNativeSeparators(user));
        // Choosing a folder also moves the current folder of the process, which the fixture
        // restores in TearDown.
        EXPECT_EQ(QDir::currentPath(), user);
        EXPECT_EQ(items(Open_Dlg->FileListBox), (QStringList{"anderer.QE1", "Mein Sensor.qe1"}));
        // The folder list leads up to the root and down to the subfolders.
        FolderList *dirs = Open_Dlg->DirectoryListBox;
        Open_Dlg->DirectoryListBox->setDirectory(tmp.path());
        // The temporary folder itself holds only subfolders, no parameter files.
        EXPECT_EQ(items(Open_Dlg->FileListBox), QStringList{});
        EXPECT_EQ(dirs->pathOf(0), QLatin1String("/"));
        // The rows run from the root down to the open folder, followed by its subfolders in
        // alphabetical order. With two subfolders, the first of them is at count - 2.
        const int anwender = dirs->count() - 2; // subfolders "Anwender", "Parameter"
        EXPECT_EQ(dirs->pathOf(anwender), user);
        emit dirs->itemActivated(dirs->item(anwender));
        EXPECT_EQ(Open_Dlg->DirectoryListBox->directory(), user);

        Open_Dlg->RadioGroup_filetype->setItemIndex(1);
        EXPECT_EQ(Open_Dlg->fileMask(), QLatin1String("*.qel"));
        // Changing the file type refilters the open folder, and this one has only .qe1 files.
        EXPECT_TRUE(items(Open_Dlg->FileListBox).isEmpty());
        Open_Dlg->DirectoryListBox->setDirectory(folder());
        EXPECT_EQ(items(Open_Dlg->FileListBox),
                  (QStringList{"12001.QEL", "13001.QEL", "14001.QEL", "14501.QEL", "15001.QEL", "23001.QEL",
                               "34001.QEL", "41001.QEL", "51001.QEL", "52001.QEL", "61001.QEL", "62001.QEL",
                               "69001.qel", "71001.QEL", "73001.QEL"}));
        // Switching back keeps the folder and changes only the mask.
        Open_Dlg->RadioGroup_filetype->setItemIndex(0);
        EXPECT_EQ(Open_Dlg->DirectoryListBox->directory(), folder());
        EXPECT_EQ(items(Open_Dlg->FileListBox), QStringList{"unbekannt.QE1"});

        Open_Dlg->DirectoryListBox->setDirectory(user);
        QListWidget *files = Open_Dlg->FileListBox;
        // Row 1 is "Mein Sensor.qe1", as the list is sorted without regard to case.
        files->setCurrentRow(1);
        Open_Dlg->FileListBoxDblClick();
    });
    EXPECT_EQ(r, QDialog::Accepted);
    EXPECT_EQ(Open_Dlg->Edit_Filename->text(), QLatin1String("Mein Sensor.qe1"));
    // User_Parafile keeps the full path, while the name field shows the file name alone.
    EXPECT_EQ(Open_Dlg->User_Parafile, user + QStringLiteral("/Mein Sensor.qe1"));
    // "ssi" proves that row 1 was loaded: that file is a copy of 23001.QEL, the one in row 0 a
    // copy of 14001.QEL.
    EXPECT_EQ(Open_Dlg->MemoDatei->lines()->at(0), QLatin1String("ssi"));
}

// Enter in the name field switches to the file-name view and tries the name as
// typed, then with ".QEL", in the folder of the list.
TEST_F(Chooser, TypedNameTriedWithAndWithoutExtension)
{
    const int r = run([&] {
        // Starts in the list view, so that the switch caused by focusing the name field can be
        // seen.
        Open_Dlg->RadioGroup1->setItemIndex(0);
        Open_Dlg->DirectoryListBox->setDirectory(folder());
        Open_Dlg->activateWindow();
        // Keyboard focus reaches the field only while its window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(Open_Dlg));
        Open_Dlg->Edit_Filename->setFocus();
        EXPECT_EQ(Open_Dlg->RadioGroup1->itemIndex(), 1);
        // Neither 99999 nor 99999.QEL exists. That gives a single message, naming the second try,
        // and the dialog stays open for another name.
        Open_Dlg->Edit_Filename->setText(QStringLiteral("99999"));
        QTest::keyClick(Open_Dlg->Edit_Filename, Qt::Key_Return);
        EXPECT_TRUE(Open_Dlg->isVisible());
        Open_Dlg->Edit_Filename->setText(QStringLiteral("34001"));
        QTest::keyClick(Open_Dlg->Edit_Filename, Qt::Key_Return);
    }, 1);
    EXPECT_EQ(r, QDialog::Accepted);
    EXPECT_EQ(dialogs.messages(), QStringList{"Parameterdatei 99999.QEL nicht gefunden"});
    // The field ends up with the name that was found, extension included.
    EXPECT_EQ(Open_Dlg->Edit_Filename->text(), QLatin1String("34001.QEL"));
    EXPECT_EQ(Open_Dlg->MemoDatei->lines()->at(0), QLatin1String("kibo"));
}

TEST_F(Chooser, MissingSensorListWarnsAndKeepsTheLists)
{
    // Fills the lists while QUILB.LST is still there, as the state to compare with later.
    Open_Dlg->Sort();
    Open_Dlg->LeseVerzeichnis();
    const QStringList before = items(Open_Dlg->ListBox_Sensoren);
    // With empty lists the comparison at the end would prove nothing.
    ASSERT_FALSE(before.isEmpty());
    QFile::remove(path(QStringLiteral("QUILB.LST")));
    // The lookup below tries to read the file again, and its warning needs an answer.
    dialogs.answer(ui::Answer::Ok);
    EXPECT_EQ(GetFileNrfromDI(1), 12001); // the list in memory still answers
    EXPECT_EQ(dialogs.messages(), QStringList{Parameter_Path + QStringLiteral("QUILB.LST existiert nicht.")});
    EXPECT_EQ(items(Open_Dlg->ListBox_Sensoren), before);
    EXPECT_FALSE(Open_Dlg->GetQuilb_lst());
}

TEST_F(Chooser, SensorListFoundInAnyLetterCase)
{
    QFile::rename(path(QStringLiteral("QUILB.LST")), path(QStringLiteral("quilb.lst")));
    EXPECT_TRUE(Open_Dlg->GetQuilb_lst());
    // Row 0 is the first line of the file, whose first field is the list's version, here 7.
    EXPECT_EQ(Open_Dlg->QuilbList->item(0)->text(), QLatin1String("7\t0\t0"));
}

} // namespace
