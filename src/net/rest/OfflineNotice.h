#pragma once

#include <QtGlobal>

namespace Api {

/// One request's claim on the offline panel. However the request ends, the panel goes with the last claim.
class OfflineNotice
{
public:
    OfflineNotice() = default;
    ~OfflineNotice() { Withdraw(); }
    Q_DISABLE_COPY_MOVE(OfflineNotice)

    /// A try has failed: shows the panel and restarts its countdown.
    void Show(float seconds);
    void Withdraw();
    /// A server has answered, so the panel goes even while others wait for their next try.
    static void Hide();
    static bool IsAnyRetrying() { return _claims > 0; }

private:
    static inline int _claims = 0;
    int _failures = 0;
};

} // namespace Api
