/*
 * Lays out a question with two buttons and leaves the answer in the dialog's tag. Each showing
 * resets the tag to 0, and only the write button sets it to 1 before closing. The caller has to
 * read the tag after the dialog closes and before it is shown again. The sensor names and the
 * explanation start out empty and are filled in through the public labels.
 */
#include "shell/form_konv.h"
#include "ui/controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QLabel *line(QWidget *parent, const char *name, const QString &text, bool bold = false)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setAlignment(Qt::AlignHCenter);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}
} // namespace

TForm_Konv::TForm_Konv(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_Konv"));
    setWindowTitle(tr("Konvertierung"));
    resize(403, 399);

    Label1 = line(this, "Label1", tr("Sie versuchen gerade den Sensor"));
    Label_neuerSensor = line(this, "Label_neuerSensor", QString(), true);
    Label_neueArtNr = line(this, "Label_neueArtNr", tr("Artikelnummer: "));
    Label3 = line(this, "Label3", tr("mit Parametern des Sensors"));
    Label_alterSensor = line(this, "Label_alterSensor", QString(), true);
    Label_alteArtNr = line(this, "Label_alteArtNr", tr("Artikelnummer: "));
    Label5 = line(this, "Label5", tr("zu beschreiben."));
    Label6 = line(this, "Label6", QString());
    Label6->setWordWrap(true);

    Button_pruefen = new QPushButton(tr("&Prüfen"), this);
    Button_pruefen->setObjectName(QStringLiteral("Button_pruefen"));
    Button_schreiben = new QPushButton(tr("&Schreiben"), this);
    Button_schreiben->setObjectName(QStringLiteral("Button_schreiben"));
    // Enter checks first unless the user chose the write.
    Button_pruefen->setDefault(true);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button_pruefen);
    buttons->addWidget(Button_schreiben);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    for (QLabel *l : {Label1, Label_neuerSensor, Label_neueArtNr, Label3, Label_alterSensor, Label_alteArtNr, Label5})
        layout->addWidget(l);
    layout->addSpacing(12);
    // The stretch gives spare height to the explanation, so the lines above stay together.
    layout->addWidget(Label6, 1);
    layout->addLayout(buttons);

    connect(Button_pruefen, &QPushButton::clicked, this, &TForm_Konv::Button_pruefenClick);
    connect(Button_schreiben, &QPushButton::clicked, this, &TForm_Konv::Button_schreibenClick);
}

void TForm_Konv::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Reset here rather than in the constructor, so that a dialog shown a second time does not
    // keep an earlier choice to write.
    ui::setTag(this, 0);
    // Moves the focus back from the write button if that was used last; Enter would otherwise
    // press it.
    Button_pruefen->setFocus();
}

void TForm_Konv::Button_schreibenClick()
{
    // Both buttons end in close(), which gives the same dialog result, so the tag alone tells them
    // apart. It is set first, so it is valid when the dialog returns.
    ui::setTag(this, 1);
    close();
}

void TForm_Konv::Button_pruefenClick() { close(); }
