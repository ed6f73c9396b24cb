#pragma once

#include "net/exercise/GameSequence.h"

#include <array>

/// The rules of the topics, the choices of the game settings and small helpers for sequences.
namespace KelintaUtility {

/// The single-rod steps that a topic introduces: the digit on the rod, a sign and the digit added or taken.
struct TopicRule
{
    const char* code;
    const char* steps;
};

/// In the order of teaching. A topic allows its own steps and those of all topics before it.
inline constexpr std::array<TopicRule, 26> allowedExamples{{
    {"S1", "0+1 1-1 2-1 3-1 4-1 6-1 7-1 8-1 9-1"},
    {"S2", "1+1 0+2 2-2 3-2 4-2 7-2 8-2 9-2"},
    {"S3", "2+1 1+2 0+3 3-3 4-3 8-3 9-3"},
    {"S4", "3+1 2+2 1+3 0+4 4-4 9-4"},
    {"S5", "5+1 6+1 7+1 8+1 5+2 6+2 7+2 5+3 6+3 5+4 0+5 1+5 2+5 3+5 4+5 5-5 6-5 7-5 8-5 9-5"},
    {"S6", "0+6 1+6 2+6 3+6 6-6 7-6 8-6 9-6"},
    {"S7", "0+7 1+7 2+7 7-7 8-7 9-7"},
    {"S8", "0+8 1+8 8-8 9-8"},
    {"S9", "0+9 9-9"},
    {"B4", "1+4 2+4 3+4 4+4 5-4 6-4 7-4 8-4"},
    {"B3", "2+3 3+3 4+3 5-3 6-3 7-3"},
    {"B2", "3+2 4+2 5-2 6-2"},
    {"B1", "4+1 5-1"},
    {"F9", "1+9 2+9 3+9 4+9 6+9 7+9 8+9 9+9 0-9 1-9 2-9 3-9 5-9 6-9 7-9 8-9"},
    {"F8", "2+8 3+8 4+8 7+8 8+8 9+8 0-8 1-8 2-8 5-8 6-8 7-8"},
    {"F7", "3+7 4+7 8+7 9+7 0-7 1-7 5-7 6-7"},
    {"F6", "4+6 9+6 0-6 5-6"},
    {"F5", "5+5 6+5 7+5 8+5 9+5 0-5 1-5 2-5 3-5 4-5"},
    {"F4", "6+4 7+4 8+4 9+4 0-4 1-4 2-4 3-4"},
    {"F3", "7+3 8+3 9+3 0-3 1-3 2-3"},
    {"F2", "8+2 9+2 0-2 1-2"},
    {"F1", "9+1 0-1"},
    {"FB6", "5+6 6+6 7+6 8+6 1-6 2-6 3-6 4-6"},
    {"FB7", "5+7 6+7 7+7 2-7 3-7 4-7"},
    {"FB8", "5+8 6+8 3-8 4-8"},
    {"FB9", "5+9 4-9"},
}};

/// Seconds for each number, slowest first.
inline constexpr std::array speedArray{10.0f, 7.0f, 5.0f, 4.0f, 3.0f, 2.5f, 2.0f, 1.8f, 1.6f, 1.4f,
                                       1.2f,  1.0f, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f};
/// Numbers in one example.
inline constexpr std::array actionsArray{2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15, 20, 30, 50, 70, 100, 200};
inline constexpr std::array MULTIPLY_TOPICS{2, 3, 4, 5, 6, 7, 8, 9, 11, 12};
/// The number of topic flags of the first five games; read it through `GetTopicSize`.
inline constexpr std::array TOPIC_SIZE{25, 13, 13, 0, 10};

/// 0 for a game without topics.
int GetTopicSize(GameType gameType);

/// Whether one rod may go from a digit by a signed digit. An unknown topic allows everything.
bool CheckNumbers(int leftNumber, int rightNumber, const QString& topic);
/// The same for whole numbers, rod by rod and without carries. A negative `leftNumber` is never allowed.
bool CheckExample(int leftNumber, int rightNumber, const QString& topic);
bool CheckExample(int leftNumber, int rightNumber, int topic_id);

/// The topic id of the highest chosen flag.
int GetMaxTopic(GameType gameType, const std::vector<int>& topics);
/// The name of a topic id in the current language; empty for multiplication.
QString ThemeToString(int topic);
/// Lists the chosen topics in the current language. `topicName` gets the code of the last; without a choice both are
/// empty, except for multiplication, which falls back on "M2".
QString GetTopicShortName(GameType gameType, const std::vector<int>& topic, QString& topicName);
QString GetTopicShortName(GameType gameType, const std::vector<int>& topic);

/// The seconds allowed for answering a sequence that was shown at `delay` seconds for each number.
float GetBonusTime(float delay, int sequenceLength);

/// The items of a text such as ["+5","-3"].
QStringList ParseSequenceStr(const QString& seqStr);
/// The items' values. None at all, and a log line, when one is no number.
std::vector<int> ParseSequenceStr(const QStringList& seqStrArray);
QString GetSequenceString(const QStringList& seqStrArray);

/// `count` products of a random number of `digits` digits and one of `factors`.
GameSequence GetMultSeq(const std::vector<int>& factors, int digits, int count);
/// Random digits from 1 to 9.
QString GenerateNumberStr(int capacity);
/// "[2,5]"
QString GenerateMultFactorString(const std::vector<int>& factors);

} // namespace KelintaUtility
