#include "device/monitor/EKIndicator.h"

#include "device/EKManager.h"
#include "device/link/EKelinta.h"
#include "device/monitor/EKMonitor.h"
#include "engine/core/Time.h"

namespace EKelintaWiFi::EKelintaMonitor {

void EKIndicator::OnStart()
{
    Dress(sendIcon, MonitorEventType::Send);
    Dress(receiveIcon, MonitorEventType::Receive);
}

void EKIndicator::OnFrame()
{
    if (_fallsBackAt && Time::Real() >= *_fallsBackAt) {
        _fallsBackAt.reset();
        _type = _targetType;
    }
    UpdateView();
    SceneObject(sendIcon).SetActive(Time::Real() < _arrowsLitUntil[0]);
    SceneObject(receiveIcon).SetActive(Time::Real() < _arrowsLitUntil[1]);
    if (const auto link = _link.lock())
        SetText(link->ShortTitle());
}

void EKIndicator::SetType(WSLogType type)
{
    const auto link = _link.lock();
    _targetType = link && link->mode == EKMode::Setup ? WSLogType::Normal : type;
    if (_targetType >= _type) {
        _type = _targetType;
        _fallsBackAt.reset();
        UpdateView();
    } else if (!_fallsBackAt) {
        _fallsBackAt = Time::Real() + UpdateTimeout;
    }
}

void EKIndicator::UpdateView()
{
    const auto link = _link.lock();
    if (_type == WSLogType::Error || (link && !link->IsActive()))
        SetColor(Theme::Berry());
    else if (_type == WSLogType::Warning)
        SetColor(Theme::Persimmon());
    else if (_type != WSLogType::Send)
        SetColor(Theme::Leaf());
}

void EKIndicator::SetText(const QString& text) const
{
    if (indicatorText)
        indicatorText->SetText(text);
}

void EKIndicator::SetNumber(int number) const
{
    if (numberText)
        numberText->SetText(QString::number(number));
}

void EKIndicator::SetPing(const QString& text, bool bad) const
{
    if (!pingText)
        return;
    pingText->SetText(text);
    pingText->SetColor(EKManager::GetColorForPing(bad));
}

void EKIndicator::ToggleIcon(MonitorEventType type)
{
    constexpr double FlashSeconds = 1.0;
    _arrowsLitUntil.at(static_cast<std::size_t>(type)) = Time::Real() + FlashSeconds;
}

void EKIndicator::OnClick() const
{
    EKMonitor::I()->Toggle();
    if (EKMonitor::I()->uiPanel.IsActive())
        onOpened();
}

} // namespace EKelintaWiFi::EKelintaMonitor
