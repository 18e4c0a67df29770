#include "model/family.h"

#include "link/state.h"
#include "model/expert/form1.h"
#include "model/open_dlg.h"
#include "shell/forms.h"
#include "ui/memo.h"

#include <QListWidget>
#include <QLineEdit>

namespace {
struct TagRow {
    const char *tag;
    const char *group;
    const char *typ;     // null: unchanged
    const char *version; // null: unchanged
    int pic;             // -1: unchanged
};

// Whole lines are compared, so "vrt" and "vrt+" cannot be confused and the row order is free while
// tags stay unique. The blank in "1.4 " is part of the stored text.
const TagRow kTags[] = {
    {"pic", "vrt", nullptr, nullptr, 1},
    {"vrt", "vrt", nullptr, nullptr, 0},
    {"qel", "qel", "1.4 ", "1.4 ", -1},
    {"qelV3", "qel", "V3", "3.0 ", -1},
    {"qelV3a", "qel", "V3", "3.0 ", -1},
    {"fyr", "qel", "fyr", nullptr, -1},
    {"zefa", "qel", "zefa", nullptr, -1},
    {"hub+", "qel", "hub+", nullptr, -1},
    {"kibo", "qel", "kibo", nullptr, -1},
    {"welo", "qel", "welo", nullptr, -1},
    {"fyrf", "qel", "fyrf", nullptr, -1},
    {"hovf", "qel", "hovf", nullptr, -1},
    {"pef", "qel", "pef", nullptr, -1},
    {"nyl+", "qel", "nyl+", nullptr, -1},
    {"gavm", "qel", "gavm", nullptr, -1},
    {"gavx", "qel", "gavx", nullptr, -1},
    {"vrt+", "qel", "vrt+", nullptr, -1},
    {"qelta", "qel", "q_ta", nullptr, -1},
    {"zyq", "qel", "vrt+", nullptr, -1},
    // The tags the writers of these kinds put on line 0: without them a saved or
    // default file of the kind would not be recognised when opened again.
    {"ssi", "vrt", nullptr, nullptr, 0},
    {"q_ta", "qel", "q_ta", nullptr, -1},
    {"vqe", "qel", "vqe", nullptr, -1},
    // An older one-value-per-line layout that no reader decodes.
    {"line 0", "qel", "1.4 ", "1.4 ", -1},
};

struct TypeRange {
    int first;
    int last;
    const char *code;
};

// Both ends belong to a range and no two ranges overlap: 16850 gives "011", while 18000 lies in a
// gap and gives nothing.
const TypeRange kVrtTypes[] = {
    {14000, 14999, "005"}, {16430, 16799, "009"}, {16800, 16899, "011"}, {16900, 16999, "012"},
    {17000, 17999, "000"}, {19000, 19001, "001"}, {19002, 19003, "002"}, {23000, 23999, "003"},
    {64000, 64999, "000"}, {67000, 67001, "001"}, {67002, 67003, "002"}, {73000, 73003, "004"},
    {82430, 82799, "009"},
};
} // namespace

FamilyTag recogniseFamilyTag(const QString &line0)
{
    FamilyTag r;
    for (const TagRow &row : kTags) {
        if (line0 != QLatin1String(row.tag))
            continue;
        r.group = QLatin1String(row.group);
        // A null must not reach the optional: it would become an empty text there, and
        // applyFamilyTag would clear Sensor_Typ.
        if (row.typ)
            r.sensorTyp = QLatin1String(row.typ);
        if (row.version)
            r.versionText = QLatin1String(row.version);
        if (row.pic >= 0)
            r.pic = row.pic == 1;
        break;
    }
    return r;
}

QString applyFamilyTag(const QString &line0)
{
    const FamilyTag r = recogniseFamilyTag(line0);
    if (r.sensorTyp)
        Sensor_Typ = *r.sensorTyp;
    if (r.versionText)
        Version_Text = *r.versionText;
    // Tests whether a value is present, not the value itself: "vrt" carries false and must still
    // clear Flag_pic.
    if (r.pic)
        Flag_pic = *r.pic;
    return r.group;
}

int fileNumberOf(const QString &fileName)
{
    const QString head = fileName.left(5);
    // Without this test an empty name would pass the loop and count as file number 0.
    if (head.isEmpty())
        return -1;
    int n = 0;
    for (const QChar c : head) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        n = n * 10 + (c.unicode() - '0');
    }
    return n;
}

QString vrtTypeOfFileNumber(int fileNumber)
{
    for (const TypeRange &r : kVrtTypes)
        if (fileNumber >= r.first && fileNumber <= r.last)
            return QLatin1String(r.code);
    return {};
}

QString GetFamandVSfromLine1()
{
    return applyFamilyTag(Open_Dlg->MemoDatei->lines()->at(0));
}

int GetFileNumber()
{
    return fileNumberOf(Open_Dlg->Edit_Filename->text());
}

int GetFileNrfromDI(quint16 DI)
{
    Open_Dlg->Sort();
    Open_Dlg->LeseVerzeichnis();
    int result = -1;
    const int n = Open_Dlg->ListBox_DI->count();
    for (int i = 0; i < n; ++i) {
        bool ok = false;
        const uint id = Open_Dlg->ListBox_DI->item(i)->text().toUInt(&ok);
        // Row i of both list boxes describes the same entry, so a row without a file name is
        // skipped. There is no break after a match, so that the last one wins.
        if (!ok || id != DI || i >= Open_Dlg->ListBox_Filenamen->count())
            continue;
        result = Open_Dlg->ListBox_Filenamen->item(i)->text().toInt();
    }
    return result;
}

QString GetVrtTypeFromDI()
{
    bool ok = false;
    const qlonglong di = Form1->Edit_DI->text().trimmed().toLongLong(&ok);
    if (!ok)
        return {};
    // Only the low 16 bits are looked up: 70000 is searched as 4464.
    return vrtTypeOfFileNumber(GetFileNrfromDI(quint16(di & 0xFFFF)));
}
