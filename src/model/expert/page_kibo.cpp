#include "model/expert/page_kibo.h"
#include "editors/state.h"
#include "model/expert/common.h"
#include "model/expert/page_abgleich_kibo.h"
#include "model/expert/widgets.h"
#include "model/state.h"

#include <QGridLayout>
#include <QLineEdit>

namespace {
// The whole number of an edit into a variable; a text that is none changes nothing.
template <class T>
void take(const QLineEdit *edit, T &variable)
{
    qint64 n = 0;
    if (expert::parseInt(edit->text(), &n))
        variable = T(n);
}
} // namespace

KiboPage::KiboPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet_kibo"));
    PageControl_kibo = expert::named<QTabWidget>("PageControl_kibo", this);
    (new QVBoxLayout(this))->addWidget(PageControl_kibo);
    kiboPage = expert::innerPage(PageControl_kibo, "kiboPage", tr("kibo/hov/hovf/fyrf"));
    tempKompPage = expert::innerPage(PageControl_kibo, "tempKompPage", tr("TempKomp"));
    ioLinkPage = expert::innerPage(PageControl_kibo, "ioLinkPage", tr("IO-Link / Poti"));
    TabSheet_Abgleich_kibo = new AbgleichKiboPage(PageControl_kibo);
    PageControl_kibo->addTab(TabSheet_Abgleich_kibo, tr("Abgleich "));

    Button_kibo_geschuetzter_Bereich =
        expert::button("Button_kibo_geschuetzter_Bereich", tr("geschützten Bereich auslesen"), kiboPage);
    kiboPage->layout()->addWidget(Button_kibo_geschuetzter_Bereich);

    auto *values = new QWidget(kiboPage);
    auto *grid = new QGridLayout(values);
    grid->setContentsMargins(0, 0, 0, 0);
    int column = 0;
    auto value = [&](const char *group, const QString &title, const char *name) {
        QGroupBox *g = expert::groupBox(group, title, values);
        QLineEdit *e = expert::named<QLineEdit>(name, g);
        (new QVBoxLayout(g))->addWidget(e);
        grid->addWidget(g, 0, column++);
        return e;
    };
    Edit_kibo_GT = value("GroupBox_kibo_GT", tr("gr. Teachw. (GT)"), "Edit_kibo_GT");
    Edit_kibo_KT = value("GroupBox_kibo_KT", tr("kl. Teachw. (KT)"), "Edit_kibo_KT");
    Edit_kibo_HY = value("GroupBox_kibo_HY", tr("Hy Teach (HY)"), "Edit_kibo_HY");
    Edit_kibo_TM = value("GroupBox_kibo_TM", tr("Temp.offset (TM)"), "Edit_kibo_TM");
    Edit_kibo_LT = value("GroupBox_kibo_LT", tr("Laufzeitoff (LT)"), "Edit_kibo_LT");
    kiboPage->layout()->addWidget(values);
    static_cast<QVBoxLayout *>(kiboPage->layout())->addStretch();

    QGroupBox *tkf45 = expert::groupBox("GroupBox_TKF45", tr("TKF45"), tempKompPage);
    Edit_TKF45 = expert::named<QLineEdit>("Edit_TKF45", tkf45);
    (new QVBoxLayout(tkf45))->addWidget(Edit_TKF45);
    tempKompPage->layout()->addWidget(tkf45);
    static_cast<QVBoxLayout *>(tempKompPage->layout())->addStretch();

    QGroupBox *poti = expert::groupBox("GroupBox_Poti", tr("Poti"), ioLinkPage);
    Edit_kibo_poti = expert::named<QLineEdit>("Edit_kibo_poti", poti);
    (new QVBoxLayout(poti))->addWidget(Edit_kibo_poti);
    ioLinkPage->layout()->addWidget(poti);
    static_cast<QVBoxLayout *>(ioLinkPage->layout())->addStretch();

    connect(Edit_kibo_GT, &QLineEdit::textChanged, this, &KiboPage::Edit_kibo_GTChange);
    connect(Edit_kibo_TM, &QLineEdit::textChanged, this, &KiboPage::Edit_kibo_TMChange);
    connect(Edit_TKF45, &QLineEdit::textChanged, this, &KiboPage::Edit_kibo_TMChange);
    connect(Edit_kibo_HY, &QLineEdit::textChanged, this, &KiboPage::Edit_kibo_HYChange);
    connect(Edit_kibo_KT, &QLineEdit::textChanged, this, &KiboPage::Edit_kibo_KTChange);
    connect(Edit_kibo_LT, &QLineEdit::textChanged, this, &KiboPage::Edit_kibo_LTChange);
    connect(Edit_kibo_poti, &QLineEdit::textChanged, this, &KiboPage::Edit_kibo_potiChange);
}

void KiboPage::Edit_kibo_GTChange() { take(Edit_kibo_GT, Wert_GT); }
void KiboPage::Edit_kibo_TMChange() { take(Edit_kibo_TM, Wert_TM); }
void KiboPage::Edit_kibo_HYChange() { take(Edit_kibo_HY, Wert_HY); }
void KiboPage::Edit_kibo_KTChange() { take(Edit_kibo_KT, Wert_KT); }
void KiboPage::Edit_kibo_LTChange() { take(Edit_kibo_LT, Wert_LT); }
void KiboPage::Edit_kibo_potiChange() { take(Edit_kibo_poti, Wert_poti); }
