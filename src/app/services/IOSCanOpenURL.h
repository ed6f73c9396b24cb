#pragma once

#include <QString>

/// Asks iOS whether an application handles an address. Without the native query the answer is no, which leads the
/// caller to the store page.
class IOSCanOpenURL
{
public:
    static bool CheckUrl(const QString& /*url*/) { return false; }
};
