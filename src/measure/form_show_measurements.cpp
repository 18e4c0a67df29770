/*
 * Lets the user pick a text file and lists its lines in a dialog. The button's click asks for a
 * path and hands it to showFile, which refills the list and reports a missing file, a failed open
 * or a read error in a message box.
 */
#include "measure/form_show_measurements.h"

#include "model/textfile.h"
#include "ui/dialogs.h"

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TForm_show_measurements::TForm_show_measurements(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_show_measurements"));
    setWindowTitle(QStringLiteral("Form_show_measurements"));
    resize(852, 411);
    Button1 = new QPushButton(QStringLiteral("Button1"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    auto *lay = new QVBoxLayout(this);
    lay->addWidget(Button1, 0, Qt::AlignLeft);
    lay->addWidget(ListBox1, 1);
    connect(Button1, &QPushButton::clicked, this, &TForm_show_measurements::Button1Click);
}

void TForm_show_measurements::Button1Click()
{
    const QString path = ui::openFileName(QString(), QString(), tr("Textdateien (*.txt);;Alle Dateien (*)"));
    // A cancelled file dialog gives an empty path, and the present listing then stays as it is.
    if (!path.isEmpty())
        showFile(path);
}

void TForm_show_measurements::showFile(const QString &path)
{
    QFile f(path);
    if (!f.exists()) {
        ui::showMessage(tr("Datei nicht da"));
        return;
    }
    // Clearing comes after the existence test and before opening: a missing file keeps the old
    // listing, a file that cannot be opened leaves an empty one.
    ListBox1->clear();
    if (!f.open(QIODevice::ReadOnly)) {
        ui::showMessage(QStringLiteral("#%1").arg(int(f.error())));
        return;
    }
    // Line by line, so that the lines read before an error stay listed.
    while (!f.atEnd()) {
        QByteArray line = f.readLine();
        // Tested before the line is added, so that data from a failed read is not listed.
        if (f.error() != QFileDevice::NoError) {
            ui::showMessage(QStringLiteral("#%1").arg(int(f.error())));
            return;
        }
        // readLine keeps the line end. The newline must go first, because only then is the CR of a
        // CR LF pair the last byte; files with a bare LF work too.
        if (line.endsWith('\n'))
            line.chop(1);
        if (line.endsWith('\r'))
            line.chop(1);
        ListBox1->addItem(textfile::fromAnsi(line));
    }
}
