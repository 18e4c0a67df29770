#include "model/expert/page_nyl113.h"
#include "model/expert/uploadflag.h"
#include "model/expert/widgets.h"
#include "ui/controls.h"

#include <QCheckBox>

Nyl113Page::Nyl113Page(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet_nyl113"));
    pages = expert::named<QTabWidget>("pages", this);
    (new QVBoxLayout(this))->addWidget(pages);
    messungPage = expert::innerPage(pages, "messungPage", tr("Messung"));
    ioLinkPage = expert::innerPage(pages, "ioLinkPage", tr("IO-Link"));

    QGroupBox *flags = expert::groupBox("GroupBox_Messung_flags", tr("Messung_flags"), messungPage);
    SpinEdit_Messung_flags = expert::named<SpinEdit>("SpinEdit_Messung_flags", flags);
    SpinEdit_Messung_flags->setLimits(0, 255);
    CheckBox_Sender = expert::named<QCheckBox>("CheckBox_Sender", flags);
    CheckBox_Sender->setText(tr("Sender an"));
    auto *f = new QVBoxLayout(flags);
    f->addWidget(SpinEdit_Messung_flags);
    f->addWidget(CheckBox_Sender);
    messungPage->layout()->addWidget(flags);
    QGroupBox *asc = expert::groupBox("GroupBox_ASC_flags", tr("ASC_flags"), messungPage);
    SpinEdit_ASC_flags = expert::named<SpinEdit>("SpinEdit_ASC_flags", asc);
    SpinEdit_ASC_flags->setLimits(0, 255);
    (new QVBoxLayout(asc))->addWidget(SpinEdit_ASC_flags);
    messungPage->layout()->addWidget(asc);
    QGroupBox *leds = expert::groupBox("GroupBox_LEDs_aus_nyl113", tr("LEDs aus"), messungPage);
    SpinEdit_LEDs_aus_nyl113 = expert::named<SpinEdit>("SpinEdit_LEDs_aus_nyl113", leds);
    SpinEdit_LEDs_aus_nyl113->setLimits(0, 255);
    (new QVBoxLayout(leds))->addWidget(SpinEdit_LEDs_aus_nyl113);
    messungPage->layout()->addWidget(leds);
    QGroupBox *housing = expert::groupBox("GroupBox_Messung_gehaeuse", tr("Gehäuse"), messungPage);
    SpinEdit_Messung_gehaeuse = expert::named<SpinEdit>("SpinEdit_Messung_gehaeuse", housing);
    SpinEdit_Messung_gehaeuse->setLimits(0, 255);
    (new QVBoxLayout(housing))->addWidget(SpinEdit_Messung_gehaeuse);
    messungPage->layout()->addWidget(housing);
    static_cast<QVBoxLayout *>(messungPage->layout())->addStretch();

    Button_Reset_Uploadflag = expert::button("Button_Reset_Uploadflag", tr("Upload-Flag zurücksetzen"), ioLinkPage);
    ui::addToArea(ioLinkPage, Button_Reset_Uploadflag);
    connect(Button_Reset_Uploadflag, &QPushButton::clicked, this, [] { expert::resetUploadFlag(); });
}
