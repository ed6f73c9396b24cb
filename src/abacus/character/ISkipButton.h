#pragma once

/// The button that cuts the grandpa's reaction short.
class ISkipButton
{
public:
    virtual ~ISkipButton() = default;

    virtual void Toggle(bool isOn) = 0;
};
