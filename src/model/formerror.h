#pragma once
// The error window "Fehlermeldung": a list of errors found in the entered
// parameters. Nothing in the program fills or shows it yet.
#include <QDialog>

class Memo;
class QLabel;
class QPushButton;

class TFormError : public QDialog {
    Q_OBJECT
public:
    explicit TFormError(QWidget *parent = nullptr);

    QLabel *Label1;
    QLabel *Label2;
    Memo *Memo_Error;
    QPushButton *BitBtn_OK;
    QPushButton *BitBtn_Help;

    void BitBtn_HelpClick();

protected:
    void showEvent(QShowEvent *e) override;
};
