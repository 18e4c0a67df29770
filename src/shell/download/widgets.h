#pragma once
// Progress sinks of DownloadFile for a label and a progress bar. Header only:
// the download library itself does not use widgets.
#include <QLabel>
#include <QProgressBar>

#include "shell/download/download.h"

namespace download {

inline Label labelOf(QLabel *label)
{
    if (!label)
        return {};
    return {[label] { return label->text(); }, [label](const QString &t) { label->setText(t); }};
}

inline Gauge gaugeOf(QProgressBar *bar)
{
    if (!bar)
        return {};
    return {[bar](qint64 total) {
                // An unknown length shows the busy bar.
                bar->setRange(0, total > 0 ? int(qMin<qint64>(total, INT_MAX)) : 0);
                bar->setValue(0);
            },
            [bar](qint64 bytes) { bar->setValue(int(qMin<qint64>(qint64(bar->value()) + bytes, INT_MAX))); }};
}

} // namespace download
