#include "editors/sscchannels.h"

#include "editors/switchoutputs.h"
#include "ui/controls.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QVBoxLayout>

namespace {

QGroupBox *offsetGroup(QWidget *modePage, const QString &name, SpinEdit **spin)
{
    auto *group = new QGroupBox(QCoreApplication::translate("TMainDlg", "Offset in %"), modePage);
    group->setObjectName(QStringLiteral("GroupBox_%1").arg(name.mid(9)));
    *spin = new SpinEdit(group);
    (*spin)->setObjectName(name);
    (*spin)->setLimits(2, 20);
    (new QVBoxLayout(group))->addWidget(*spin);
    ui::addToArea(modePage, group);
    return group;
}

} // namespace

SscChannels::SscChannels(SwitchOutputs *outputs, QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("ssc"));
    GroupBox_SSC1_Offset = offsetGroup(outputs->output(2).TabSheet_Modus, QStringLiteral("SpinEdit_SSC1_Offset"),
                                       &SpinEdit_SSC1_Offset);
    GroupBox_SSC2_Offset = offsetGroup(outputs->output(1).TabSheet_Modus, QStringLiteral("SpinEdit_SSC2_Offset"),
                                       &SpinEdit_SSC2_Offset);
    SpinEdit_SSC2_Offset->setToolTip(QCoreApplication::translate("TMainDlg", "Schaltpunktversatz in mm"));
}
