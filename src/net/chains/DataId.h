#pragma once

#include <QString>

namespace EKProtocol {

/// The kind of a frame from a device. `Any` and `None` appear only in requests, as the reply awaited.
enum class DataId {
    Any = -2,
    None = -1,
    MyState = 0,
    SetModeAck = 2,
    Status = 16,
    ReadSSID = 22,
    UpdateState = 64,
    TestClass1Ack = 130,
    TestClass1Summary = 132,
    TestClass1Stats = 134,
    StatusStep = 136,
    GeneratedSeq = 194,
};

/// The member's name; the number for a value that has none.
QString ToString(DataId id);

} // namespace EKProtocol

using EKProtocol::DataId;
