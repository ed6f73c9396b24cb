#pragma once

#include <QByteArray>
#include <QString>

struct MessageEventArgs
{
    /// The text of a text frame.
    QString Data;
    /// The bytes of a frame of either kind.
    QByteArray RawData;
    bool IsBinary = false;
};

struct ErrorEventArgs
{
    QString Message;
};

struct CloseEventArgs
{
    static constexpr quint16 Normal = 1000;
    /// The connection failed, or broke without a closing frame.
    static constexpr quint16 Abnormal = 1006;

    quint16 Code = Normal;
    QString Reason;
};
