/*
 * Keeps a step's number as signed text and parses it at each request, so a change to `operation`
 * changes the number too.
 */
#include "net/exercise/Operation.h"

#include "foundation/text/Numbers.h"

namespace Api::Types {
namespace {

std::optional<int> ReadNumber(QString text)
{
    // The sign is taken off before parsing: "+5" is read as 5, and "-3" as 3, then negated.
    if (!text.contains(u'-'))
        return Numbers::ParseInt(text.remove(u'+'));
    const std::optional<int> magnitude = Numbers::ParseInt(text.remove(u'-'));
    return magnitude ? std::optional(-*magnitude) : std::nullopt;
}

} // namespace

Operation::Operation(int value, int milliseconds)
    : operation(QString::asprintf("%+d", value)), time(milliseconds), startTime(milliseconds)
{}

std::optional<Operation> Operation::Parse(const QString& value)
{
    const std::optional<int> number = Numbers::ParseInt(value);
    return number ? std::optional(Operation(*number, 0)) : std::nullopt;
}

int Operation::GetNumber() const
{
    return ReadNumber(operation).value_or(0);
}

bool Operation::IsNumber() const
{
    return ReadNumber(operation).has_value();
}

} // namespace Api::Types
