#pragma once
// The Updater's only window. Not the main program's update dialog of the same
// class name: this one lives in namespace updater and never links with the core.
#include <QWidget>
#include <functional>
#include <memory>

#include "shell/download/process.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTemporaryDir;
class QTimer;

namespace updater {

class TForm_Update : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Update(QWidget *parent = nullptr);
    ~TForm_Update() override;

    QTimer *Timerx2;
    QProgressBar *gauDownload;
    QTimer *Timerx1;
    QLabel *Label1;
    QPlainTextEdit *Memo1;
    QPushButton *btnCancel;
    QLabel *Label2;

    QString upd_path;
    QString upd_app;
    QString link;
    QString Quilb_EXE_Path;
    QString PatchFileName;

    bool DownloadUpdate();
    void Timerx1Timer();
    void Timerx2Timer();
    void btnCancelClick();

    // 0 only when the package ran, ended in time with exit code 0 and was removed.
    int exitCode() const { return m_exitCode; }

    // The two message boxes of this window; tests put their answers here.
    std::function<void(const QString &)> showMessage;
    std::function<bool(const QString &)> confirm;
    // The wait for the package: 21 waits of 500 ms, the last one too late.
    download::WaitOptions packageWait;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    void log(const QString &line);
    // Checks the staged package's signature, then moves it to upd_app.
    bool placeVerifiedPackage(const QString &staged);
    // The cancel question; true when the window is to close.
    bool cancelConfirmed();
    void closeForm();
    void normalCursor();

    struct BusyCursor;
    std::unique_ptr<BusyCursor> m_busy;
    std::unique_ptr<QTemporaryDir> m_staging;
    bool m_shown = false;
    bool m_mayClose = false;
    int m_exitCode = 1;
};

} // namespace updater
