/*
 * Downloads an update package and its signature, checks them, runs the package and closes the
 * window. The first showEvent() starts the chain: Timerx1 calls DownloadUpdate(), which fetches
 * both files into a temporary staging folder, and Timerx2 then moves the verified package to its
 * final path and starts it. The window's Tag links these steps with the cancel path: a confirmed
 * cancel sets it to 0, and the download, the timers and the wait for the package read it. A failed
 * download leaves the window open with its log.
 */
#include "updater/form_update.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include "shell/download/download.h"
#include "shell/download/signature.h"
#include "shell/download/updatesettings.h"
#include "shell/download/widgets.h"

namespace updater {
namespace {

// The same Tag property that the main program's controls carry.
int tagOf(const QObject *o) { return o->property("Tag").toInt(); }
// On the window, 1 means the update may go on and 0 means it was cancelled or has not started. On
// btnCancel, 1 means the download failed, so closing needs no question. An object without the
// property reads as 0.
void setTagOf(QObject *o, int value) { o->setProperty("Tag", value); }

// Passed as the size limit for the signature file only; the package download keeps the default
// limit.
constexpr qint64 kMaxSignatureBytes = 4096;

} // namespace

// Ties the override cursor to an object's lifetime. Qt stacks override cursors, so each set needs
// exactly one restore; holding this in m_busy gives that even when the window is destroyed
// halfway.
struct TForm_Update::BusyCursor {
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

TForm_Update::TForm_Update(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_Update"));
    setWindowTitle(tr("Quillbridge Update"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    resize(372, 247);

    Timerx2 = new QTimer(this);
    Timerx2->setObjectName(QStringLiteral("Timerx2"));
    Timerx2->setInterval(100);
    Timerx2->setSingleShot(true);
    connect(Timerx2, &QTimer::timeout, this, &TForm_Update::Timerx2Timer);

    // The short delay lets showEvent() return to the event loop before the download begins,
    // instead of downloading inside the show event.
    Timerx1 = new QTimer(this);
    Timerx1->setObjectName(QStringLiteral("Timerx1"));
    Timerx1->setInterval(1);
    Timerx1->setSingleShot(true);
    connect(Timerx1, &QTimer::timeout, this, &TForm_Update::Timerx1Timer);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setFixedSize(353, 25);
    QFont big = Label1->font();
    big.setPixelSize(16);
    Label1->setFont(big);

    gauDownload = new QProgressBar(this);
    gauDownload->setObjectName(QStringLiteral("gauDownload"));
    gauDownload->setFixedSize(353, 25);
    gauDownload->setAlignment(Qt::AlignCenter);
    gauDownload->setStyleSheet(QStringLiteral(
        "QProgressBar { background: rgb(235, 237, 250); font-weight: bold; }"
        "QProgressBar::chunk { background: rgb(119, 136, 217); }"));
    gauDownload->hide();

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    btnCancel = new QPushButton(tr("&Abbruch / Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setToolTip(tr("Parameterliste schließen"));
    connect(btnCancel, &QPushButton::clicked, this, &TForm_Update::btnCancelClick);
    // Escape goes through the button's click(), so it takes the same path as the mouse, including
    // the question.
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, btnCancel, &QPushButton::click);

    Label2 = new QLabel(QStringLiteral("0"), this);
    Label2->setObjectName(QStringLiteral("Label2"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Label2);
    buttons->addStretch();
    buttons->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1, 0, Qt::AlignHCenter);
    layout->addWidget(gauDownload, 0, Qt::AlignHCenter);
    layout->addWidget(Memo1, 1);
    layout->addLayout(buttons);

    setTagOf(this, 0);
    setTagOf(btnCancel, 0);

    // Both dialogs are held as callables, so the steps below ask and report without depending on a
    // message box.
    showMessage = [this](const QString &text) {
        QMessageBox box(QMessageBox::NoIcon, windowTitle(), text, QMessageBox::Ok, this);
        box.exec();
    };
    confirm = [this](const QString &text) {
        return QMessageBox::question(this, windowTitle(), text, QMessageBox::Yes | QMessageBox::No)
               == QMessageBox::Yes;
    };

    FormCreate();
}

// Defined here because m_busy can delete a BusyCursor only where that type is complete.
TForm_Update::~TForm_Update() = default;

// File names are appended to upd_path without a separator, so it must end in a slash.
void TForm_Update::FormCreate()
{
    Quilb_EXE_Path = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    // Started from the program folder now, it still unpacks into the default
    // parameter directory that the main program reads.
    upd_path = download::defaultParameterFolder();
}

void TForm_Update::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The window can be shown more than once, for example by show() in Timerx2Timer(). A second
    // FormShow() would set the Tag back to 1, undoing a cancel, and start another download.
    if (m_shown)
        return;
    m_shown = true;
    if (!parentWidget()) {
        if (QScreen *screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    FormShow();
}

void TForm_Update::FormShow()
{
    setTagOf(this, 1);
    link = download::packageUrl();
    m_busy = std::make_unique<BusyCursor>();
    Timerx1->start();
}

// Can be called repeatedly: once m_busy is empty, a further reset does nothing.
void TForm_Update::normalCursor() { m_busy.reset(); }

void TForm_Update::log(const QString &line) { Memo1->appendPlainText(line); }

void TForm_Update::Timerx1Timer()
{
    Timerx1->stop();
    // The Tag is read after the download, since a cancel can arrive while it runs; then the
    // install timer is not started.
    if (DownloadUpdate() && tagOf(this) != 0)
        Timerx2->start();
    else
        normalCursor();
}

// Returns whether the package itself arrived; the signature's own download result does not change
// that. On success m_staging stays alive, because Timerx2Timer() still needs the files in it. On
// failure it is reset, which deletes the folder and whatever was partly written there.
bool TForm_Update::DownloadUpdate()
{
    log(QStringLiteral("Downloading..."));
    // Takes the part after the last slash, so "a/b/pack.bin" gives "pack.bin". A link ending in a
    // slash gives an empty name, which is refused below.
    PatchFileName = link.section(QLatin1Char('/'), -1);
    QCoreApplication::processEvents();
    gauDownload->show();

    // A private folder (mode 0700) beside the parameter folder, so that only a
    // checked package is ever moved under its final name.
    QDir().mkpath(download::settingsFolder());
    m_staging = std::make_unique<QTemporaryDir>(download::settingsFolder() + QStringLiteral("/update-XXXXXX"));
    if (!m_staging->isValid() || PatchFileName.isEmpty()) {
        m_staging.reset();
        gauDownload->hide();
        log(QStringLiteral("-> Katalog mit den verfügbaren Updates konnte nocht gefunden werden. Bitte prüfen Sie, "
                           "ob die Internetverbindung funktioniert und versuchen es erneut."));
        log(QStringLiteral("-> Could not retrieve the catalog file of available updates. Please check that your "
                           "connection to the Internet in functioning correctly and retry."));
        return false;
    }

    const QString staged = m_staging->filePath(PatchFileName);
    download::Options options;
    options.userAgent = QByteArrayLiteral("Updater");
    options.keepGoing = [this] { return tagOf(this) != 0; };
    const bool ok =
        DownloadFile(link, staged, download::labelOf(Label1), download::gaugeOf(gauDownload), options);
    if (ok) {
        Label2->setText(QStringLiteral("9"));
        // A missing signature is judged, with a wrong one, before the run.
        download::Options sigOptions = options;
        sigOptions.maxBytes = kMaxSignatureBytes;
        DownloadFile(link + QStringLiteral(".sig"), staged + QStringLiteral(".sig"), {}, {}, sigOptions);
        log(QStringLiteral("-> OK"));
    } else {
        Label2->setText(QStringLiteral("4"));
        log(QString());
        log(link);
        log(upd_path + PatchFileName);
        log(QString());
        log(QStringLiteral("-> Update wurde nicht gefunden. Bitte prüfen Sie, ob die Internetverbindung "
                           "funktioniert und versuchen es erneut."));
        log(QString());
        log(QStringLiteral("-> Could not download the patch. Please check that your connection to the Internet "
                           "in functioning correctly and retry."));
        setTagOf(btnCancel, 1);
        m_staging.reset();
    }
    gauDownload->hide();
    return ok;
}

// Checks the package while it is still in the staging folder and only then moves it to upd_app,
// which the caller must have set. A failed check deletes both staged files. Returns true only when
// the package is in place and its permissions, including execute, were set.
bool TForm_Update::placeVerifiedPackage(const QString &staged)
{
    const QString signature = staged + QStringLiteral(".sig");
    if (!download::verifySignature(staged, signature, download::updatePublicKey())) {
        QFile::remove(staged);
        QFile::remove(signature);
        return false;
    }
    QDir().mkpath(upd_path);
    // QFile::rename() does not overwrite, so a package left by an earlier run has to go first.
    if (QFileInfo::exists(upd_app) && !QFile::remove(upd_app))
        return false;
    if (!QFile::rename(staged, upd_app)) {
        QFile::remove(staged);
        return false;
    }
    return QFile::setPermissions(upd_app, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                              | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
}

void TForm_Update::Timerx2Timer()
{
    Timerx2->stop();
    upd_app = upd_path + PatchFileName;
    if (tagOf(this) == 0) { // cancelled meanwhile: nothing runs
        m_staging.reset();
        normalCursor();
        closeForm();
        return;
    }

    bool ran = false;
    const QString staged = m_staging ? m_staging->filePath(PatchFileName) : QString();
    if (staged.isEmpty() || !QFileInfo::exists(staged)) {
        log(QStringLiteral("-> ") + PatchFileName + QStringLiteral(" konnte nicht gefunden werden."));
        log(QStringLiteral("-> Could not find ") + PatchFileName + QStringLiteral("."));
    } else {
        log(QStringLiteral("-----"));
        log(QStringLiteral("Starte das Entpacken des Updates/"));
        log(QStringLiteral("Start unzipping the update..."));
        show();
        repaint();
        // Works on a copy, so packageWait keeps its own settings and only this run gets the cancel
        // check and the folder.
        download::WaitOptions wait = packageWait;
        wait.keepGoing = [this] { return tagOf(this) != 0; };
        // A package that unpacks where it is started unpacks into the parameter folder too.
        wait.workingDirectory = upd_path;
        // The order matters: if the package cannot be verified and placed, the second call is
        // skipped and nothing starts.
        if (placeVerifiedPackage(staged)
            && ShellExecuteAndWait(upd_app, {}, download::ShowMode::Hidden, wait)) {
            ran = true;
            if (QFile::remove(upd_app))
                m_exitCode = 0;
            log(QStringLiteral("-> OK"));
        } else {
            log(QStringLiteral("-> ") + PatchFileName + QStringLiteral(" konnte nicht gestartet werden."));
            log(QStringLiteral("-> Could not start ") + PatchFileName);
        }
    }
    // The staging folder and the busy cursor go before the message, which blocks until it is
    // answered.
    m_staging.reset();
    normalCursor();
    if (!ran)
        showMessage(tr("Warte auf schluss"));
    closeForm();
}

void TForm_Update::btnCancelClick()
{
    if (cancelConfirmed())
        closeForm();
}

// Decides for both the cancel button and closeEvent(). A "no" leaves the Tag alone and the update
// continues; a "yes" clears it, which the running step notices through keepGoing.
bool TForm_Update::cancelConfirmed()
{
    if (tagOf(btnCancel) == 1)
        return true;
    if (!confirm(tr("Wollen Sie das Update abbrechen?")))
        return false;
    setTagOf(this, 0);
    return true;
}

// m_mayClose must be set before close(), because close() calls closeEvent() directly and that
// would otherwise ask the user again.
void TForm_Update::closeForm()
{
    m_mayClose = true;
    close();
}

void TForm_Update::closeEvent(QCloseEvent *event)
{
    // The window's own close button asks like the cancel button.
    if (!m_mayClose && !cancelConfirmed()) {
        event->ignore();
        return;
    }
    m_mayClose = true;
    QWidget::closeEvent(event);
}

} // namespace updater
