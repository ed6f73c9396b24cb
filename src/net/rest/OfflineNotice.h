#pragma once

#include <QtGlobal>

namespace Api {

/// One request's claim on the offline panel. However the request ends, the panel goes with the last claim.
class OfflineNotice
{
public:
    OfflineNotice() = default;
    ~OfflineNotice() { Abandon(); }
    Q_DISABLE_COPY_MOVE(OfflineNotice)

    /// A try has failed: shows the panel and restarts its countdown.
    void Show(float seconds);
    /// The request has its answer.
    void Withdraw();
    /// The request ends without an answer: dropped, or given up. That says nothing of the connection.
    void Abandon();
    /// A server has answered, so the panel goes even while others wait for their next try.
    static void Hide();
    static bool IsAnyRetrying() { return _claims > 0; }
    /// No try has failed since a server last answered, so an outage that is over now ended with an answer.
    static bool IsAnswered() { return _answered; }

private:
    void Release();
    static void HidePanel();

    static inline int _claims = 0;
    static inline bool _answered = true;
    int _failures = 0;
};

} // namespace Api
