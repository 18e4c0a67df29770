#pragma once
// What the calibration pages of the expert form share: one exchange with the sensor
// at a time per page, and the lines the sensor sends while an exchange waits.
#include <QList>
#include <QMetaObject>
#include <QString>
#include <QStringList>
#include <functional>

class Lines;
class QWidget;

namespace expert {

// A page's exchanges, one at a time. A request that comes while one runs (from a
// spin edit changed during its wait) is kept and goes out when it ends, once, with
// the value the control holds then: it must not take the running exchange's answer
// or split its command sequence.
class ExchangeQueue {
public:
    explicit ExchangeQueue(std::function<void(int key)> run) : m_run(std::move(run)) {}
    void request(int key);
    bool busy() const { return m_busy; }

private:
    std::function<void(int)> m_run;
    QList<int> m_pending;
    bool m_busy = false;
};

// The lines the main window's communication log receives from now on, kept even
// when a step in between clears the log.
class LineCollector {
public:
    LineCollector();
    ~LineCollector();
    LineCollector(const LineCollector &) = delete;
    LineCollector &operator=(const LineCollector &) = delete;
    const QStringList &lines() const { return m_lines; }

private:
    QStringList m_lines;
    QMetaObject::Connection m_connection;
};

// The first received line that is not `echo`.
QString firstLineBut(const QStringList &lines, const QString &echo);

// The main window's read and write buttons, which a nyl+ calibration takes away.
void setTransferButtonsEnabled(bool on);

// The calibration telegrams go straight to the serial front end, no reply awaited.
void sendRaw(const QByteArray &bytes);
void setBaud(int baud);

} // namespace expert
