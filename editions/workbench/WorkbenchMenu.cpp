/*
 * Turns the running workbench into one of four editions and opens developer screens over it.
 * PickEdition merges the choice into Edition::Current(), and does nothing once an edition is set.
 */
#include "editions/workbench/WorkbenchMenu.h"

#include "editions/Editions.h"
#include "editions/workbench/DeveloperScreens.h"
#include "engine/scene/Scenes.h"

namespace {

std::vector<Edition> Choices()
{
    return {Editions::Ar(), Editions::Student(), Editions::School(), Editions::Teacher()};
}

} // namespace

void WorkbenchMenu::PickEdition(int index)
{
    if (HasEdition())
        return;
    // Counts in the order of Choices(), which EditionRows() shares; at() throws for an index
    // outside 0 to 3.
    const Edition picked = Choices().at(index);
    Edition::Current().switches = picked.switches;
    Edition::Current().scenes.insert(picked.scenes);
    Scenes::AddPersistent(picked.persistentScenes);
    SetHasEdition(true);
    SetListShown(false);
}

void WorkbenchMenu::OpenScreen(const QString& scene)
{
    Scenes::Load(scene, LoadSceneMode::Additive);
    SetScreen(scene);
    SetListShown(false);
}

void WorkbenchMenu::Toggle()
{
    const bool wasOpen = !Screen().isEmpty();
    Scenes::Unload(Screen());
    SetScreen({});
    // Without an edition the list stays up. With one, closing a screen leaves the list hidden, and
    // otherwise it flips.
    SetListShown(!HasEdition() || (!wasOpen && !ListShown()));
}

QVariantList WorkbenchMenu::EditionRows()
{
    QVariantList rows;
    for (const Edition& edition : Choices())
        rows.append(edition.productName);
    return rows;
}

QVariantList WorkbenchMenu::ScreenRows()
{
    QVariantList rows;
    for (const DeveloperScreen& screen : DeveloperScreens)
        rows.append(QVariantMap{{"scene", screen.scene}, {"title", screen.title}, {"icon", screen.icon}});
    return rows;
}
