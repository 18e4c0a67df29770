/*
 * Compares the local version with one fetched from the server and, if the user agrees, runs the
 * Updater to load newer default parameter files. Showing the dialog starts Timer2, whose tick runs
 * CheckForUpdates; the next button closes the dialog and starts Timer1, whose tick runs the
 * Updater and waits for it. The dialog's tag links these steps: 1 lets the wait go on, 0 cancels
 * it. Closing passes through FormClose, which removes temporary files, and this happens again
 * after the Updater's run.
 */
#include "shell/form_update.h"
#include "shell/versioninfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "shell/appsettings.h"
#include "shell/download/download.h"
#include "shell/download/process.h"
#include "shell/download/updatesettings.h"
#include "shell/forms.h"
#include "shell/state.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/wait.h"
#include "version.h"

namespace {

// The version file is a few bytes; anything much larger is not one.
constexpr qint64 kMaxVersionFileBytes = 64 * 1024;

QString settingsDir()
{
    return Quilb_INI_path.isEmpty() ? appsettings::settingsFolder() : Quilb_INI_path;
}

QString programDir()
{
    return Quilb_EXE_Path.isEmpty() ? QCoreApplication::applicationDirPath() : Quilb_EXE_Path;
}

// Four program numbers and the list version: the text is cut at its first four
// "." and every field must be an integer.
struct VersionNumbers {
    int n[5] = {};
    const int *programBegin() const { return n; }
    const int *programEnd() const { return n + 4; }
    int list() const { return n[4]; }
};

bool parseVersion(const QString &text, VersionNumbers *v)
{
    QString rest = text;
    for (int i = 0; i < 5; ++i) {
        QString field = rest;
        if (i < 4) {
            const int dot = rest.indexOf(QLatin1Char('.'));
            if (dot < 0)
                return false;
            field = rest.left(dot);
            rest = rest.mid(dot + 1);
        }
        bool ok = false;
        v->n[i] = field.toInt(&ok);
        if (!ok)
            return false;
    }
    return true;
}

bool loadLines(const QString &path, QStringList *lines)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QString text = QString::fromLatin1(f.readAll());
    text.remove(QLatin1Char('\r'));
    *lines = text.split(QLatin1Char('\n'));
    // Text that ends in a line feed splits into one empty piece too many: "A\nB\n" counts as two
    // lines. An empty file gives an empty list.
    if (!lines->isEmpty() && lines->last().isEmpty())
        lines->removeLast();
    return true;
}

} // namespace

TForm_Update::TForm_Update(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_Update"));
    setWindowTitle(tr("Quillbridge Update"));

    lblToDo = new QLabel(this);
    lblToDo->setObjectName(QStringLiteral("lblToDo"));
    lblToDo->setWordWrap(true);
    lblToDo->setMinimumSize(360, 150);
    lblToDo->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));

    btnNext = new QPushButton(tr("&Weiter"), this);
    btnNext->setObjectName(QStringLiteral("btnNext"));
    connect(btnNext, &QPushButton::clicked, this, &TForm_Update::LbButton1Click);

    BitBtn_Schliessen = new QPushButton(tr("&Abbruch"), this);
    BitBtn_Schliessen->setObjectName(QStringLiteral("BitBtn_Schliessen"));
    connect(BitBtn_Schliessen, &QPushButton::clicked, this, &TForm_Update::BitBtn_SchliessenClick);

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setSingleShot(true);
    connect(Timer2, &QTimer::timeout, this, &TForm_Update::Timer2Timer);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &TForm_Update::Timer1Timer);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnNext);
    buttons->addWidget(BitBtn_Schliessen);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblToDo, 1);
    layout->addWidget(lblStatus);
    layout->addLayout(buttons);
    // The window follows its contents, growing when the longer text is set into lblToDo, and the
    // user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ui::setTag(this, 0);
}

void TForm_Update::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only needed when the main window is not the parent, since QDialog places itself relative to
    // its parent.
    if (MainDlg && MainDlg != parentWidget())
        move(MainDlg->geometry().center() - rect().center());
    FormShow();
}

void TForm_Update::FormShow()
{
    ui::setTag(this, 0);
    // The delay lets the window be painted before the check begins, as the check runs the download
    // and message boxes inside one call.
    ui::startTimer(Timer2, 100);
}

void TForm_Update::Timer2Timer()
{
    Timer2->stop();
    if (!CheckForUpdates())
        closeWindow();
}

