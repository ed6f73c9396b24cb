#pragma once

#include "ui/texts/LocalizationHelper.h"

namespace Utils::Localization {

/// Translates the label that carries it. Unlike a label's own `key`, it does not follow a change of language while
/// shown.
class TextLocalization : public Utils::LocalizationHelper
{
    Q_OBJECT
    QML_ELEMENT

public:
    void UpdateView() override;
};

} // namespace Utils::Localization

using Utils::Localization::TextLocalization;
