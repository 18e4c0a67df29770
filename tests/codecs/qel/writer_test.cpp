#include "qelv3_fixture.h"

#include "model/expert/page_divs.h"
#include "model/expert/page_qel_14.h"
#include "model/expert/page_qel_family.h"
#include "model/paramfiles.h"
#include "model/workflow.h"
#include "shell/mainwindow.h"
#include "shell/state.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>

namespace {

using QelV3Writer = QelV3Test;

// A main-window control; made for the test while no page carries it yet.
template <class T>
T *mainControl(const char *name)
{
    if (auto *found = MainDlg->findChild<T *>(QLatin1String(name)))
        return found;
    auto *w = new T(MainDlg);
    w->setObjectName(QLatin1String(name));
    return w;
}

// Address 97 without synchronisation: "011" for qel+ and kzr, "000" for the
// other models; with it, the multiplex address. Until the main window carries
// the box, the block's own byte.
TEST_F(QelV3Writer, MultiplexAddressByModelAndSynchronisation)
{
    const struct {
        const char *fixture;
        const char *unsynchronised;
    } cases[] = {{"qelV3", "011"}, {"qelV3_V5-3", "000"}, {"qelV3_kzr", "011"}};
    if (!MainDlg->findChild<QCheckBox *>(QStringLiteral("CheckBox_SyncMux_active"))) {
        decode(fixture("qelV3_V5-3"));
        EXPECT_EQ(at(*write(), 97), "011"); // the fixture's byte
    }

    auto *sync = mainControl<QCheckBox>("CheckBox_SyncMux_active");
    auto *ma = mainControl<QSpinBox>("SpinEdit_MA");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fixture);
        decode(fixture(QLatin1String(c.fixture)));
        sync->setChecked(false);
        EXPECT_EQ(at(*write(), 97), QLatin1String(c.unsynchronised));
        sync->setChecked(true);
        ma->setValue(4);
        EXPECT_EQ(at(*write(), 97), "004");
    }
}

// A V5 sensor measuring within its blind zone shows the zone up to KT - 1 and
// writes the block's own zone back; with bit 0 of FR6 set, the block's zone is shown.
TEST_F(QelV3Writer, BlindZoneRuleOfTheV5Block)
{
    QStringList block = fixture("qelV3_V5");
    block[255] = "254:000";
    decode(block);
    // KT 873 counts = 149.948 mm
    EXPECT_EQ(Form1->TabSheet_divs->Edit_BZ->text(), "148,948");
    EXPECT_NEAR(Wert_FS, 291 / 5.822 + 148.948, 1e-3);
    const std::optional<QStringList> written = write();
    EXPECT_EQ(at(*written, 33), "211"); // 1747 counts, as read
    EXPECT_EQ(at(*written, 34), "006");
    EXPECT_EQ(at(*written, 39), "035"); // FS beyond the zone shown, unchanged
    EXPECT_EQ(at(*written, 40), "001");

    decode(fixture("qelV3_V5"));
    EXPECT_EQ(Form1->TabSheet_divs->Edit_BZ->text(), "300,069");
}

// The kzr distances are the main window's edits, millimetres relative to the offset.
TEST_F(QelV3Writer, KzrPointsFromTheMainWindowEdits)
{
    auto *xa = mainControl<QLineEdit>("Edit_XA");
    decode(fixture("qelV3_kzr"));
    EXPECT_EQ(xa->text(), "500");
    EXPECT_NEAR(Wert_XA, 500 + 582 / 5.822, 1e-9);
    EXPECT_NEAR(Wert_YA, Wert_XA + 58 / 5.822, 1e-9);
    xa->setText("-1");
    std::optional<QStringList> written = write();
    EXPECT_EQ(at(*written, 49), "255");
    EXPECT_EQ(at(*written, 50), "255");
    // A text that is no number writes the block's bytes; nothing is left out.
    xa->setText("abc");
    written = write();
    ASSERT_EQ(written->size(), 256);
    EXPECT_EQ(at(*written, 49), "244");
    EXPECT_EQ(at(*written, 50), "001");
}

// Outside the production mode a write gives the sensor its own identity bytes
// back; in production mode, and in a save, the identity edits count. A save takes
// the version of the file's edit; a text shorter than its field is filled with blanks.
TEST_F(QelV3Writer, IdentityFromTheSensorOrFromTheEdits)
{
    decode(fixture("qelV3"));
    Form1->Edit_VS->setText("4.1");
    Form1->Edit_VS_file->setText("3.3 ");
    Form1->Edit_FAN1->setText("B77");
    Form1->TabSheet_Prod->Edit_VH->setText("258");

    std::optional<QStringList> written = write();
    const QStringList sensor = fixture("qelV3");
    for (int a = 0; a <= 17; ++a)
        EXPECT_EQ(at(*written, a), at(sensor, a)) << a;

    setModusWort("tisk");
    ASSERT_TRUE(Modus_Wort.isProduktion());
    written = write();
    const char *const production[] = {"052", "046", "049", "032", "066", "055",
                                      "055", "032", "032", "032", "002", "001"};
    for (int a = 0; a < 12; ++a)
        EXPECT_EQ(at(*written, a), QLatin1String(production[a])) << a;
    setModusWort(QString());

    const QScopedValueRollback<bool> saving(Speichern_unter_aktiv, true);
    written = write();
    const char *const saved[] = {"051", "046", "051", "032", "066", "055", "055", "032"};
    for (int a = 0; a < 8; ++a)
        EXPECT_EQ(at(*written, a), QLatin1String(saved[a])) << a;
}

// The controls that the writer takes as they stand: a change shows in its address.
TEST_F(QelV3Writer, ControlsReachTheirAddresses)
{
    decode(fixture("qelV3_V5"));
    Form1->TabSheet_divs->Edit_BD->setText("7");
    Form1->Edit_OM->setText("10001");
    Form1->TabSheet_qel_14->Edit_AI->setText("1");
    Form1->TabSheet_qel_family->Edit_TT->setText("1000");
    Form1->Edit_serial->setText("-1");
    Wert_XA = 100.0;
    const std::optional<QStringList> written = write();
    EXPECT_EQ(at(*written, 24), "007");
    EXPECT_EQ(at(*written, 25), "021"); // 1 + 4 + 16
    EXPECT_EQ(at(*written, 61), "232");
    EXPECT_EQ(at(*written, 62), "003");
    EXPECT_EQ(at(*written, 45), "070");
    EXPECT_EQ(at(*written, 46), "002");
    for (int a = 250; a <= 253; ++a)
        EXPECT_EQ(at(*written, a), "255") << a;
}

} // namespace
