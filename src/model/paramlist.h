#pragma once
// The parameter list: a readable report of the settings the main window shows,
// rebuilt whenever the window becomes active, with the user's notes; both can
// be printed.
#include <QDialog>
#include <QStringList>
#include <memory>

class Memo;
class QLabel;
class QPrinter;
class QPushButton;

class TParamList : public QDialog {
    Q_OBJECT
public:
    explicit TParamList(QWidget *parent = nullptr);
    ~TParamList() override;

    QPushButton *BitBtn_mail; // hidden: nothing offers the mail
    QPushButton *BitBtn_Druck;
    QPushButton *BitBtn_Cancel;
    QPushButton *BitBtn_Help;
    QLabel *Label1;
    // The user's notes: printed with the list and saved after the block of a
    // parameter file.
    Memo *Memo_Head;
    QLabel *Label2;
    Memo *Memo_Params; // the list
    Memo *Memo_Druck;  // hidden: the text being printed
    // The printer the print dialog chooses (PrintDialog1's choice). Made on first
    // use: setting a printer up loads the print system, which the start need not wait for.
    QPrinter *printer();

    // Empties Memo_Params and fills it from the controls; MemoParams is the same afterwards.
    void create_list();
    // Prints the lines, after the print dialog; a cancelled dialog prints nothing.
    void Drucken(const QStringList &lines);
    void BitBtn_DruckClick();
    // Hands the list to the system's mail handler, addressed to the support address setting.
    void BitBtn_mailClick();
    void BitBtn_CancelClick();
    void BitBtn_HelpClick();

    // The mailto address BitBtn_mailClick opens.
    QString mailUrl() const;

protected:
    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void FormShow();
    void FormActivate();
    std::unique_ptr<QPrinter> m_printer;
    bool m_printing = false;
};
