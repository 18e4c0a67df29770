#include "shell/mainwindow.h"
#include "link/state.h"
#include "link/telegram.h"
#include "ui/memo.h"
#include "ui/statuspanels.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

TMainDlg::TMainDlg(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainDlg"));
    setWindowTitle(tr("Quillbridge"));

    auto *pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("PageControl_Main"));
    PageControl_Main = pages;
    auto makeMemo = [pages](const char *name) {
        auto *m = new Memo(pages);
        m->setObjectName(QLatin1String(name));
        pages->addTab(m, QLatin1String(name));
        return m;
    };
    MemoCOMM = makeMemo("MemoCOMM");
    Memo2 = makeMemo("Memo2");
    Memo3 = makeMemo("Memo3");
    Memo5 = makeMemo("Memo5");

    TabSheet_debug = new QWidget(pages);
    TabSheet_debug->setObjectName(QStringLiteral("TabSheet_debug"));
    auto *debugLayout = new QVBoxLayout(TabSheet_debug);
    Label_CHK_alt = new QLabel(TabSheet_debug);
    Label_CHK_alt->setObjectName(QStringLiteral("Label_CHK_alt"));
    Label_CHK_neu = new QLabel(TabSheet_debug);
    Label_CHK_neu->setObjectName(QStringLiteral("Label_CHK_neu"));
    debugLayout->addWidget(Label_CHK_alt);
    debugLayout->addWidget(Label_CHK_neu);
    debugLayout->addStretch();
    pages->addTab(TabSheet_debug, QStringLiteral("debug"));
    setDebugPageVisible(false);
    setCentralWidget(pages);

    StatusBar1 = new StatusPanels({{tr("Art.Nr"), 50}, {tr("Typ"), 450}, {tr("Port"), 80},
                                   {tr("Baudrate"), 100}, {tr("Spannung"), 60}, {tr("Strom"), 254}},
                                  this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    setStatusBar(StatusBar1);
}

void TMainDlg::setDebugPageVisible(bool visible)
{
    PageControl_Main->setTabVisible(PageControl_Main->indexOf(TabSheet_debug), visible);
}

bool TMainDlg::debugPageVisible() const
{
    return PageControl_Main->isTabVisible(PageControl_Main->indexOf(TabSheet_debug));
}

int TMainDlg::build_CHK_welo(const QByteArray &mydump)
{
    return telegram::xorOfBytes(mydump);
}

bool TMainDlg::Test_CHK_welo(quint8 chksum, const QString &dump)
{
    const int x = telegram::xorOfChars(dump);
    Label_CHK_alt->setText(QString::number(x));
    return x == chksum;
}

bool TMainDlg::Test_CHK(quint8 chksum, const QString &dump)
{
    const int x = telegram::dumpXor(dump);
    Label_CHK_alt->setText(QString::number(x));
    return x == chksum;
}

int TMainDlg::Build_dump_CHK_neu(const QStringList &MemoParams)
{
    // The loop stops on an abort or after ten write errors; neither can change
    // while it runs, so both are tested once.
    const bool go = !Abbruch && ErrorCount < 10;
    const telegram::DumpValues d = telegram::dumpValues(MemoParams, go ? Anzahl_Adressen : 0);
    dump = d.values;
    Letzte_CHK = d.check;
    Label_CHK_neu->setText(QString::number(Letzte_CHK));
    return Letzte_CHK;
}

QByteArray TMainDlg::Build_dump_welo(const QStringList &MemoParams)
{
    const bool go = !Abbruch && ErrorCount < 10;
    return telegram::weloData(MemoParams, go ? Anzahl_Adressen : 0).value_or(QByteArray());
}
