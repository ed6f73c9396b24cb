#include "lessons/script/LessonState.h"

#include "lessons/player/LessonsController.h"

void LessonState::Play() const
{
    LessonsController* player = LessonsController::I();
    switch (typeAction) {
    case TypeAction::Hands: player->Hands(); break;
    case TypeAction::Abacus:
    case TypeAction::AbacusE: player->Abacus(); break;
    case TypeAction::Mind: player->Mind(); break;
    case TypeAction::Control: player->Control(); break;
    case TypeAction::Audio: player->Audio(); break;
    case TypeAction::None: break;
    }
}

QString LessonState::GetExampleForHands() const
{
    QString line;
    for (const QString& operation : operations) {
        const QString number = operation.section(':', 0, 0);
        const bool hasSign = number.contains('-') || number.startsWith('+');
        line += line.isEmpty() || hasSign ? number : '+' + number;
    }
    return line;
}

int LessonState::GetDigits() const
{
    qsizetype digits = 1;
    for (const QString& operation : operations)
        digits = std::max(digits, operation.size() - (operation.contains('-') ? 1 : 0));
    return static_cast<int>(digits);
}
