#pragma once
#include <QByteArray>
#include <QObject>
#include <QSerialPort>

// The serial component under the serial front end: one port, 8N1, no flow control,
// DTR on. Port number and rate are kept while disconnected; a rate set while
// connected takes effect at once.
//
// Received bytes are delivered from a posted event, never from inside QSerialPort's
// readyRead: the receiver may run a wait that pumps events (the line dispatcher
// does), and QSerialPort does not emit readyRead again while a readyRead slot is
// still running, so a nested wait would otherwise never see its reply.
class CommPortDriver : public QObject {
    Q_OBJECT
public:
    static constexpr int kChunk = 2048; // bytes per receiveData at most

    explicit CommPortDriver(QObject *parent = nullptr);

    int port() const { return m_portNr; }
    void setPort(int n); // "COM" + n; numbers outside 1..100 are ignored
    qint32 baudRate() const { return m_rate; }
    void setBaudRate(qint32 rate);

    bool isConnected() const { return m_port.isOpen(); }
    bool connectPort();
    void disconnectPort();
    // False, and nothing sent, while disconnected.
    bool sendData(const QByteArray &bytes);
    // Canonical path of the open device; empty while disconnected.
    QString deviceName() const { return isConnected() ? m_device : QString(); }

    QSerialPort *serialPort() { return &m_port; }

signals:
    // Received bytes in arrival order.
    void receiveData(const QByteArray &chunk);
    // A read or resource error: the adapter is gone and the port has been closed.
    // Once per connection.
    void connectionLost();

private:
    void readAvailable();
    void queue(const QByteArray &bytes);
    void deliver();
    void onError(QSerialPort::SerialPortError error);
    void closeLost();

    QSerialPort m_port;
    QString m_device;
    QByteArray m_inbox;
    int m_portNr = 1;
    qint32 m_rate = 2400;
    bool m_deliveryPosted = false;
    bool m_lost = false;
};
