/*
 * Creates one shared object on first use and lets Qt's application shutdown destroy it.
 */
#include "net/web/NetworkRoot.h"

#include <QCoreApplication>

QObject* NetworkRoot()
{
    static std::unique_ptr<QObject> root;
    if (!root) {
        root = std::make_unique<QObject>();
        qAddPostRoutine([] { root.reset(); });
    }
    return root.get();
}
