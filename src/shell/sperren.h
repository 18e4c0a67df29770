#pragma once
// The input-lock form: nineteen boxes, each allowing (checked) or locking
// (unchecked) a group of the main window's inputs. The lock table in
// sperren.cpp is the one place that says which control a box locks.
#include "shell/quilbini.h"

#include <QDialog>
#include <QList>
#include <array>

class QCheckBox;
class QLabel;
class QPushButton;

class TSperren : public QDialog {
    Q_OBJECT
public:
    explicit TSperren(QWidget *parent = nullptr);

    QLabel *Label1;
    QLabel *Label2;
    QPushButton *BitBtn_Cancel; // "&OK"
    QPushButton *LbButton1;     // "&Hilfe"
    // In the order of the settings file. Each box's objectName is its name
    // ("_PutPara", "CheckBox_Temp", ...); box() finds one by that name.
    std::array<QCheckBox *, quilbini::kLockCount> Boxen;
    QCheckBox *box(const QString &name) const;

    // The check states in file order; setting them runs Do_Sperren per change.
    quilbini::Locks locks() const;
    void setLocks(const quilbini::Locks &allowed);

    // Enables each listed main-window control exactly while its box is checked;
    // touches nothing else. Controls the main window does not have are skipped.
    void Do_Sperren(QObject *Sender = nullptr);
    // Disables each listed control whose box is unchecked and enables none of them
    // (what is disabled for other reasons stays so): for code that has just enabled
    // controls which may be locked. "Hysterese fix" decides the output points again.
    void disableLocked();

    void FormShow();
    void BitBtn1Click();
    void BitBtn_HelpClick();

protected:
    void showEvent(QShowEvent *e) override;

private:
    void applyLocks(bool enableAllowed);
};

namespace sperren {

// A row of the lock table: the box and the main-window controls it locks.
struct Row {
    const char *box;
    const char *caption;
    QList<const char *> controls;
};
const QList<Row> &table();

// False while the box that locks `control` is unchecked. Code that changes a
// control's value by other means than the control itself (a drag handle of an
// editor, for instance) asks here first.
bool inputAllowed(const char *control);

} // namespace sperren
