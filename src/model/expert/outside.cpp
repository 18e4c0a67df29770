#include "model/expert/outside.h"
#include "link/commport.h"
#include "link/state.h"
#include "shell/mainwindow.h"
#include "shell/forms.h"
#include "version.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

namespace expert {
namespace {
OutsideHooks defaults()
{
    OutsideHooks h;
    // Stands in for ReadVersionInfo of program start: the build's version constants,
    // empty texts for the keys the build does not set.
    h.ReadVersionInfo = [] {
        return QStringList{QStringLiteral(QB_COMPANY_NAME), QString(), QStringLiteral(QB_FILE_VERSION),
                           QString(), QString(), QString(), QString(), QStringLiteral(QB_PRODUCT_NAME),
                           QString(), QString()};
    };
    h.Fensterfarbe = [] {
        return Fensterfarbe.isValid() ? Fensterfarbe : QApplication::palette().color(QPalette::Button);
    };
    h.SetBaudrate = [](int baud) {
        if (Form_Comm)
            Form_Comm->SetBaudrate(baud);
    };
    h.setPortSpeed = [](int baud) {
        if (Form_Comm)
            Form_Comm->Comm->setBaudRate(baud);
    };
    h.CommWrite = [](const QByteArray &bytes) {
        if (Form_Comm)
            Form_Comm->CommWrite(bytes);
    };
    h.PutPara = [] {
        if (MainDlg)
            MainDlg->PutPara();
    };
    return h;
}

OutsideHooks &hooks()
{
    static OutsideHooks h = defaults();
    return h;
}
} // namespace

OutsideHooks &outside() { return hooks(); }

void resetOutside() { hooks() = defaults(); }

void call(const std::function<void()> &hook)
{
    if (hook)
        hook();
}

std::optional<int> callInt(const std::function<int()> &hook)
{
    if (!hook)
        return std::nullopt;
    return hook();
}

void call(const std::function<void(QObject *)> &hook, QObject *Sender)
{
    if (hook)
        hook(Sender);
}

QWidget *mainControl(const char *name)
{
    return MainDlg ? MainDlg->findChild<QWidget *>(QLatin1String(name)) : nullptr;
}

void setMainText(const char *name, const QString &text)
{
    QWidget *w = mainControl(name);
    if (auto *l = qobject_cast<QLabel *>(w))
        l->setText(text);
    else if (auto *e = qobject_cast<QLineEdit *>(w))
        e->setText(text);
    else if (auto *b = qobject_cast<QAbstractButton *>(w))
        b->setText(text);
}

void selectMainItem(const char *name, int index)
{
    if (auto *c = qobject_cast<QComboBox *>(mainControl(name)))
        c->setCurrentIndex(index);
}

void setMainChecked(const char *name, bool checked)
{
    if (auto *b = qobject_cast<QAbstractButton *>(mainControl(name)))
        b->setChecked(checked);
}

void setMainVisible(const char *name, bool visible)
{
    if (QWidget *w = mainControl(name))
        w->setVisible(visible);
}

} // namespace expert
