#pragma once
// The main program's update dialog: checks the version file on the web server
// and starts the Updater. (The Updater's own window of the same class name lives
// in src/updater, in namespace updater.)
#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;
class QTimer;

class TForm_Update : public QDialog {
    Q_OBJECT
public:
    explicit TForm_Update(QWidget *parent = nullptr);

    QLabel *lblToDo;
    QLabel *lblStatus;
    QPushButton *btnNext;
    QPushButton *BitBtn_Schliessen;
    QTimer *Timer2;
    QTimer *Timer1;

    QString IndexFileName;
    QStringList TheFile;
    QString updater_exe;

    // False: the window is to close.
    bool CheckForUpdates();

    void FormShow();
    void Timer2Timer();
    void LbButton1Click();
    void Timer1Timer();
    void BitBtn_SchliessenClick();
    void FormClose();

    void done(int result) override;

signals:
    // New default parameter files have arrived; the sensor list is to be read again.
    void SensorListUpdated();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void closeWindow();
};
