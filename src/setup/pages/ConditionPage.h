#pragma once

#include "engine/core/Time.h"
#include "setup/pages/Page.h"

namespace EKelintaWiFi::UI {

/// Waits for the user to change a setting of the phone: it looks every five seconds, and moves on by itself.
class ConditionPage : public Page
{
    Q_OBJECT
    QML_ANONYMOUS

protected:
    virtual void Check() = 0;

    void MoveOnWhenReady()
    {
        Pages().UpdateView();
        if (GetNextPage())
            Pages().NextPage();
    }

    void OnFrame() override
    {
        constexpr float SecondsBetweenChecks = 5.0f;
        _timer += Time::Delta();
        if (_timer >= SecondsBetweenChecks) {
            _timer = 0;
            Check();
        }
    }

private:
    float _timer = 0;
};

} // namespace EKelintaWiFi::UI
