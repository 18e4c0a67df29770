#include "link/commport.h"
#include "link/comports.h"

CommPortDriver::CommPortDriver(QObject *parent) : QObject(parent)
{
    connect(&m_port, &QSerialPort::readyRead, this, &CommPortDriver::readAvailable);
    connect(&m_port, &QSerialPort::errorOccurred, this, &CommPortDriver::onError);
}

void CommPortDriver::setPort(int n)
{
    if (n >= comports::kFirst && n <= comports::kLast)
        m_portNr = n;
}

void CommPortDriver::setBaudRate(qint32 rate)
{
    m_rate = rate;
    if (m_port.isOpen())
        m_port.setBaudRate(rate);
}

bool CommPortDriver::connectPort()
{
    if (m_port.isOpen())
        return true;
    const QString dev = comports::device(m_portNr);
    if (dev.isEmpty())
        return false;
    m_port.setPortName(dev);
    m_port.setBaudRate(m_rate);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(QSerialPort::OneStop);
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    if (!m_port.open(QIODevice::ReadWrite)) {
        m_port.clearError();
        return false;
    }
    m_device = comports::canonical(dev);
    m_lost = false;
    m_port.setDataTerminalReady(true); // a pseudo-terminal refuses DTR: not an error
    m_port.clearError();
    return true;
}

void CommPortDriver::disconnectPort()
{
    if (!m_port.isOpen())
        return;
    // Bytes already read are still delivered: they did arrive.
    queue(m_port.readAll());
    m_port.close();
    m_port.clearError();
}

bool CommPortDriver::sendData(const QByteArray &bytes)
{
    if (!m_port.isOpen())
        return false;
    m_port.write(bytes);
    m_port.flush(); // into the driver now, so a rate change right after cannot overtake it
    return true;
}

void CommPortDriver::readAvailable()
{
    queue(m_port.readAll());
}

void CommPortDriver::queue(const QByteArray &bytes)
{
    m_inbox += bytes;
    if (m_inbox.isEmpty() || m_deliveryPosted)
        return;
    m_deliveryPosted = true;
    QMetaObject::invokeMethod(this, &CommPortDriver::deliver, Qt::QueuedConnection);
}

void CommPortDriver::deliver()
{
    // Cleared first: bytes that arrive during a nested wait post their own delivery.
    m_deliveryPosted = false;
    while (!m_inbox.isEmpty()) {
        const QByteArray chunk = m_inbox.left(kChunk);
        m_inbox.remove(0, chunk.size());
        emit receiveData(chunk);
    }
}

void CommPortDriver::onError(QSerialPort::SerialPortError error)
{
    if (error != QSerialPort::ReadError && error != QSerialPort::ResourceError)
        return;
    if (m_lost)
        return;
    m_lost = true;
    // Not closed here: QSerialPort is inside its read notifier, which close() deletes.
    QMetaObject::invokeMethod(this, &CommPortDriver::closeLost, Qt::QueuedConnection);
}

void CommPortDriver::closeLost()
{
    if (!m_lost || !m_port.isOpen())
        return;
    disconnectPort();
    emit connectionLost();
}
