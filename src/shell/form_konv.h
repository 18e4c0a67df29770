#pragma once
// Asks, after parameters were converted for another sensor type, whether to check
// them on screen first or to write them at once. Its Tag carries the answer:
// 1 write now, 0 check first (also Enter on "Prüfen", Esc and the close box).
#include <QDialog>

class QLabel;
class QPushButton;

class TForm_Konv : public QDialog {
    Q_OBJECT
public:
    explicit TForm_Konv(QWidget *parent = nullptr);

    QLabel *Label1;
    QLabel *Label_neuerSensor;
    QLabel *Label_neueArtNr;
    QLabel *Label3;
    QLabel *Label_alterSensor;
    QLabel *Label_alteArtNr;
    QLabel *Label5;
    QLabel *Label6; // the explanation, word-wrapped
    QPushButton *Button_pruefen;
    QPushButton *Button_schreiben;

    void Button_schreibenClick();
    void Button_pruefenClick();

protected:
    void showEvent(QShowEvent *e) override;
};
