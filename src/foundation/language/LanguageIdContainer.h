#pragma once

#include "engine/core/Component.h"

/// Marks a language button with the number of its language.
class LanguageIdContainer : public Component
{
    Q_OBJECT
    QML_ELEMENT
    // "id" is taken in QML.
    Q_PROPERTY(int language MEMBER id)

public:
    using Component::Component;

    int id = 0;
};
