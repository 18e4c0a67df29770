/*
 * Opens parameter files into the parameter page and saves them from there. An open ends in
 * openFrom, which copies the chooser's text into MemoParams, determines the family and hands over
 * to Handle_Parameter; its callers differ in how the chooser was filled. A save picks a writer
 * from the identity globals, lets it rebuild MemoParams or keeps the block, adds the notes from
 * the parameter list window and writes the lines. Both hold a global flag while they run
 * (aus_Datei, Speichern_unter_aktiv) and restore it on each way out.
 */
#include "model/paramfiles.h"
#include "shell/mainwindow.h"

#include "link/helpers.h"
#include "link/state.h"
#include "model/blocktext.h"
#include "model/dispatch.h"
#include "model/expert/form1.h"
#include "model/expert/page_parameter.h"
#include "model/family.h"
#include "model/open_dlg.h"
#include "model/paramlist.h"
#include "model/state.h"
#include "model/textfile.h"
#include "shell/forms.h"
#include "shell/state.h"
#include "ui/dialogs.h"
#include "ui/memo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

namespace {

bool isVrtGroup() { return Sensor_Familie == QLatin1String("vrt"); }
bool code(const char *c) { return Typcode_vrt == QLatin1String(c); }
bool kind(const char *k) { return Sensor_Typ == QLatin1String(k); }

// The tests capture nothing, so they convert to plain function pointers, and they read the
// identity globals when called, not when the table is built. Narrow rows must stand above wide
// ones: "V3" with variant "kzr" comes before "V3" alone, and the vrt catch-all follows the vrt
// codes.
struct WriterRow {
    bool (*matches)();
    FamilyWriter writer;
};

// First matching row decides.
const WriterRow kWriters[] = {
    {[] { return isVrtGroup() && code("000"); }, FamilyWriter::vrt000},
    {[] { return isVrtGroup() && (code("001") || code("002")); }, FamilyWriter::yqs},
    {[] { return isVrtGroup() && code("003"); }, FamilyWriter::ssi},
    {[] { return isVrtGroup() && code("004"); }, FamilyWriter::yq4},
    {[] { return isVrtGroup() && code("005"); }, FamilyWriter::nyl},
    {[] { return isVrtGroup() && code("009"); }, FamilyWriter::qrv},
    {[] { return isVrtGroup() && (code("011") || code("012")); }, FamilyWriter::gak},
    {[] { return isVrtGroup(); }, FamilyWriter::SensorNichtBekannt},
    {[] { return IsClassic_qel(); }, FamilyWriter::qel14},
    {[] { return kind("V3") && Modellvariante == QLatin1String("kzr"); }, FamilyWriter::kzr},
    {[] { return kind("V3"); }, FamilyWriter::qelV3},
    {[] { return kind("nyl+"); }, FamilyWriter::nylplus},
    {[] { return kind("hub+"); }, FamilyWriter::zefa},
    {[] { return kind("gavm"); }, FamilyWriter::gavm},
    {[] { return kind("fyr"); }, FamilyWriter::fyr},
    {[] { return kind("zefa"); }, FamilyWriter::zefa},
    {[] { return kind("kibo") || kind("welo"); }, FamilyWriter::kibo},
    {[] { return kind("fyrf"); }, FamilyWriter::fyrf},
    {[] { return kind("hovf"); }, FamilyWriter::hovf},
    {[] { return kind("pef"); }, FamilyWriter::pef},
    {[] { return kind("vrt+") && Sensor_Typnummer != 22; }, FamilyWriter::vrtplus},
    {[] { return kind("vrt+"); }, FamilyWriter::nyl113},
    {[] { return kind("q_ta"); }, FamilyWriter::qelta},
    {[] { return kind("gavx"); }, FamilyWriter::gavx},
    {[] { return kind("vqe"); }, FamilyWriter::vqe},
};
} // namespace

