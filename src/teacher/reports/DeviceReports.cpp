/*
 * Reads an abacus report from JSON text. Parse lowers the member names of the outer object, then
 * those of the state inside it, so its lookups have to use lower-case names.
 */
#include "teacher/reports/DeviceReports.h"

namespace Quillon {
namespace {

// Renames one level only; nested objects keep their names. Anything but an object gives an empty
// object, which makes Parse return nothing.
Json WithSmallNames(const Json& object)
{
    Json renamed = Json::object();
    if (object.is_object()) {
        for (const auto& [name, value] : object.items())
            renamed[QString::fromStdString(name).toLower().toStdString()] = value;
    }
    return renamed;
}

} // namespace

std::optional<AbacusInfoResponce> AbacusInfoResponce::Parse(const QString& text)
{
    const Json report = WithSmallNames(JsonEx::Parse(text).value_or(Json()));
    const Json state = WithSmallNames(JsonEx::Member(report, "msgmystate"));
    AbacusInfoResponce info;
    if (state.empty() || !JsonEx::Read(report, "studentid", info.StudentID))
        return std::nullopt;
    info.msgMyState.MAC = JsonEx::Get<QString>(state, "mac");
    info.msgMyState.BatteryLevel = JsonEx::Get<quint8>(state, "batterylevel");
    return info;
}

} // namespace Quillon
