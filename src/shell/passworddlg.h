#pragma once
// The password dialog. Whatever way it closes, the lower-cased entry becomes
// the mode word; Cancel and Esc empty the entry first. The entry is shown only
// masked and never written anywhere else.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TPasswordDlg : public QDialog {
    Q_OBJECT
public:
    explicit TPasswordDlg(QWidget *parent = nullptr);

    QLabel *Label1;
    QLineEdit *Edit_Password; // keeps its text between showings
    QWidget *ToolBar1;
    QPushButton *BitBtn_OK;
    QPushButton *BitBtn_Cancel;
    QPushButton *BitBtn_Help;

    void BitBtn_OKClick();
    void BitBtn_CancelClick();
    void BitBtn_HelpClick();

protected:
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void FormShow();
    void FormActivate();
    void FormClose();
    // True when the key was handled.
    bool FormKeyPress(int key);
};
