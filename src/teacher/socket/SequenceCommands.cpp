/*
 * Fills in the exercise commands from the teacher's choices.
 */
#include "teacher/socket/SequenceCommands.h"

#include "net/topics/KelintaUtility.h"

namespace Api {

int SeqCmdBase::GetGameInt(GameType gameType)
{
    switch (gameType) {
    case GameType::Flash: return 1;
    case GameType::FlashMinus: return 2;
    case GameType::Mult: return 3;
    default: return 0;
    }
}

// Flags follow the order of MULTIPLY_TOPICS: factors 3 and 11 set the second and ninth of the ten.
// Repeats change nothing.
void GenSeqCustomCmdMult::SetTopic(GameType gameType, const std::vector<int>& factors)
{
    game = GetGameInt(gameType);
    topic.clear();
    for (const int candidate : KelintaUtility::MULTIPLY_TOPICS)
        topic.push_back(std::ranges::count(factors, candidate) > 0 ? 1 : 0);
}

// The second operand is read first, so a short list throws before either field changes.
void GenSeqCustomCmdMult::Update(const std::vector<Operation>& multOperations)
{
    factor = multOperations.at(1).GetNumber();
    abacus = multOperations.at(0).GetNumber();
}

} // namespace Api
