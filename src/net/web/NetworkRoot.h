#pragma once

class QObject;

/// The parent of Qt's network objects. It takes them down as the application ends, while TLS can still say goodbye.
QObject* NetworkRoot();
