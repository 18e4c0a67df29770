// The menu command that evaluates the password dialog's entry, and the
// temperature button's reset of the mode word.
#include "shell/forms.h"
#include "model/expert/page_prod.h"
#include "shell/appsettings.h"
#include "editors/beamanimation.h"
#include "shell/mainwindow.h"
#include "shell/state.h"
#include "ui/dialogs.h"

#include <QLineEdit>

using appsettings::AccessWord;

void TMainDlg::SperrClick()
{
    ui::execModal(PasswordDlg);

    const bool production = Modus_Wort.isProduktion();
    ProdPage *prod = Form1->TabSheet_Prod;
    for (QLineEdit *e : {prod->Edit_VL, prod->Edit_VH, prod->Edit_CL, prod->Edit_CH})
        e->setEnabled(production);

    if (Modus_Wort.is(AccessWord::Bootloader)) {
        // No painting competes with the bootloader's serial exchange.
        beamAnimation->stop();
        ui::execModal(FormBootloader);
        beamAnimation->start();
        Form_Comm->SetBaudrate(38400);
        Form_Comm->CommOpen();
        setModusWort(QString());
    } else if (Modus_Wort.is(AccessWord::Expertenform) || production) {
        // Hidden first, so that showing brings it to the front.
        if (Form1->isVisible())
            Form1->hide();
        Form1->show();
    } else if (Modus_Wort.is(AccessWord::Sperren)) {
        Sperren->show();
    } else if (!Modus_Wort.isEmpty()) {
        setModusWort(QString());
        ui::showMessage(tr("falsches Passwort"));
    }
}

void TMainDlg::BitBtn_TempClick()
{
    if (!Modus_Wort.isEmpty())
        ui::showMessage(tr("Das Passwort wird zurückgesetzt."));
    setModusWort(QString());
    ui::execModal(TempDlg);
}
