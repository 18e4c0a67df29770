/*
 * Builds a dialog with one radio button per row of the controller table and two buttons that end
 * it as accepted or rejected. The captions are taken in table order, so the selected index is also
 * the row number that the bootloader window looks up.
 */
#include "service/controllerdlg.h"
#include "service/controllers.h"
#include "ui/controls.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TControllerDlg::TControllerDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ControllerDlg"));
    setWindowTitle(tr("µController"));

    QStringList captions;
    for (const ControllerEntry &entry : controllerTable())
        captions << QString::fromLatin1(entry.caption);
    RadioGroup_Controller = new RadioGroup(tr("Wählen Sie den µController"), captions, this);
    RadioGroup_Controller->setObjectName(QStringLiteral("RadioGroup_Controller"));
    // Preselects the first row, so that OK without a click still stands for a row of the table.
    RadioGroup_Controller->setItemIndex(0);

    OKBtn = new QPushButton(tr("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(tr("Abbrechen"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(RadioGroup_Controller);
    layout->addLayout(buttons);
}
