#pragma once

#include "net/records/Homework.h"

namespace Api::Types {

/// The steps of a played sequence as the server wants them: "0+5", "5-3", each with its planned time.
struct CommitOperations
{
    explicit CommitOperations(const std::vector<Operation>& played);

    QString GetJson() const { return JsonEx::ToText(operations); }

    std::vector<Operation> operations;
};

/// The options that a homework is played with.
struct CommitSeq
{
    explicit CommitSeq(const Homework& homework);

    QString GetJson() const;

    GameType Type;
    int Width;
    bool Inline;
    bool Eabacus;
    bool Symmetric;
    bool Rounding;
    int Base;
};

} // namespace Api::Types

using Api::Types::CommitOperations;
using Api::Types::CommitSeq;