// Family "vrt" with code "007" matches no coded row, so the group's catch-all gives
// SensorNichtBekannt and the type rows below are not reached. Outside that group, type "vrt+"
// gives vrtplus, or nyl113 when Sensor_Typnummer is 22.
FamilyWriter writerForIdentity()
{
    for (const WriterRow &row : kWriters)
        if (row.matches())
            return row.writer;
    return FamilyWriter::KeinSensorDefiniert;
}

std::function<void()> writerFunction(FamilyWriter w)
{
    // The save takes its routine from the dispatch's codecs: until a codec
    // exists its set is saved as the block text it holds.
    static const struct {
        FamilyWriter writer;
        Codec codec;
    } kCodecOfWriter[] = {
        {FamilyWriter::vrt000, Codec::vrt000}, {FamilyWriter::yqs, Codec::yqs},       {FamilyWriter::ssi, Codec::ssi},
        {FamilyWriter::yq4, Codec::yq4},       {FamilyWriter::nyl, Codec::nyl},       {FamilyWriter::qrv, Codec::qrv},
        {FamilyWriter::gak, Codec::gak},       {FamilyWriter::qel14, Codec::qel14},   {FamilyWriter::kzr, Codec::kzr},
        {FamilyWriter::qelV3, Codec::qelV3},   {FamilyWriter::nylplus, Codec::nylplus}, {FamilyWriter::zefa, Codec::zefa},
        {FamilyWriter::gavm, Codec::gavm},     {FamilyWriter::fyr, Codec::fyr},       {FamilyWriter::kibo, Codec::kibo},
        {FamilyWriter::fyrf, Codec::fyrf},     {FamilyWriter::hovf, Codec::hovf},     {FamilyWriter::pef, Codec::pef},
        {FamilyWriter::vrtplus, Codec::vrtplus}, {FamilyWriter::nyl113, Codec::nyl113}, {FamilyWriter::qelta, Codec::qelta},
        {FamilyWriter::gavx, Codec::gavx},
    };
    for (const auto &row : kCodecOfWriter)
        if (row.writer == w)
            return familyRoutines(row.codec).writer;
    // vqe and the two error values have no row, so they end here; the save takes the empty
    // function as the order to keep the block.
    return {};
}

QStringList blockWithNotes(const QStringList &memoParams, const QStringList &notes)
{
    return BlockText::parse(memoParams).blockLines() + notes;
}

QString defaultFilePath(int fileNumber)
{
    // A negative number means that there is no article number; 12345 would look for "12345.QEL".
    if (fileNumber < 0)
        return {};
    return textfile::findFile(Parameter_Path, QString::number(fileNumber) + QStringLiteral(".QEL"));
}

void OeffnenClick(QObject *Sender)
{
    // A null Sender leaves the name empty, which falls through to the user branch and its chooser.
    const QString name = Sender ? Sender->objectName() : QString();
    if (name == QLatin1String("Timer_OpenFile"))
        openFrom(OpenFrom::CommandLine);
    else if (name == QLatin1String("Button_Cross"))
        openFrom(OpenFrom::Conversion);
    else
        openFrom(OpenFrom::User);
}

void openFrom(OpenFrom source)
{
    if (source == OpenFrom::User && ui::execModal(Open_Dlg) != QDialog::Accepted)
        return;
    ParameterPage *page = Form1->TabSheet_parameter;
    page->Button_file->setText(QStringLiteral("file\n") + Open_Dlg->Edit_Filename->text());
    page->MemoDatei->lines()->setList(Open_Dlg->MemoDatei->lines()->list());
    // A save rewrites MemoParams in place, so the text as opened is kept beside it in MemoDatei.
    page->MemoParams->lines()->setList(page->MemoDatei->lines()->list());

    const int fileNumber = GetFileNumber();
    Sensor_Familie = GetFamandVSfromLine1();
    // A default file (named by its article number) reaches the dispatch even
    // with an unknown tag; only a user file with one is refused.
    if (fileNumber == -1 && Sensor_Familie.isEmpty()) {
        ui::showMessage(QCoreApplication::translate("TMainDlg", "Sensor unbekannt"));
        return;
    }
    // Held until the function returns, so it also covers hiding and showing the form below. The
    // former value comes back, not simply false.
    const QScopedValueRollback<bool> fromFile(aus_Datei, true);
    // Cleared before the dispatch, so that a value left by an earlier set does not carry over.
    V5_Protokoll = false;
    Handle_Parameter();
    MainDlg->showStatusBarHints();
    if (Form1->isVisible()) {
        // Its pages follow the new family.
        Form1->hide();
        Form1->show();
        MainDlg->raise();
        MainDlg->activateWindow();
    }
}