// The result tells Timer2Timer whether the dialog stays open: true when newer parameter files are
// offered, and also after a failed download; false closes it. The program version only leads to a
// message, while the list version alone decides about the offer.
bool TForm_Update::CheckForUpdates()
{
    const QString product = QStringLiteral(QB_PRODUCT_NAME);
    lblToDo->clear();
    IndexFileName = QDir(settingsDir()).filePath(QStringLiteral("Version.TXT"));
    lblStatus->setText(tr("Suche nach Updates"));
    QCoreApplication::processEvents();

    QDir().mkpath(settingsDir());
    // A failed download returns before the file is read, so a version file left from an earlier
    // check is not taken for the server's answer.
    download::Options options;
    options.userAgent = appsettings::Update_UserAgent();
    options.maxBytes = kMaxVersionFileBytes;
    // Fetched whole: a version file cut after its first chunk is no version file.
    if (!DownloadFile(download::versionFileUrl(), IndexFileName, {}, {}, options)) {
        ui::error(tr("%1 konnte den Katalog mit den verfügbaren Updates nicht finden. Bitte prüfen Sie, ob die "
                     "Internetverbindung funktioniert und versuchen es erneut.")
                      .arg(product));
        lblStatus->clear();
        return true;
    }

    auto cannotCheck = [&] {
        ui::error(tr("%1 kann nicht nach einer neuen Version suchen, prüfen sie bitte Ihre Internet_Verbindung")
                      .arg(product));
        lblStatus->clear();
        return false;
    };
    if (!loadLines(IndexFileName, &TheFile))
        return cannotCheck();
    // value(0) gives an empty string for an empty file, which parseVersion then refuses.
    const QString serverText = TheFile.value(0).trimmed();
    lblStatus->clear();

    // An unreadable version line is an error, not an older server version.
    VersionNumbers local;
    VersionNumbers server;
    if (!parseVersion(versioninfo::programVersion(), &local) || !parseVersion(serverText, &server))
        return cannotCheck();

    if (std::lexicographical_compare(local.programBegin(), local.programEnd(), server.programBegin(),
                                     server.programEnd())) {
        const QString newest = QStringLiteral("%1.%2.%3.%4")
                                   .arg(server.n[0])
                                   .arg(server.n[1])
                                   .arg(server.n[2])
                                   .arg(server.n[3]);
        ui::information(tr("Die neue Quillbridge Software %1").arg(newest) + QStringLiteral("\n\n")
                        + tr("steht auf der haldeck Homepage (") + appsettings::Update_Homepage()
                        + tr(") zur Verfügung."));
    }

    bool result = false;
    if (local.list() < server.list()) {
        lblStatus->setText(tr("Lade History herunter..."));
        bool ok = false;
        // The second line holds the package size in bytes. If it is missing or not a number, the
        // update is not offered, even though the list version is newer.
        const qint64 size = TheFile.value(1).trimmed().toLongLong(&ok);
        if (TheFile.size() < 2 || !ok)
            return cannotCheck();
        // 2048 bytes are shown as 2.00, with the decimal sign of the locale.
        const QString sizeKb = QLocale().toString(double(size) / 1024.0, 'f', 2);
        lblToDo->setText(tr("Version der Defaultparameterdateien") + QLatin1Char('\n') + tr("lokal         ")
                         + QStringLiteral(": ") + QString::number(local.list()) + QLatin1Char('\n')
                         + tr("auf dem Server") + QStringLiteral(": ") + QString::number(server.list())
                         + QStringLiteral("\n\n") + tr("Die Größe des Updates ist %1 KB.").arg(sizeKb)
                         + QStringLiteral("\n\n")
                         + tr("Betätigen Sie %1 für den Download.")
                               .arg(btnNext->text().remove(QLatin1Char('&'))));
        result = true;
    } else if (local.list() == server.list()) {
        ui::information(tr("Sie haben die aktuellen Defaultparameterdateien."));
    } else {
        ui::information(tr("Ihre Version (%1) ist neuer, als die im Internet (%2).")
                            .arg(local.list())
                            .arg(server.list()));
    }
    lblStatus->clear();
    return result;
}

void TForm_Update::LbButton1Click()
{
    // From the program's own folder: the settings folder may be writable by others.
    updater_exe = QDir(programDir()).filePath(QStringLiteral("Updater"));
    if (QFileInfo(updater_exe).isFile()) {
        // The tag must be 1 before Timer1 fires, because the wait in Timer1Timer reads 0 as a
        // cancel. The timer belongs to the dialog object, not to its visibility, so it also fires
        // after the window has closed.
        ui::setTag(this, 1);
        closeWindow();
        ui::startTimer(Timer1, 1);
    } else {
        ui::error(tr("Kann %1 nicht finden.").arg(updater_exe));
        closeWindow();
    }
    unsetCursor();
}

void TForm_Update::Timer1Timer()
{
    Timer1->stop();
    download::WaitOptions wait;
    wait.stepMs = ui::scaledMs(500);
    // Events are handled during the wait, so the tag can change meanwhile: showing the dialog
    // again or confirming the abort sets it to 0. That ends the wait as a failure, but the Updater
    // itself is left running.
    wait.keepGoing = [this] { return ui::tag(this) != 0; };
    // The Updater's exit code says whether the package ran and was removed.
    if (ShellExecuteAndWait(updater_exe, {download::packageUrl()}, download::ShowMode::Normal, wait)) {
        ui::showMessage(tr("Die Defaultparameterdateien wurden erfolgreich vom Server geladen"));
        emit SensorListUpdated();
    } else {
        ui::showMessage(tr("Die Defaultparameterdateien wurden nicht geladen. Bitte prüfen Sie, ob die "
                           "Internetverbindung funktioniert und versuchen es erneut."));
    }
    // The window is normally hidden by now, so this goes straight to FormClose and removes what
    // the Updater's run left behind.
    closeWindow();
}

void TForm_Update::BitBtn_SchliessenClick()
{
    if (ui::confirm(tr("Wollen Sie das Update abbrechen?"))) {
        // Set before closing so that a wait in progress stops at its next question to keepGoing.
        ui::setTag(this, 0);
        closeWindow();
    }
}

// close() on a hidden dialog would not reach done(), so the clean-up is called directly in that
// case.
void TForm_Update::closeWindow()
{
    if (isVisible())
        close(); // runs FormClose through done()
    else
        FormClose();
}

// Esc, the close box and close() all end here, which makes it the one place where a visible dialog
// is sure to clean up.
void TForm_Update::done(int result)
{
    FormClose();
    QDialog::done(result);
}

// Can run more than once for one update, before and after the Updater. A repeat does no harm: a
// missing folder or no matching file counts as success, and the list is simply empty.
void TForm_Update::FormClose()
{
    // The package leaves its temporary files in the parameter folder it unpacks into.
    if (!DeleteFilesByMask(download::defaultParameterFolder(), QStringLiteral("~*.*")))
        ui::error(tr("The directory could not be deleted."));
    TheFile.clear();
}
