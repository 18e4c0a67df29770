#pragma once
// "Parameter laden": the file chooser. The user picks a sensor from the sensor
// list (its default file in the parameter folder) or any user file from a
// folder. The dialog also keeps the sorted sensor list for the rest of the
// program (device-ID lookups, default files, the expert form's combo boxes).
#include <QDialog>
#include <QListWidget>

class Memo;
class QLabel;
class QLineEdit;
class QPushButton;
class QComboBox;
class QFrame;
class QStatusBar;
class RadioGroup;

// The folder list: the chain of folders from the root down to the current one,
// then the current folder's subfolders. Activating an entry (double click,
// Enter) makes it the current folder.
class FolderList : public QListWidget {
    Q_OBJECT
public:
    explicit FolderList(QWidget *parent = nullptr);
    QString directory() const { return m_dir; }
    void setDirectory(const QString &path);
    // Absolute folder of an entry.
    QString pathOf(int row) const;

signals:
    void directoryChanged(const QString &path);

private:
    void refill();
    QString m_dir;
};

class TOpen_Dlg : public QDialog {
    Q_OBJECT
public:
    explicit TOpen_Dlg(QWidget *parent = nullptr);

    // Tool bar.
    QPushButton *BitBtn_Close; // "&OK"
    QPushButton *BitBtn1;      // "&Abbruch"
    QPushButton *BitBtn2;      // "&Hilfe"

    RadioGroup *RadioGroup1;         // 0: list view, 1: file-name view
    RadioGroup *RadioGroupSort;      // 0: "Sensorname", 1: "Artikelnummer"
    RadioGroup *RadioGroup_filetype; // 0: "*.qe1", 1: "*.qel"

    QLineEdit *Edit_Filename;
    QLabel *StaticText_notfound;
    QLabel *Label_Sensorname; // caption "Sensorname:"
    QLabel *LabelSensorname;

    // List view.
    QFrame *Panel_Sensorname;
    QListWidget *ListBox_Sensoren;

    // File-name view.
    QFrame *Panel_QE1;
    QLabel *Label_Ordner1;
    QListWidget *FileListBox;
    FolderList *DirectoryListBox;
    QComboBox *DriveComboBox1;

    QStatusBar *StatusBar1;

    // Lists kept for the program; visible only in debug mode.
    QFrame *Panel_Debug;
    QListWidget *QuilbList;
    QListWidget *ListBox_Sorted;
    QListWidget *ListBox_Filenamen;
    QListWidget *ListBox_Sensornamen;
    QListWidget *ListBox_DI;
    Memo *MemoDatei; // text of the file last loaded

    // Full name of the file last tried.
    QString User_Parafile;

    bool GetQuilb_lst();
    // The lines GetQuilb_lst read last (line 0 holds the list version).
    QStringList sensorListLines() const;
    void Sort();
    void LeseVerzeichnis();
    bool LeseParameterdatei();

    // The file mask of the file list, e.g. "*.qe1".
    QString fileMask() const { return m_mask; }
    // Puts a file that the program loads by itself into the name field and
    // MemoDatei, as if chosen here; false when it cannot be read.
    bool loadFile(const QString &path);

    // Handlers.
    void RadioGroup1Click();
    void RadioGroupSortClick();
    void RadioGroup_filetypeClick();
    void ListBox_SensorenClick();
    void ListBox_SensorenDblClick();
    void FileListBoxClick();
    void FileListBoxDblClick();
    void DebugListClick(QListWidget *list, bool doubleClick);
    void DriveComboBox1Change();
    void DirectoryListBoxChange();
    void BitBtn_CloseClick();
    void BitBtn1Click();
    void BitBtn2Click();

    void reject() override;

protected:
    void showEvent(QShowEvent *e) override;
    bool event(QEvent *e) override;

private:
    void FormShow();
    void refreshFileList();
    void chooseSensorAt(int row);
    void notFoundMessage();
    QString m_mask;
};
