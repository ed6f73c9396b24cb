#include "device/protocol/DeviceReplies.h"

#include "device/EKUtils.h"
#include "device/protocol/BitConverterEx.h"

EKelintaBaseResponse::EKelintaBaseResponse(QByteArrayView frame) : dataId(GetDataId(frame))
{
    const auto bit = [flags = BitConverterEx::To<quint8>(frame, Endian::Little)](int index) {
        return (flags >> index & 1) != 0;
    };
    finalBit = bit(7);
    assigned = bit(6);
    testClass = bit(5);
    isMaster = bit(4);
    timeRq = bit(3);
    ntpTime = bit(2);
    poweringOff = bit(0);
}

DataId EKelintaBaseResponse::GetDataId(QByteArrayView frame)
{
    return frame.size() < 2 ? DataId::None : static_cast<DataId>(static_cast<quint8>(frame[1]));
}

DataId EKelintaBaseResponse::GetDataId(const QString& text)
{
    return GetDataId(QByteArrayView(text.toUtf8()));
}

ConnectionStatus EKelintaBaseResponse::Status() const
{
    return EKUtils::FlagsToConnectionStatus(*this);
}

Json EKelintaBaseResponse::ToJson() const
{
    return {{"dataId", static_cast<int>(dataId)},
            {"finalBit", finalBit},
            {"assigned", assigned},
            {"testClass", testClass},
            {"isMaster", isMaster},
            {"timeRq", timeRq},
            {"ntpTime", ntpTime},
            {"poweringOff", poweringOff}};
}
