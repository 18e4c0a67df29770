#pragma once
// The output page control PageControl_Main below the beam panel: the pages of the
// switching outputs D1 to D4 and of the analog output, each with the frame of
// the distance scale, and the special pages of the families whose editors are
// not distance scales, with the debug page last.
#include <QFrame>
#include <QTabWidget>

class FzaPage;
class LedLamp;
class PaintBox;
class QLabel;
class QLineEdit;
class QTableWidget;

// The frame of one output page: the mode column (130 px) at the left, then the
// inner panel with the paint box, the sky-blue blind-zone panel at its left edge
// and the range-end panel at its right.
class OutputPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kInnerLeft = 130;
    static constexpr int kInnerWidth = 670;
    static constexpr int kInnerHeight = 191;
    static constexpr int kBzWidth = 48;
    static constexpr int kDrLeft = 586;

    // `page` is the page's name ("D1" ... "IU"); innen and drWidth as the form has them.
    OutputPage(const QString &page, const QString &innen, int drWidth, QWidget *parent = nullptr);

    QFrame *panelInnen; // Panel_IUinnen, Panel_D1Innen, Panel_D2innen, ...
    PaintBox *paintBox;  // PaintBox_IU, PaintBox_D1, ...
    QFrame *panelBZ;    // Panel_IU_BZ, Panel_D1_BZ, ...
    QFrame *panelDR;    // Panel_IU_DR, Panel_D1_DR, ...
};

class OutputPages : public QTabWidget {
    Q_OBJECT
public:
    // The qrv and debug pages come from the shell.
    OutputPages(QWidget *qrvPage, QWidget *debugPage, QWidget *parent = nullptr);

    OutputPage *TabSheet_D1;
    OutputPage *TabSheet_D2;
    OutputPage *TabSheet_D3;
    OutputPage *TabSheet_D4;
    OutputPage *TabSheet_IU;
    QWidget *TabSheet_Festzielausblendung; // "SES": interference-echo zones
    FzaPage *fza;                          // the same page with its zones
    QWidget *TabSheet_SSI;
    QWidget *TabSheet_nyl;
    QWidget *TabSheet_qrv;
    QWidget *TabSheet_pef;
    // The pef page's ten raw values, five digits each (MaskEdit0 ... MaskEdit9).
    QLineEdit *MaskEdit[10];
    QWidget *TabSheet_gak;
    QWidget *TabSheet_nylplus;
    QWidget *TabSheet_gavm;
    QWidget *TabSheet_gavX;
    QWidget *TabSheet_qrvplus;
    QWidget *TabSheet_zdr;
    // The zdr diagnostics on TabSheet_zdr: 9 rows, captions in column 0 (the vrt+
    // set-up), the measured values in column 1 (the measurement).
    QTableWidget *StringGrid_zdr;
    QWidget *TabSheet_nyl113;
    QWidget *TabSheet_debug;

    // The pictures of the web-edge pages: the sensor and the sheet it watches.
    QLabel *Image_nyl;
    QLabel *Image_nyl_sheet;
    QLabel *Image_nylplus;
    QLabel *Image_nylplus_sheet;
    // The web's place under the fork in three bands, lit by the beam animation.
    LedLamp *AbLED1;
    LedLamp *AbLED2;
    LedLamp *AbLED3;
    QFrame *Panel_sheet; // 185 px wide: the room of the nyl+ web picture
    LedLamp *AbLED_nylplus1;
    LedLamp *AbLED_nylplus2;
    LedLamp *AbLED_nylplus3;

    void setPageVisible(QWidget *page, bool visible);
    bool isPageVisible(QWidget *page) const;
    // Width of every tab in pixels.
    void setTabWidth(int width);
    int tabWidth() const { return m_tabWidth; }

private:
    int m_tabWidth = 0;
};

// A grid's cell (Cells[column][row]) := text; a cell outside the grid is left alone.
void setGridCell(QTableWidget *grid, int row, int column, const QString &text);
