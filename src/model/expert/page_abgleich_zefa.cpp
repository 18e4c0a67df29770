/*
 * Builds a form of four calibration values and five buttons and turns a click into a step number
 * for a sensor read. The constructor connects the buttons to requestStep, which leaves the number
 * in the Tag of Button_zefa_Abgleich and then starts MainDlg->GetPara. The typed values are not
 * passed along; they stay in the spin edits.
 */
#include "model/expert/page_abgleich_zefa.h"
#include "model/expert/widgets.h"
#include "link/job.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "ui/controls.h"

#include <QGridLayout>
#include <QPlainTextEdit>

AbgleichZefaPage::AbgleichZefaPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet_Abgleich_zefa"));
    auto *page = new QGridLayout(this);
    auto *memo = expert::named<QPlainTextEdit>("Memo_Abgleich_zefa", this);
    memo->setReadOnly(true);
    memo->setPlainText(tr("1. Sensor anschließen und auslesen.\n"
                          "2. Last und Messgerät an den Analogausgang anschließen.\n"
                          "3. Die Werte für VH, VL, CH oder CL eingeben und mit den Tasten schreiben. "
                          "Der Ausgang bleibt statisch gesetzt.\n"
                          "4. \"Messen\" schaltet den Sensor zurück in den Messbetrieb."));
    page->addWidget(memo, 0, 0, 1, 2);
    int row = 1;
    // Writes the new widgets back through the two pointers, so a call fills the members it names;
    // the order of the calls is the order of the rows.
    auto point = [&](const char *spinName, const char *buttonName, const char *caption, int start,
                     SpinEdit **spin, QPushButton **button) {
        *spin = expert::named<SpinEdit>(spinName, this); // no limits
        (*spin)->setValue(start);
        *button = expert::button(buttonName, QString::fromLatin1(caption), this);
        page->addWidget(*spin, row, 0);
        page->addWidget(*button, row, 1);
        ++row;
    };
    point("SpinEdit_zefa_vh", "Button_zefa_vh", "VH", 36850, &SpinEdit_zefa_vh, &Button_zefa_vh);
    point("SpinEdit_zefa_vl", "Button_zefa_vl", "VL", 0, &SpinEdit_zefa_vl, &Button_zefa_vl);
    point("SpinEdit_zefa_ch", "Button_zefa_ch", "CH", 36850, &SpinEdit_zefa_ch, &Button_zefa_ch);
    point("SpinEdit_zefa_cl", "Button_zefa_cl", "CL", 32768, &SpinEdit_zefa_cl, &Button_zefa_cl);
    Button_zefa_Abgleich = expert::button("Button_zefa_Abgleich", tr("Messen"), this);
    page->addWidget(Button_zefa_Abgleich, row, 0, 1, 2);
    // Four points move row from 1 to 5, where the measure button sits, so the empty row 6 takes
    // the stretch.
    page->setRowStretch(row + 1, 1);

    const std::pair<QPushButton *, int> steps[] = {
        {Button_zefa_vh, 1}, {Button_zefa_vl, 2}, {Button_zefa_ch, 3}, {Button_zefa_cl, 4}, {Button_zefa_Abgleich, 5}};
    // The step is captured by copy, because the array is gone once the constructor returns.
    for (const auto &[button, step] : steps)
        connect(button, &QPushButton::clicked, this, [this, step] { requestStep(step); });
}

void AbgleichZefaPage::requestStep(int step)
{
    // A request left behind by a busy line would be taken by some later read.
    if (!MainDlg || TransferJob::running())
        return;
    // Set before GetPara, since the call itself carries no step.
    ui::setTag(Button_zefa_Abgleich, step);
    MainDlg->GetPara();
}
