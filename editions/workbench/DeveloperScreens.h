#pragma once

#include <vector>

/// A scene in this folder that only the workbench offers. It is loaded over whatever is running.
struct DeveloperScreen
{
    const char* scene;
    const char* title;
    const char* icon;
};

inline const std::vector<DeveloperScreen> DeveloperScreens{
    {"WidgetGallery", "Widgets", "star"},        {"SequenceExport", "Example export", "download"},
    {"KitScene", "Component kit", "calendar"},   {"HandsBench", "Hands", "abacus"},
    {"LessonBench", "Lesson authoring", "book"}, {"SetupBench", "WiFi wizard", "wifi"},
    {"PlatformBench", "Platforms", "qr"},        {"BankBench", "Bank", "coin"},
    {"OlderAtm", "Older ATM", "card"},
};
