// The three writers of the kibo group: one routine over the writer columns of the
// group's table, the block built aside so that a refusal leaves MemoParams as it was.
#include "codecs/typenumber/kibo_writer.h"

#include "codecs/typenumber/block.h"
#include "codecs/typenumber/kibo.h"
#include "codecs/typenumber/kibo_map.h"
#include "codecs/typenumber/mapproduce.h"
#include "editors/hooks.h"
#include "editors/state.h"
#include "editors/switchoutputs.h"
#include "editors/widgets.h"
#include "link/state.h"
#include "model/expert/form1.h"
#include "model/expert/page_parameter.h"
#include "model/state.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/panels/filterpanel.h"
#include "ui/memo.h"

#include <QCheckBox>
#include <QScrollBar>
#include <cmath>
#include <vector>

namespace kibo {

namespace {

using typenumber::Bytes;
using typenumber::MapRow;
using typenumber::Put;

bool windowOn(PointWindow w)
{
    switch (w) {
    case PointWindow::None: return true;
    case PointWindow::Output1: return MainDlg && MainDlg->outputs->output(2).Fenster->isChecked();
    case PointWindow::Output2: return editors::formChecked("CheckBox_kiboFlags1_2");
    }
    return true;
}

// A row of the shared producer for one value, so that the byte rule and the refusal
// texts are the other type-number writers'.
MapRow producerRow(const Out &o, Put put, typenumber::Window window, double *number = nullptr)
{
    MapRow r{0, o.width, typenumber::Kind::Unread, window, o.source, nullptr, false, {put, o.source, window}};
    r.number = number;
    return r;
}

// The whole value of `o` (o.width bytes, low byte first) into `whole`.
void produceValue(const Out &o, Bytes whole)
{
    const typenumber::Window window = o.main ? typenumber::Window::Main : typenumber::Window::Form1;
    typenumber::ProduceRules rules;
    rules.textPad = 0;
    double number = 0;
    Out alone = o;
    switch (o.from) {
    case From::Image: return;
    case From::Zero:
        for (auto &b : whole)
            b = 0;
        return;
    case From::Mm:
    case From::MmPlain:
        if (!windowOn(o.window)) {
            if (!o.alone) {
                for (auto &b : whole)
                    b = 0;
                return;
            }
            alone.mm = o.alone;
        }
        number = double(countOf(o.from == From::Mm, *alone.mm));
        break;
    case From::Variable:
        number = o.byte ? *o.byte : o.word ? *o.word : o.dword ? double(*o.dword) : o.mm ? *o.mm : 0;
        break;
    case From::TypeNumber: number = Sensor_Typnummer; break;
    case From::Rate:
        if (o.mm) {
            number = *o.mm / repetitionScale(Sensor_Typnummer);
            break;
        }
        rules.unit = repetitionScale(Sensor_Typnummer);
        typenumber::produce(producerRow(o, Put::PerUnit, window), rules, whole);
        return;
    case From::Typed: typenumber::produce(producerRow(o, Put::Number, window), rules, whole); return;
    case From::Integer: typenumber::produce(producerRow(o, Put::Integer, window), rules, whole); return;
    case From::Flags: typenumber::produce(producerRow(o, Put::FlagByte, window), rules, whole); return;
    case From::Item: typenumber::produce(producerRow(o, Put::Item, window), rules, whole); return;
    case From::Text: typenumber::produce(producerRow(o, Put::Characters, window), rules, whole); return;
    }
    typenumber::produce(producerRow(o, Put::Variable, window, &number), rules, whole);
}

const Out &entryOf(const WriteRow &r, Column c, int type)
{
    // The type-5 sensor (designation fyrf, kind hovf) is written as a fyrf sensor but
    // where its reader took the hovf values: one block, whichever writer makes it.
    if (type == 5 && c != Column::Kibo)
        c = r.hovfForType5 ? Column::Hovf : Column::Fyrf;
    switch (c) {
    case Column::Kibo: return r.kibo;
    case Column::Fyrf: return r.fyrf;
    case Column::Hovf: return r.hovf;
    }
    return r.kibo;
}

int baseOf(Column c) { return c == Column::Kibo ? 0 : 32; }

} // namespace

QStringList writtenBlock(Column column)
{
    const typenumber::BlockLayout &layout = *typenumber::layoutOf(Codec::kibo);
    // The block holds half the on-delay unless bit 6 of flag register 1 is set. The
    // register's box decides: the older filter panel's handler ticks the vrt flag
    // register's boxes, whose editor keeps its byte in Flags_F1 as well.
    if (!editors::formChecked("CheckBox_kiboFlags1_6") && MainDlg)
        Haltezeit_kleiner = quint32(MainDlg->filter->ScrollBar_OnDelay->value() / 2);

    const int type = Sensor_Typnummer;
    const int base = baseOf(column);
    std::vector<std::optional<int>> bytes(size_t(layout.count));
    for (const WriteRow &r : writeRows()) {
        const Out &o = entryOf(r, column, type);
        const int first = r.relative ? base + r.address : r.address;
        if (o.from == From::Image && !r.relative)
            continue; // leaves what the layout may have put there
        std::vector<std::optional<int>> whole(size_t(qMax(o.width, o.part + r.bytes)));
        if (o.zeroFromFile && aus_Datei)
            std::fill(whole.begin(), whole.end(), 0);
        else if (writtenFor(o.types, type))
            produceValue(o, Bytes(whole).first(size_t(o.width)));
        for (int k = 0; k < r.bytes; ++k)
            bytes[size_t(first + k)] = whole[size_t(o.part + k)];
    }
    return typenumber::buildBlock(Sensor_Typ, layout, [&bytes](int a) { return bytes[size_t(a)]; });
}

void write(Column column)
{
    const QStringList block = writtenBlock(column);
    Anzahl_Adressen = typenumber::layoutOf(Codec::kibo)->count;
    Form1->TabSheet_parameter->MemoParams->lines()->setList(block);
}

} // namespace kibo

void EditToMemoParams_kibo() { kibo::write(kibo::Column::Kibo); }
void EditToMemoParams_fyrf() { kibo::write(kibo::Column::Fyrf); }
void EditToMemoParams_hovf() { kibo::write(kibo::Column::Hovf); }
