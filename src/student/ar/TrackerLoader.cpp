#include "student/ar/TrackerLoader.h"

#include "app/session/Session.h"
#include "student/cards/PuzzleManager.h"

void TrackerLoader::OnStart()
{
    if (!tracker->IsInitialised())
        tracker->Initialise();
}

void TrackerLoader::OnFrame()
{
    // The list of cards may arrive after the camera was switched on.
    const auto* puzzles = PuzzleManager::I();
    if (!puzzles || !Session::I())
        return;
    for (const CardResponse& card : puzzles->allCards) {
        const int code = card.ARCode();
        if (_pictures.contains(code))
            continue;
        _pictures[code] = false;
        const auto learn = [this, code](const QImage& picture) {
            _pictures[code] = true;
            tracker->Learn(code, picture);
        };
        Session::I()->RequestSprite(card.Icons(), {this, learn});
    }
}

void TrackerLoader::OnDisable()
{
    // A picture that failed to come is asked for again the next time.
    _pictures.removeIf([](QHash<int, bool>::iterator picture) { return !picture.value(); });
}
