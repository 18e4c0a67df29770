#pragma once
// Page "vrt/kibo-filter": the filter table of the vrt and kibo families and the
// links between filter type and strength, the seven filter values and the
// sensor's filter flag bits.
#include "model/expert/tables.h"

#include <QWidget>

class Memo;
class QObject;
class QTableWidget;
class TForm1;

namespace expert {
// The seven filter values of the set in work, and setting them.
FilterValues currentFilterValues();
void setFilterValues(const FilterValues &v);
} // namespace expert

class VrtFilterPage : public QWidget {
    Q_OBJECT
public:
    explicit VrtFilterPage(TForm1 *form, QWidget *parent = nullptr);

    QTableWidget *Filter_Tabelle_vrt;
    Memo *Memo_vrtfilter;

    const expert::FilterTable &table() const { return m_table; }

    // Loads the table (file or built in) and shows it.
    void Set_Filter_Tabelle_vrt();
    // Type and strength chosen on the main window to the filter values and flag bits;
    // false when a table cell does not convert (reported; nothing should be written).
    bool Change_vrt_Filter();
    // The values of a read sensor to type and strength, or to the direct controls.
    void Set_new_vrt_Filter();
    void Set_new_kibo_Filter() { Set_new_vrt_Filter(); }
    // Flag bits and values of a read sensor to the direct controls.
    void Set_old_vrt_Filter(QObject *Sender);
    void Set_old_kibo_Filter(QObject *Sender);
    void Set_YQ4_Filter(QObject *Sender);

private:
    void show(const expert::FilterTable &table);
    bool bit(const char *box) const;
    void setBit(const char *box, bool on);
    void setOldFilter(const char *toleranceBand, const char *variant, bool vrt);
    void showDirectControls();

    TForm1 *m_form;
    expert::FilterTable m_table;
};
