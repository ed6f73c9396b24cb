#pragma once

#include <QByteArray>
#include <QStringList>

namespace Standin {

/// One mail as the sink received it.
struct Mail
{
    QString from;
    QStringList to;
    /// Headers and body.
    QByteArray data;
};

} // namespace Standin
