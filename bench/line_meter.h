#pragma once
// The line's own minimum of one transfer against the simulated sensor.
//
// Every byte takes 10 bits at the rate it went at: the program's commands at the rate
// the sensor took them in, the sensor's bytes at the rate of the command they answer
// (the simulator answers at that rate). Bytes of unknown rate count at 38400, the
// fastest, so the figure stays a lower bound. A prescribed wait either stands alone or
// starts with a command and runs while it and its answer travel; then only the longer
// of the two counts.
//
// The simulator paces only its own bytes: the program's reach it at once. So the
// minimum is given twice, for a real line and for the simulated one (the sensor's
// bytes only); the second is what the program can be measured against.
#include "sim/sensor.h"

#include <QList>
#include <QObject>
#include <algorithm>
#include <cstdio>

struct LineMinimum {
    double realMs = 0;
    double simulatedMs = 0;
    int exchanges = 0;
    bool expected = true; // the exchanges were the ones the waits were given for
};

class LineMeter {
public:
    // Counts from now on: clear the sensor's records first.
    explicit LineMeter(sim::Sensor &sensor)
        : m_sensor(sensor)
    {
        m_connection = QObject::connect(&sensor, &sim::Sensor::commandReceived, &sensor,
                                        [this](const sim::Received &command) {
                                            settle();
                                            m_exchanges.append({bytesMs(command.bytes.size(), command.baud), 0, command.baud});
                                        });
    }
    ~LineMeter() { QObject::disconnect(m_connection); }
    LineMeter(const LineMeter &) = delete;
    LineMeter &operator=(const LineMeter &) = delete;

    // `alongside`: per command in order, the prescribed wait that starts with it (0: none).
    // `aloneMs`: the waits that run while nothing travels.
    LineMinimum minimum(const QList<int> &alongside, int aloneMs)
    {
        settle();
        LineMinimum m;
        m.exchanges = int(m_exchanges.size());
        m.expected = m.exchanges == int(alongside.size());
        m.realMs = m.simulatedMs = aloneMs + m_unansweredMs;
        for (qsizetype i = 0; i < m_exchanges.size(); ++i) {
            const Exchange &e = m_exchanges.at(i);
            const double with = m.expected ? alongside.at(i) : 0;
            m.realMs += std::max(with, e.commandMs + e.answerMs);
            m.simulatedMs += std::max(with, e.answerMs);
        }
        return m;
    }

private:
    struct Exchange {
        double commandMs;
        double answerMs;
        int baud;
    };

    static double bytesMs(qsizetype bytes, int baud) { return double(bytes) * 10.0 * 1000.0 / (baud > 0 ? baud : 38400); }

    // What the sensor sent since the last command answers that command.
    void settle()
    {
        const qsizetype sent = m_sensor.sentBytes().size();
        if (m_exchanges.isEmpty())
            m_unansweredMs += bytesMs(sent - m_seen, 0);
        else
            m_exchanges.last().answerMs += bytesMs(sent - m_seen, m_exchanges.last().baud);
        m_seen = sent;
    }

    sim::Sensor &m_sensor;
    QMetaObject::Connection m_connection;
    QList<Exchange> m_exchanges;
    qsizetype m_seen = 0;
    double m_unansweredMs = 0;
};

// One line of a benchmark's output.
inline void printRun(const char *name, const char *outcome, double ms, const LineMinimum &m)
{
    std::printf("%-24s %s %7.1f ms   minimum %7.1f ms  ratio %5.2f   simulated line %7.1f ms  ratio %5.2f%s\n", name,
                outcome, ms, m.realMs, ms / m.realMs, m.simulatedMs, ms / m.simulatedMs,
                m.expected ? "" : "   (unexpected exchanges: waits not matched)");
}
