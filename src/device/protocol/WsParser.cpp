#include "device/protocol/WsParser.h"

#include "foundation/log/DebugEx.h"

#include <algorithm>
#include <array>

namespace {

struct ReplyKind
{
    DataId dataId;
    const std::type_info* type;
    std::shared_ptr<EKelintaBaseResponse> (*read)(QByteArrayView frame);
};

template <class Reply>
constexpr ReplyKind Kind(DataId dataId)
{
    return {dataId, &typeid(Reply), [](QByteArrayView frame) -> std::shared_ptr<EKelintaBaseResponse> {
                return std::make_shared<Reply>(frame);
            }};
}

constexpr std::array ReplyKinds = {
    Kind<MsgMyStateResponse>(DataId::MyState),
    Kind<MsgSetModeAckResponse>(DataId::SetModeAck),
    Kind<MsgStatusResponse>(DataId::Status),
    Kind<MsgStatusResponse>(DataId::StatusStep),
    Kind<MsgReadSSIDResponse>(DataId::ReadSSID),
    Kind<MsgTestClass1AckResponse>(DataId::TestClass1Ack),
    Kind<MsgTestClass1SummaryResponse>(DataId::TestClass1Summary),
    Kind<MsgTestClass1StatsResponse>(DataId::TestClass1Stats),
};

const ReplyKind* FindKind(DataId dataId)
{
    const auto* kind = std::ranges::find(ReplyKinds, dataId, &ReplyKind::dataId);
    return kind != ReplyKinds.end() ? kind : nullptr;
}

} // namespace

std::shared_ptr<EKelintaBaseResponse> WsParser::ParseAny(QByteArrayView frame)
{
    const ReplyKind* kind = FindKind(EKelintaBaseResponse::GetDataId(frame));
    if (kind == nullptr)
        throw std::runtime_error("Need logic");
    return kind->read(frame);
}

std::shared_ptr<EKelintaBaseResponse> WsParser::ParseDynamic(QByteArrayView frame)
{
    try {
        return ParseAny(frame);
    } catch (const std::runtime_error& error) {
        DebugEx::Log(error.what());
        return nullptr;
    }
}

std::type_index WsParser::GetTypeForDataId(DataId dataId)
{
    const ReplyKind* kind = FindKind(dataId);
    return kind != nullptr ? *kind->type : typeid(EKelintaBaseResponse);
}

QByteArray WsParser::StringToByteArray(const QString& hex)
{
    return QByteArray::fromHex(hex.toLatin1());
}

std::shared_ptr<EKelintaBaseResponse> WsParser::ParseText(const QString& hex)
{
    return ParseAny(StringToByteArray(hex));
}
