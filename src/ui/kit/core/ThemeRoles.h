#pragma once

#include <QColor>

/// Marks that tell design tools which part of a theme a setting takes. They mean nothing at run time.
namespace Components::Attributes {

struct StartColor;
struct EndColor;
struct DisabledDarkShade;
struct DisabledLightShade;

struct SmallSizeText;
struct MiddleSizeText;
struct BigSizeText;
struct LargeSizeText;

template <class Role>
using Themed = QColor;

} // namespace Components::Attributes
