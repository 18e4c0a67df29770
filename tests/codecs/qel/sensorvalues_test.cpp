// Values the qel writers and the conversion check take from the sensor as it is: the
// classic serial number, the repetition value shown as the count it is, and the
// check of a converted set at the precision the window shows.
#include "qel14_fixture.h"
#include "qelv3_fixture.h"

#include "codecs/qel/conversion.h"
#include "model/expert/page_divs.h"
#include "shell/state.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>

namespace {

using ClassicSerial = Qel14Test;

// A serial number that did not convert, or a file's, never reaches the sensor: outside
// the production mode the write gives it its own bytes back ("-": a byte it did not
// give is not written). The production mode and a save take what the edit shows.
TEST_F(ClassicSerial, WriteGivesTheSensorItsOwnSerialNumber)
{
    QStringList damaged = block();
    damaged[6] = QStringLiteral("005:-");
    decode(damaged);
    EXPECT_EQ(Form1->Edit_FAN1->text(), "-");
    std::optional<QStringList> written = write();
    ASSERT_TRUE(written);
    const char *const own[] = {"065", "-", "050", "051", "052", "053"};
    for (int a = 4; a <= 9; ++a)
        EXPECT_EQ(at(*written, a), QLatin1String(own[a - 4])) << a;

    decode(block());
    decode(block({{4, 90}, {5, 57}}), true); // a file of another sensor
    EXPECT_EQ(Form1->Edit_FAN1->text(), "Z92345");
    written = write();
    ASSERT_TRUE(written);
    EXPECT_EQ(at(*written, 4), "065");
    EXPECT_EQ(at(*written, 5), "049");

    {
        const QScopedValueRollback<bool> saving(Speichern_unter_aktiv, true);
        written = write();
        ASSERT_TRUE(written);
        EXPECT_EQ(at(*written, 4), "090");
    }
    setModusWort(QStringLiteral("tisk"));
    Form1->Edit_FAN1->setText(QStringLiteral("B7"));
    written = write();
    setModusWort(QString());
    ASSERT_TRUE(written);
    const char *const typed[] = {"066", "055", "032", "032", "032", "032"};
    for (int a = 4; a <= 9; ++a)
        EXPECT_EQ(at(*written, a), QLatin1String(typed[a - 4])) << a;
}

void focusInAndOut(QWidget *w)
{
    QFocusEvent in(QEvent::FocusIn);
    QCoreApplication::sendEvent(w, &in);
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(w, &out);
}

// The repetition value is a count: its edit, which takes only whole numbers, shows it
// as one, so entering and leaving it untouched reports nothing.
TEST_F(ClassicSerial, RepetitionValueIsShownAsTheCountItIs)
{
    decode(block());
    QLineEdit *rr = Form1->TabSheet_divs->Edit_RR;
    EXPECT_EQ(rr->text(), "50");
    focusInAndOut(rr);
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_EQ(at(*write(), 56), "050");
}

using QelV3RepetitionValue = QelV3Test;

TEST_F(QelV3RepetitionValue, IsShownAsTheCountItIs)
{
    Nachkommastellen = 2;
    const QStringList block = fixture("qelV3");
    decode(block);
    QLineEdit *rr = Form1->TabSheet_divs->Edit_RR;
    EXPECT_EQ(rr->text(), QString::number(block.value(38).mid(4).toInt() + 256 * block.value(39).mid(4).toInt()));
    focusInAndOut(rr);
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_EQ(write()->mid(38, 2), block.mid(38, 2));
}

class ConversionPrecision : public Qel14Test {};

// With decimals shown, the editors' recomputing leaves noise below them: an unchanged
// set passes, and a difference that shows still stops it.
TEST_F(ConversionPrecision, CheckComparesAtThePrecisionShown)
{
    Nachkommastellen = 2;
    decode(block());
    Merke_Einstellungen();
    Sensor_Typ = QStringLiteral("V3");
    Setze_Einstellungen();
    for (quint8 configuration : {1, 2, 8, 64, 32}) {
        SCOPED_TRACE(configuration);
        Ausgangskonfiguration = configuration;
        const double kept = Wert_YA;
        Wert_YA = Konv_Abbild.YA + 1e-9;
        EXPECT_TRUE(Pruefe_Konvertierung());
        Wert_YA = Konv_Abbild.YA + 0.01;
        EXPECT_FALSE(Pruefe_Konvertierung());
        Wert_YA = kept;
    }
}

} // namespace
