#include "app/AppSettings.h"
#include "device/games/TaskGame.h"
#include "device/protocol/Crc16.h"
#include "device/protocol/WsParser.h"

#include <cstdint>

namespace {

/// Everything that the link and the teacher's statistics do with a frame's bytes.
void Read(QByteArrayView frame)
{
    const auto reply = WsParser::Parse(frame);
    JsonEx::ToText(reply->ToJson());
    EKProtocol::NameOf(reply->Status());
    if (const auto* stats = dynamic_cast<const MsgTestClass1StatsResponse*>(reply.get())) {
        TaskGame game(0.0f);
        game.sequence = QStringList(60, "+1");
        stats->appMsg.GetMistakesString(game);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView frame(data, static_cast<qsizetype>(size));
    Crc16::IsIntact(frame);
    for (const bool layout : {false, true}) {
        AppSettings::EK_3_114_OR_NEWER = layout;
        try {
            Read(frame);
        } catch (const std::runtime_error&) {
            // How the parser refuses a frame; anything else is a fault.
        }
    }
    return 0;
}
