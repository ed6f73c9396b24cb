#pragma once

#include <QIODevice>

/// A request body that can be read only once, so that nobody can send it again, and that knows whether it was.
class OneWayBody : public QIODevice
{
public:
    OneWayBody(QByteArray bytes, QObject* parent) : QIODevice(parent), _rest(std::move(bytes))
    {
        QIODevice::open(ReadOnly | Unbuffered);
    }

    bool WasRead() const { return _wasRead; }

    bool isSequential() const override { return true; }
    bool reset() override { return !_wasRead; }
    qint64 bytesAvailable() const override { return _rest.size() + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        _wasRead = true;
        if (_rest.isEmpty())
            return -1;
        const qint64 size = std::min<qint64>(maxSize, _rest.size());
        std::copy_n(_rest.constData(), size, data);
        _rest.remove(0, size);
        return size;
    }

    qint64 writeData(const char* /*data*/, qint64 /*size*/) override { return -1; }

private:
    QByteArray _rest;
    bool _wasRead = false;
};
