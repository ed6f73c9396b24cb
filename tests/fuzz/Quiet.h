#pragma once

#include <QtGlobal>

/// The log of a refused input tells nothing here, and writing it would take most of the time.
inline const bool QuietLog = [] {
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return true;
}();
