#pragma once

namespace Components::Interfaces {

/// Something whose content scrolls.
class IScrollable
{
public:
    virtual ~IScrollable() = default;

    /// From 0 to 1.
    virtual float ScrollProgress() const = 0;
};

} // namespace Components::Interfaces