bool openCommandLineFile(const QString &path)
{
    // The load has to come first, because openFrom takes its text from the chooser. The true below
    // means that the file was read; openFrom may still have refused its sensor.
    if (!Open_Dlg->loadFile(path))
        return false;
    openFrom(OpenFrom::CommandLine);
    return true;
}

bool openConversionFile(int fileNumber)
{
    const QString path = defaultFilePath(fileNumber);
    if (path.isEmpty() || !Open_Dlg->loadFile(path))
        return false;
    openFrom(OpenFrom::Conversion);
    return true;
}

void SpeichernunterClick(QObject *)
{
    // Set before the dialogs and held to the end, so it is on while the writer routine runs.
    const QScopedValueRollback<bool> saving(Speichern_unter_aktiv, true);
    const bool production = Modus_Wort.isProduktion();
    const QString filter = production ? QCoreApplication::translate("TMainDlg", "Default (*.QEL);;Anwender (*.QE1)") : QCoreApplication::translate("TMainDlg", "Anwender (*.QE1)");
    QString path = ui::saveFileName(QCoreApplication::translate("TMainDlg", "Speichern unter"), QDir::currentPath(), filter);
    if (path.isEmpty())
        return;
    // "abc" becomes "abc.qel" in production mode and "abc.QE1" otherwise. A name that already has
    // a suffix keeps it, whichever filter was chosen.
    if (QFileInfo(path).suffix().isEmpty())
        path += production ? QStringLiteral(".qel") : QStringLiteral(".QE1");
    const QFileInfo target(path);
    // Asked after the suffix is settled, so that typing "abc" asks about an existing "abc.QE1".
    // Any answer but Yes leaves before MemoParams is touched.
    if (target.exists()
        && ui::messageBox(ui::MsgKind::Warning, QCoreApplication::translate("TMainDlg", "Wollen Sie die Datei %1 überschreiben?").arg(target.fileName()),
                          ui::Buttons::YesNo) != ui::Answer::Yes)
        return;

    Lines *params = Form1->TabSheet_parameter->MemoParams->lines();
    const QStringList notes = ParamList->Memo_Head->lines()->list();
    const FamilyWriter writer = writerForIdentity();
    // A set no codec decoded is not what the controls show: it is saved as it stands.
    if (const std::function<void()> rebuild = undecodedSet ? std::function<void()>() : writerFunction(writer)) {
        // starts MemoParams afresh; a set it refuses is not saved
        if (!runRoutine(rebuild))
            return;
        // The rebuilt block carries no notes yet, so they are appended exactly once and repeated
        // saves do not pile them up.
        params->setList(params->list() + notes);
    } else {
        // These messages do not stop the save: the block is still written as it stands. A vqe set,
        // or a set with a known writer held back by undecodedSet, gets here without a message.
        if (writer == FamilyWriter::SensorNichtBekannt)
            ui::showMessage(QCoreApplication::translate("TMainDlg", "Fehler, Sensor nicht bekannt"));
        else if (writer == FamilyWriter::KeinSensorDefiniert)
            ui::showMessage(QCoreApplication::translate("TMainDlg", "Fehler, kein Sensor definiert"));
        params->setList(blockWithNotes(params->list(), notes));
    }
    QString why;
    // MemoParams already holds the new text at this point, and a failed write does not undo that.
    if (!textfile::writeLines(path, params->list(), &why))
        ui::error(QCoreApplication::translate("TMainDlg", "Die Datei %1 konnte nicht gespeichert werden.").arg(QDir::toNativeSeparators(path))
                  + QLatin1Char('\n') + why);
}
