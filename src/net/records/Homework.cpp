#include "net/records/Homework.h"

#include "foundation/language/Lang.h"
#include "foundation/text/Numbers.h"
#include "net/api/HomeworkApi.h"
#include "net/topics/TopicCode.h"

namespace Api::Types {

void Homework::GetSequance(Callback<std::optional<GameSequence>> callback) const
{
    if (HomeworkType() != GameType::Mult) {
        HomeworkApi::GetSequence(*this, std::move(callback));
        return;
    }
    const auto onText = [callback](const std::optional<QString>& text) {
        callback(text ? GameSequence::FromMultText(*text) : std::nullopt);
    };
    HomeworkApi::GetMultSequence(*this, {Owner::Process(), onText});
}

Form Homework::GetJsonDictionary() const
{
    const Json members = json.is_object() ? json : Json(*this);
    Form form;
    for (const auto& [name, value] : members.items())
        form.Add(QString::fromStdString(name), value.is_string() ? value.get<QString>() : JsonEx::ToText(value));
    form.AddIfAbsent("age", QString::number(hw_age));
    return form;
}

int Homework::GetAllowedMultiplier() const
{
    return GetLevel("M");
}

QString Homework::GetAllowedMultipliers() const
{
    return QString("[%1]").arg(GetAllowedMultiplier());
}

int Homework::GetLevel(const QString& prefix) const
{
    return Numbers::ParseInt(game_topic.mid(prefix.size())).value_or(0);
}

QString Homework::GetDateString() const
{
    const qsizetype time = date.indexOf(u'T');
    return time > 0 ? date.left(time) : date;
}

QString Homework::GetPlayTime() const
{
    return QTime(0, 0).addSecs(std::max(playtime, 0)).toString("mm:ss");
}

QString Homework::GetGameTypeLocalization() const
{
    const GameType type = HomeworkType();
    const GameType oldType = GetOldHomeworkType(type);
    return oldType != type ? Lang::Text("MiniGameName" + QString::number(static_cast<int>(oldType))) : QString();
}

QString Homework::GetGameTopicLocalization() const
{
    const std::optional<TopicCode> code = TopicCode::Parse(game_topic);
    return code ? code->Title() : u' ' + QString::number(GetLevel("S"));
}

} // namespace Api::Types
