/*
 * Plays a game the way a student does, by clicking named objects and waiting for the scene to
 * follow. Opening a game leads to its settings board, the start button to the exercise, and Answer
 * to the number pad. ServeSequence has to come before the start, as it fixes the school's reply to
 * later requests.
 */
#include "tests/support/GameJourney.h"

#include "app/camera/SceneCamera.h"
#include "app/roles/GameRoles.h"
#include "app/session/OldServerPaths.h"
#include "exercises/settings/DisplayController.h"
#include "standin/school/School.h"

#include <numeric>

void GameJourney::OpenGame(GameType type)
{
    Click(GameTypes::ToString(type) + "Prop");
    Run(1.1); // The prop's flight.
    if (type != GameType::Map)
        AwaitMenu();
}

void GameJourney::OpenTopics()
{
    Click("Gear");
    Run(1.1);
    AwaitCamera();
}

void GameJourney::StartFlashGame()
{
    Click("StartButton");
    ASSERT_TRUE(WaitFor("KelintaGamePanel"));
}

void GameJourney::Answer(int number)
{
    ASSERT_TRUE(WaitFor("Numpad", 120));
    // For 12 this clicks Key1, then Key2. A minus sign would be looked up as a key too.
    for (const QChar digit : QString::number(number))
        Click(QString("Numpad/Key") + digit);
    Click("Numpad/Submit");
}

void GameJourney::AwaitMenu()
{
    ASSERT_TRUE(WaitFor("StartButton"));
    AwaitCamera();
}

void GameJourney::AwaitCamera()
{
    ASSERT_TRUE(RunUntil([] { return !SceneCamera::Instance->IsMoving(); }));
}

void GameJourney::ServeSequence(const std::vector<int>& numbers)
{
    QStringList items;
    // The sign is always written: 5 becomes "+5" and -3 stays "-3".
    for (const int number : numbers)
        items.append(QString::asprintf("\"%+d\"", number));
    const QString reply = QString(R"({"sequence":[%1],"start_time":"1773655200"})").arg(items.join(u','));
    // Drops every fault set so far, so a test that needs others must set them after this call.
    School().Faults().Clear();
    School().Faults().Canned(OldServerPaths::SEQUENCE_PM_REQUEST_URL, Standin::Reply::Text(reply.toUtf8()));
}

std::vector<int> GameJourney::Sequence()
{
    return Singleton<IFlashGame>::I()->PlayedSequence();
}

int GameJourney::RightAnswer()
{
    const std::vector<int> numbers = Sequence();
    // The numbers carry their signs, so +5, -3 and +10 give 12.
    return std::accumulate(numbers.begin(), numbers.end(), 0);
}

GameSettings& GameJourney::Chosen()
{
    return *DisplayController::Settings();
}
