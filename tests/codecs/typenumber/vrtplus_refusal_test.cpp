// Typed values beyond the one-byte and 16-bit fields of the vrt+ writer: refused with
// the field's name on the write and on Save As.
#include "vrtplus_fixture.h"
#include "support/writerefusal.h"

#include "codecs/format.h"
#include "codecs/typenumber/vrtplus_map.h"

#include <QLineEdit>
#include <QSignalBlocker>

namespace {

using VrtPlusRefusal = VrtPlusTest;

TEST_F(VrtPlusRefusal, TypedValuesBeyondTheirFieldsAreRefused)
{
    const struct {
        vrtplus::Window window;
        const char *field;
        const char *typed;
        bool word;
    } cases[] = {
        {vrtplus::Window::Form1, "Edit_vrtplus_SL", "256", false},
        {vrtplus::Window::Form1, "Edit_vrtplus_DR", "65536", true},
        {vrtplus::Window::Form1, "Edit_IO_Link_UploadFlag", "-1", false},
        {vrtplus::Window::Main, "Edit_FZA_1a", "6553,6", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        decode(fixture(QStringLiteral("vrt+")));
        auto *edit = qobject_cast<QLineEdit *>(vrtplus::control(c.window, c.field));
        ASSERT_NE(edit, nullptr);
        edit->setText(QLatin1String(c.typed));
        const QString field = QLatin1String(c.field);
        const QString typed = QLatin1String(c.typed);
        writerefusal::expectWriteAndSaveRefused(dialogs, tmp.path(),
                                                c.word ? codecs::wordRefusalText(field, typed)
                                                       : codecs::byteRefusalText(field, typed));
    }
}

// Every row the writer takes from a number typed in an edit, one or two bytes wide,
// refuses a value far beyond its bytes and names its edit.
TEST_F(VrtPlusRefusal, EveryTypedNumberFieldRefusesWhatItsBytesCannotHold)
{
    using vrtplus::Put;
    int rows = 0;
    for (const char *name : {"vrt+", "vrt+_20"}) {
        SCOPED_TRACE(name);
        decode(fixture(QLatin1String(name)));
        for (auto layout : {vrtplus::headLayout(), vrtplus::layoutFor(Sensor_Typnummer)})
            for (const vrtplus::MapRow &r : layout) {
                const Put p = r.write.put;
                if ((p != Put::Number && p != Put::PerUnit && p != Put::Integer && p != Put::Byte && p != Put::Tenfold)
                    || r.bytes > 2 || !vrtplus::writtenFor(r.write.types, Sensor_Typnummer))
                    continue;
                const char *source = r.write.source ? r.write.source : r.target;
                const vrtplus::Window window = r.write.source ? r.write.window : r.window;
                auto *edit = qobject_cast<QLineEdit *>(vrtplus::control(window, source));
                if (!edit)
                    continue;
                SCOPED_TRACE(source);
                // The writer reads the text alone; the edit's own checks are not at issue.
                const QSignalBlocker quiet(edit);
                const QString kept = edit->text();
                for (const char *typed : {"99999999", "-99999999"}) {
                    edit->setText(QLatin1String(typed));
                    QString refusal;
                    try {
                        familyRoutines(Codec::vrtplus).writer();
                    } catch (const CodecError &e) {
                        refusal = e.message();
                    }
                    // An edit the writer fills from the main window's editors holds no typed value.
                    if (edit->text() != QLatin1String(typed))
                        break;
                    ++rows;
                    EXPECT_TRUE(refusal.contains(QStringLiteral(" im Feld %1 ").arg(QLatin1String(source))))
                        << typed << ": " << refusal.toStdString();
                }
                edit->setText(kept);
            }
    }
    EXPECT_GT(rows, 40);
}

} // namespace
