#pragma once

#include "foundation/json/Json.h"
#include "net/exercise/Operation.h"
#include "net/records/GameType.h"

#include <vector>

namespace Api {

/// What every exercise for the pupils at home has. Times are seconds.
struct SeqCmdBase
{
    static int GetGameInt(GameType gameType);

    float time_hint = 0;
    float speed = 0;
    int game = 0;
    int count_type = 0;

    JSON_RECORD(SeqCmdBase, time_hint, speed, game, count_type)
};

/// Numbers to add up.
struct GenSeqCustomCmd : SeqCmdBase
{
    QStringList sequence;
    bool teachServer = true;

    JSON_DERIVED_RECORD(GenSeqCustomCmd, SeqCmdBase, sequence, teachServer)
};

/// One product.
struct GenSeqCustomCmdMult : SeqCmdBase
{
    void SetTopic(GameType gameType, const std::vector<int>& factors);
    /// Takes the first pair. Throws std::out_of_range when there is none.
    void Update(const std::vector<Operation>& multOperations);

    int abacus = 0;
    int factor = 0;
    /// One flag for each of the factors 2 to 9, 11 and 12.
    std::vector<int> topic = std::vector<int>(10);

    JSON_DERIVED_RECORD(GenSeqCustomCmdMult, SeqCmdBase, abacus, factor, topic)
};

/// Asks the server to make the exercise up.
struct GenSeqInitCmd
{
    QString opnum;
    int digits = 0;
    float speed = 0;
    QString type = "0";
    QString optype;
    int actions = 0;
    std::vector<int> topic;
    int game = 0;
    float time_hint = 0;
    int count_type = 0;

    JSON_RECORD(GenSeqInitCmd, opnum, digits, speed, type, optype, actions, topic, game, time_hint, count_type)
};

} // namespace Api
