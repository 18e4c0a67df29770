#pragma once
#include <QDialog>

class QLabel;
class QTimer;
class QWidget;

// The bilingual notice that covers the main window while a language switch
// re-reads the windows. It is never translated itself.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);

    QWidget *Panel_eng;
    QWidget *Panel_deu;
    QLabel *Label_eng;
    QLabel *Label_deu;
    QTimer *Timer_Hide; // 1000 ms, started by the language switch

    void Timer_HideTimer();
};
