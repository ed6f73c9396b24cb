#pragma once

#include "engine/helpers/ComponentEx.h"

#include <QDate>
#include <QStringList>

class Field;

/// The kit's small helpers for fields, components, lists, dates, numbers and texts.
namespace Components::Extensions {

void SetAsPassword(Field* inputField);
void SetAsStandard(Field* inputField);
bool IsPassword(const Field* inputField);

using ComponentEx::GetOrAddComponent;

template <class T>
bool HasComponent(const SceneObject& object)
{
    return object.GetComponent<T>() != nullptr;
}

template <class T>
std::vector<T>& Swap(std::vector<T>& list, int indexA, int indexB)
{
    std::swap(list.at(indexA), list.at(indexB));
    return list;
}

/// Stores `input` and gives what `target` held before.
inline int SwapWith(int input, int& target)
{
    return std::exchange(target, input);
}

/// The column, from 0 to 6, of the first day of the date's month.
int GetDayOfWeekMonthStartedOn(QDate date, bool useSundayAsWeekStart);
/// A day that the other month lacks becomes its last.
QDate GetPreviousMonth(QDate date);
QDate GetNextMonth(QDate date);
int GetNumDaysInMonth(QDate date);

template <class Number>
Number Abs(Number num)
{
    return num < 0 ? -num : num;
}

/// Cuts the fraction off.
inline int ToInt(float number)
{
    return int(number);
}

/// At most four characters and a suffix, cut and not rounded: 1999 gives "1.99K", and 10^12 "1KB".
QString ToShorterView(double number);

/// The trimmed parts that are not blank.
QStringList SplitToArray(const QString& inputString, const QString& delimiter);
QStringList SplitToArray(const QString& inputString, QChar delimiter);
bool IsEmpty(const QString& text);

// American notation. A blank text is 0; one that is no such number throws std::invalid_argument.
float ToFloat(const QString& text);
qint32 ToInt32(const QString& text);
qint64 ToInt64(const QString& text);

} // namespace Components::Extensions

namespace Extensions = Components::Extensions;
