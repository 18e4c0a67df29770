/*
 * Carries a 1280-byte sensor block through reading and writing without offering editors for it.
 * Reading puts the block's lines into the image under the vrt+ keep set and shows the vrt+ head
 * rows; writing builds the lines back from that image. The read must therefore have run before a
 * write, because the image is the one source of the bytes sent.
 */
#include "codecs/typenumber/qrvplus.h"

#include "codecs/format.h"
#include "codecs/typenumber/mapfill.h"
#include "codecs/typenumber/vrtplus.h"
#include "codecs/typenumber/vrtplus_map.h"
#include "codecs/typenumber/windowsetup.h"
#include "editors/beampanel.h"
#include "editors/widgets.h"
#include "model/expert/form1.h"
#include "model/expert/page_parameter.h"
#include "model/state.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "ui/memo.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace qrvplus {

namespace {

const typenumber::BlockLayout &layout()
{
    // The entry is copied on the first call, and later calls return a reference to the same
    // object.
    static const typenumber::BlockLayout l = *typenumber::layoutOf(Codec::qrvplus);
    return l;
}


} // namespace

const typenumber::BlockLayout &blockLayout() { return layout(); }

FamilyRoutines routines()
{
    FamilyRoutines r;
    r.reader = MemoToVars_qrvplus;
    r.filler = VarsToEdits_qrvplus;
    r.setup = DoSettings4qrvplus;
    r.writer = EditToMemoParams_qrvplus;
    r.identity = Get_NR_VS_DI_VH_qrvplus;
    return typenumber::underFillFlag(r);
}

} // namespace qrvplus

void Get_NR_VS_DI_VH_qrvplus() { vrtplus::identityStep(qrvplus::layout()); }

void MemoToVars_qrvplus()
{
    // The same protected bytes as vrt+: identity, calibration, transmit frequency and
    // (unless defaults are written) the temperature compensation.
    typenumber::readBlock(codecs::blockLines(), qrvplus::layout(), vrtplus::keepSet());
    // The head rows hold plain numbers and the version, so default rules without a filter list are
    // enough. The reader does not apply the vrt+ rows from address 20 on to this block.
    typenumber::fillRows(vrtplus::headLayout(), {});
}

void VarsToEdits_qrvplus() {}

void DoSettings4qrvplus()
{
    typenumber::keepingLocks([] {
        TMainDlg *m = MainDlg;
        typenumber::buttonsAndLocks();
        m->BitBtn_Print->setEnabled(true);
        Default_wird_geladen = false;
        BeamPanel *b = m->beam;
        for (QWidget *w : std::initializer_list<QWidget *>{b->Label_bz, b->Label_bz_Wert, b->Label_FS, b->Edit_FS,
                                                            b->Bevel_FS, b->Shape_FS, b->Label11, b->Edit_DR})
            w->setVisible(true);
        // The page is found by object name, and a window without it is passed over.
        if (auto *pages = m->findChild<QTabWidget *>(QStringLiteral("PageControl_qrvplus")))
            pages->setVisible(true);
    });
}

void EditToMemoParams_qrvplus()
{
    // No control edits this block: every byte goes back as the image holds it.
    const QStringList block = typenumber::buildBlock(Sensor_Typ, qrvplus::layout(), nullptr);
    Anzahl_Adressen = qrvplus::layout().count;
    Form1->TabSheet_parameter->MemoParams->lines()->setList(block);
}
