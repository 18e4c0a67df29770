#pragma once
// Test fixture: a simulated sensor and, on the program's side of the line, a plain
// QSerialPort (no Quillbridge code), with everything received collected in `rx`.
#include "sim/sensor.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QSerialPort>
#include <QTest>
#include <memory>

class SimLine : public ::testing::Test {
protected:
    void start(const QString &family, int baud, bool fullSpeed = true)
    {
        sensor = std::make_unique<sim::Sensor>(family);
        ASSERT_TRUE(sensor->isOpen()) << sensor->errorString().toStdString();
        sensor->setFullSpeed(fullSpeed);
        openPort(sensor->slavePath(), baud);
    }
    void openPort(const QString &path, int baud)
    {
        port.setPortName(path);
        ASSERT_TRUE(port.open(QIODevice::ReadWrite)) << port.errorString().toStdString();
        port.setBaudRate(baud);
        QObject::connect(&port, &QSerialPort::readyRead, &port, [this] {
            const qint64 now = clock.nsecsElapsed();
            if (rx.isEmpty())
                firstNs = now;
            rx += port.readAll();
            lastNs = now;
        });
        clock.start();
        ASSERT_TRUE(QTest::qWaitFor([this] { return sensor->isConnected(); }, 2000));
    }
    void send(const QByteArray &bytes, int baud)
    {
        port.setBaudRate(baud);
        port.write(bytes);
        port.flush();
    }
    // Sends and waits until the sensor has taken the bytes in. The sensor reads the
    // rate when it reads the bytes, so a rate change right after a write would
    // otherwise count for bytes sent before it.
    void sendSettled(const QByteArray &bytes, int baud)
    {
        const qsizetype before = sensor->receivedBytes().size();
        send(bytes, baud);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return sensor->receivedBytes().size() >= before + bytes.size(); }, 2000));
    }
    // Waits until `n` bytes have arrived in all; returns what did.
    QByteArray await(qsizetype n, int ms = 3000)
    {
        (void)QTest::qWaitFor([&] { return rx.size() >= n; }, ms);
        return rx;
    }
    // Sends and returns what came back once `expected` bytes have arrived.
    QByteArray exchange(const QByteArray &command, int baud, qsizetype expected)
    {
        rx.clear();
        send(command, baud);
        return await(expected);
    }

    std::unique_ptr<sim::Sensor> sensor;
    QSerialPort port;
    QByteArray rx;
    QElapsedTimer clock;
    qint64 firstNs = 0;
    qint64 lastNs = 0;
};
